#ifndef MAYAHOST_DETAIL_MESHITERATORSTATE_H
#define MAYAHOST_DETAIL_MESHITERATORSTATE_H

// Shared state of the stand-in's mesh iterators. Not an SDK header.

#include <maya/MDagPath.h>
#include <maya/MObject.h>
#include <maya/MStatus.h>

#include <memory>
#include <vector>

namespace mayahost {

struct Node;
struct MeshData;

// The elements a mesh iterator visits: every element of the mesh in id order, or the elements a
// component names, in component order. Element ids are vertex, edge, face or global face-vertex
// ids by kind. A failed init leaves an iterator that is done at once.
class MeshIteratorState {
public:
    enum Kind { Vertices, Edges, Faces, FaceVertices };

    MStatus init(const MDagPath& path, const MObject& component, Kind kind);
    MStatus init(const MObject& mesh, Kind kind);

    MeshData* mesh() const;
    const MDagPath& path() const { return path_; }
    int count() const;
    bool isDone() const;
    void next();
    void reset();
    // Current element id; -1 when done or unset.
    int current() const;
    // Moves to an element by id: an iterator over the whole mesh continues from there, an
    // iterator over a component keeps its place in the component.
    MStatus setCurrent(int id);
    // Number of elements of the kind in the mesh.
    int total() const;

private:
    std::shared_ptr<Node> node_;
    MDagPath path_;
    Kind kind_ = Vertices;
    bool whole_ = true;
    std::vector<int> items_;
    size_t position_ = 0;
    int current_ = -1;
};

}  // namespace mayahost

#endif
