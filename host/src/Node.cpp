/*
 * Answers type queries for scene nodes. hasFn first checks the kinds every node has, then the
 * type's DAG and shape flags and extra kinds, and only then the exact apiType. Attribute lookup
 * searches static attributes before dynamic ones, so a static name hides a dynamic one with the
 * same name.
 */
#include "Node.h"

#include "MeshData.h"

#include <algorithm>

namespace mayahost {

Node::Node() = default;
Node::~Node() = default;

bool Node::hasFn(MFn::Type kind) const
{
    if (kind == MFn::kDependencyNode || kind == MFn::kNamedObject) return true;
    if (kind == MFn::kDagNode) return type->isDag;
    if (kind == MFn::kShape) return type->isShape;
    if (std::find(type->alsoKinds.begin(), type->alsoKinds.end(), kind) != type->alsoKinds.end()) return true;
    return ObjectBase::hasFn(kind);
}

std::shared_ptr<Attribute> Node::findAttribute(const std::string& attrName) const
{
    for (const auto& attribute : type->attributes)
        if (attribute->matches(attrName)) return attribute;
    for (const auto& attribute : dynamicAttributes)
        if (attribute->matches(attrName)) return attribute;
    return nullptr;
}

bool Node::isIntermediate() const
{
    if (!type->isDag) return false;
    auto found = values.find("intermediateObject");
    // Counts only on DAG nodes with a stored non-zero value; an unstored value reads as false.
    return found != values.end() && found->second.number[0] != 0.0;
}

}  // namespace mayahost
