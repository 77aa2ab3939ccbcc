/*
 * A plug addresses one value on a node through node_, a string key_ such as "a.b[2].c", and an
 * optional component_ index into a double3. The constructors resolve the path with resolvePlug; an
 * unresolved plug keeps a null node_, and the methods test node_ before touching attribute_.
 * Values live in node_->values under key_: reads go through plugValue, and numeric writes are
 * converted to the attribute's kind first. Element and array checks depend on whether key_ ends in
 * ']'. Connections come from the Scene singleton's list, matched by node pointer and partial name.
 */
#include <maya/MDGContext.h>
#include <maya/MIntArray.h>
#include <maya/MPlug.h>
#include <maya/MPlugArray.h>

#include "Scene.h"
#include "Transform.h"

#include <climits>
#include <cmath>
#include <set>

using namespace mayahost;

MDGContext MDGContext::fsNormal;

namespace {

bool isNumeric(ValueKind kind)
{
    // Bool counts as numeric, so booleans are read and written as the numbers 0 and 1.
    return kind == ValueKind::Float || kind == ValueKind::Double || kind == ValueKind::Int || kind == ValueKind::Bool;
}

// The path of an attribute below its node, for a plug made from an attribute object.
std::string attributePath(const Attribute& attribute)
{
    // Prefixes each parent's name, e.g. child "x" under "pos" gives "pos.x"; no array index is
    // added.
    std::string path = attribute.name;
    for (const Attribute* p = attribute.parent; p; p = p->parent) path = p->name + "." + path;
    return path;
}

std::shared_ptr<Attribute> sharedAttribute(const std::shared_ptr<Attribute>& top, Attribute* wanted)
{
    // Depth-first search for the shared pointer that owns a raw attribute pointer, so attribute()
    // can return an MObject that shares ownership; gives nullptr if wanted is not below top.
    if (top.get() == wanted) return top;
    for (const auto& child : top->children)
        if (auto found = sharedAttribute(child, wanted)) return found;
    return nullptr;
}

}  // namespace

MPlug::MPlug(const std::shared_ptr<Node>& node, const std::string& path)
{
    PlugRef ref;
    // On failure the members keep their defaults, which leaves a null plug.
    if (!node || !resolvePlug(*node, path, ref)) return;
    node_ = node;
    top_ = ref.top;
    attribute_ = ref.attribute;
    key_ = ref.key;
    component_ = ref.component;
    logicalIndex_ = ref.logicalIndex;
}

MPlug::MPlug(const MObject& node, const MObject& attribute)
{
    auto n = sharedObjectAs<Node>(node);
    auto a = objectAs<Attribute>(attribute);
    // Both objects must be of the right type, otherwise the plug stays null.
    if (n && a) *this = MPlug(n, attributePath(*a));
}

MObject MPlug::node(MStatus* status) const
{
    if (status) *status = node_ ? MStatus::kSuccess : MStatus::kFailure;
    return node_ ? MObject(node_) : MObject();
}

MObject MPlug::attribute(MStatus* status) const
{
    if (status) *status = node_ ? MStatus::kSuccess : MStatus::kFailure;
    if (!node_) return MObject();
    return MObject(sharedAttribute(top_, attribute_));
}

MString MPlug::partialName() const
{
    if (!node_) return MString();
    // Without a component, key_ is already the partial name.
    if (component_ < 0) return MString(key_.c_str());
    // key_ ends with the double3 attribute's name; dropping that name and appending the
    // component's name gives e.g. "ramp[0]." + componentName(1) for key "ramp[0].color".
    const std::string prefix = key_.substr(0, key_.size() - attribute_->name.size());
    return MString((prefix + attribute_->componentName(component_)).c_str());
}

MString MPlug::name(MStatus* status) const
{
    if (status) *status = node_ ? MStatus::kSuccess : MStatus::kFailure;
    if (!node_) return MString();
    return MString(node_->name.c_str()) + "." + partialName();
}

