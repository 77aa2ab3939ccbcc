/*
 * Function set over a dependency node bound through object_, giving access to its name, type and
 * attributes and making plugs for them. Attributes come from two places, the type's fixed list and
 * the node's own dynamic list, and index-based lookup numbers the fixed ones first. Only dynamic
 * attributes can be added or removed here, and removing one also drops the stored values keyed
 * under its name. Most queries answer kInvalidParameter and an empty result while no node is
 * bound.
 */
#include <maya/MFnDependencyNode.h>

#include "Scene.h"

#include <algorithm>

using namespace mayahost;

namespace {

void setStatus(MStatus* status, MStatus value)
{
    if (status) *status = value;
}

}  // namespace

MFnDependencyNode::MFnDependencyNode(const MObject& object, MStatus* status)
{
    setStatus(status, setObject(object));
}

Node* MFnDependencyNode::node() const { return objectAs<Node>(object_); }

MObject MFnDependencyNode::create(const MString& typeName, MStatus* status) { return create(typeName, MString(), status); }

MObject MFnDependencyNode::create(const MString& typeName, const MString& name, MStatus* status)
{
    Scene& scene = Scene::instance();
    auto type = scene.findType(typeName.asChar());
    // An empty name is allowed and left to createNode; a non-empty name must pass isValidName.
    if (!type || (name.length() != 0 && !Scene::isValidName(name.asChar()))) {
        setStatus(status, MStatus::kInvalidParameter);
        return MObject();
    }
    auto node = scene.createNode(typeName.asChar(), name.asChar());
    if (!node) {
        setStatus(status, MStatus::kFailure);
        return MObject();
    }
    // The function set is rebound only once the node exists; on failure the previous binding
    // stays.
    object_ = MObject(node);
    setStatus(status, MStatus::kSuccess);
    return object_;
}

MString MFnDependencyNode::name(MStatus* status) const
{
    Node* n = node();
    setStatus(status, n ? MStatus::kSuccess : MStatus::kInvalidParameter);
    return n ? MString(n->name.c_str()) : MString();
}

// The bool argument is ignored. The name is read back after the rename, so a failed rename returns
// the unchanged name.
MString MFnDependencyNode::setName(const MString& newName, bool, MStatus* status)
{
    Node* n = node();
    MStatus result = n ? Scene::instance().rename(*n, newName.asChar()) : MStatus::kInvalidParameter;
    setStatus(status, result);
    return n ? MString(n->name.c_str()) : MString();
}

MTypeId MFnDependencyNode::typeId(MStatus* status) const
{
    Node* n = node();
    setStatus(status, n ? MStatus::kSuccess : MStatus::kInvalidParameter);
    return n ? n->type->id : MTypeId();
}

MString MFnDependencyNode::typeName(MStatus* status) const
{
    Node* n = node();
    setStatus(status, n ? MStatus::kSuccess : MStatus::kInvalidParameter);
    return n ? MString(n->type->name.c_str()) : MString();
}

// The bool argument is ignored; a null plug from the name lookup gives kInvalidParameter.
MPlug MFnDependencyNode::findPlug(const MString& attrName, bool, MStatus* status) const
{
    auto n = sharedObjectAs<Node>(object_);
    MPlug plug(n, attrName.asChar());
    setStatus(status, plug.isNull() ? MStatus::kInvalidParameter : MStatus::kSuccess);
    return plug;
}

MPlug MFnDependencyNode::findPlug(const MString& attrName, MStatus* status) const { return findPlug(attrName, false, status); }

MPlug MFnDependencyNode::findPlug(const MObject& attribute, bool, MStatus* status) const
{
    MPlug plug(object_, attribute);
    setStatus(status, plug.isNull() ? MStatus::kInvalidParameter : MStatus::kSuccess);
    return plug;
}

MPlug MFnDependencyNode::findPlug(const MObject& attribute, MStatus* status) const { return findPlug(attribute, false, status); }

