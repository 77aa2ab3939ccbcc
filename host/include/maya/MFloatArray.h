/*
 * Float array on the shared storage. Its constructors fill a size with a value (0.0f by default)
 * or copy count values.
 */
#ifndef MAYAHOST_MFLOATARRAY_H
#define MAYAHOST_MFLOATARRAY_H

#include <maya/detail/MArrayStorage.h>

class MFloatArray : public mayahost::MArrayStorage<float> {
public:
    MFloatArray() = default;
    explicit MFloatArray(unsigned int initialSize, float initialValue = 0.0f) : MArrayStorage(initialSize, initialValue) {}
    MFloatArray(const float src[], unsigned int count) : MArrayStorage(src, count) {}
};

#endif
