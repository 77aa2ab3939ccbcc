/*
 * Function set over a mesh shape: it builds meshes, answers topology, point, normal and colour
 * queries from the shape's MeshData, and edits colour sets and colours. Queries read the Topology
 * and its Adjacency: faces are runs in a flat face-vertex list, edges are vertex pairs, and each
 * vertex has a list of face-vertices. Results are converted to the requested space with the
 * matrices cached for the bound path. Colour-set changes become ColourSetListOp records and colour
 * writes go through a ColourWriter, both given the caller's MDGModifier. Indices are checked
 * first, and a failed check returns kInvalidParameter before anything changes.
 */
#include <maya/MFnMesh.h>

#include "MeshOps.h"
#include "Scene.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace mayahost;

namespace {

void setStatus(MStatus* status, MStatus value)
{
    if (status) *status = value;
}


std::shared_ptr<Node> nodeIn(const MObject& object) { return sharedObjectAs<Node>(object); }

// When a (non-negative) id is listed more than once: the positions of the last listing of each
// listed id, ascending, and true. False (and `last` unchanged) when every id is listed once. The
// marks span the ids listed, not the mesh, so a write of a few vertices costs what it names.
bool lastListings(const std::vector<int>& ids, std::vector<unsigned int>& last)
{
    if (ids.size() < 2) return false;
    const auto [low, high] = std::minmax_element(ids.begin(), ids.end());
    const int first = *low;
    // There is one mark per id between the smallest and largest listed: ids 5, 3, 5, 7 give five
    // marks covering 3 to 7.
    std::vector<unsigned char> listed(static_cast<size_t>(*high - first) + 1, 0);
    bool repeated = false;
    // First pass: an id that meets a mark already set means some id repeats.
    for (int id : ids) {
        unsigned char& mark = listed[static_cast<size_t>(id - first)];
        repeated = repeated || mark != 0;
        mark = 1;
    }
    if (!repeated) return false;
    last.clear();
    // The second pass walks backwards, so the first time an id is met is its last listing, and
    // clearing the mark skips its earlier listings. For 5, 3, 5, 7 it collects positions 3, 2, 1
    // and skips 0; the reverse gives 1, 2, 3.
    for (size_t i = ids.size(); i-- > 0;) {
        unsigned char& mark = listed[static_cast<size_t>(ids[i] - first)];
        if (mark == 0) continue;
        mark = 0;
        last.push_back(static_cast<unsigned int>(i));
    }
    std::reverse(last.begin(), last.end());
    return true;
}

}  // namespace

MFnMesh::MFnMesh(const MObject& object, MStatus* status) { setStatus(status, setObject(object)); }

MFnMesh::MFnMesh(const MDagPath& path, MStatus* status) { setStatus(status, setObject(path)); }

MeshData* MFnMesh::mesh() const { return meshOf(object_); }

// Widens the float points to double MPoints, w included, and builds through the double overload.
MObject MFnMesh::create(int numVertices, int numPolygons, const MFloatPointArray& vertexArray, const MIntArray& polygonCounts,
                        const MIntArray& polygonConnects, const MObject& parentOrOwner, MStatus* status)
{
    MPointArray points;
    for (const MFloatPoint& p : vertexArray.items()) points.append(MPoint(p.x, p.y, p.z, p.w));
    return create(numVertices, numPolygons, points, polygonCounts, polygonConnects, parentOrOwner, status);
}

