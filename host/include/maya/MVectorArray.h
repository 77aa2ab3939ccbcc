/*
 * A resizable array of MVector on MArrayStorage; the pointer constructor copies count vectors from
 * src, which must hold that many.
 */
#ifndef MAYAHOST_MVECTORARRAY_H
#define MAYAHOST_MVECTORARRAY_H

#include <maya/MVector.h>
#include <maya/detail/MArrayStorage.h>

class MVectorArray : public mayahost::MArrayStorage<MVector> {
public:
    MVectorArray() = default;
    explicit MVectorArray(unsigned int initialSize, MVector initialValue = MVector()) : MArrayStorage(initialSize, initialValue) {}
    MVectorArray(const MVector src[], unsigned int count) : MArrayStorage(src, count) {}
};

#endif