bool MPlug::isArray(MStatus* status) const
{
    if (status) *status = node_ ? MStatus::kSuccess : MStatus::kFailure;
    // An array attribute gives an array plug only when the key is not an element (no trailing ']')
    // and the plug is not a component.
    return node_ && attribute_->isArray && key_.back() != ']' && component_ < 0;
}

bool MPlug::isCompound(MStatus* status) const
{
    if (status) *status = node_ ? MStatus::kSuccess : MStatus::kFailure;
    // A double3 counts as a compound whose three children are its components.
    return node_ && component_ < 0 && !isArray() &&
           (attribute_->kind == ValueKind::Compound || attribute_->kind == ValueKind::Double3);
}

bool MPlug::isElement(MStatus* status) const
{
    if (status) *status = node_ ? MStatus::kSuccess : MStatus::kFailure;
    return node_ && component_ < 0 && attribute_->isArray && key_.back() == ']';
}

unsigned int MPlug::numChildren(MStatus* status) const
{
    if (status) *status = node_ ? MStatus::kSuccess : MStatus::kFailure;
    if (!isCompound()) return 0;
    return attribute_->kind == ValueKind::Double3 ? 3u : static_cast<unsigned int>(attribute_->children.size());
}

MPlug MPlug::child(unsigned int index, MStatus* status) const
{
    // The status starts as kInvalidParameter and becomes kSuccess only when the child path
    // resolves.
    if (status) *status = MStatus::kInvalidParameter;
    if (index >= numChildren()) return MPlug();
    // A double3 child is addressed by replacing the attribute name at the end of key_ with the
    // component name; a compound child is key_ + "." + its child's name.
    const std::string childName = attribute_->kind == ValueKind::Double3
                                      ? attribute_->componentName(static_cast<int>(index))
                                      : attribute_->children[index]->name;
    const std::string base = key_.substr(0, key_.size() - attribute_->name.size());
    const std::string path = attribute_->kind == ValueKind::Double3 ? base + childName : key_ + "." + childName;
    MPlug result(node_, path);
    if (status && !result.isNull()) *status = MStatus::kSuccess;
    return result;
}

MPlug MPlug::elementByLogicalIndex(unsigned int index, MStatus* status) const
{
    if (status) *status = MStatus::kInvalidParameter;
    // Indices are kept within int range, because element indices are parsed back as int by atoi.
    if (!isArray() || index > static_cast<unsigned int>(INT_MAX)) return MPlug();
    MPlug result(node_, key_ + "[" + std::to_string(index) + "]");
    if (status && !result.isNull()) *status = MStatus::kSuccess;
    return result;
}

unsigned int MPlug::logicalIndex(MStatus* status) const
{
    const bool ok = isElement();
    if (status) *status = ok ? MStatus::kSuccess : MStatus::kFailure;
    return ok ? static_cast<unsigned int>(logicalIndex_) : 0u;
}

unsigned int MPlug::getExistingArrayAttributeIndices(MIntArray& indices, MStatus* status) const
{
    if (!isArray()) {
        if (status) *status = MStatus::kFailure;
        return 0;
    }
    // A std::set sorts the indices and drops duplicates, so the keys "a[2].x" and "a[2].y" both
    // add 2 only once.
    std::set<int> found;
    const std::string prefix = key_ + "[";
    // Starts at the first key not below "key[" and stops at the first key without that prefix;
    // this relies on values being ordered by key. atoi reads the digits and stops at ']'.
    for (auto it = node_->values.lower_bound(prefix); it != node_->values.end(); ++it) {
        if (it->first.compare(0, prefix.size(), prefix) != 0) break;
        found.insert(std::atoi(it->first.c_str() + prefix.size()));
    }
    indices.clear();
    for (int i : found) indices.append(i);
    if (status) *status = MStatus::kSuccess;
    return indices.length();
}

