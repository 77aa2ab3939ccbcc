/*
 * Builds the values and attribute descriptions that nodes are made from. Each Value factory sets
 * the kind and fills only the field that kind reads. makeAttribute and makeCompound assemble
 * Attribute records, and the compound one wires each child's raw parent pointer back to the new
 * compound. An Attribute answers type queries from its value kind, so compounds, string or data
 * attributes and numeric leaves report different function-set types.
 */
#include "Attribute.h"

namespace mayahost {

Value Value::ofString(const std::string& s)
{
    Value v;
    v.kind = ValueKind::String;
    v.text = s;
    return v;
}

// The kind is taken as given, so the caller picks Float, Double, Int or Bool; only entry 0 is
// written and the other two stay 0.
Value Value::ofNumber(ValueKind kind, double n)
{
    Value v;
    v.kind = kind;
    v.number[0] = n;
    return v;
}

Value Value::ofDouble3(double x, double y, double z)
{
    Value v;
    v.kind = ValueKind::Double3;
    v.number[0] = x;
    v.number[1] = y;
    v.number[2] = z;
    return v;
}

Value Value::ofData(const std::shared_ptr<DataObject>& d)
{
    Value v;
    v.kind = ValueKind::Data;
    v.data = d;
    return v;
}

// String and Data share the typed-attribute type; every other kind, including None and Double3,
// reports numeric.
MFn::Type Attribute::apiType() const
{
    switch (kind) {
    case ValueKind::Compound: return MFn::kCompoundAttribute;
    case ValueKind::String:
    case ValueKind::Data: return MFn::kTypedAttribute;
    default: return MFn::kNumericAttribute;
    }
}

// Every attribute also answers to the general attribute type, on top of whatever the base class
// accepts.
bool Attribute::hasFn(MFn::Type type) const { return type == MFn::kAttribute || ObjectBase::hasFn(type); }

// Linear scan in declaration order; the first child matching by long or short name wins, so a
// repeated name hides later children.
Attribute* Attribute::findChild(const std::string& n) const
{
    for (const auto& child : children)
        if (child->matches(n)) return child.get();
    return nullptr;
}

// i indexes a three-entry table, so only 0 to 2 are meaningful. Example: name "translate" with i=0
// gives "translateX"; with usedAsColour set and i=2, "color" gives "colorB".
std::string Attribute::componentName(int i) const
{
    static const char* const xyz[] = {"X", "Y", "Z"};
    static const char* const rgb[] = {"R", "G", "B"};
    return name + (usedAsColour ? rgb[i] : xyz[i]);
}

std::shared_ptr<Attribute> makeAttribute(const std::string& name, const std::string& shortName, ValueKind kind,
                                         const Value& defaultValue)
{
    auto attribute = std::make_shared<Attribute>();
    attribute->name = name;
    attribute->shortName = shortName;
    attribute->kind = kind;
    attribute->defaultValue = defaultValue;
    // Forces the default's kind to the attribute's, so a default-constructed Value (kind None)
    // reads as this attribute's kind.
    attribute->defaultValue.kind = kind;
    return attribute;
}

std::shared_ptr<Attribute> makeCompound(const std::string& name, const std::string& shortName,
                                        std::vector<std::shared_ptr<Attribute>> children, bool isArray)
{
    auto attribute = makeAttribute(name, shortName, ValueKind::Compound);
    attribute->isArray = isArray;
    attribute->children = std::move(children);
    // Children are owned through shared pointers but point back with a raw pointer, so
    // child->parent is only usable while the compound lives.
    for (auto& child : attribute->children) child->parent = attribute.get();
    return attribute;
}

}  // namespace mayahost
