#ifndef MAYAHOST_MITMESHPOLYGON_H
#define MAYAHOST_MITMESHPOLYGON_H

#include <maya/MColor.h>
#include <maya/MColorArray.h>
#include <maya/MIntArray.h>
#include <maya/detail/MeshIteratorState.h>

// Walks the polygons of a mesh, or of a polygon component in its order.
class MItMeshPolygon {
public:
    explicit MItMeshPolygon(const MObject& polyObject, MStatus* status = nullptr);
    explicit MItMeshPolygon(const MDagPath& polyObject, const MObject& component = MObject::kNullObj, MStatus* status = nullptr);

    bool isDone(MStatus* status = nullptr) const;
    MStatus next();
    MStatus reset();
    unsigned int count(MStatus* status = nullptr) const;
    int index(MStatus* status = nullptr) const;
    MStatus setIndex(int index, int& prevIndex);
    int polygonVertexCount(MStatus* status = nullptr) const;
    int vertexIndex(int localVertexIndex, MStatus* status = nullptr) const;
    MStatus getVertices(MIntArray& vertices) const;
    // The colours of the polygon's face-vertices in polygon order.
    MStatus getColors(MColorArray& colors, const MString* colorSetName = nullptr) const;
    MStatus getColor(MColor& color, int localVertexIndex, const MString* colorSetName = nullptr) const;

private:
    mayahost::MeshIteratorState state_;
};

#endif
