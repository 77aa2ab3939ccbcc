/*
 * Function set over DAG nodes that pairs the bound node with a DAG path: binding by object looks
 * up a path to it, while binding by path keeps the given one. Parent and child queries read the
 * node's own lists. Instancing and path-name queries use the stored path and report
 * kInvalidParameter when it is empty. create and addChild change the hierarchy through the scene's
 * link and unlink.
 */
#include <maya/MFnDagNode.h>

#include "Scene.h"

#include <algorithm>

using namespace mayahost;

namespace {

void setStatus(MStatus* status, MStatus value)
{
    if (status) *status = value;
}

}  // namespace

MFnDagNode::MFnDagNode(const MObject& object, MStatus* status) { setStatus(status, setObject(object)); }

MFnDagNode::MFnDagNode(const MDagPath& path, MStatus* status) { setStatus(status, setObject(path)); }

MStatus MFnDagNode::setObject(const MObject& object)
{
    // The path is cleared first so a failed bind keeps no path from a previous node; only a
    // successful bind looks up a new one.
    path_ = MDagPath();
    const MStatus status = MFnDependencyNode::setObject(object);
    if (status) MDagPath::getAPathTo(object, path_);
    return status;
}

MStatus MFnDagNode::setObject(const MDagPath& path)
{
    const MStatus status = MFnDependencyNode::setObject(path.node());
    path_ = status ? path : MDagPath();
    return status;
}

MObject MFnDagNode::create(const MString& typeName, const MObject& parent, MStatus* status)
{
    return create(typeName, MString(), parent, status);
}

MObject MFnDagNode::create(const MString& typeName, const MString& name, const MObject& parent, MStatus* status)
{
    Scene& scene = Scene::instance();
    auto type = scene.findType(typeName.asChar());
    auto parentNode = sharedObjectAs<Node>(parent);
    // A parent must be null or a live DAG node that is not a shape.
    const bool parentOk = parent.isNull() || (parentNode && parentNode->alive && parentNode->isDag() && !parentNode->isShape());
    // Type, parent and name are all checked before anything is created, so a refused call adds no
    // node; an empty name is allowed and passed on to createNode.
    if (!type || !type->isDag || !parentOk || (name.length() != 0 && !Scene::isValidName(name.asChar()))) {
        setStatus(status, MStatus::kInvalidParameter);
        return MObject();
    }
    auto node = scene.createNode(typeName.asChar(), name.asChar());
    if (!node) {
        setStatus(status, MStatus::kFailure);
        return MObject();
    }
    // Linking before binding lets setObject find a path that runs through the new parent.
    if (parentNode) scene.link(*parentNode, *node);
    setObject(MObject(node));
    setStatus(status, MStatus::kSuccess);
    return object_;
}

unsigned int MFnDagNode::parentCount(MStatus* status) const
{
    Node* n = node();
    setStatus(status, n && n->isDag() ? MStatus::kSuccess : MStatus::kInvalidParameter);
    return n ? static_cast<unsigned int>(n->parents.size()) : 0u;
}

MObject MFnDagNode::parent(unsigned int index, MStatus* status) const
{
    Node* n = node();
    const bool ok = n && index < n->parents.size();
    setStatus(status, ok ? MStatus::kSuccess : MStatus::kInvalidParameter);
    return ok ? MObject(Scene::instance().sharedNode(n->parents[index])) : MObject();
}

unsigned int MFnDagNode::childCount(MStatus* status) const
{
    Node* n = node();
    setStatus(status, n && n->isDag() ? MStatus::kSuccess : MStatus::kInvalidParameter);
    return n ? static_cast<unsigned int>(n->children.size()) : 0u;
}

MObject MFnDagNode::child(unsigned int index, MStatus* status) const
{
    Node* n = node();
    const bool ok = n && index < n->children.size();
    setStatus(status, ok ? MStatus::kSuccess : MStatus::kInvalidParameter);
    return ok ? MObject(Scene::instance().sharedNode(n->children[index])) : MObject();
}

MStatus MFnDagNode::addChild(MObject& child, unsigned int index, bool keepExistingParents)
{
    Node* n = node();
    auto c = sharedObjectAs<Node>(child);
    if (!n || !c || !c->isDag()) return MStatus::kInvalidParameter;
    Scene& scene = Scene::instance();
    // The old parent list is copied before linking, because link and unlink may change c->parents
    // while the loop below walks the list.
    const std::vector<Node*> oldParents = c->parents;
    // A node that is already a parent of the child makes the call fail with kFailure instead of
    // adding a second link.
    if (std::find(oldParents.begin(), oldParents.end(), n) != oldParents.end()) return MStatus::kFailure;
    // kNextPos is passed to link as -1; any other index goes through as a position.
    const MStatus status = scene.link(*n, *c, index == kNextPos ? -1 : static_cast<int>(index));
    // Old parents are unlinked only after the new link succeeds, so a failed link leaves the child
    // where it was; keepExistingParents true leaves the child under all of them.
    if (status && !keepExistingParents)
        for (Node* p : oldParents) scene.unlink(*p, *c);
    return status;
}

MStatus MFnDagNode::removeChild(MObject& child)
{
    Node* n = node();
    auto* c = objectAs<Node>(child);
    if (!n || !c) return MStatus::kInvalidParameter;
    return Scene::instance().unlink(*n, *c);
}

bool MFnDagNode::isInstanced(bool, MStatus* status) const
{
    // The bool argument is ignored; the node counts as instanced when any node on the stored path
    // has more than one parent.
    setStatus(status, path_.nodes().empty() ? MStatus::kInvalidParameter : MStatus::kSuccess);
    for (const auto& n : path_.nodes())
        if (n->parents.size() > 1) return true;
    return false;
}

MString MFnDagNode::fullPathName(MStatus* status) const
{
    setStatus(status, path_.nodes().empty() ? MStatus::kInvalidParameter : MStatus::kSuccess);
    return path_.nodes().empty() ? MString() : path_.fullPathName();
}

MString MFnDagNode::partialPathName(MStatus* status) const
{
    setStatus(status, path_.nodes().empty() ? MStatus::kInvalidParameter : MStatus::kSuccess);
    return path_.nodes().empty() ? MString() : path_.partialPathName();
}

MStatus MFnDagNode::getPath(MDagPath& path) const
{
    if (path_.nodes().empty()) return MStatus::kInvalidParameter;
    path = path_;
    return MStatus::kSuccess;
}

MDagPath MFnDagNode::dagPath(MStatus* status) const
{
    setStatus(status, path_.nodes().empty() ? MStatus::kInvalidParameter : MStatus::kSuccess);
    return path_;
}

bool MFnDagNode::isIntermediateObject(MStatus* status) const
{
    Node* n = node();
    setStatus(status, n && n->isDag() ? MStatus::kSuccess : MStatus::kInvalidParameter);
    return n && n->isIntermediate();
}

MStatus MFnDagNode::setIntermediateObject(bool isIntermediate)
{
    // Writes through the intermediateObject plug, so a type without that attribute gets
    // kInvalidParameter.
    MPlug plug = findPlug("intermediateObject");
    return plug.isNull() ? MStatus::kInvalidParameter : plug.setValue(isIntermediate);
}
