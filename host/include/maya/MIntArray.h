/*
 * An int array built on MArrayStorage<int>, adding only constructors.
 */
#ifndef MAYAHOST_MINTARRAY_H
#define MAYAHOST_MINTARRAY_H

#include <maya/detail/MArrayStorage.h>

class MIntArray : public mayahost::MArrayStorage<int> {
public:
    MIntArray() = default;
    /* Explicit, so a bare number never converts to an array implicitly. */
    explicit MIntArray(unsigned int initialSize, int initialValue = 0) : MArrayStorage(initialSize, initialValue) {}
    MIntArray(const int src[], unsigned int count) : MArrayStorage(src, count) {}
};

#endif
