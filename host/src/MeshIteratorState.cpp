/*
 * Sets up and moves the cursor state behind mesh iterators over vertices, edges, faces or
 * face-vertices. init resolves a path to a live node with mesh data. With no component it walks
 * the whole element range; with a component it turns that component into an explicit id list.
 * Edges and faces map to their vertices, and vertices and edges map to face-vertices. reset and
 * setCurrent place the cursor, and findFace then records the face that owns the current
 * face-vertex together with its corner range.
 */
#include <maya/detail/MeshIteratorState.h>

#include "Component.h"
#include "MeshData.h"
#include "Node.h"

namespace mayahost {

namespace {

bool inRange(const std::vector<int>& ids, int limit)
{
    for (int id : ids)
        if (id < 0 || id >= limit) return false;
    return true;
}

// Vertices of a component: vertex ids as listed; per edge its two vertices; per face its
// vertices in polygon order; per vertex-face pair its vertex.
bool verticesOf(const Topology& t, const Component& c, std::vector<int>& out)
{
    // The result may repeat ids: a vertex shared by two listed edges or faces appears once for
    // each of them.
    const Adjacency& a = t.adjacency();
    switch (c.kind) {
    case MFn::kMeshVertComponent:
        out = c.first;
        return inRange(out, t.numVertices());
    case MFn::kMeshEdgeComponent:
        if (!inRange(c.first, a.numEdges())) return false;
        for (int e : c.first) {
            out.push_back(a.edgeVertices[static_cast<size_t>(2 * e)]);
            out.push_back(a.edgeVertices[static_cast<size_t>(2 * e + 1)]);
        }
        return true;
    case MFn::kMeshPolygonComponent:
        if (!inRange(c.first, t.numFaces())) return false;
        for (int f : c.first)
            for (int fv = t.faceStart(f); fv < t.faceStart(f + 1); ++fv) out.push_back(t.faceVertex(fv));
        return true;
    case MFn::kMeshVtxFaceComponent:
        out = c.first;
        return inRange(out, t.numVertices());
    default: return false;
    }
}

// Face-vertices of a component: per vertex-face pair that face-vertex; per vertex one for each
// of its faces (ascending); per face its corners in polygon order; per edge the first vertex with
// each of the edge's faces, then the second vertex with each of them.
bool faceVerticesOf(const Topology& t, const Component& c, std::vector<int>& out)
{
    const Adjacency& a = t.adjacency();
    switch (c.kind) {
    case MFn::kMeshVtxFaceComponent:
        for (size_t i = 0; i < c.first.size(); ++i) {
            // first holds the vertex and second the face of each pair. A pair whose face is out of
            // range or does not use the vertex fails the whole component.
            const int fv = t.findFaceVertex(c.second[i], c.first[i]);
            if (fv < 0) return false;
            out.push_back(fv);
        }
        return true;
    case MFn::kMeshVertComponent:
        if (!inRange(c.first, t.numVertices())) return false;
        for (int v : c.first)
            for (int k = a.vertexFaceVertexStart[static_cast<size_t>(v)]; k < a.vertexFaceVertexStart[static_cast<size_t>(v) + 1]; ++k)
                out.push_back(a.vertexFaceVertices[static_cast<size_t>(k)]);
        return true;
    case MFn::kMeshPolygonComponent:
        if (!inRange(c.first, t.numFaces())) return false;
        for (int f : c.first)
            for (int fv = t.faceStart(f); fv < t.faceStart(f + 1); ++fv) out.push_back(fv);
        return true;
    case MFn::kMeshEdgeComponent:
        if (!inRange(c.first, a.numEdges())) return false;
        for (int e : c.first)
            for (int end = 0; end < 2; ++end) {
                const int v = a.edgeVertices[static_cast<size_t>(2 * e + end)];
                // Every face of an edge contains both of the edge's ends, so this lookup finds a
                // face-vertex in that face.
                for (int k = a.edgeFaceStart[static_cast<size_t>(e)]; k < a.edgeFaceStart[static_cast<size_t>(e) + 1]; ++k)
                    out.push_back(t.findFaceVertex(a.edgeFaces[static_cast<size_t>(k)], v));
            }
        return true;
    default: return false;
    }
}

// Number of elements of the kind in the mesh.
int countOfKind(const MeshData& mesh, MeshIteratorState::Kind kind)
{
    switch (kind) {
    case MeshIteratorState::Vertices: return mesh.topo().numVertices();
    case MeshIteratorState::Edges: return mesh.topo().adjacency().numEdges();
    case MeshIteratorState::Faces: return mesh.topo().numFaces();
    case MeshIteratorState::FaceVertices: return mesh.topo().numFaceVertices();
    }
    return 0;
}

bool sameKind(const Component& c, MFn::Type kind, int limit, std::vector<int>& out)
{
    // Face and edge iteration accept only components of their own kind; no mapping between kinds
    // is done.
    if (c.kind != kind) return false;
    out = c.first;
    return inRange(out, limit);
}

}  // namespace

MStatus MeshIteratorState::init(const MDagPath& path, const MObject& component, Kind kind)
{
    *this = MeshIteratorState();
    auto node = std::dynamic_pointer_cast<Node>(path.node().object());
    if (!node || !node->mesh || !node->alive) return MStatus::kInvalidParameter;
    kind_ = kind;
    if (!component.isNull()) {
        const auto* c = dynamic_cast<const Component*>(component.object().get());
        if (!c) return MStatus::kInvalidParameter;
        const Topology& t = node->mesh->topo();
        std::vector<int> items;
        bool ok = false;
        switch (kind) {
        case Vertices: ok = verticesOf(t, *c, items); break;
        case FaceVertices: ok = faceVerticesOf(t, *c, items); break;
        case Faces: ok = sameKind(*c, MFn::kMeshPolygonComponent, t.numFaces(), items); break;
        case Edges: ok = sameKind(*c, MFn::kMeshEdgeComponent, t.adjacency().numEdges(), items); break;
        }
        if (!ok) return MStatus::kInvalidParameter;
        // From here on the cursor walks items_ instead of the whole range.
        whole_ = false;
        items_ = std::move(items);
    }
    node_ = node;
    mesh_ = node->mesh.get();
    // total_ counts every element of the kind even when a component limits the walk, so setCurrent
    // accepts any id in the mesh.
    total_ = countOfKind(*mesh_, kind);
    path_ = path;
    reset();
    return MStatus::kSuccess;
}

MStatus MeshIteratorState::init(const MObject& mesh, Kind kind)
{
    MDagPath path;
    const MStatus status = MDagPath::getAPathTo(mesh, path);
    if (!status) {
        *this = MeshIteratorState();
        return status;
    }
    return init(path, MObject::kNullObj, kind);
}

void MeshIteratorState::reset()
{
    position_ = 0;
    // When isDone() reports true, for example over an empty item list, current is -1. Otherwise it
    // is 0 for the whole range or the first listed id.
    current_ = isDone() ? -1 : (whole_ ? 0 : items_[0]);
    // Passing -1 as the previous face makes findFace try face 0 next, before it falls back to the
    // search.
    findFace(-1);
}

MStatus MeshIteratorState::setCurrent(int id)
{
    if (!node_ || id < 0 || id >= total()) return MStatus::kInvalidParameter;
    current_ = id;
    // Only whole-range iteration moves position_ to match the new id; in component mode position_
    // is left unchanged.
    if (whole_) position_ = static_cast<size_t>(id);
    // The current face is passed as a hint, so an id in the same or the next face is resolved
    // without a search.
    findFace(face_);
    return MStatus::kSuccess;
}

void MeshIteratorState::findFace(int previousFace)
{
    const int fv = current();
    face_ = -1;
    faceBegin_ = faceEnd_ = 0;
    if (kind_ != FaceVertices || fv < 0) return;
    const Topology& t = mesh_->topo();
    auto holds = [&](int f) { return t.validFace(f) && fv >= t.faceStart(f) && fv < t.faceStart(f + 1); };
    // Stepping to the next face-vertex either stays in the same face or enters the next one, so
    // these two cases are checked before the binary search in faceOfFaceVertex.
    if (holds(previousFace))
        face_ = previousFace;
    else if (holds(previousFace + 1))
        face_ = previousFace + 1;
    else
        face_ = t.faceOfFaceVertex(fv);
    faceBegin_ = t.faceStart(face_);
    faceEnd_ = t.faceStart(face_ + 1);
}

}  // namespace mayahost