MObject MFnDependencyNode::attribute(const MString& attrName, MStatus* status) const
{
    Node* n = node();
    auto found = n ? n->findAttribute(attrName.asChar()) : nullptr;
    setStatus(status, found ? MStatus::kSuccess : MStatus::kInvalidParameter);
    return found ? MObject(found) : MObject();
}

unsigned int MFnDependencyNode::attributeCount(MStatus* status) const
{
    Node* n = node();
    setStatus(status, n ? MStatus::kSuccess : MStatus::kInvalidParameter);
    return n ? static_cast<unsigned int>(n->type->attributes.size() + n->dynamicAttributes.size()) : 0u;
}

MObject MFnDependencyNode::attribute(unsigned int index, MStatus* status) const
{
    Node* n = node();
    // Indices run over the type's attributes first, then the dynamic ones: with 3 type attributes
    // and 2 dynamic, index 4 is dynamicAttributes[1] and index 5 is refused.
    if (!n || index >= attributeCount()) {
        setStatus(status, MStatus::kInvalidParameter);
        return MObject();
    }
    setStatus(status, MStatus::kSuccess);
    const size_t statics = n->type->attributes.size();
    return MObject(index < statics ? n->type->attributes[index] : n->dynamicAttributes[index - statics]);
}

bool MFnDependencyNode::hasAttribute(const MString& attrName, MStatus* status) const
{
    Node* n = node();
    setStatus(status, n ? MStatus::kSuccess : MStatus::kInvalidParameter);
    return n && n->findAttribute(attrName.asChar());
}

MStatus MFnDependencyNode::addAttribute(const MObject& attribute)
{
    Node* n = node();
    auto a = sharedObjectAs<Attribute>(attribute);
    // Child attributes (those with a parent) and invalid names are refused as bad input, while a
    // clash of either the long or short name with an existing attribute is reported as kFailure.
    if (!n || !a || a->parent || !Scene::isValidName(a->name)) return MStatus::kInvalidParameter;
    if (n->findAttribute(a->name) || (!a->shortName.empty() && n->findAttribute(a->shortName))) return MStatus::kFailure;
    n->dynamicAttributes.push_back(a);
    return MStatus::kSuccess;
}

MStatus MFnDependencyNode::removeAttribute(const MObject& attribute)
{
    Node* n = node();
    auto* a = objectAs<Attribute>(attribute);
    if (!n || !a) return MStatus::kInvalidParameter;
    auto& dyn = n->dynamicAttributes;
    auto it = std::find_if(dyn.begin(), dyn.end(), [a](const std::shared_ptr<Attribute>& d) { return d.get() == a; });
    // Attributes from the node's type are not in the dynamic list, so they cannot be removed.
    if (it == dyn.end()) return MStatus::kInvalidParameter;
    // Values of the attribute and its elements go with it.
    const std::string prefix = a->name;
    // A key belongs to the attribute when it is the name itself or the name followed by '[' or
    // '.': removing radius drops radius, radius[2] and radius.x but keeps radiusScale.
    for (auto v = n->values.begin(); v != n->values.end();) {
        const std::string& key = v->first;
        const bool ours = key.compare(0, prefix.size(), prefix) == 0 &&
                          (key.size() == prefix.size() || key[prefix.size()] == '[' || key[prefix.size()] == '.');
        v = ours ? n->values.erase(v) : std::next(v);
    }
    dyn.erase(it);
    return MStatus::kSuccess;
}

bool MFnDependencyNode::isNewAttribute(const MObject& attribute, MStatus* status) const
{
    Node* n = node();
    setStatus(status, n ? MStatus::kSuccess : MStatus::kInvalidParameter);
    if (!n) return false;
    auto* a = objectAs<Attribute>(attribute);
    // Matching is by object identity against the dynamic list, so a type attribute or an attribute
    // held by another node gives false.
    for (const auto& d : n->dynamicAttributes)
        if (d.get() == a) return true;
    return false;
}
