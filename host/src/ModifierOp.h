#ifndef MAYAHOST_MODIFIEROP_H
#define MAYAHOST_MODIFIEROP_H

#include <maya/MStatus.h>

namespace mayahost {

// One recorded change of an MDGModifier: apply makes it, revert takes it back.
struct ModifierOp {
    virtual ~ModifierOp() = default;
    virtual MStatus apply() = 0;
    virtual MStatus revert() = 0;
    bool done = false;
};

}  // namespace mayahost

#endif
