/*
 * Wraps a DoubleArrayData object holding a vector of doubles. create makes a new one and binds to
 * it, setObject binds to an existing one, and array, length and set read or replace its values.
 * The read and write methods report kFailure while nothing is bound.
 */
#include <maya/MFnDoubleArrayData.h>

#include "ObjectBase.h"

namespace {

mayahost::DoubleArrayData* arrayData(const MObject& object) { return mayahost::objectAs<mayahost::DoubleArrayData>(object); }

void setStatus(MStatus* status, bool ok)
{
    if (status) *status = ok ? MStatus::kSuccess : MStatus::kFailure;
}

}  // namespace

MFnDoubleArrayData::MFnDoubleArrayData(const MObject& object, MStatus* status)
{
    const MStatus result = setObject(object);
    if (status) *status = result;
}

MStatus MFnDoubleArrayData::setObject(const MObject& object)
{
    // Anything that is not double-array data is refused, and the current binding is kept.
    if (!arrayData(object)) return MStatus::kInvalidParameter;
    data_ = object;
    return MStatus::kSuccess;
}

MObject MFnDoubleArrayData::create(const MDoubleArray& values, MStatus* status)
{
    auto data = std::make_shared<mayahost::DoubleArrayData>();
    data->values = values.items();
    // Each call makes a separate data object, so data created earlier keeps its values.
    data_ = MObject(data);
    setStatus(status, true);
    return data_;
}

MObject MFnDoubleArrayData::create(MStatus* status) { return create(MDoubleArray(), status); }

MDoubleArray MFnDoubleArrayData::array(MStatus* status) const
{
    MDoubleArray values;
    const mayahost::DoubleArrayData* data = arrayData(data_);
    // The values are copied out, so changing the returned array does not reach the stored values
    // unless it is passed to set.
    if (data) values.items() = data->values;
    setStatus(status, data != nullptr);
    return values;
}

unsigned int MFnDoubleArrayData::length(MStatus* status) const
{
    const mayahost::DoubleArrayData* data = arrayData(data_);
    setStatus(status, data != nullptr);
    return data ? static_cast<unsigned int>(data->values.size()) : 0u;
}

MStatus MFnDoubleArrayData::set(const MDoubleArray& values)
{
    mayahost::DoubleArrayData* data = arrayData(data_);
    if (!data) return MStatus::kFailure;
    data->values = values.items();
    return MStatus::kSuccess;
}
