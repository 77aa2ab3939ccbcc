#ifndef MAYAHOST_SCENE_H
#define MAYAHOST_SCENE_H

#include "Node.h"
#include "PlugRef.h"

#include <maya/MDistance.h>
#include <maya/MGlobal.h>
#include <maya/MSelectionList.h>

#include <iosfwd>
#include <unordered_map>

namespace mayahost {

struct Connection {
    Node* source = nullptr;
    std::string sourceKey;
    Node* destination = nullptr;
    std::string destinationKey;
};

// What removing nodes took out of the scene, so that it can be put back exactly.
struct RemovalRecord {
    struct Link {
        std::shared_ptr<Node> parent;
        std::shared_ptr<Node> child;
        size_t childPos;   // position in parent->children
        size_t parentPos;  // position in child->parents
    };
    struct RemovedConnection {
        std::shared_ptr<Node> source;
        std::shared_ptr<Node> destination;
        Connection connection;
        size_t position;
    };
    std::vector<std::shared_ptr<Node>> nodes;  // in removal order
    std::vector<Link> links;                   // in unlinking order
    std::vector<RemovedConnection> connections;  // in erasing order
};

// The one scene of the process: nodes, DAG, connections, node types, selection and settings.
class Scene {
public:
    static Scene& instance();

    // Empties the scene and every setting, and registers the built-in node types anew
    // (plug-in node types are dropped). For tests and for a fresh run.
    void reset();

    // Node types.
    MStatus registerNodeType(const std::shared_ptr<NodeType>& type);
    MStatus deregisterNodeType(const std::string& name);
    std::shared_ptr<const NodeType> findType(const std::string& name) const;
    std::shared_ptr<const NodeType> findType(const MTypeId& id) const;

    // A node object of the type, not yet in the scene (null for an unknown type).
    std::shared_ptr<Node> makeNode(const std::string& typeName) const;
    // Puts a node into the scene under a unique name made from the requested one (the type
    // name when empty); keeps the node's serial when it had one, so creation order is kept.
    MStatus addNode(const std::shared_ptr<Node>& node, const std::string& requestedName);
    // makeNode + addNode; null for an unknown type or bad name.
    std::shared_ptr<Node> createNode(const std::string& typeName, const std::string& name = "");

    std::shared_ptr<Node> findNode(const std::string& name) const;
    std::shared_ptr<Node> sharedNode(const Node* node) const;
    // Nodes in creation order.
    std::vector<std::shared_ptr<Node>> nodes() const;
    static bool isValidName(const std::string& name);
    std::string uniqueName(const std::string& requested) const;
    MStatus rename(Node& node, const std::string& name);

    // DAG links. `index` past the end (or -1) appends.
    MStatus link(Node& parent, Node& child, int index = -1);
    MStatus unlink(Node& parent, Node& child);
    // Takes the node out, with the DAG children only it holds and every connection and link.
    RemovalRecord removeNode(const std::shared_ptr<Node>& node);
    MStatus restore(const RemovalRecord& record);

    // Connections, in the order they were made.
    // `position` places the connection in the list (appended when past the end); disconnect
    // reports where the connection was.
    MStatus connect(Node& source, const std::string& sourceKey, Node& destination, const std::string& destinationKey,
                    size_t position = static_cast<size_t>(-1));
    MStatus disconnect(Node& source, const std::string& sourceKey, Node& destination, const std::string& destinationKey,
                       size_t* position = nullptr);
    const std::vector<Connection>& connections() const { return connections_; }

    // Selection, hilite, selection mode.
    MSelectionList activeList;
    MSelectionList hiliteList;
    MGlobal::MSelectionMode selectionMode = MGlobal::kSelectObjectMode;

    // Option variables: int, double or string values.
    std::map<std::string, Value> optionVars;
    MDistance::Unit uiUnit = MDistance::kCentimeters;
    std::vector<std::string> errorLog;

    // Where displayInfo / displayWarning / displayError write (stdout and stderr by default).
    std::ostream* out;
    std::ostream* err;

private:
    Scene();
    void registerBuiltins();
    void dropFromSelection(const Node* node);
    void removeOne(const std::shared_ptr<Node>& node, RemovalRecord& record);

    std::map<std::string, std::shared_ptr<const NodeType>> types_;
    std::map<std::uint64_t, std::shared_ptr<Node>> nodes_;
    std::unordered_map<std::string, Node*> byName_;
    std::vector<Connection> connections_;
    std::uint64_t nextSerial_ = 1;
};

}  // namespace mayahost

#endif
