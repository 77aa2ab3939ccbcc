/*
 * Face-vertex iterator built on MeshIteratorState in FaceVertices mode, where the current index is
 * a global face-vertex slot spanning all faces. The face owning that slot comes from currentFace,
 * the mesh vertex from topo().faceVertex, and the local corner is the slot minus the face's
 * faceStart. Colours and UVs are read per slot, while positions and normals are read from the
 * slot's vertex. Every query fails when there is no current slot.
 */
#include <maya/MItMeshFaceVertex.h>

#include "MeshOps.h"

using namespace mayahost;

MItMeshFaceVertex::MItMeshFaceVertex(const MObject& polyObject, MStatus* status)
{
    const MStatus s = state_.init(polyObject, MeshIteratorState::FaceVertices);
    if (status) *status = s;
}

MItMeshFaceVertex::MItMeshFaceVertex(const MDagPath& polyObject, const MObject& component, MStatus* status)
{
    const MStatus s = state_.init(polyObject, component, MeshIteratorState::FaceVertices);
    if (status) *status = s;
}

bool MItMeshFaceVertex::isDone(MStatus* status) const
{
    if (status) *status = MStatus::kSuccess;
    return state_.isDone();
}

MStatus MItMeshFaceVertex::next()
{
    state_.next();
    return MStatus::kSuccess;
}

MStatus MItMeshFaceVertex::reset()
{
    state_.reset();
    return MStatus::kSuccess;
}

int MItMeshFaceVertex::faceId(MStatus* status) const
{
    const int fv = state_.current();
    if (status) *status = fv >= 0 ? MStatus::kSuccess : MStatus::kFailure;
    return fv >= 0 ? state_.currentFace() : -1;
}

int MItMeshFaceVertex::vertId(MStatus* status) const
{
    const int fv = state_.current();
    if (status) *status = fv >= 0 ? MStatus::kSuccess : MStatus::kFailure;
    // The global slot is mapped to the mesh vertex it references.
    return fv >= 0 ? state_.mesh()->topo().faceVertex(fv) : -1;
}

int MItMeshFaceVertex::faceVertId(MStatus* status) const
{
    const int fv = state_.current();
    if (status) *status = fv >= 0 ? MStatus::kSuccess : MStatus::kFailure;
    if (fv < 0) return -1;
    // The local corner is the slot minus the face's first slot; for example slot 11 in a face
    // starting at slot 8 is corner 3.
    return fv - state_.mesh()->topo().faceStart(state_.currentFace());
}

MStatus MItMeshFaceVertex::setIndex(int faceId, int faceVertexId, int& prevFaceId, int& prevFaceVertexId)
{
    const MeshData* m = state_.mesh();
    // Both indices are checked before any state changes: the face must be valid and the corner
    // must lie below its size, and a missing mesh also fails.
    if (!m || !m->topo().validFace(faceId) || faceVertexId < 0 || faceVertexId >= m->topo().faceSize(faceId))
        return MStatus::kInvalidParameter;
    // The previous face and corner are read before moving and are -1 when there was no current
    // slot; this-> is needed because the faceId parameter hides the member function.
    const int previousFace = this->faceId();
    const int previousCorner = faceVertId();
    // The face and corner are turned back into a global slot.
    const MStatus status = state_.setCurrent(m->topo().faceStart(faceId) + faceVertexId);
    if (status) {
        prevFaceId = previousFace;
        prevFaceVertexId = previousCorner;
    }
    return status;
}

MStatus MItMeshFaceVertex::getColor(MColor& color, const MString* colorSetName) const
{
    const int fv = state_.current();
    const ColourSet* set = colourSetFor(state_.mesh(), colorSetName);
    // A null set from colourSetFor, or no current slot, fails with kInvalidParameter.
    if (fv < 0 || !set) return MStatus::kInvalidParameter;
    color = faceVertexColour(*set, fv);
    return MStatus::kSuccess;
}

MPoint MItMeshFaceVertex::position(MSpace::Space space, MStatus* status) const
{
    const int v = vertId();
    if (status) *status = v >= 0 ? MStatus::kSuccess : MStatus::kFailure;
    if (v < 0) return MPoint();
    // The position is that of the referenced vertex, so every corner of one vertex gives the same
    // point before toSpace converts it.
    return toSpace(state_.mesh()->points()[static_cast<size_t>(v)], state_, space);
}

MStatus MItMeshFaceVertex::getNormal(MVector& normal, MSpace::Space space) const
{
    const int v = vertId();
    if (v < 0) return MStatus::kInvalidParameter;
    // The normal is the per-vertex normal, so all corners sharing a vertex return the same value.
    normal = normalToSpace(state_.mesh()->vertexNormal(v), state_, space);
    return MStatus::kSuccess;
}

MStatus MItMeshFaceVertex::getUV(float2& uvPoint, const MString* uvSet) const
{
    const int fv = state_.current();
    if (fv < 0) return MStatus::kInvalidParameter;
    // The UV is looked up by slot rather than by vertex, and the status is whatever faceVertexUV
    // returns.
    return faceVertexUV(*state_.mesh(), fv, uvSet, uvPoint);
}
