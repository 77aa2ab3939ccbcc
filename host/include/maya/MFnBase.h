#ifndef MAYAHOST_MFNBASE_H
#define MAYAHOST_MFNBASE_H

#include <maya/MFn.h>
#include <maya/MObject.h>
#include <maya/MStatus.h>

// Base of the function sets: a function set works on the object it is attached to.
class MFnBase {
public:
    MFnBase() = default;
    virtual ~MFnBase() = default;

    virtual MFn::Type type() const { return MFn::kBase; }
    bool hasObj(const MObject& object) const { return !object.isNull() && object.hasFn(type()); }
    MObject object(MStatus* status = nullptr) const
    {
        if (status) *status = object_.isNull() ? MStatus::kFailure : MStatus::kSuccess;
        return object_;
    }
    // Attaches the function set; fails (and leaves it unattached) for an object of another kind.
    virtual MStatus setObject(const MObject& object);

protected:
    MObject object_;
};

#endif
