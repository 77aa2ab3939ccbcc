/*
 * Queues scene edits as op objects and applies or reverts them as a batch. Each public call builds
 * one op and appends it; doIt applies every op not yet done, in queue order, and undoIt reverts
 * done ops newest first. Each op keeps what it needs to run again after an undo, such as the
 * removal record of a deleted node or the position saved when a connection was removed. An op that
 * fails in doIt stays pending, so a later doIt tries it again.
 */
#include <maya/MDGModifier.h>

#include "ModifierOp.h"
#include "Scene.h"

using namespace mayahost;

namespace {

// The node object is made when queued but enters the scene only on the first apply; after an undo
// it is put back from its removal record instead of being added again.
struct CreateNodeOp : ModifierOp {
    std::shared_ptr<Node> node;
    RemovalRecord removed;
    bool added = false;

    MStatus apply() override
    {
        if (!added) {
            added = true;
            return Scene::instance().addNode(node, "");
        }
        return Scene::instance().restore(removed);
    }
    MStatus revert() override
    {
        removed = Scene::instance().removeNode(node);
        // An empty record counts as failure, since nothing was taken out of the scene.
        return removed.nodes.empty() ? MStatus::kFailure : MStatus::kSuccess;
    }
};

struct DeleteNodeOp : ModifierOp {
    std::shared_ptr<Node> node;
    RemovalRecord removed;

    MStatus apply() override
    {
        // A node already removed from the scene makes this op fail and stay pending.
        if (!node->alive) return MStatus::kInvalidParameter;
        removed = Scene::instance().removeNode(node);
        return MStatus::kSuccess;
    }
    MStatus revert() override { return Scene::instance().restore(removed); }
};

struct RenameOp : ModifierOp {
    std::shared_ptr<Node> node;
    std::string before, after;

    MStatus apply() override
    {
        // The old name is captured when the op runs, not when it is queued, so undo restores
        // whatever name the node had just before.
        before = node->name;
        return Scene::instance().rename(*node, after);
    }
    MStatus revert() override { return Scene::instance().rename(*node, before); }
};

struct ConnectionOp : ModifierOp {
    std::shared_ptr<Node> source, destination;
    std::string sourceKey, destinationKey;
    bool connecting = true;
    // Starts as the largest size_t; a disconnect stores the connection's place here and a later
    // connect from undo passes it back.
    size_t position = static_cast<size_t>(-1);  // where a disconnected connection was

    MStatus link() { return Scene::instance().connect(*source, sourceKey, *destination, destinationKey, position); }
    MStatus unlink() { return Scene::instance().disconnect(*source, sourceKey, *destination, destinationKey, &position); }
    MStatus apply() override { return connecting ? link() : unlink(); }
    MStatus revert() override { return connecting ? unlink() : link(); }
};

// Plugs are stored as a node plus its partial plug name and looked up again when the op runs. A
// null plug gives no op, which queue reports as kInvalidParameter.
std::unique_ptr<ConnectionOp> connectionOp(const MPlug& source, const MPlug& destination, bool connecting)
{
    if (source.isNull() || destination.isNull()) return nullptr;
    auto op = std::make_unique<ConnectionOp>();
    op->source = source.nodePtr();
    op->destination = destination.nodePtr();
    op->sourceKey = source.partialName().asChar();
    op->destinationKey = destination.partialName().asChar();
    op->connecting = connecting;
    return op;
}

}  // namespace

MDGModifier::MDGModifier() = default;
MDGModifier::~MDGModifier() = default;

MStatus MDGModifier::queue(std::unique_ptr<ModifierOp> op)
{
    if (!op) return MStatus::kInvalidParameter;
    ops_.push_back(std::move(op));
    return MStatus::kSuccess;
}

// For an edit already carried out: doIt skips it, but undoIt still reverts it.
void MDGModifier::recordDone(std::unique_ptr<ModifierOp> op)
{
    op->done = true;
    ops_.push_back(std::move(op));
}

MObject MDGModifier::createNode(const MString& typeName, MStatus* status)
{
    Scene& scene = Scene::instance();
    auto type = scene.findType(typeName.asChar());
    // DAG types are refused, so only dependency-graph node types are created through this
    // modifier.
    if (!type || type->isDag) {
        if (status) *status = MStatus::kInvalidParameter;
        return MObject();
    }
    auto op = std::make_unique<CreateNodeOp>();
    // The node is made now so its MObject can be returned before doIt puts it in the scene.
    op->node = scene.makeNode(typeName.asChar());
    MObject result(op->node);
    queue(std::move(op));
    if (status) *status = MStatus::kSuccess;
    return result;
}

MObject MDGModifier::createNode(const MTypeId& typeId, MStatus* status)
{
    auto type = Scene::instance().findType(typeId);
    if (!type) {
        if (status) *status = MStatus::kInvalidParameter;
        return MObject();
    }
    // Maps the id to its type name and reuses the by-name path, which also applies the DAG check.
    return createNode(MString(type->name.c_str()), status);
}

MStatus MDGModifier::deleteNode(const MObject& node)
{
    auto n = sharedObjectAs<Node>(node);
    if (!n) return MStatus::kInvalidParameter;
    auto op = std::make_unique<DeleteNodeOp>();
    op->node = n;
    return queue(std::move(op));
}

MStatus MDGModifier::renameNode(const MObject& node, const MString& newName)
{
    auto n = sharedObjectAs<Node>(node);
    // The new name is checked for form when queued; the rename itself happens in doIt.
    if (!n || !Scene::isValidName(newName.asChar())) return MStatus::kInvalidParameter;
    auto op = std::make_unique<RenameOp>();
    op->node = n;
    op->after = newName.asChar();
    return queue(std::move(op));
}

MStatus MDGModifier::connect(const MPlug& source, const MPlug& destination)
{
    return queue(connectionOp(source, destination, true));
}

MStatus MDGModifier::connect(const MObject& sourceNode, const MObject& sourceAttr, const MObject& destNode,
                             const MObject& destAttr)
{
    return connect(MPlug(sourceNode, sourceAttr), MPlug(destNode, destAttr));
}

MStatus MDGModifier::disconnect(const MPlug& source, const MPlug& destination)
{
    return queue(connectionOp(source, destination, false));
}

MStatus MDGModifier::disconnect(const MObject& sourceNode, const MObject& sourceAttr, const MObject& destNode,
                                const MObject& destAttr)
{
    return disconnect(MPlug(sourceNode, sourceAttr), MPlug(destNode, destAttr));
}

MStatus MDGModifier::doIt()
{
    // Every pending op is tried even after a failure; only the first failing status is kept and
    // returned.
    MStatus result;
    for (auto& op : ops_) {
        if (op->done) continue;
        const MStatus status = op->apply();
        if (status)
            op->done = true;
        else if (result)
            result = status;
    }
    return result;
}

MStatus MDGModifier::undoIt()
{
    MStatus result;
    for (auto it = ops_.rbegin(); it != ops_.rend(); ++it) {
        if (!(*it)->done) continue;
        const MStatus status = (*it)->revert();
        (*it)->done = false;
        if (!status && result) result = status;
    }
    return result;
}
