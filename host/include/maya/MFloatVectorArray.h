/*
 * Vector array on the shared storage. Its constructors fill a size with a vector, by default zero,
 * or copy count vectors from src.
 */
#ifndef MAYAHOST_MFLOATVECTORARRAY_H
#define MAYAHOST_MFLOATVECTORARRAY_H

#include <maya/MFloatVector.h>
#include <maya/detail/MArrayStorage.h>

class MFloatVectorArray : public mayahost::MArrayStorage<MFloatVector> {
public:
    MFloatVectorArray() = default;
    explicit MFloatVectorArray(unsigned int initialSize, MFloatVector initialValue = MFloatVector()) : MArrayStorage(initialSize, initialValue) {}
    MFloatVectorArray(const MFloatVector src[], unsigned int count) : MArrayStorage(src, count) {}
};

#endif
