#ifndef MAYAHOST_MITMESHEDGE_H
#define MAYAHOST_MITMESHEDGE_H

#include <maya/MIntArray.h>
#include <maya/detail/MeshIteratorState.h>

// Walks the edges of a mesh, or of an edge component in its order.
class MItMeshEdge {
public:
    explicit MItMeshEdge(const MObject& polyObject, MStatus* status = nullptr);
    explicit MItMeshEdge(const MDagPath& polyObject, const MObject& component = MObject::kNullObj, MStatus* status = nullptr);

    bool isDone(MStatus* status = nullptr) const;
    MStatus next();
    MStatus reset();
    int count(MStatus* status = nullptr) const;
    int index(MStatus* status = nullptr) const;
    // Vertex 0 or 1 of the current edge.
    int index(int which, MStatus* status = nullptr) const;
    MStatus setIndex(int index, int& prevIndex);
    // The faces using the edge, ascending.
    int getConnectedFaces(MIntArray& faceList, MStatus* status = nullptr) const;
    MStatus numConnectedFaces(int& faceCount) const;

private:
    mayahost::MeshIteratorState state_;
};

#endif
