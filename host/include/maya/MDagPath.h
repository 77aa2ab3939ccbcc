#ifndef MAYAHOST_MDAGPATH_H
#define MAYAHOST_MDAGPATH_H

#include <maya/MMatrix.h>
#include <maya/MObject.h>
#include <maya/MStatus.h>
#include <maya/MString.h>

#include <memory>
#include <vector>

namespace mayahost {
struct Node;
}

// A path from the top of the DAG down to one node. An instanced node has several paths, each
// with its own full path name. A default path is invalid and its node is the null object.
class MDagPath {
public:
    MDagPath() = default;

    // The first path to a DAG node (first parent at every level).
    static MStatus getAPathTo(const MObject& node, MDagPath& path);

    bool isValid(MStatus* status = nullptr) const;
    MObject node(MStatus* status = nullptr) const;
    MObject transform(MStatus* status = nullptr) const;
    MString fullPathName(MStatus* status = nullptr) const;
    MString partialPathName(MStatus* status = nullptr) const;
    unsigned int length(MStatus* status = nullptr) const;
    // Moves down to the one shape below a transform; fails (path unchanged) when the node has
    // no shape below it, or more than one that is not an intermediate object.
    MStatus extendToShape();
    MStatus pop(unsigned int count = 1);
    MStatus push(const MObject& child);
    unsigned int childCount(MStatus* status = nullptr) const;
    MObject child(unsigned int index, MStatus* status = nullptr) const;
    // Product of the local matrices from the node up to the top (node first).
    MMatrix inclusiveMatrix(MStatus* status = nullptr) const;
    MMatrix inclusiveMatrixInverse(MStatus* status = nullptr) const;
    // The same without the node's own matrix.
    MMatrix exclusiveMatrix(MStatus* status = nullptr) const;
    int instanceNumber(MStatus* status = nullptr) const;

    bool operator==(const MDagPath& other) const;
    bool operator!=(const MDagPath& other) const { return !(*this == other); }

    // Host side: the nodes from the top down.
    const std::vector<std::shared_ptr<mayahost::Node>>& nodes() const { return nodes_; }
    std::vector<std::shared_ptr<mayahost::Node>>& nodes() { return nodes_; }

private:
    std::vector<std::shared_ptr<mayahost::Node>> nodes_;
};

#endif
