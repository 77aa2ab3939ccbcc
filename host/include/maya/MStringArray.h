/*
 * A resizable array of MString on MArrayStorage; the pointer constructor copies count strings from
 * src, which must hold that many.
 */
#ifndef MAYAHOST_MSTRINGARRAY_H
#define MAYAHOST_MSTRINGARRAY_H

#include <maya/MString.h>
#include <maya/detail/MArrayStorage.h>

class MStringArray : public mayahost::MArrayStorage<MString> {
public:
    MStringArray() = default;
    explicit MStringArray(unsigned int initialSize, MString initialValue = MString()) : MArrayStorage(initialSize, initialValue) {}
    MStringArray(const MString src[], unsigned int count) : MArrayStorage(src, count) {}
};

#endif
