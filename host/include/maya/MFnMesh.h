#ifndef MAYAHOST_MFNMESH_H
#define MAYAHOST_MFNMESH_H

#include <maya/MColor.h>
#include <maya/MColorArray.h>
#include <maya/MFloatPointArray.h>
#include <maya/MFnDagNode.h>
#include <maya/MIntArray.h>
#include <maya/MPointArray.h>
#include <maya/MSpace.h>
#include <maya/MStringArray.h>
#include <maya/MTypes.h>
#include <maya/MVector.h>
#include <maya/detail/WorldMatrices.h>

class MDGModifier;

namespace mayahost {
struct MeshData;
}

// Function set for polygon meshes: geometry, topology and colour sets.
//
// Colour sets hold one colour per face-vertex, or nothing ("unset"). Reads give an unset
// face-vertex as (-1, -1, -1, -1), or the default colour when one is passed; a vertex colour is
// the average of the vertex's set face-vertex colours. Calls given a modifier make their change
// at once and record it in the modifier for undo and redo. A call that fails changes nothing.
class MFnMesh : public MFnDagNode {
public:
    enum MColorRepresentation { kAlpha = 1, kRGB = 3, kRGBA = 4 };
    static const int kInstanceUnspecified = -1;

    MFnMesh() = default;
    explicit MFnMesh(const MObject& object, MStatus* status = nullptr);
    explicit MFnMesh(const MDagPath& path, MStatus* status = nullptr);

    MFn::Type type() const override { return MFn::kMesh; }

    // Makes a mesh from points and polygons (counts and vertex lists). Without a parent a new
    // transform is made above the shape and returned; with a transform as parent the shape goes
    // below it and is returned. Bad data (an index out of range, a polygon of fewer than 3
    // vertices or one using a vertex twice, a point that is not finite, lengths that disagree)
    // fails and makes nothing.
    MObject create(int numVertices, int numPolygons, const MFloatPointArray& vertexArray, const MIntArray& polygonCounts,
                   const MIntArray& polygonConnects, const MObject& parentOrOwner = MObject::kNullObj,
                   MStatus* status = nullptr);
    MObject create(int numVertices, int numPolygons, const MPointArray& vertexArray, const MIntArray& polygonCounts,
                   const MIntArray& polygonConnects, const MObject& parentOrOwner = MObject::kNullObj,
                   MStatus* status = nullptr);

    int numVertices(MStatus* status = nullptr) const;
    int numPolygons(MStatus* status = nullptr) const;
    int numFaceVertices(MStatus* status = nullptr) const;
    int numEdges(MStatus* status = nullptr) const;
    int polygonVertexCount(int polygonId, MStatus* status = nullptr) const;
    MStatus getPolygonVertices(int polygonId, MIntArray& vertexList) const;
    // The two vertices of an edge, in the order the edge was first met.
    MStatus getEdgeVertices(int edgeId, int2& vertexList) const;

    MStatus getPoints(MPointArray& vertexArray, MSpace::Space space = MSpace::kObject) const;
    MStatus getPoint(int vertexId, MPoint& pos, MSpace::Space space = MSpace::kObject) const;
    // Normals with every edge soft: a vertex normal is the normalised sum of its polygons'
    // normals, and a face-vertex normal is its vertex's normal.
    MStatus getVertexNormal(int vertexId, bool angleWeighted, MVector& normal, MSpace::Space space = MSpace::kObject) const;
    MStatus getVertexNormal(int vertexId, MVector& normal, MSpace::Space space = MSpace::kObject) const;
    MStatus getFaceVertexNormal(int faceIndex, int vertexIndex, MVector& normal, MSpace::Space space = MSpace::kObject) const;
    MStatus getPolygonNormal(int polygonId, MVector& normal, MSpace::Space space = MSpace::kObject) const;

    int numColorSets(MStatus* status = nullptr) const;
    MStatus getColorSetNames(MStringArray& setNames) const;
    MStatus getCurrentColorSetName(MString& setName, int instance = kInstanceUnspecified) const;
    MString currentColorSetName(int instance = kInstanceUnspecified, MStatus* status = nullptr) const;
    MStatus setCurrentColorSetName(const MString& setName, MDGModifier* modifier = nullptr,
                                   const MIntArray* instances = nullptr);
    // A new set with every face-vertex unset; it becomes current when the mesh had none.
    MStatus createColorSet(const MString& setName, MDGModifier* modifier = nullptr, const MIntArray* instances = nullptr);
    // Removes a set; when it was current, the first remaining set (or none) becomes current.
    MStatus deleteColorSet(const MString& setName, MDGModifier* modifier = nullptr, const MIntArray* instances = nullptr);
    MStatus renameColorSet(const MString& setName, const MString& newSetName, MDGModifier* modifier = nullptr);

    // Colour-set arguments: null (or an empty name) means the current set.
    MStatus getVertexColors(MColorArray& colors, const MString* colorSetName = nullptr,
                            const MColor* defaultUnsetColor = nullptr) const;
    // One colour per face-vertex, face by face.
    MStatus getFaceVertexColors(MColorArray& colors, const MString* colorSetName = nullptr,
                                const MColor* defaultUnsetColor = nullptr) const;
    // The face-vertex's index in the lists of getFaceVertexColors, -1 when unset.
    MStatus getFaceVertexColorIndex(int faceIndex, int localVertexIndex, int& colorIndex,
                                    const MString* colorSetName = nullptr) const;
    // Sets every face-vertex of each listed vertex in the current set. A vertex listed more
    // than once takes the colour of its last listing and is written (and recorded) once.
    MStatus setVertexColors(const MColorArray& colors, const MIntArray& vertexList, MDGModifier* modifier = nullptr,
                            MColorRepresentation rep = kRGBA);
    // Sets the face-vertex of each (face, vertex) pair in the current set.
    MStatus setFaceVertexColors(const MColorArray& colors, const MIntArray& faceList, const MIntArray& vertexList,
                                MDGModifier* modifier = nullptr, MColorRepresentation rep = kRGBA);

private:
    mayahost::MeshData* mesh() const;

    // The path's world matrices, kept between reads in world space.
    mayahost::WorldMatrices matrices_;
};

#endif
