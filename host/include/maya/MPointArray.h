/*
 * A resizable array of MPoint on MArrayStorage; the pointer constructor copies count points from
 * src, which must hold that many.
 */
#ifndef MAYAHOST_MPOINTARRAY_H
#define MAYAHOST_MPOINTARRAY_H

#include <maya/MPoint.h>
#include <maya/detail/MArrayStorage.h>

class MPointArray : public mayahost::MArrayStorage<MPoint> {
public:
    MPointArray() = default;
    explicit MPointArray(unsigned int initialSize, MPoint initialValue = MPoint()) : MArrayStorage(initialSize, initialValue) {}
    MPointArray(const MPoint src[], unsigned int count) : MArrayStorage(src, count) {}
};

#endif
