#ifndef MAYAHOST_MITDEPENDENCYNODES_H
#define MAYAHOST_MITDEPENDENCYNODES_H

#include <maya/MFn.h>
#include <maya/MObject.h>
#include <maya/MStatus.h>

#include <vector>

// Walks the scene's nodes of one kind (every node for kInvalid) in creation order. The nodes
// are those in the scene when the iterator is made or reset.
class MItDependencyNodes {
public:
    explicit MItDependencyNodes(MFn::Type filter = MFn::kInvalid, MStatus* status = nullptr);

    MObject thisNode(MStatus* status = nullptr) const;
    MObject item(MStatus* status = nullptr) const { return thisNode(status); }
    MStatus next();
    bool isDone(MStatus* status = nullptr) const;
    MStatus reset();
    MStatus reset(MFn::Type filter);

private:
    MFn::Type filter_;
    std::vector<MObject> nodes_;
    size_t position_ = 0;
};

#endif
