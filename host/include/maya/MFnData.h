/*
 * The kinds of data value a typed attribute can hold, numbered upward from kInvalid at zero.
 */
#ifndef MAYAHOST_MFNDATA_H
#define MAYAHOST_MFNDATA_H

// Kinds of data a typed attribute holds.
class MFnData {
public:
    enum Type {
        kInvalid = 0,
        kNumeric,
        kPlugin,
        kPluginGeometry,
        kString,
        kMatrix,
        kStringArray,
        kDoubleArray,
        kIntArray,
        kPointArray,
        kVectorArray,
        kComponentList,
        kMesh,
        // kLast comes after every real kind and names no data of its own.
        kLast
    };
};

#endif
