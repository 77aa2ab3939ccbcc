/*
 * A resizable array of MPlug; storage, indexing and editing all come from MArrayStorage, which
 * this adds constructors to.
 */
#ifndef MAYAHOST_MPLUGARRAY_H
#define MAYAHOST_MPLUGARRAY_H

#include <maya/MPlug.h>
#include <maya/detail/MArrayStorage.h>

class MPlugArray : public mayahost::MArrayStorage<MPlug> {
public:
    MPlugArray() = default;
    explicit MPlugArray(unsigned int initialSize, MPlug initialValue = MPlug()) : MArrayStorage(initialSize, initialValue) {}
};

#endif