MObject MFnMesh::create(int numVertices, int numPolygons, const MPointArray& vertexArray, const MIntArray& polygonCounts,
                        const MIntArray& polygonConnects, const MObject& parentOrOwner, MStatus* status)
{
    auto parent = nodeIn(parentOrOwner);
    // A given parent must be a live node whose type's API type is exactly kTransform, and the
    // vertex and polygon counts must match the lengths of their arrays.
    const bool parentOk = parentOrOwner.isNull() || (parent && parent->alive && parent->type->apiType == MFn::kTransform);
    if (!parentOk || numVertices < 0 || static_cast<unsigned int>(numVertices) != vertexArray.length() ||
        numPolygons < 0 || static_cast<unsigned int>(numPolygons) != polygonCounts.length()) {
        setStatus(status, MStatus::kInvalidParameter);
        return MObject();
    }
    MStatus made;
    // createMesh returns a transform whose first child is the new shape, which is read back below.
    MObject transform = createMesh(vertexArray.items(), polygonCounts.items(), polygonConnects.items(), {}, {}, "", "", &made);
    setStatus(status, made);
    if (!made) return MObject();
    auto t = nodeIn(transform);
    MObject shape(Scene::instance().sharedNode(t->children.front()));
    // With no parent, the function set binds to the shape but the call returns the new transform;
    // with a parent, it returns the shape.
    if (!parent) {
        setObject(shape);
        return transform;
    }
    // Move the shape below the given transform and drop the transform made for it.
    Scene& scene = Scene::instance();
    auto shapeNode = nodeIn(shape);
    scene.unlink(*t, *shapeNode);
    scene.removeNode(t);
    scene.link(*parent, *shapeNode);
    setObject(shape);
    return shape;
}

int MFnMesh::numVertices(MStatus* status) const
{
    const MeshData* m = mesh();
    setStatus(status, m ? MStatus::kSuccess : MStatus::kInvalidParameter);
    return m ? m->topo().numVertices() : 0;
}

int MFnMesh::numPolygons(MStatus* status) const
{
    const MeshData* m = mesh();
    setStatus(status, m ? MStatus::kSuccess : MStatus::kInvalidParameter);
    return m ? m->topo().numFaces() : 0;
}

int MFnMesh::numFaceVertices(MStatus* status) const
{
    const MeshData* m = mesh();
    setStatus(status, m ? MStatus::kSuccess : MStatus::kInvalidParameter);
    return m ? m->topo().numFaceVertices() : 0;
}

int MFnMesh::numEdges(MStatus* status) const
{
    const MeshData* m = mesh();
    setStatus(status, m ? MStatus::kSuccess : MStatus::kInvalidParameter);
    return m ? m->topo().adjacency().numEdges() : 0;
}

int MFnMesh::polygonVertexCount(int polygonId, MStatus* status) const
{
    const MeshData* m = mesh();
    const bool ok = m && m->topo().validFace(polygonId);
    setStatus(status, ok ? MStatus::kSuccess : MStatus::kInvalidParameter);
    return ok ? m->topo().faceSize(polygonId) : 0;
}

MStatus MFnMesh::getPolygonVertices(int polygonId, MIntArray& vertexList) const
{
    const MeshData* m = mesh();
    if (!m || !m->topo().validFace(polygonId)) return MStatus::kInvalidParameter;
    const Topology& t = m->topo();
    vertexList.setLength(static_cast<unsigned int>(t.faceSize(polygonId)));
    // Face f's corners sit at faceStart(f) to faceStart(f) + faceSize(f) - 1 in the flat
    // face-vertex list; e.g. a face starting at 8 with 4 corners reads entries 8 to 11.
    for (int k = 0; k < t.faceSize(polygonId); ++k) vertexList[static_cast<unsigned int>(k)] = t.faceVertex(t.faceStart(polygonId) + k);
    return MStatus::kSuccess;
}

MStatus MFnMesh::getEdgeVertices(int edgeId, int2& vertexList) const
{
    const MeshData* m = mesh();
    if (!m || !m->topo().validEdge(edgeId)) return MStatus::kInvalidParameter;
    const Adjacency& a = m->topo().adjacency();
    // edgeVertices stores two vertex ids per edge back to back, so edge 5 is entries 10 and 11.
    vertexList[0] = a.edgeVertices[static_cast<size_t>(2 * edgeId)];
    vertexList[1] = a.edgeVertices[static_cast<size_t>(2 * edgeId + 1)];
    return MStatus::kSuccess;
}

MStatus MFnMesh::getPoints(MPointArray& vertexArray, MSpace::Space space) const
{
    const MeshData* m = mesh();
    if (!m) return MStatus::kInvalidParameter;
    MPointArray result;
    result.items().reserve(m->points().size());
    // Only kWorld applies the path's world matrix; every other space returns the stored points
    // unchanged.
    if (space == MSpace::kWorld) {
        const MMatrix& world = matrices_.world(path_);
        for (const MPoint& p : m->points()) result.append(p * world);
    } else {
        result.items() = m->points();
    }
    vertexArray = result;
    return MStatus::kSuccess;
}

