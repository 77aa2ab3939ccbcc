#ifndef MAYAHOST_ATTRIBUTE_H
#define MAYAHOST_ATTRIBUTE_H

#include "ObjectBase.h"

#include <string>

namespace mayahost {

enum class ValueKind { None, String, Float, Double, Int, Bool, Double3, Data, Compound };

// A plug's value. Numbers use `number` (Double3 all three entries, the others entry 0).
struct Value {
    ValueKind kind = ValueKind::None;
    std::string text;
    double number[3] = {0.0, 0.0, 0.0};
    std::shared_ptr<DataObject> data;

    static Value ofString(const std::string& s);
    static Value ofNumber(ValueKind kind, double v);
    static Value ofDouble3(double x, double y, double z);
    static Value ofData(const std::shared_ptr<DataObject>& d);
};

// An attribute: static (shared by every node of a type) or dynamic (added to one node).
// Compound attributes hold children; an array attribute has elements addressed by logical index
// ("color[2].color_Position"). Double3 leaves have three numeric children named with the
// suffixes X/Y/Z, or R/G/B when `usedAsColour`.
struct Attribute : ObjectBase {
    std::string name;
    std::string shortName;
    ValueKind kind = ValueKind::Double;
    MFnData::Type dataType = MFnData::kInvalid;  // for kind Data
    Value defaultValue;
    bool isArray = false;
    bool usedAsColour = false;
    bool hidden = false;
    bool storable = true;
    bool readable = true;
    bool writable = true;
    std::vector<std::shared_ptr<Attribute>> children;
    Attribute* parent = nullptr;

    MFn::Type apiType() const override;
    bool hasFn(MFn::Type type) const override;

    bool matches(const std::string& n) const { return n == name || (!shortName.empty() && n == shortName); }
    // Child by name (long or short), or null.
    Attribute* findChild(const std::string& n) const;
    // The name of component child i of a Double3 leaf ("translateX", "color_ColorR").
    std::string componentName(int i) const;
};

std::shared_ptr<Attribute> makeAttribute(const std::string& name, const std::string& shortName, ValueKind kind,
                                         const Value& defaultValue = Value());
std::shared_ptr<Attribute> makeCompound(const std::string& name, const std::string& shortName,
                                        std::vector<std::shared_ptr<Attribute>> children, bool isArray);

}  // namespace mayahost

#endif
