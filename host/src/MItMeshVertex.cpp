/*
 * Vertex iterator built on MeshIteratorState in Vertices mode, where the current index is a mesh
 * vertex. Connectivity comes from the topology adjacency, which for each vertex stores two runs
 * delimited by start arrays. One run covers its face-vertex slots, through vertexFaceVertexStart
 * into the parallel arrays vertexFaces and vertexFaceVertices, and the other covers its edges,
 * through vertexEdgeStart into vertexEdges. Run and its two helpers turn those start arrays into
 * half-open ranges that the query methods copy or count.
 */
#include <maya/MItMeshVertex.h>

#include "MeshOps.h"

using namespace mayahost;

namespace {

// Maps a bool onto kSuccess or kFailure, and does nothing when no status pointer is given.
void setStatus(MStatus* status, bool ok)
{
    if (status) *status = ok ? MStatus::kSuccess : MStatus::kFailure;
}

// A half-open range [begin, end) into an adjacency array.
struct Run {
    int begin = 0, end = 0;
};

Run faceVertexRun(const Adjacency& a, int v)
{
    // Reads start[v] and start[v+1], so the start array must hold one more entry than the vertex
    // count; for example starts of 5 and 8 give three face-vertex slots.
    return {a.vertexFaceVertexStart[static_cast<size_t>(v)], a.vertexFaceVertexStart[static_cast<size_t>(v) + 1]};
}

Run edgeRun(const Adjacency& a, int v)
{
    return {a.vertexEdgeStart[static_cast<size_t>(v)], a.vertexEdgeStart[static_cast<size_t>(v) + 1]};
}

}  // namespace

MItMeshVertex::MItMeshVertex(const MObject& polyObject, MStatus* status)
{
    const MStatus s = state_.init(polyObject, MeshIteratorState::Vertices);
    if (status) *status = s;
}

MItMeshVertex::MItMeshVertex(const MDagPath& polyObject, const MObject& component, MStatus* status)
{
    const MStatus s = state_.init(polyObject, component, MeshIteratorState::Vertices);
    if (status) *status = s;
}

bool MItMeshVertex::isDone(MStatus* status) const
{
    setStatus(status, true);
    return state_.isDone();
}

MStatus MItMeshVertex::next()
{
    state_.next();
    return MStatus::kSuccess;
}

MStatus MItMeshVertex::reset()
{
    state_.reset();
    return MStatus::kSuccess;
}

int MItMeshVertex::count(MStatus* status) const
{
    setStatus(status, state_.mesh() != nullptr);
    return state_.count();
}

int MItMeshVertex::index(MStatus* status) const
{
    setStatus(status, state_.current() >= 0);
    return state_.current();
}

MStatus MItMeshVertex::setIndex(int index, int& prevIndex)
{
    const int previous = state_.current();
    const MStatus status = state_.setCurrent(index);
    if (status) prevIndex = previous;
    return status;
}

MStatus MItMeshVertex::getColor(MColor& color, const MString* colorSetName) const
{
    const MeshData* m = state_.mesh();
    const ColourSet* set = colourSetFor(m, colorSetName);
    const int v = state_.current();
    // Both a colour set and a current vertex are required; the whole-vertex colour then comes from
    // vertexColour using the adjacency.
    if (!set || v < 0) return MStatus::kInvalidParameter;
    color = vertexColour(*set, m->topo().adjacency(), v);
    return MStatus::kSuccess;
}

MStatus MItMeshVertex::getColor(MColor& color, int faceIndex, const MString* colorSetName) const
{
    const MeshData* m = state_.mesh();
    const ColourSet* set = colourSetFor(m, colorSetName);
    const int v = state_.current();
    if (!set || v < 0) return MStatus::kInvalidParameter;
    // findFaceVertex gives the slot where this vertex appears in the given face; a face that does
    // not use the vertex gives a negative slot and fails.
    const int fv = m->topo().findFaceVertex(faceIndex, v);
    if (fv < 0) return MStatus::kInvalidParameter;
    color = faceVertexColour(*set, fv);
    return MStatus::kSuccess;
}

MStatus MItMeshVertex::getColors(MColorArray& colors, const MString* colorSetName) const
{
    const MeshData* m = state_.mesh();
    const ColourSet* set = colourSetFor(m, colorSetName);
    const int v = state_.current();
    if (!set || v < 0) return MStatus::kInvalidParameter;
    const Adjacency& a = m->topo().adjacency();
    const Run run = faceVertexRun(a, v);
    // One colour per face-vertex slot of the vertex, in the same run order that getConnectedFaces
    // uses, so entry k of each list refers to the same slot.
    colors.setLength(static_cast<unsigned int>(run.end - run.begin));
    for (int k = run.begin; k < run.end; ++k)
        colors[static_cast<unsigned int>(k - run.begin)] = faceVertexColour(*set, a.vertexFaceVertices[static_cast<size_t>(k)]);
    return MStatus::kSuccess;
}

