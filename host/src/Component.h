#ifndef MAYAHOST_COMPONENT_H
#define MAYAHOST_COMPONENT_H

#include "ObjectBase.h"

#include <memory>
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
    bool empty() const { return first.empty(); }
};

// How a selection list combines an incoming component with the one it holds of the same kind.
enum class ComponentMerge { Union, Difference, SymmetricDifference };

// Whether two components are of one kind (type and indexing) and so can be combined.
bool sameComponentKind(const Component& a, const Component& b);

// A new component of held's kind with the elements of held combined with those of incoming,
// ascending without duplicates (vertex-faces by vertex, then face). Neither input changes.
std::shared_ptr<Component> mergeComponents(const Component& held, const Component& incoming, ComponentMerge how);

}  // namespace mayahost

#endif
