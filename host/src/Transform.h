#ifndef MAYAHOST_TRANSFORM_H
#define MAYAHOST_TRANSFORM_H

#include "Node.h"

#include <maya/MMatrix.h>

namespace mayahost {

// A transform's own matrix: scale, then rotation about x, y and z (degrees), then translation.
// The identity for every other node.
MMatrix localMatrix(const Node& node);

}  // namespace mayahost

#endif
