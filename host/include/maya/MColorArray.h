/*
 * Colour array on the shared array storage. It adds append and set overloads that take channels
 * directly and forward a built MColor, with alpha defaulting to opaque.
 */
#ifndef MAYAHOST_MCOLORARRAY_H
#define MAYAHOST_MCOLORARRAY_H

#include <maya/MColor.h>
#include <maya/detail/MArrayStorage.h>

class MColorArray : public mayahost::MArrayStorage<MColor> {
public:
    MColorArray() = default;
    explicit MColorArray(unsigned int initialSize, MColor initialValue = MColor()) : MArrayStorage(initialSize, initialValue) {}
    MColorArray(const MColor src[], unsigned int count) : MArrayStorage(src, count) {}

    using MArrayStorage::append;
    using MArrayStorage::set;
    MStatus append(float r, float g, float b, float a = 1.0f) { return append(MColor(r, g, b, a)); }
    /* The storage's set takes the value first, then the index. */
    MStatus set(unsigned int index, float r, float g, float b, float a = 1.0f) { return set(MColor(r, g, b, a), index); }
};

#endif
