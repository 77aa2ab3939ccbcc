/*
 * Helpers that read and write mesh data: colour averaging, colour-set lookup, "map1" UV reads,
 * object-to-world conversion and mesh creation. Edits are ModifierOp subclasses whose apply makes
 * a change and whose revert takes it back. runChange applies one such op and hands it to a
 * modifier. ColourWriter instead writes directly and fills one ColourWriteOp to record at
 * finish(). Both op types find their colour set again through the node on each call instead of
 * keeping a pointer into the mesh's set list.
 */
#include "MeshOps.h"

#include "Scene.h"

#include <maya/MDGModifier.h>
#include <maya/MFnDagNode.h>

#include <cmath>

namespace mayahost {

MColor vertexColour(const ColourSet& set, const Adjacency& adjacency, int vertex)
{
    const auto v = static_cast<size_t>(vertex);
    float r = 0.0f, g = 0.0f, b = 0.0f, a = 0.0f;
    int count = 0;
    // Walks this vertex's face-vertices through the adjacency offsets and skips those whose isSet
    // flag is zero. For example, two set face-vertices with red 0.2 and 0.6 give r = 0.8 and count
    // = 2, so red is 0.4.
    for (int i = adjacency.vertexFaceVertexStart[v]; i < adjacency.vertexFaceVertexStart[v + 1]; ++i) {
        const auto fv = static_cast<size_t>(adjacency.vertexFaceVertices[static_cast<size_t>(i)]);
        if (!set.isSet[fv]) continue;
        const MColor& c = set.colours[fv];
        r = r + c.r;
        g = g + c.g;
        b = b + c.b;
        a = a + c.a;
        ++count;
    }
    // With no set face-vertex, or no face at all, the result is the unset colour rather than
    // black.
    if (count == 0) return unsetColour();
    const float n = static_cast<float>(count);
    return MColor(r / n, g / n, b / n, a / n);
}

ColourSet* colourSetFor(MeshData* mesh, const MString* name)
{
    // Reuses the const lookup; the returned set lies in the same mesh, which the caller passed as
    // non-const.
    return const_cast<ColourSet*>(colourSetFor(static_cast<const MeshData*>(mesh), name));
}

const ColourSet* colourSetFor(const MeshData* mesh, const MString* name)
{
    if (!mesh) return nullptr;
    // As MeshData::findColourSet, without copying the name.
    const char* wanted = name && name->length() != 0 ? name->asChar() : mesh->currentColourSet.c_str();
    if (*wanted == '\0') return nullptr;
    for (const ColourSet& set : mesh->colourSets)
        if (set.name == wanted) return &set;
    return nullptr;
}

MStatus faceVertexUV(const MeshData& mesh, int faceVertexId, const MString* uvSet, float2& uv)
{
    // Any named set other than "map1" is kInvalidParameter. This is kept apart from kFailure,
    // which means no UVs or an id outside us.
    if (uvSet && uvSet->length() && *uvSet != "map1") return MStatus::kInvalidParameter;
    if (!mesh.hasUVs || faceVertexId < 0 || static_cast<size_t>(faceVertexId) >= mesh.us.size()) return MStatus::kFailure;
    uv[0] = mesh.us[static_cast<size_t>(faceVertexId)];
    uv[1] = mesh.vs[static_cast<size_t>(faceVertexId)];
    return MStatus::kSuccess;
}

MStatus runChange(std::unique_ptr<ModifierOp> op, MDGModifier* modifier)
{
    // The op is recorded only when apply succeeds. On failure, or with no modifier, the op is
    // destroyed when this function returns.
    const MStatus status = op->apply();
    if (status && modifier) modifier->recordDone(std::move(op));
    return status;
}

namespace {

ColourSet* findSet(Node& node, const std::string& name)
{
    if (!node.mesh) return nullptr;
    for (auto& set : node.mesh->colourSets)
        if (set.name == name) return &set;
    return nullptr;
}

}  // namespace

bool ColourWriteOp::fits(const ColourSet& set) const
{
    for (int entry : faceVertices)
        if (static_cast<size_t>(entry < 0 ? -1 - entry : entry) >= set.colours.size()) return false;
    return true;
}

MStatus ColourWriteOp::apply()
{
    // The set is found by name each time, since inserts and erases in the colour-set list can move
    // it.
    ColourSet* set = findSet(*node, setName);
    if (!set || !fits(*set)) return MStatus::kFailure;
    for (size_t i = 0; i < faceVertices.size(); ++i) {
        const int entry = faceVertices[i];
        const auto fv = static_cast<size_t>(entry < 0 ? -1 - entry : entry);
        set->colours[fv] = changes[i].after;
        set->isSet[fv] = 1;
    }
    return MStatus::kSuccess;
}

MStatus ColourWriteOp::revert()
{
    ColourSet* set = findSet(*node, setName);
    if (!set || !fits(*set)) return MStatus::kFailure;
    // Runs backwards so that, when one face-vertex was written twice, its earliest before-colour
    // and unset flag are what remain.
    for (size_t i = faceVertices.size(); i-- > 0;) {
        const int entry = faceVertices[i];
        const auto fv = static_cast<size_t>(entry < 0 ? -1 - entry : entry);
        set->colours[fv] = changes[i].before;
        // The sign of the stored entry restores whether the face-vertex was unset before the
        // write.
        set->isSet[fv] = entry >= 0;
    }
    return MStatus::kSuccess;
}

ColourWriter::ColourWriter(const std::shared_ptr<Node>& node, ColourSet& set, MDGModifier* modifier, size_t reserve)
    : set_(set), modifier_(modifier)
{
    // Without a modifier no op is built, so write() records nothing and finish() does nothing.
    if (!modifier_) return;
    op_ = std::make_unique<ColourWriteOp>();
    op_->node = node;
    op_->setName = set.name;
    op_->faceVertices.reserve(reserve);
    op_->changes.reserve(reserve);
}

void ColourWriter::finish()
{
    // Moving op_ out leaves it null, so calling finish() again records nothing.
    if (op_) modifier_->recordDone(std::move(op_));
}

namespace {

int findSetIn(const MeshData& mesh, const std::string& name)
{
    for (size_t i = 0; i < mesh.colourSets.size(); ++i)
        if (mesh.colourSets[i].name == name) return static_cast<int>(i);
    return -1;
}

MStatus insertSet(MeshData& mesh, const ColourSet& set, size_t position)
{
    // A position equal to the list size appends. A name already in the list fails before anything
    // is inserted.
    if (position > mesh.colourSets.size()) return MStatus::kFailure;
    for (const auto& other : mesh.colourSets)
        if (other.name == set.name) return MStatus::kFailure;
    mesh.colourSets.insert(mesh.colourSets.begin() + static_cast<long>(position), set);
    return MStatus::kSuccess;
}

MStatus eraseSet(MeshData& mesh, const std::string& name, ColourSet* removed)
{
    for (size_t i = 0; i < mesh.colourSets.size(); ++i) {
        if (mesh.colourSets[i].name != name) continue;
        if (removed) *removed = std::move(mesh.colourSets[i]);
        mesh.colourSets.erase(mesh.colourSets.begin() + static_cast<long>(i));
        return MStatus::kSuccess;
    }
    return MStatus::kFailure;
}

MStatus renameSet(MeshData& mesh, const std::string& from, const std::string& to)
{
    // The target is checked first, so renaming onto any existing name fails, including the set's
    // own name.
    if (findSetIn(mesh, to) >= 0) return MStatus::kFailure;
    const int i = findSetIn(mesh, from);
    if (i < 0) return MStatus::kFailure;
    mesh.colourSets[static_cast<size_t>(i)].name = to;
    return MStatus::kSuccess;
}

}  // namespace

MStatus ColourSetListOp::apply()
{
    MeshData& mesh = *node->mesh;
    MStatus status;
    switch (kind) {
    case Create: {
        ColourSet set;
        set.name = name;
        // A new set has one entry per face-vertex, all unset.
        const auto n = static_cast<size_t>(mesh.topo().numFaceVertices());
        set.colours.assign(n, MColor());
        set.isSet.assign(n, 0);
        status = insertSet(mesh, set, position);
        break;
    }
    case Delete: status = eraseSet(mesh, name, &removed); break;
    case Rename: status = renameSet(mesh, name, newName); break;
    // MakeCurrent edits no list; it only checks that the target exists, so its status decides the
    // current-name update below.
    case MakeCurrent: status = findSetIn(mesh, currentAfter) >= 0 ? MStatus::kSuccess : MStatus::kFailure; break;
    }
    // The current name is updated after any successful kind, so Create, Delete and Rename can
    // change the current set as well.
    if (status) mesh.currentColourSet = currentAfter;
    return status;
}

MStatus ColourSetListOp::revert()
{
    MeshData& mesh = *node->mesh;
    MStatus status;
    switch (kind) {
    case Create: status = eraseSet(mesh, name, nullptr); break;
    case Delete: status = insertSet(mesh, removed, position); break;
    case Rename: status = renameSet(mesh, newName, name); break;
    // Status keeps its default-constructed value, which for MStatus is success, so only
    // currentBefore is restored.
    case MakeCurrent: break;
    }
    if (status) mesh.currentColourSet = currentBefore;
    return status;
}

MPoint toSpace(const MPoint& point, const WorldMatrices& matrices, const MDagPath& path, MSpace::Space space)
{
    return space == MSpace::kWorld ? point * matrices.world(path) : point;
}

MVector normalToSpace(const MVector& normal, const WorldMatrices& matrices, const MDagPath& path, MSpace::Space space)
{
    if (space != MSpace::kWorld) return normal;
    // World normals go through the path's normal matrix and are renormalised, because that matrix
    // can change their length.
    return (normal * matrices.normal(path)).normal();
}

MeshData* meshOf(const MObject& node)
{
    auto* n = objectAs<Node>(node);
    return n ? n->mesh.get() : nullptr;
}

MObject createMesh(const std::vector<MPoint>& points, const std::vector<int>& counts, const std::vector<int>& connects,
                   const std::vector<float>& us, const std::vector<float>& vs, const std::string& transformName,
                   const std::string& shapeName, MStatus* status)
{
    // Each failure sets *status when given and returns the null object. All checks run before any
    // node is created.
    auto fail = [status](MStatus s) {
        if (status) *status = s;
        return MObject();
    };
    std::shared_ptr<const Topology> topology;
    // A failure from buildTopology is passed back unchanged.
    const MStatus built = buildTopology(static_cast<int>(points.size()), static_cast<int>(counts.size()), counts, connects, topology);
    if (!built) return fail(built);
    for (const MPoint& p : points)
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) return fail(MStatus::kInvalidParameter);
    const size_t n = connects.size();
    const bool withUVs = !us.empty() || !vs.empty();
    // UVs are optional, but if either list is non-empty, both must have one entry per connect. For
    // example, 4 connects need 4 us and 4 vs.
    if (withUVs && (us.size() != n || vs.size() != n)) return fail(MStatus::kInvalidParameter);
    if (!transformName.empty() && !Scene::isValidName(transformName)) return fail(MStatus::kInvalidParameter);
    if (!shapeName.empty() && !Scene::isValidName(shapeName)) return fail(MStatus::kInvalidParameter);

    Scene& scene = Scene::instance();
    // Empty names fall back to defaults, and createNode makes clashes unique: if polySurface1
    // exists, the transform becomes polySurface2.
    auto transform = scene.createNode("transform", transformName.empty() ? "polySurface1" : transformName);
    auto shape = scene.createNode("mesh", shapeName.empty() ? "polySurfaceShape1" : shapeName);
    // Puts the shape under the transform; the transform is what gets returned.
    scene.link(*transform, *shape);
    MeshData& mesh = *shape->mesh;
    mesh.setGeometry(points, topology);
    mesh.hasUVs = withUVs;
    mesh.us = us;
    mesh.vs = vs;
    if (status) *status = MStatus::kSuccess;
    return MObject(transform);
}

}  // namespace mayahost
