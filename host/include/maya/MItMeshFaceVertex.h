#ifndef MAYAHOST_MITMESHFACEVERTEX_H
#define MAYAHOST_MITMESHFACEVERTEX_H

#include <maya/MColor.h>
#include <maya/MPoint.h>
#include <maya/MSpace.h>
#include <maya/MTypes.h>
#include <maya/MVector.h>
#include <maya/detail/MeshIteratorState.h>

// Walks face-vertices: of the whole mesh face by face, or of a component: the pairs of a
// vertex-face component; per vertex, one per connected face (ascending); per polygon its
// corners; per edge, its first vertex with each of the edge's faces, then its second vertex.
class MItMeshFaceVertex {
public:
    explicit MItMeshFaceVertex(const MObject& polyObject, MStatus* status = nullptr);
    explicit MItMeshFaceVertex(const MDagPath& polyObject, const MObject& component = MObject::kNullObj,
                               MStatus* status = nullptr);

    bool isDone(MStatus* status = nullptr) const;
    MStatus next();
    MStatus reset();
    int faceId(MStatus* status = nullptr) const;
    int vertId(MStatus* status = nullptr) const;
    // Position of the vertex within its face.
    int faceVertId(MStatus* status = nullptr) const;
    // Makes (face, position within the face) current; the previous pair goes to the last two.
    MStatus setIndex(int faceId, int faceVertexId, int& prevFaceId, int& prevFaceVertexId);
    MStatus getColor(MColor& color, const MString* colorSetName = nullptr) const;
    MPoint position(MSpace::Space space = MSpace::kObject, MStatus* status = nullptr) const;
    MStatus getNormal(MVector& normal, MSpace::Space space = MSpace::kObject) const;
    MStatus getUV(float2& uvPoint, const MString* uvSet = nullptr) const;

private:
    mayahost::MeshIteratorState state_;
};

#endif
