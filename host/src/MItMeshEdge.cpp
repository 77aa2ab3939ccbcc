/*
 * Edge iterator built on MeshIteratorState in Edges mode, which holds the mesh, the current edge
 * index and the traversal. This class adds edge queries that read the mesh topology's adjacency
 * tables. Endpoints are stored as pairs in edgeVertices, and each edge's faces are a run in
 * edgeFaces running from edgeFaceStart[e] up to edgeFaceStart[e+1].
 */
#include <maya/MItMeshEdge.h>

#include "MeshData.h"

using namespace mayahost;

MItMeshEdge::MItMeshEdge(const MObject& polyObject, MStatus* status)
{
    const MStatus s = state_.init(polyObject, MeshIteratorState::Edges);
    if (status) *status = s;
}

MItMeshEdge::MItMeshEdge(const MDagPath& polyObject, const MObject& component, MStatus* status)
{
    const MStatus s = state_.init(polyObject, component, MeshIteratorState::Edges);
    if (status) *status = s;
}

bool MItMeshEdge::isDone(MStatus* status) const
{
    if (status) *status = MStatus::kSuccess;
    return state_.isDone();
}

MStatus MItMeshEdge::next()
{
    // next reports success in every case, even when already done.
    state_.next();
    return MStatus::kSuccess;
}

MStatus MItMeshEdge::reset()
{
    state_.reset();
    return MStatus::kSuccess;
}

int MItMeshEdge::count(MStatus* status) const
{
    if (status) *status = state_.mesh() ? MStatus::kSuccess : MStatus::kFailure;
    return state_.count();
}

int MItMeshEdge::index(MStatus* status) const
{
    // A negative current index is treated as no current edge.
    if (status) *status = state_.current() >= 0 ? MStatus::kSuccess : MStatus::kFailure;
    return state_.current();
}

int MItMeshEdge::index(int which, MStatus* status) const
{
    const int e = state_.current();
    const bool ok = e >= 0 && (which == 0 || which == 1);
    if (status) *status = ok ? MStatus::kSuccess : MStatus::kInvalidParameter;
    // For edge e the endpoints sit at 2e and 2e+1, so edge 3 reads edgeVertices[6] and [7]; a
    // which other than 0 or 1 returns -1.
    return ok ? state_.mesh()->topo().adjacency().edgeVertices[static_cast<size_t>(2 * e + which)] : -1;
}

MStatus MItMeshEdge::setIndex(int index, int& prevIndex)
{
    const int previous = state_.current();
    const MStatus status = state_.setCurrent(index);
    // prevIndex is written only when setCurrent succeeds.
    if (status) prevIndex = previous;
    return status;
}

int MItMeshEdge::getConnectedFaces(MIntArray& faceList, MStatus* status) const
{
    const int e = state_.current();
    if (e < 0) {
        if (status) *status = MStatus::kInvalidParameter;
        return 0;
    }
    const Adjacency& a = state_.mesh()->topo().adjacency();
    // The half-open run is copied; for example starts of 4 and 6 give two faces. With no current
    // edge faceList is left unchanged.
    faceList.items().assign(a.edgeFaces.begin() + a.edgeFaceStart[static_cast<size_t>(e)],
                            a.edgeFaces.begin() + a.edgeFaceStart[static_cast<size_t>(e) + 1]);
    if (status) *status = MStatus::kSuccess;
    return static_cast<int>(faceList.length());
}

MStatus MItMeshEdge::numConnectedFaces(int& faceCount) const
{
    const int e = state_.current();
    if (e < 0) return MStatus::kInvalidParameter;
    const Adjacency& a = state_.mesh()->topo().adjacency();
    // The same run's length is computed without copying it.
    faceCount = a.edgeFaceStart[static_cast<size_t>(e) + 1] - a.edgeFaceStart[static_cast<size_t>(e)];
    return MStatus::kSuccess;
}
