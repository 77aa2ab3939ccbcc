#ifndef MAYAHOST_NODE_H
#define MAYAHOST_NODE_H

#include "Attribute.h"

#include <maya/MStatus.h>
#include <maya/MTypeId.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace mayahost {

struct MeshData;
struct Node;

// What a plug-in adds to a node of its type (the plug-in node object). Made by the node type's
// `createExtension` when the node object is made, destroyed when the node object is destroyed
// (after deletion, once no undo record holds the node any more).
struct NodeExtension {
    virtual ~NodeExtension() = default;
    // Called once the node exists in the scene for the first time.
    virtual void postConstructor(const MObject& /*node*/) {}
};

// One entry of the node-type registry.
//
// Plug-in node types: fill `name`, `id`, `apiType` (MFn::kPluginDependNode), `attributes` (the
// static attributes the plug-in's initialize added, in order) and `createExtension` (returns the
// plug-in's node object, which the node then owns), and register it with
// Scene::registerNodeType. Deregistering removes the entry; nodes already made keep their type.
struct NodeType {
    std::string name;
    MTypeId id;
    MFn::Type apiType = MFn::kDependencyNode;
    bool isDag = false;
    bool isShape = false;
    // Further kinds MObject::hasFn answers true for on nodes of this type.
    std::vector<MFn::Type> alsoKinds;
    std::vector<std::shared_ptr<Attribute>> attributes;
    std::function<std::unique_ptr<NodeExtension>()> createExtension;
    bool isPlugin = false;
};

struct Node : ObjectBase {
    std::shared_ptr<const NodeType> type;
    std::string name;
    std::uint64_t serial = 0;
    bool alive = false;  // in the scene
    bool everAdded = false;
    std::vector<std::shared_ptr<Attribute>> dynamicAttributes;
    std::map<std::string, Value> values;  // by canonical plug key ("translate", "color[2].color_Position")
    std::vector<Node*> parents;   // DAG links, only between nodes in the scene
    std::vector<Node*> children;
    std::unique_ptr<MeshData> mesh;
    std::unique_ptr<NodeExtension> extension;  // last, so it goes first

    Node();
    ~Node() override;

    MFn::Type apiType() const override { return type->apiType; }
    bool hasFn(MFn::Type kind) const override;

    bool isDag() const { return type->isDag; }
    bool isShape() const { return type->isShape; }
    // Top-level attribute by long or short name: static first, then dynamic.
    std::shared_ptr<Attribute> findAttribute(const std::string& name) const;
    bool isIntermediate() const;
};

// The plug-in node object of a node, or null.
inline NodeExtension* extensionOf(const MObject& node)
{
    auto* n = dynamic_cast<Node*>(node.object().get());
    return n ? n->extension.get() : nullptr;
}

}  // namespace mayahost

#endif
