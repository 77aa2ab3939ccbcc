#ifndef MAYAHOST_MITSELECTIONLIST_H
#define MAYAHOST_MITSELECTIONLIST_H

#include <maya/MSelectionList.h>

// Walks a selection list (a copy taken when the iterator is made), optionally only the items
// whose node is of one kind.
class MItSelectionList {
public:
    explicit MItSelectionList(const MSelectionList& list, MFn::Type filter = MFn::kInvalid, MStatus* status = nullptr);

    bool isDone(MStatus* status = nullptr) const;
    MStatus next();
    MStatus reset();
    MStatus getDagPath(MDagPath& path, MObject& component) const;
    MStatus getDagPath(MDagPath& path) const;
    MStatus getDependNode(MObject& node) const;
    bool hasComponents(MStatus* status = nullptr) const;

private:
    void skipFiltered();

    MSelectionList list_;
    MFn::Type filter_;
    unsigned int position_ = 0;
};

#endif