MStatus MFnMesh::getPoint(int vertexId, MPoint& pos, MSpace::Space space) const
{
    const MeshData* m = mesh();
    if (!m || !m->topo().validVertex(vertexId)) return MStatus::kInvalidParameter;
    pos = toSpace(m->points()[static_cast<size_t>(vertexId)], matrices_, path_, space);
    return MStatus::kSuccess;
}

MStatus MFnMesh::getVertexNormal(int vertexId, bool, MVector& normal, MSpace::Space space) const
{
    // The bool argument is ignored, and the same per-vertex normal is returned.
    return getVertexNormal(vertexId, normal, space);
}

MStatus MFnMesh::getVertexNormal(int vertexId, MVector& normal, MSpace::Space space) const
{
    const MeshData* m = mesh();
    if (!m || !m->topo().validVertex(vertexId)) return MStatus::kInvalidParameter;
    normal = normalToSpace(m->vertexNormal(vertexId), matrices_, path_, space);
    return MStatus::kSuccess;
}

MStatus MFnMesh::getFaceVertexNormal(int faceIndex, int vertexIndex, MVector& normal, MSpace::Space space) const
{
    const MeshData* m = mesh();
    // The vertex must be a corner of the face, but the normal returned is the vertex's own normal,
    // the same for every face around it.
    if (!m || m->topo().findFaceVertex(faceIndex, vertexIndex) < 0) return MStatus::kInvalidParameter;
    return getVertexNormal(vertexIndex, normal, space);
}

MStatus MFnMesh::getPolygonNormal(int polygonId, MVector& normal, MSpace::Space space) const
{
    const MeshData* m = mesh();
    if (!m || !m->topo().validFace(polygonId)) return MStatus::kInvalidParameter;
    normal = normalToSpace(m->faceNormal(polygonId), matrices_, path_, space);
    return MStatus::kSuccess;
}

int MFnMesh::numColorSets(MStatus* status) const
{
    const MeshData* m = mesh();
    setStatus(status, m ? MStatus::kSuccess : MStatus::kInvalidParameter);
    return m ? static_cast<int>(m->colourSets.size()) : 0;
}

MStatus MFnMesh::getColorSetNames(MStringArray& setNames) const
{
    const MeshData* m = mesh();
    if (!m) return MStatus::kInvalidParameter;
    setNames.clear();
    for (const auto& set : m->colourSets) setNames.append(MString(set.name.c_str()));
    return MStatus::kSuccess;
}

MStatus MFnMesh::getCurrentColorSetName(MString& setName, int) const
{
    const MeshData* m = mesh();
    if (!m) return MStatus::kInvalidParameter;
    // The instance argument is ignored; an empty name means no set is current.
    setName = m->currentColourSet.c_str();
    return MStatus::kSuccess;
}

MString MFnMesh::currentColorSetName(int instance, MStatus* status) const
{
    MString name;
    setStatus(status, getCurrentColorSetName(name, instance));
    return name;
}

MStatus MFnMesh::setCurrentColorSetName(const MString& setName, MDGModifier* modifier, const MIntArray*)
{
    MeshData* m = mesh();
    const std::string name = setName.asChar();
    // The named set must exist; the change goes to runChange with the modifier, as a MakeCurrent
    // record holding the old and new current names.
    if (!m || name.empty() || m->findColourSet(&name) < 0) return MStatus::kInvalidParameter;
    auto op = std::make_unique<ColourSetListOp>();
    op->kind = ColourSetListOp::MakeCurrent;
    op->node = nodeIn(object_);
    op->currentBefore = m->currentColourSet;
    op->currentAfter = name;
    return runChange(std::move(op), modifier);
}

