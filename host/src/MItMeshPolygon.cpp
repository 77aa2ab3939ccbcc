/*
 * Polygon iterator built on MeshIteratorState in Faces mode, where the current index is a face id.
 * Per-face queries read the face's run of face-vertex slots, which begins at topo().faceStart(f)
 * and spans faceSize(f) entries. Vertices come from faceVertex on those slots and colours from
 * faceVertexColour in the selected colour set. Every per-face query fails when there is no current
 * face.
 */
#include <maya/MItMeshPolygon.h>

#include "MeshOps.h"

using namespace mayahost;

MItMeshPolygon::MItMeshPolygon(const MObject& polyObject, MStatus* status)
{
    const MStatus s = state_.init(polyObject, MeshIteratorState::Faces);
    if (status) *status = s;
}

MItMeshPolygon::MItMeshPolygon(const MDagPath& polyObject, const MObject& component, MStatus* status)
{
    const MStatus s = state_.init(polyObject, component, MeshIteratorState::Faces);
    if (status) *status = s;
}

bool MItMeshPolygon::isDone(MStatus* status) const
{
    if (status) *status = MStatus::kSuccess;
    return state_.isDone();
}

MStatus MItMeshPolygon::next()
{
    state_.next();
    return MStatus::kSuccess;
}

MStatus MItMeshPolygon::reset()
{
    state_.reset();
    return MStatus::kSuccess;
}

unsigned int MItMeshPolygon::count(MStatus* status) const
{
    if (status) *status = state_.mesh() ? MStatus::kSuccess : MStatus::kFailure;
    // The count comes from the iterator state; the status fails only when there is no mesh.
    return static_cast<unsigned int>(state_.count());
}

int MItMeshPolygon::index(MStatus* status) const
{
    const int f = state_.current();
    if (status) *status = f >= 0 ? MStatus::kSuccess : MStatus::kFailure;
    return f;
}

MStatus MItMeshPolygon::setIndex(int index, int& prevIndex)
{
    const int previous = state_.current();
    const MStatus status = state_.setCurrent(index);
    // prevIndex is written only when setCurrent succeeds.
    if (status) prevIndex = previous;
    return status;
}

int MItMeshPolygon::polygonVertexCount(MStatus* status) const
{
    const int f = state_.current();
    if (status) *status = f >= 0 ? MStatus::kSuccess : MStatus::kFailure;
    // Returns 0 when there is no current face.
    return f >= 0 ? state_.mesh()->topo().faceSize(f) : 0;
}

int MItMeshPolygon::vertexIndex(int localVertexIndex, MStatus* status) const
{
    const int f = state_.current();
    // The local index must satisfy 0 <= local < faceSize, and otherwise -1 is returned.
    const bool ok = f >= 0 && localVertexIndex >= 0 && localVertexIndex < state_.mesh()->topo().faceSize(f);
    if (status) *status = ok ? MStatus::kSuccess : MStatus::kInvalidParameter;
    if (!ok) return -1;
    const Topology& t = state_.mesh()->topo();
    // For example, in a face starting at slot 12, local index 2 reads faceVertex(14).
    return t.faceVertex(t.faceStart(f) + localVertexIndex);
}

MStatus MItMeshPolygon::getVertices(MIntArray& vertices) const
{
    const int f = state_.current();
    if (f < 0) return MStatus::kInvalidParameter;
    const Topology& t = state_.mesh()->topo();
    // The array is resized to the face size and every entry is overwritten; with no current face
    // it is left untouched.
    vertices.setLength(static_cast<unsigned int>(t.faceSize(f)));
    for (int k = 0; k < t.faceSize(f); ++k) vertices[static_cast<unsigned int>(k)] = t.faceVertex(t.faceStart(f) + k);
    return MStatus::kSuccess;
}

MStatus MItMeshPolygon::getColors(MColorArray& colors, const MString* colorSetName) const
{
    const int f = state_.current();
    const ColourSet* set = colourSetFor(state_.mesh(), colorSetName);
    if (f < 0 || !set) return MStatus::kInvalidParameter;
    const Topology& t = state_.mesh()->topo();
    colors.setLength(static_cast<unsigned int>(t.faceSize(f)));
    // One colour per face-vertex slot, in the face's corner order.
    for (int k = 0; k < t.faceSize(f); ++k) colors[static_cast<unsigned int>(k)] = faceVertexColour(*set, t.faceStart(f) + k);
    return MStatus::kSuccess;
}

MStatus MItMeshPolygon::getColor(MColor& color, int localVertexIndex, const MString* colorSetName) const
{
    const int f = state_.current();
    const ColourSet* set = colourSetFor(state_.mesh(), colorSetName);
    // Uses the same local range as vertexIndex, and a colour set must also be found.
    if (f < 0 || !set || localVertexIndex < 0 || localVertexIndex >= state_.mesh()->topo().faceSize(f))
        return MStatus::kInvalidParameter;
    color = faceVertexColour(*set, state_.mesh()->topo().faceStart(f) + localVertexIndex);
    return MStatus::kSuccess;
}
