/*
 * Hands out a data handle only when the attribute object is the same one the node finds under that
 * attribute's name; otherwise it returns an empty handle and kInvalidParameter.
 */
#include <maya/MDataBlock.h>

#include "Node.h"

namespace {

bool nodeHasAttribute(const MObject& node, const MObject& attribute)
{
    const mayahost::Node* n = mayahost::objectAs<mayahost::Node>(node);
    const mayahost::Attribute* a = mayahost::objectAs<mayahost::Attribute>(attribute);
    return n && a && n->findAttribute(a->name).get() == a;
}

}  // namespace

MDataHandle MDataBlock::outputValue(const MObject& attribute, MStatus* status)
{
    const bool ok = nodeHasAttribute(node_, attribute);
    if (status) *status = ok ? MStatus::kSuccess : MStatus::kInvalidParameter;
    return ok ? MDataHandle(node_, attribute) : MDataHandle();
}