MStatus MFnMesh::createColorSet(const MString& setName, MDGModifier* modifier, const MIntArray*)
{
    MeshData* m = mesh();
    const std::string name = setName.asChar();
    // A new name must be valid and unused. The set goes at the end of the list and becomes current
    // only when no set is current yet.
    if (!m || !Scene::isValidName(name) || m->findColourSet(&name) >= 0) return MStatus::kInvalidParameter;
    auto op = std::make_unique<ColourSetListOp>();
    op->kind = ColourSetListOp::Create;
    op->node = nodeIn(object_);
    op->name = name;
    op->position = m->colourSets.size();
    op->currentBefore = m->currentColourSet;
    op->currentAfter = m->currentColourSet.empty() ? name : m->currentColourSet;
    return runChange(std::move(op), modifier);
}

MStatus MFnMesh::deleteColorSet(const MString& setName, MDGModifier* modifier, const MIntArray*)
{
    MeshData* m = mesh();
    const std::string name = setName.asChar();
    const int index = m && !name.empty() ? m->findColourSet(&name) : -1;
    if (index < 0) return MStatus::kInvalidParameter;
    auto op = std::make_unique<ColourSetListOp>();
    op->kind = ColourSetListOp::Delete;
    op->node = nodeIn(object_);
    op->name = name;
    op->position = static_cast<size_t>(index);
    op->currentBefore = m->currentColourSet;
    op->currentAfter = m->currentColourSet;
    // Deleting the current set makes the first other set in list order current, or none when it
    // was the only set.
    if (m->currentColourSet == name) {
        op->currentAfter.clear();
        for (const auto& set : m->colourSets)
            if (set.name != name) {
                op->currentAfter = set.name;
                break;
            }
    }
    return runChange(std::move(op), modifier);
}

MStatus MFnMesh::renameColorSet(const MString& setName, const MString& newSetName, MDGModifier* modifier)
{
    MeshData* m = mesh();
    const std::string name = setName.asChar(), newName = newSetName.asChar();
    if (!m || name.empty() || m->findColourSet(&name) < 0 || !Scene::isValidName(newName) || m->findColourSet(&newName) >= 0)
        return MStatus::kInvalidParameter;
    auto op = std::make_unique<ColourSetListOp>();
    op->kind = ColourSetListOp::Rename;
    op->node = nodeIn(object_);
    op->name = name;
    op->newName = newName;
    op->currentBefore = m->currentColourSet;
    // Renaming the current set keeps it current under its new name.
    op->currentAfter = m->currentColourSet == name ? newName : m->currentColourSet;
    return runChange(std::move(op), modifier);
}

MStatus MFnMesh::getVertexColors(MColorArray& colors, const MString* colorSetName, const MColor* defaultUnsetColor) const
{
    const MeshData* m = mesh();
    const ColourSet* set = colourSetFor(m, colorSetName);
    if (!set) return MStatus::kInvalidParameter;
    // Each vertex colour comes from vertexColour over the adjacency data; a result equal to
    // unsetColour() is swapped for the default only when one is given.
    const Adjacency& adjacency = m->topo().adjacency();
    const int n = m->topo().numVertices();
    colors.setLength(static_cast<unsigned int>(n));
    for (int v = 0; v < n; ++v) {
        MColor c = vertexColour(*set, adjacency, v);
        if (defaultUnsetColor && c == unsetColour()) c = *defaultUnsetColor;
        colors[static_cast<unsigned int>(v)] = c;
    }
    return MStatus::kSuccess;
}

MStatus MFnMesh::getFaceVertexColors(MColorArray& colors, const MString* colorSetName, const MColor* defaultUnsetColor) const
{
    const MeshData* m = mesh();
    const ColourSet* set = colourSetFor(m, colorSetName);
    if (!set) return MStatus::kInvalidParameter;
    const MColor unset = defaultUnsetColor ? *defaultUnsetColor : unsetColour();
    // There is one entry per face-vertex index, and unset entries take the given default or
    // unsetColour().
    const size_t n = set->colours.size();
    colors.setLength(static_cast<unsigned int>(n));
    for (size_t i = 0; i < n; ++i) colors[static_cast<unsigned int>(i)] = set->isSet[i] ? set->colours[i] : unset;
    return MStatus::kSuccess;
}

