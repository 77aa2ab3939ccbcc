#ifndef MAYAHOST_MPLUG_H
#define MAYAHOST_MPLUG_H

#include <maya/MObject.h>
#include <maya/MStatus.h>
#include <maya/MString.h>

#include <memory>
#include <string>

class MPlugArray;
class MDGContext;

namespace mayahost {
struct Node;
struct Attribute;
}

// One attribute of one node (or an element or child of it). Typed reads fail when the plug holds
// a value of another kind: numbers (float, double, int, bool) convert among themselves, strings
// and data objects do not.
class MPlug {
public:
    MPlug() = default;
    MPlug(const MObject& node, const MObject& attribute);

    bool isNull(MStatus* status = nullptr) const
    {
        if (status) *status = MStatus::kSuccess;
        return !node_;
    }
    MObject node(MStatus* status = nullptr) const;
    MObject attribute(MStatus* status = nullptr) const;
    // "node.attr[2].child", with long attribute names.
    MString name(MStatus* status = nullptr) const;
    // The path below the node: "attr[2].child".
    MString partialName() const;

    bool isArray(MStatus* status = nullptr) const;
    bool isCompound(MStatus* status = nullptr) const;
    bool isElement(MStatus* status = nullptr) const;
    unsigned int numChildren(MStatus* status = nullptr) const;
    MPlug child(unsigned int index, MStatus* status = nullptr) const;
    MPlug elementByLogicalIndex(unsigned int index, MStatus* status = nullptr) const;
    unsigned int logicalIndex(MStatus* status = nullptr) const;
    // Logical indices of the array's elements that hold a value, ascending.
    unsigned int getExistingArrayAttributeIndices(class MIntArray& indices, MStatus* status = nullptr) const;

    MStatus getValue(MString& value) const;
    MStatus getValue(float& value) const;
    MStatus getValue(double& value) const;
    MStatus getValue(int& value) const;
    MStatus getValue(bool& value) const;
    MStatus getValue(MObject& value) const;
    MStatus getValue(MString& value, const MDGContext& context) const;
    MStatus getValue(float& value, const MDGContext& context) const;
    MStatus getValue(double& value, const MDGContext& context) const;
    MStatus getValue(int& value, const MDGContext& context) const;
    MStatus getValue(bool& value, const MDGContext& context) const;
    MStatus getValue(MObject& value, const MDGContext& context) const;

    MStatus setValue(const MString& value);
    MStatus setValue(const char* value) { return setValue(MString(value)); }
    MStatus setValue(float value);
    MStatus setValue(double value);
    MStatus setValue(int value);
    MStatus setValue(bool value);
    MStatus setValue(const MObject& value);

    MString asString(MStatus* status = nullptr) const;
    float asFloat(MStatus* status = nullptr) const;
    double asDouble(MStatus* status = nullptr) const;
    int asInt(MStatus* status = nullptr) const;
    bool asBool(MStatus* status = nullptr) const;
    MObject asMObject(MStatus* status = nullptr) const;

    // Plugs connected to this one: as destination, the plug feeding it; as source, the plugs it
    // feeds; in the order the connections were made.
    bool connectedTo(MPlugArray& array, bool asDst, bool asSrc, MStatus* status = nullptr) const;
    bool isConnected(MStatus* status = nullptr) const;

    bool operator==(const MPlug& other) const;
    bool operator!=(const MPlug& other) const { return !(*this == other); }

    // Host side.
    MPlug(const std::shared_ptr<mayahost::Node>& node, const std::string& path);
    const std::shared_ptr<mayahost::Node>& nodePtr() const { return node_; }
    const std::string& key() const { return key_; }
    int component() const { return component_; }
    mayahost::Attribute* attributePtr() const { return attribute_; }

private:
    MStatus readNumber(double& value) const;
    MStatus writeNumber(double value);

    std::shared_ptr<mayahost::Node> node_;
    std::shared_ptr<mayahost::Attribute> top_;  // keeps the attribute tree alive
    mayahost::Attribute* attribute_ = nullptr;  // the attribute at the end of the path
    std::string key_;
    int component_ = -1;
    int logicalIndex_ = -1;
};

#endif
