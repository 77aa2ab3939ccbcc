#ifndef MAYAHOST_COMPONENT_H
#define MAYAHOST_COMPONENT_H

#include "ObjectBase.h"

#include <vector>

namespace mayahost {

// Selected elements of a mesh, in the order they were added (duplicates kept). Single-indexed
// kinds use `first`; the double-indexed vertex-face kind holds (vertex, face) pairs.
struct Component : ObjectBase {
    MFn::Type kind = MFn::kMeshVertComponent;
    bool doubleIndexed = false;
    std::vector<int> first;
    std::vector<int> second;

    MFn::Type apiType() const override { return kind; }
    bool hasFn(MFn::Type type) const override
    {
        return type == MFn::kComponent ||
               type == (doubleIndexed ? MFn::kDoubleIndexedComponent : MFn::kSingleIndexedComponent) ||
               ObjectBase::hasFn(type);
    }
};

}  // namespace mayahost

#endif
