#ifndef MAYAHOST_MDATABLOCK_H
#define MAYAHOST_MDATABLOCK_H

#include <maya/MDataHandle.h>
#include <maya/MObject.h>
#include <maya/MStatus.h>

// The values of one node that its compute reads and writes.
class MDataBlock {
public:
    // Host side: the block of a node.
    explicit MDataBlock(const MObject& node) : node_(node) {}

    // The handle of an attribute of the node (MPxNode::state included); a failure status for an
    // attribute the node does not have.
    MDataHandle outputValue(const MObject& attribute, MStatus* status = nullptr);

private:
    MObject node_;
};

#endif
