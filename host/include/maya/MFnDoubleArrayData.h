#ifndef MAYAHOST_MFNDOUBLEARRAYDATA_H
#define MAYAHOST_MFNDOUBLEARRAYDATA_H

#include <maya/MDoubleArray.h>
#include <maya/MObject.h>
#include <maya/MStatus.h>

// A double-array data value, as plugs of kDoubleArray typed attributes hold.
class MFnDoubleArrayData {
public:
    MFnDoubleArrayData() = default;
    // Attaches to a data object; anything else gives a failure status.
    explicit MFnDoubleArrayData(const MObject& object, MStatus* status = nullptr);
    MStatus setObject(const MObject& object);

    // New data holding a copy of the values; the function set is attached to it.
    MObject create(const MDoubleArray& values, MStatus* status = nullptr);
    MObject create(MStatus* status = nullptr);

    // A copy of the values (empty when not attached).
    MDoubleArray array(MStatus* status = nullptr) const;
    unsigned int length(MStatus* status = nullptr) const;
    MStatus set(const MDoubleArray& values);
    MObject object() const { return data_; }

private:
    MObject data_;
};

#endif