MStatus MItMeshVertex::getConnectedFaces(MIntArray& faceList) const
{
    const MeshData* m = state_.mesh();
    const int v = state_.current();
    if (!m || v < 0) return MStatus::kInvalidParameter;
    const Adjacency& a = m->topo().adjacency();
    const Run run = faceVertexRun(a, v);
    // The faces come from the parallel vertexFaces array over the same run as the colours.
    faceList.items().assign(a.vertexFaces.begin() + run.begin, a.vertexFaces.begin() + run.end);
    return MStatus::kSuccess;
}

MStatus MItMeshVertex::getConnectedVertices(MIntArray& vertexList) const
{
    const MeshData* m = state_.mesh();
    const int v = state_.current();
    if (!m || v < 0) return MStatus::kInvalidParameter;
    const Adjacency& a = m->topo().adjacency();
    const Run run = edgeRun(a, v);
    vertexList.setLength(static_cast<unsigned int>(run.end - run.begin));
    for (int k = run.begin; k < run.end; ++k) {
        // Each edge stores its two endpoints, and the one that is not v is kept; for example edge
        // (4, 9) seen from vertex 9 gives 4.
        const auto e = static_cast<size_t>(a.vertexEdges[static_cast<size_t>(k)]);
        const int v0 = a.edgeVertices[2 * e];
        vertexList[static_cast<unsigned int>(k - run.begin)] = v0 == v ? a.edgeVertices[2 * e + 1] : v0;
    }
    return MStatus::kSuccess;
}

MStatus MItMeshVertex::getConnectedEdges(MIntArray& edgeList) const
{
    const MeshData* m = state_.mesh();
    const int v = state_.current();
    if (!m || v < 0) return MStatus::kInvalidParameter;
    const Adjacency& a = m->topo().adjacency();
    const Run run = edgeRun(a, v);
    edgeList.items().assign(a.vertexEdges.begin() + run.begin, a.vertexEdges.begin() + run.end);
    return MStatus::kSuccess;
}

MStatus MItMeshVertex::numConnectedFaces(int& faceCount) const
{
    const MeshData* m = state_.mesh();
    const int v = state_.current();
    if (!m || v < 0) return MStatus::kInvalidParameter;
    const Run run = faceVertexRun(m->topo().adjacency(), v);
    // This counts face-vertex slots, so a face that uses the vertex twice is counted twice.
    faceCount = run.end - run.begin;
    return MStatus::kSuccess;
}

MStatus MItMeshVertex::numConnectedEdges(int& edgeCount) const
{
    const MeshData* m = state_.mesh();
    const int v = state_.current();
    if (!m || v < 0) return MStatus::kInvalidParameter;
    const Run run = edgeRun(m->topo().adjacency(), v);
    edgeCount = run.end - run.begin;
    return MStatus::kSuccess;
}

MStatus MItMeshVertex::getNormal(MVector& normal, MSpace::Space space) const
{
    const MeshData* m = state_.mesh();
    const int v = state_.current();
    if (!m || v < 0) return MStatus::kInvalidParameter;
    // The per-vertex normal is converted into the requested space with the iterator state.
    normal = normalToSpace(m->vertexNormal(v), state_, space);
    return MStatus::kSuccess;
}

MPoint MItMeshVertex::position(MSpace::Space space, MStatus* status) const
{
    const MeshData* m = state_.mesh();
    const int v = state_.current();
    setStatus(status, m && v >= 0);
    if (!m || v < 0) return MPoint();
    return toSpace(m->points()[static_cast<size_t>(v)], state_, space);
}

MStatus MItMeshVertex::getUV(float2& uvPoint, const MString* uvSet) const
{
    const MeshData* m = state_.mesh();
    const int v = state_.current();
    if (!m || v < 0) return MStatus::kInvalidParameter;
    const Adjacency& a = m->topo().adjacency();
    const Run run = faceVertexRun(a, v);
    // A vertex with no face-vertex slots fails with kFailure; otherwise the UV of the first slot
    // in its run is returned, so which face supplies it depends on the adjacency order.
    if (run.begin == run.end) return MStatus::kFailure;
    return faceVertexUV(*m, a.vertexFaceVertices[static_cast<size_t>(run.begin)], uvSet, uvPoint);
}
