#ifndef MAYAHOST_PLUGREF_H
#define MAYAHOST_PLUGREF_H

#include "Node.h"

#include <string>

namespace mayahost {

// Where a plug points inside its node: the attribute at the end of the path, the canonical key of
// its value (long names, element indices: "color[2].color_Position"), and for a component child
// of a Double3 leaf the component 0..2 (-1 otherwise). An array attribute named without an
// index, and a compound, hold no value of their own.
struct PlugRef {
    std::shared_ptr<Attribute> top;
    Attribute* attribute = nullptr;
    std::string key;
    int component = -1;
    int logicalIndex = -1;  // of the last indexed element on the path

    bool holdsValue() const;
};

// Resolves "attr", "attr[3]", "attr[3].child", "translateX" on a node; false when a name or an
// index does not fit the node's attributes.
bool resolvePlug(const Node& node, const std::string& path, PlugRef& out);

// The plug's value, or the attribute's default when never set.
const Value& plugValue(const Node& node, const PlugRef& ref);

}  // namespace mayahost

#endif
