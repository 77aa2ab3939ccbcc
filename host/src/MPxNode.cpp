/*
 * Base for plug-in nodes. By default compute returns kUnknownParameter, postConstructor does
 * nothing and shouldSave always saves. thisMObject finds the Scene's shared pointer for node_, and
 * addAttribute adds to the node type currently being registered.
 */
#include <maya/MPxNode.h>

#include "Node.h"
#include "Scene.h"
#include "mel/PluginNodeTypes.h"

// A single Int "nodeState" attribute, made once and shared by every plug-in node type.
MObject MPxNode::state = MObject(mayahost::makeAttribute("nodeState", "nds", mayahost::ValueKind::Int));

MPxNode::~MPxNode() = default;

void MPxNode::postConstructor() {}

MStatus MPxNode::compute(const MPlug&, MDataBlock&) { return MStatus::kUnknownParameter; }

MStatus MPxNode::shouldSave(const MPlug&, bool& isSaving)
{
    isSaving = true;
    return MStatus::kSuccess;
}

MObject MPxNode::thisMObject() const
{
    if (!node_) return MObject();
    // Looks up the Scene's shared pointer so the object shares ownership with the scene.
    return MObject(mayahost::Scene::instance().sharedNode(static_cast<mayahost::Node*>(node_)));
}

MStatus MPxNode::setDoNotWrite(bool flag)
{
    doNotWrite_ = flag;
    return MStatus::kSuccess;
}

MStatus MPxNode::addAttribute(const MObject& attribute) { return mayahost::addAttributeToTypeInRegistration(attribute); }