MStatus MPlug::readNumber(double& value) const
{
    if (!node_) return MStatus::kFailure;
    PlugRef ref;
    // A minimal PlugRef with only the attribute and the key is enough for plugValue.
    ref.attribute = attribute_;
    ref.key = key_;
    const Value& v = plugValue(*node_, ref);
    // A component read picks one of the three numbers of the double3.
    if (component_ >= 0 && attribute_->kind == ValueKind::Double3) {
        value = v.number[component_];
        return MStatus::kSuccess;
    }
    // Arrays and non-numeric kinds are rejected; a scalar is stored in number[0].
    if (!isNumeric(attribute_->kind) || isArray()) return MStatus::kInvalidParameter;
    value = v.number[0];
    return MStatus::kSuccess;
}

MStatus MPlug::writeNumber(double value)
{
    if (!node_) return MStatus::kFailure;
    // A component write reads the whole double3, changes one number and stores it back, so the
    // other two components are kept.
    if (component_ >= 0 && attribute_->kind == ValueKind::Double3) {
        PlugRef ref;
        ref.attribute = attribute_;
        ref.key = key_;
        Value v = plugValue(*node_, ref);
        v.kind = ValueKind::Double3;
        v.number[component_] = value;
        node_->values[key_] = v;
        countNumericWrite();
        return MStatus::kSuccess;
    }
    if (!isNumeric(attribute_->kind) || isArray()) return MStatus::kInvalidParameter;
    switch (attribute_->kind) {
    // Rounding through float makes the stored value match what a float holds, e.g. 0.1 becomes
    // 0.100000001490116.
    case ValueKind::Float: value = static_cast<double>(static_cast<float>(value)); break;
    case ValueKind::Int:
        // Non-finite and out-of-range values are refused; the rest are truncated toward zero, e.g.
        // -2.7 is stored as -2.
        if (!std::isfinite(value) || value < INT_MIN || value > INT_MAX) return MStatus::kInvalidParameter;
        value = std::trunc(value);
        break;
    // Any nonzero value is stored as 1.
    case ValueKind::Bool: value = value != 0.0 ? 1.0 : 0.0; break;
    default: break;
    }
    node_->values[key_] = Value::ofNumber(attribute_->kind, value);
    countNumericWrite();
    return MStatus::kSuccess;
}

MStatus MPlug::getValue(MString& value) const
{
    if (!node_ || attribute_->kind != ValueKind::String || component_ >= 0) return MStatus::kInvalidParameter;
    PlugRef ref;
    ref.attribute = attribute_;
    ref.key = key_;
    value = plugValue(*node_, ref).text.c_str();
    return MStatus::kSuccess;
}

MStatus MPlug::getValue(double& value) const { return readNumber(value); }

MStatus MPlug::getValue(float& value) const
{
    double number = 0.0;
    const MStatus status = readNumber(number);
    // The output is narrowed only when the read succeeds; on failure it is left untouched.
    if (status) value = static_cast<float>(number);
    return status;
}

MStatus MPlug::getValue(int& value) const
{
    double number = 0.0;
    MStatus status = readNumber(number);
    if (!status) return status;
    // Refuses doubles outside int range before the cast, which truncates toward zero.
    if (!std::isfinite(number) || number < INT_MIN || number > INT_MAX) return MStatus::kInvalidParameter;
    value = static_cast<int>(number);
    return MStatus::kSuccess;
}

MStatus MPlug::getValue(bool& value) const
{
    double number = 0.0;
    const MStatus status = readNumber(number);
    if (status) value = number != 0.0;
    return status;
}

MStatus MPlug::getValue(MObject& value) const
{
    if (!node_ || attribute_->kind != ValueKind::Data || isArray()) return MStatus::kInvalidParameter;
    auto found = node_->values.find(key_);
    // A stored value is cloned, so the caller's object does not share the node's data. With
    // nothing stored, a double-array attribute yields an empty DoubleArrayData and other data
    // types a null object; both return kSuccess.
    if (found != node_->values.end() && found->second.data) {
        value = MObject(found->second.data->clone());
    } else if (attribute_->dataType == MFnData::kDoubleArray) {
        value = MObject(std::make_shared<DoubleArrayData>());
    } else {
        value = MObject();
    }
    return MStatus::kSuccess;
}

