#ifndef MAYAHOST_MDATAHANDLE_H
#define MAYAHOST_MDATAHANDLE_H

#include <maya/MObject.h>

// A node's value of one attribute inside a compute.
class MDataHandle {
public:
    MDataHandle() = default;
    MDataHandle(const MObject& node, const MObject& attribute) : node_(node), attribute_(attribute) {}

    void setClean() {}
    MObject attribute() const { return attribute_; }

private:
    MObject node_;
    MObject attribute_;
};

#endif
