/*
 * Turns dotted plug paths into a PlugRef and reads plug values. resolvePlug walks the path one
 * segment at a time, splitting each segment into a name and an optional index. It looks the name
 * up among the top-level attributes or the current compound's children, and falls back to a
 * Double3 component name. As it goes, it builds the canonical key from long names. plugValue then
 * looks that key up in the node's stored values.
 */
#include "PlugRef.h"

#include <cstdlib>

namespace mayahost {

bool PlugRef::holdsValue() const
{
    if (!attribute || attribute->kind == ValueKind::Compound) return false;
    // An array leaf named without an element index is the array itself.
    return !(attribute->isArray && (key.empty() || key.back() != ']'));
}

namespace {

// Splits "name[3]" into name and index (-1 when no index); false for a malformed index.
bool splitSegment(const std::string& segment, std::string& name, int& index)
{
    index = -1;
    const size_t open = segment.find('[');
    if (open == std::string::npos) {
        name = segment;
        return !name.empty();
    }
    // Rejects "[3]", which has no name, and "a[3", which is not closed.
    if (segment.back() != ']' || open == 0) return false;
    name = segment.substr(0, open);
    const std::string digits = segment.substr(open + 1, segment.size() - open - 2);
    // At most nine digits keeps atoi within int range; "a[]" and "a[-1]" are both rejected.
    if (digits.empty() || digits.size() > 9) return false;
    for (char c : digits)
        if (c < '0' || c > '9') return false;
    index = std::atoi(digits.c_str());
    return true;
}

// Finds a Double3 leaf whose component child is called `name` among the candidates.
bool findComponent(const std::vector<std::shared_ptr<Attribute>>& candidates, const std::string& name,
                   std::shared_ptr<Attribute>& leaf, int& component)
{
    for (const auto& attribute : candidates) {
        if (attribute->kind != ValueKind::Double3) continue;
        for (int i = 0; i < 3; ++i) {
            if (attribute->componentName(i) == name) {
                leaf = attribute;
                component = i;
                return true;
            }
        }
    }
    return false;
}

std::vector<std::shared_ptr<Attribute>> topLevel(const Node& node)
{
    std::vector<std::shared_ptr<Attribute>> all(node.type->attributes);
    all.insert(all.end(), node.dynamicAttributes.begin(), node.dynamicAttributes.end());
    return all;
}

}  // namespace

bool resolvePlug(const Node& node, const std::string& path, PlugRef& out)
{
    PlugRef ref;
    size_t start = 0;
    bool first = true;
    while (start <= path.size()) {
        size_t dot = path.find('.', start);
        if (dot == std::string::npos) dot = path.size();
        std::string name;
        int index = -1;
        // An empty path, an empty segment between dots or a trailing dot gives an empty segment,
        // which splitSegment rejects.
        if (!splitSegment(path.substr(start, dot - start), name, index)) return false;
        // A component such as translateX ends the path, so "translateX.foo" fails.
        if (ref.component >= 0) return false;  // nothing below a component child

        std::shared_ptr<Attribute> next;
        if (first) {
            next = node.findAttribute(name);
        } else {
            if (!ref.attribute || ref.attribute->kind != ValueKind::Compound) return false;
            // A child of an array compound needs an element index first: "color.color_Position"
            // fails, while "color[2].color_Position" resolves.
            if (ref.attribute->isArray && ref.key.back() != ']') return false;  // an element comes first
            for (const auto& child : ref.attribute->children)
                if (child->matches(name)) next = child;
        }
        int component = -1;
        if (!next) {
            std::shared_ptr<Attribute> leaf;
            const auto candidates = first ? topLevel(node) : ref.attribute->children;
            // Component names take no index, so "translateX[0]" fails.
            if (index >= 0 || !findComponent(candidates, name, leaf, component)) return false;
            next = leaf;
        }
        if (index >= 0 && !next->isArray) return false;

        if (first) ref.top = next;
        if (!ref.key.empty()) ref.key += '.';
        // Short names give the same long-name key: "clr[2].clrp" gives "color[2].color_Position".
        // A component keeps its leaf's key, so "translateX" gives key "translate" with component
        // 0.
        ref.key += next->name;
        if (index >= 0) {
            ref.key += '[' + std::to_string(index) + ']';
            ref.logicalIndex = index;
        }
        ref.attribute = next.get();
        ref.component = component;
        first = false;
        start = dot + 1;
        if (dot == path.size()) break;
    }
    if (!ref.attribute) return false;
    out = ref;
    return true;
}

const Value& plugValue(const Node& node, const PlugRef& ref)
{
    auto found = node.values.find(ref.key);
    if (found != node.values.end()) return found->second;
    // Keys never stored fall back to the attribute's default value.
    return ref.attribute->defaultValue;
}

}  // namespace mayahost