// The context is ignored, so every context reads the same stored value.
MStatus MPlug::getValue(MString& value, const MDGContext&) const { return getValue(value); }
MStatus MPlug::getValue(float& value, const MDGContext&) const { return getValue(value); }
MStatus MPlug::getValue(double& value, const MDGContext&) const { return getValue(value); }
MStatus MPlug::getValue(int& value, const MDGContext&) const { return getValue(value); }
MStatus MPlug::getValue(bool& value, const MDGContext&) const { return getValue(value); }
MStatus MPlug::getValue(MObject& value, const MDGContext&) const { return getValue(value); }

MStatus MPlug::setValue(const MString& value)
{
    if (!node_ || attribute_->kind != ValueKind::String || component_ >= 0 || isArray()) return MStatus::kInvalidParameter;
    node_->values[key_] = Value::ofString(value.asChar());
    return MStatus::kSuccess;
}

MStatus MPlug::setValue(float value) { return writeNumber(value); }
MStatus MPlug::setValue(double value) { return writeNumber(value); }
MStatus MPlug::setValue(int value) { return writeNumber(value); }
MStatus MPlug::setValue(bool value) { return writeNumber(value ? 1.0 : 0.0); }

MStatus MPlug::setValue(const MObject& value)
{
    if (!node_ || attribute_->kind != ValueKind::Data || isArray()) return MStatus::kInvalidParameter;
    auto data = objectAs<DataObject>(value);
    // A data type of kInvalid on the attribute accepts any data; otherwise the types must match. A
    // clone is stored.
    if (!data || (attribute_->dataType != MFnData::kInvalid && data->dataType() != attribute_->dataType))
        return MStatus::kInvalidParameter;
    node_->values[key_] = Value::ofData(data->clone());
    return MStatus::kSuccess;
}

// The as* readers return an empty or zero default when the read fails, and report the failure only
// through status.
MString MPlug::asString(MStatus* status) const
{
    MString value;
    const MStatus s = getValue(value);
    if (status) *status = s;
    return value;
}

float MPlug::asFloat(MStatus* status) const
{
    float value = 0.0f;
    const MStatus s = getValue(value);
    if (status) *status = s;
    return value;
}

double MPlug::asDouble(MStatus* status) const
{
    double value = 0.0;
    const MStatus s = getValue(value);
    if (status) *status = s;
    return value;
}

int MPlug::asInt(MStatus* status) const
{
    int value = 0;
    const MStatus s = getValue(value);
    if (status) *status = s;
    return value;
}

bool MPlug::asBool(MStatus* status) const
{
    bool value = false;
    const MStatus s = getValue(value);
    if (status) *status = s;
    return value;
}

MObject MPlug::asMObject(MStatus* status) const
{
    MObject value;
    const MStatus s = getValue(value);
    if (status) *status = s;
    return value;
}

bool MPlug::connectedTo(MPlugArray& array, bool asDst, bool asSrc, MStatus* status) const
{
    if (!node_) {
        if (status) *status = MStatus::kFailure;
        return false;
    }
    MPlugArray found;
    // Connections are matched on partial names, so a component plug matches only connections made
    // on that component's name.
    const std::string path = partialName().asChar();
    Scene& scene = Scene::instance();
    for (const Connection& c : scene.connections()) {
        // asDst gathers the sources that feed this plug, and asSrc gathers the destinations it
        // feeds.
        if (asDst && c.destination == node_.get() && c.destinationKey == path)
            found.append(MPlug(scene.sharedNode(c.source), c.sourceKey));
        if (asSrc && c.source == node_.get() && c.sourceKey == path)
            found.append(MPlug(scene.sharedNode(c.destination), c.destinationKey));
    }
    array = found;
    if (status) *status = MStatus::kSuccess;
    return array.length() > 0;
}

bool MPlug::isConnected(MStatus* status) const
{
    MPlugArray plugs;
    // Looks in both directions, so a plug with any connection at all counts as connected.
    return connectedTo(plugs, true, true, status);
}

bool MPlug::operator==(const MPlug& other) const
{
    // Two plugs are equal when they share the node pointer, key and component.
    return node_ == other.node_ && key_ == other.key_ && component_ == other.component_;
}
