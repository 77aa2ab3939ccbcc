/*
 * Point array on the shared storage. Its constructors fill a size with a point, by default the
 * origin with w 1, or copy count points from src.
 */
#ifndef MAYAHOST_MFLOATPOINTARRAY_H
#define MAYAHOST_MFLOATPOINTARRAY_H

#include <maya/MFloatPoint.h>
#include <maya/detail/MArrayStorage.h>

class MFloatPointArray : public mayahost::MArrayStorage<MFloatPoint> {
public:
    MFloatPointArray() = default;
    explicit MFloatPointArray(unsigned int initialSize, MFloatPoint initialValue = MFloatPoint()) : MArrayStorage(initialSize, initialValue) {}
    MFloatPointArray(const MFloatPoint src[], unsigned int count) : MArrayStorage(src, count) {}
};

#endif
