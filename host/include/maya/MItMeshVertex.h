#ifndef MAYAHOST_MITMESHVERTEX_H
#define MAYAHOST_MITMESHVERTEX_H

#include <maya/MColor.h>
#include <maya/MColorArray.h>
#include <maya/MIntArray.h>
#include <maya/MPoint.h>
#include <maya/MSpace.h>
#include <maya/MTypes.h>
#include <maya/MVector.h>
#include <maya/detail/MeshIteratorState.h>

// Walks the vertices of a mesh, or of a component: a vertex component in its order, the two
// vertices of each edge, the vertices of each polygon in polygon order, the vertex of each
// vertex-face pair (duplicates kept).
class MItMeshVertex {
public:
    explicit MItMeshVertex(const MObject& polyObject, MStatus* status = nullptr);
    explicit MItMeshVertex(const MDagPath& polyObject, const MObject& component = MObject::kNullObj, MStatus* status = nullptr);

    bool isDone(MStatus* status = nullptr) const;
    MStatus next();
    MStatus reset();
    int count(MStatus* status = nullptr) const;
    int index(MStatus* status = nullptr) const;
    // Makes `index` the current vertex; prevIndex receives the vertex that was current.
    MStatus setIndex(int index, int& prevIndex);

    // The vertex colour (the average of its set face-vertex colours, or (-1, -1, -1, -1)).
    MStatus getColor(MColor& color, const MString* colorSetName = nullptr) const;
    // The colour of the vertex in one of its faces.
    MStatus getColor(MColor& color, int faceIndex, const MString* colorSetName = nullptr) const;
    // One colour per connected face, faces ascending.
    MStatus getColors(MColorArray& colors, const MString* colorSetName = nullptr) const;
    MStatus getConnectedFaces(MIntArray& faceList) const;
    // Vertices joined to this one by an edge, in ascending edge-id order.
    MStatus getConnectedVertices(MIntArray& vertexList) const;
    MStatus getConnectedEdges(MIntArray& edgeList) const;
    MStatus numConnectedFaces(int& faceCount) const;
    MStatus numConnectedEdges(int& edgeCount) const;
    MStatus getNormal(MVector& normal, MSpace::Space space = MSpace::kObject) const;
    MPoint position(MSpace::Space space = MSpace::kObject, MStatus* status = nullptr) const;
    // The UV of the vertex's first face-vertex (lowest face id) in "map1".
    MStatus getUV(float2& uvPoint, const MString* uvSet = nullptr) const;

private:
    mayahost::MeshIteratorState state_;
};

#endif
