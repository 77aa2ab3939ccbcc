#ifndef MAYAHOST_DETAIL_MESHITERATORSTATE_H
#define MAYAHOST_DETAIL_MESHITERATORSTATE_H

// Shared state of the stand-in's mesh iterators. Not an SDK header.

#include <maya/MDagPath.h>
#include <maya/MObject.h>
#include <maya/MStatus.h>
#include <maya/detail/WorldMatrices.h>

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

    MeshData* mesh() const { return mesh_; }
    const MDagPath& path() const { return path_; }
    int count() const { return whole_ ? total_ : static_cast<int>(items_.size()); }
    bool isDone() const { return !node_ || position_ >= static_cast<size_t>(count()); }
    void next()
    {
        if (isDone()) return;
        ++position_;
        current_ = isDone() ? -1 : (whole_ ? static_cast<int>(position_) : items_[position_]);
        if (kind_ == FaceVertices && (current_ < faceBegin_ || current_ >= faceEnd_)) findFace(face_);
    }
    void reset();
    // Current element id; -1 when done or unset.
    int current() const { return current_ < total_ ? current_ : -1; }
    // Face of the current face-vertex (an iterator over face-vertices); -1 when done or unset,
    // and for the other kinds.
    int currentFace() const { return face_; }
    // Moves to an element by id: an iterator over the whole mesh continues from there, an
    // iterator over a component keeps its place in the component.
    MStatus setCurrent(int id);
    // Number of elements of the kind in the mesh (its topology is fixed once the mesh is made).
    int total() const { return total_; }

    // The path's world matrices, kept while the walk goes on.
    const WorldMatrices& matrices() const { return matrices_; }

private:
    // Works out face_ and its face-vertex range for current_, starting from the face of the
    // element before it, which usually holds it or is just before it.
    void findFace(int previousFace);

    std::shared_ptr<Node> node_;
    MeshData* mesh_ = nullptr;  // node_'s mesh data, which lives as long as the node
    int total_ = 0;
    MDagPath path_;
    Kind kind_ = Vertices;
    bool whole_ = true;
    std::vector<int> items_;
    size_t position_ = 0;
    int current_ = -1;
    int face_ = -1;
    int faceBegin_ = 0, faceEnd_ = 0;  // face_'s face-vertex ids; an empty range without a face
    WorldMatrices matrices_;
};

}  // namespace mayahost

#endif
