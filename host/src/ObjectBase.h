#ifndef MAYAHOST_OBJECTBASE_H
#define MAYAHOST_OBJECTBASE_H

#include <maya/MFn.h>
#include <maya/MFnData.h>
#include <maya/MObject.h>

#include <memory>
#include <vector>

namespace mayahost {

// Everything an MObject can refer to derives from this.
struct ObjectBase {
    virtual ~ObjectBase() = default;
    virtual MFn::Type apiType() const = 0;
    // The kinds this object is also of, beyond its own apiType (kBase is implied for all).
    virtual bool hasFn(MFn::Type type) const { return type == apiType() || type == MFn::kBase; }
};

// A data value stored in a plug (double arrays, strings as data, mesh data ...). Values are
// copied when stored in and read from a plug, so a function set editing a read value never
// changes the plug behind it.
struct DataObject : ObjectBase {
    virtual MFnData::Type dataType() const = 0;
    virtual std::shared_ptr<DataObject> clone() const = 0;
    bool hasFn(MFn::Type type) const override { return type == MFn::kData || ObjectBase::hasFn(type); }
};

struct DoubleArrayData : DataObject {
    std::vector<double> values;

    MFn::Type apiType() const override { return MFn::kDoubleArrayData; }
    MFnData::Type dataType() const override { return MFnData::kDoubleArray; }
    std::shared_ptr<DataObject> clone() const override { return std::make_shared<DoubleArrayData>(*this); }
};

// The object behind a handle, cast to the wanted kind, or null.
template <typename T>
T* objectAs(const MObject& object)
{
    return dynamic_cast<T*>(object.object().get());
}

template <typename T>
std::shared_ptr<T> sharedObjectAs(const MObject& object)
{
    return std::dynamic_pointer_cast<T>(object.object());
}

}  // namespace mayahost

#endif