MStatus MFnMesh::getFaceVertexColorIndex(int faceIndex, int localVertexIndex, int& colorIndex, const MString* colorSetName) const
{
    const MeshData* m = mesh();
    const ColourSet* set = colourSetFor(m, colorSetName);
    if (!set || !m->topo().validFace(faceIndex) || localVertexIndex < 0 || localVertexIndex >= m->topo().faceSize(faceIndex))
        return MStatus::kInvalidParameter;
    const int fv = m->topo().faceStart(faceIndex) + localVertexIndex;
    // Colour indices here are face-vertex indices: local corner 2 of a face starting at 8 has
    // index 10, or -1 when that face-vertex has no colour.
    colorIndex = set->isSet[static_cast<size_t>(fv)] ? fv : -1;
    return MStatus::kSuccess;
}

MStatus MFnMesh::setVertexColors(const MColorArray& colors, const MIntArray& vertexList, MDGModifier* modifier,
                                 MColorRepresentation)
{
    MeshData* m = mesh();
    ColourSet* set = colourSetFor(m, nullptr);
    // Writes into the set colourSetFor picks when no name is given. Colours and vertices pair up
    // by position, and every vertex is checked before any write.
    if (!set || colors.length() != vertexList.length()) return MStatus::kInvalidParameter;
    const Topology& t = m->topo();
    for (int v : vertexList.items())
        if (!t.validVertex(v)) return MStatus::kInvalidParameter;
    // A vertex listed more than once is written once, with its last listing's colour: the
    // colours are those of writing the list in order, and the undo record holds each
    // face-vertex once.
    std::vector<unsigned int> last;
    const bool repeated = lastListings(vertexList.items(), last);
    // Without repeats the list is used as is; with repeats only the positions in last are visited,
    // e.g. vertices 5, 3, 5 with colours A, B, C write 3 as B and 5 as C.
    const size_t count = repeated ? last.size() : vertexList.length();
    auto item = [&](size_t k) { return repeated ? last[k] : static_cast<unsigned int>(k); };
    const Adjacency& a = t.adjacency();
    size_t writes = 0;
    // The first pass counts the face-vertices to be written, vertex v's run being
    // vertexFaceVertexStart[v] up to vertexFaceVertexStart[v + 1], and gives the total to the
    // writer before any write.
    for (size_t k = 0; k < count; ++k) {
        const auto v = static_cast<size_t>(vertexList[item(k)]);
        writes += static_cast<size_t>(a.vertexFaceVertexStart[v + 1] - a.vertexFaceVertexStart[v]);
    }
    ColourWriter writer(nodeIn(object_), *set, modifier, writes);
    for (size_t k = 0; k < count; ++k) {
        const unsigned int i = item(k);
        const auto v = static_cast<size_t>(vertexList[i]);
        // Each vertex's colour goes to every face-vertex that uses it, so a vertex shared by four
        // faces gets four writes.
        for (int run = a.vertexFaceVertexStart[v]; run < a.vertexFaceVertexStart[v + 1]; ++run)
            writer.write(a.vertexFaceVertices[static_cast<size_t>(run)], colors[i]);
    }
    writer.finish();
    return MStatus::kSuccess;
}

MStatus MFnMesh::setFaceVertexColors(const MColorArray& colors, const MIntArray& faceList, const MIntArray& vertexList,
                                     MDGModifier* modifier, MColorRepresentation)
{
    MeshData* m = mesh();
    ColourSet* set = colourSetFor(m, nullptr);
    if (!set || colors.length() != faceList.length() || colors.length() != vertexList.length())
        return MStatus::kInvalidParameter;
    const Topology& t = m->topo();
    std::vector<int> faceVertices(colors.length());
    // All face and vertex pairs are resolved and checked before the writer is made, so one pair
    // whose vertex is not on its face leaves the colours unchanged.
    for (unsigned int i = 0; i < colors.length(); ++i) {
        faceVertices[i] = t.findFaceVertex(faceList[i], vertexList[i]);
        if (faceVertices[i] < 0) return MStatus::kInvalidParameter;
    }
    ColourWriter writer(nodeIn(object_), *set, modifier, colors.length());
    // Unlike setVertexColors, repeats are not merged: each pair is written in list order.
    for (unsigned int i = 0; i < colors.length(); ++i) writer.write(faceVertices[i], colors[i]);
    writer.finish();
    return MStatus::kSuccess;
}
