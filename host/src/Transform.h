#ifndef MAYAHOST_TRANSFORM_H
#define MAYAHOST_TRANSFORM_H

#include "Node.h"

#include <maya/MMatrix.h>

#include <cstdint>

namespace mayahost {

// How many numeric plug values MPlug has written in this process. Transform values are numeric
// and written only through MPlug, so a matrix worked out from them stays right while the count
// is unchanged.
std::uint64_t numericWriteCount();
void countNumericWrite();

// A transform's own matrix: scale, then rotation about x, y and z (degrees), then translation.
// The identity for every other node.
MMatrix localMatrix(const Node& node);

}  // namespace mayahost

#endif
