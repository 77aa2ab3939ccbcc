/*
 * MObject answers type queries through the object it holds, giving kInvalid or false when it is
 * empty. MFnBase::setObject accepts an object only if hasObj allows it, and otherwise drops to a
 * null object.
 */
#include <maya/MFnBase.h>
#include <maya/MObject.h>

#include "ObjectBase.h"

const MObject MObject::kNullObj;

MFn::Type MObject::apiType() const { return object_ ? object_->apiType() : MFn::kInvalid; }

bool MObject::hasFn(MFn::Type type) const { return object_ && object_->hasFn(type); }

MStatus MFnBase::setObject(const MObject& object)
{
    if (!hasObj(object)) {
        object_ = MObject();
        return MStatus::kInvalidParameter;
    }
    object_ = object;
    return MStatus::kSuccess;
}
