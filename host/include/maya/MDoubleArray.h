/*
 * Double array on the shared storage. Its constructors fill a size with a value (0.0 by default)
 * or copy count values.
 */
#ifndef MAYAHOST_MDOUBLEARRAY_H
#define MAYAHOST_MDOUBLEARRAY_H

#include <maya/detail/MArrayStorage.h>

class MDoubleArray : public mayahost::MArrayStorage<double> {
public:
    MDoubleArray() = default;
    explicit MDoubleArray(unsigned int initialSize, double initialValue = 0.0) : MArrayStorage(initialSize, initialValue) {}
    MDoubleArray(const double src[], unsigned int count) : MArrayStorage(src, count) {}
};

#endif
