/*
 * Holds the one scene. This covers the node-type registry, live nodes indexed by serial and by
 * name, and DAG links kept on the nodes themselves. It also covers plug connections, selection
 * lists and session settings. A node is made from a type, then added, which names it uniquely and
 * enters it in both indexes. Removal takes a node, and the children it alone holds, out of every
 * structure and returns a RemovalRecord. restore() puts those nodes, links and connections back at
 * their old positions. reset() empties everything and registers the built-in types again.
 */
#include "Scene.h"

#include "MeshData.h"

#include <algorithm>
#include <cctype>
#include <iostream>

namespace mayahost {

namespace {

std::shared_ptr<Attribute> boolAttribute(const std::string& name, const std::string& shortName, bool value)
{
    // Bools are stored as the numbers 1.0 and 0.0.
    return makeAttribute(name, shortName, ValueKind::Bool, Value::ofNumber(ValueKind::Bool, value ? 1.0 : 0.0));
}

std::shared_ptr<Attribute> double3Attribute(const std::string& name, const std::string& shortName, double x, double y,
                                            double z, bool colour)
{
    auto attribute = makeAttribute(name, shortName, ValueKind::Double3, Value::ofDouble3(x, y, z));
    attribute->usedAsColour = colour;
    return attribute;
}

std::shared_ptr<Attribute> meshDataAttribute(const std::string& name, const std::string& shortName)
{
    auto attribute = makeAttribute(name, shortName, ValueKind::Data);
    attribute->dataType = MFnData::kMesh;
    return attribute;
}

// A ramp: array of (prefix_Position, prefix_Color, prefix_Interp) entries.
std::shared_ptr<Attribute> rampAttribute(const std::string& name, const std::string& shortName)
{
    auto position = makeAttribute(name + "_Position", shortName + "p", ValueKind::Float);
    auto colour = double3Attribute(name + "_Color", shortName + "c", 0.0, 0.0, 0.0, true);
    auto interp = makeAttribute(name + "_Interp", shortName + "i", ValueKind::Int, Value::ofNumber(ValueKind::Int, 1.0));
    return makeCompound(name, shortName, {position, colour, interp}, true);
}

std::shared_ptr<NodeType> dagType(const std::string& name, MFn::Type apiType, bool shape)
{
    auto type = std::make_shared<NodeType>();
    type->name = name;
    type->apiType = apiType;
    type->isDag = true;
    type->isShape = shape;
    // Every DAG type starts with visibility and intermediateObject; Node::isIntermediate reads the
    // latter.
    type->attributes.push_back(boolAttribute("visibility", "v", true));
    type->attributes.push_back(boolAttribute("intermediateObject", "io", false));
    return type;
}

std::shared_ptr<NodeType> dependType(const std::string& name, MFn::Type apiType)
{
    auto type = std::make_shared<NodeType>();
    type->name = name;
    type->apiType = apiType;
    return type;
}

}  // namespace

// Built-in types are registered here, so they exist from the first instance() call.
Scene::Scene() : out(&std::cout), err(&std::cerr) { registerBuiltins(); }

Scene& Scene::instance()
{
    // A function-local static, made on the first call and shared by every later caller.
    static Scene scene;
    return scene;
}

void Scene::registerBuiltins()
{
    auto transform = dagType("transform", MFn::kTransform, false);
    transform->attributes.push_back(double3Attribute("translate", "t", 0, 0, 0, false));
    transform->attributes.push_back(double3Attribute("rotate", "r", 0, 0, 0, false));
    transform->attributes.push_back(double3Attribute("scale", "s", 1, 1, 1, false));
    registerNodeType(transform);

    auto mesh = dagType("mesh", MFn::kMesh, true);
    mesh->attributes.push_back(meshDataAttribute("inMesh", "i"));
    mesh->attributes.push_back(meshDataAttribute("outMesh", "o"));
    registerNodeType(mesh);

    auto ramp = dependType("rampShader", MFn::kRampShader);
    ramp->attributes.push_back(rampAttribute("color", "clr"));
    ramp->attributes.push_back(rampAttribute("transparency", "itr"));
    ramp->attributes.push_back(double3Attribute("outColor", "oc", 0, 0, 0, true));
    ramp->attributes.push_back(double3Attribute("outTransparency", "ot", 0, 0, 0, true));
    registerNodeType(ramp);

    auto constant = dependType("constant3d", MFn::kConstant3d);
    constant->alsoKinds.push_back(MFn::kTexture3d);
    constant->attributes.push_back(double3Attribute("color", "c", 0.5, 0.5, 0.5, true));
    constant->attributes.push_back(double3Attribute("outColor", "oc", 0, 0, 0, true));
    registerNodeType(constant);

    auto checker = dependType("checker3d", MFn::kChecker3d);
    checker->alsoKinds.push_back(MFn::kTexture3d);
    checker->attributes.push_back(double3Attribute("color1", "c1", 1, 1, 1, true));
    checker->attributes.push_back(double3Attribute("color2", "c2", 0, 0, 0, true));
    checker->attributes.push_back(makeAttribute("cellSize", "cs", ValueKind::Double, Value::ofNumber(ValueKind::Double, 1.0)));
    checker->attributes.push_back(double3Attribute("outColor", "oc", 0, 0, 0, true));
    registerNodeType(checker);
}

void Scene::reset()
{
    // Break every link first: records held elsewhere keep their nodes, never dangling pointers.
    for (auto& entry : nodes_) {
        entry.second->parents.clear();
        entry.second->children.clear();
        entry.second->alive = false;
    }
    nodes_.clear();
    byName_.clear();
    connections_.clear();
    // Types registered after the built-ins, plug-in types included, are gone after reset until
    // registered again.
    types_.clear();
    activeList.clear();
    hiliteList.clear();
    selectionMode = MGlobal::kSelectObjectMode;
    optionVars.clear();
    uiUnit = MDistance::kCentimeters;
    errorLog.clear();
    out = &std::cout;
    err = &std::cerr;
    registerBuiltins();
}

MStatus Scene::registerNodeType(const std::shared_ptr<NodeType>& type)
{
    // A type name must be valid and unused. An id of zero skips the id clash check, so several
    // types may carry it.
    if (!type || !isValidName(type->name) || types_.count(type->name)) return MStatus::kFailure;
    if (type->id.id() != 0 && findType(type->id)) return MStatus::kFailure;
    types_[type->name] = type;
    return MStatus::kSuccess;
}

MStatus Scene::deregisterNodeType(const std::string& name)
{
    return types_.erase(name) ? MStatus::kSuccess : MStatus::kFailure;
}

std::shared_ptr<const NodeType> Scene::findType(const std::string& name) const
{
    auto found = types_.find(name);
    return found == types_.end() ? nullptr : found->second;
}

std::shared_ptr<const NodeType> Scene::findType(const MTypeId& id) const
{
    // A linear scan in type-name order that returns the first match.
    for (const auto& entry : types_)
        if (entry.second->id == id) return entry.second;
    return nullptr;
}

std::shared_ptr<Node> Scene::makeNode(const std::string& typeName) const
{
    auto type = findType(typeName);
    if (!type) return nullptr;
    auto node = std::make_shared<Node>();
    node->type = type;
    // Only the kMesh api type gets MeshData. The plug-in extension is made here, before the node
    // is in the scene; its postConstructor runs later, in addNode.
    if (type->apiType == MFn::kMesh) node->mesh = std::make_unique<MeshData>();
    if (type->createExtension) node->extension = type->createExtension();
    return node;
}

bool Scene::isValidName(const std::string& name)
{
    if (name.empty()) return false;
    const auto first = static_cast<unsigned char>(name[0]);
    if (!(std::isalpha(first) || first == '_')) return false;
    for (char c : name) {
        const auto u = static_cast<unsigned char>(c);
        // Names use only ASCII letters, digits and underscores; the >= 0x80 test rules out letters
        // the locale might accept beyond ASCII.
        if (!(std::isalnum(u) || u == '_') || u >= 0x80) return false;
    }
    return true;
}

std::string Scene::uniqueName(const std::string& requested) const
{
    if (!byName_.count(requested)) return requested;
    size_t digits = requested.size();
    while (digits > 0 && std::isdigit(static_cast<unsigned char>(requested[digits - 1]))) --digits;
    const std::string base = requested.substr(0, digits);
    for (unsigned long n = 1;; ++n) {
        const std::string candidate = base + std::to_string(n);
        if (!byName_.count(candidate)) return candidate;
    }
}

MStatus Scene::addNode(const std::shared_ptr<Node>& node, const std::string& requestedName)
{
    // A node already in the scene cannot be added again.
    if (!node || node->alive) return MStatus::kFailure;
    // Unnamed nodes ask for the type name plus "1", for example "mesh1".
    std::string name = requestedName.empty() ? node->type->name + "1" : requestedName;
    if (!isValidName(name)) return MStatus::kInvalidParameter;
    name = uniqueName(name);
    // The serial is set once and kept through removal, so a restored node returns under its old
    // serial.
    if (node->serial == 0) node->serial = nextSerial_++;
    node->name = name;
    node->alive = true;
    nodes_[node->serial] = node;
    byName_[name] = node.get();
    // postConstructor runs only on the first add, not when restore adds the node again.
    if (!node->everAdded) {
        node->everAdded = true;
        if (node->extension) node->extension->postConstructor(MObject(node));
    }
    return MStatus::kSuccess;
}

std::shared_ptr<Node> Scene::createNode(const std::string& typeName, const std::string& name)
{
    auto node = makeNode(typeName);
    // If adding fails, the new node is dropped and null returned.
    if (!node || !addNode(node, name)) return nullptr;
    return node;
}

std::shared_ptr<Node> Scene::findNode(const std::string& name) const
{
    auto found = byName_.find(name);
    // sharedNode gives null for a node that is not alive.
    return found == byName_.end() ? nullptr : sharedNode(found->second);
}

std::shared_ptr<Node> Scene::sharedNode(const Node* node) const
{
    if (!node || !node->alive) return nullptr;
    auto found = nodes_.find(node->serial);
    return found == nodes_.end() ? nullptr : found->second;
}

std::vector<std::shared_ptr<Node>> Scene::nodes() const
{
    std::vector<std::shared_ptr<Node>> all;
    all.reserve(nodes_.size());
    for (const auto& entry : nodes_) all.push_back(entry.second);
    return all;
}

MStatus Scene::rename(Node& node, const std::string& name)
{
    if (!node.alive || !isValidName(name)) return MStatus::kInvalidParameter;
    if (name == node.name) return MStatus::kSuccess;
    // The old name is released before uniqueName runs, so the node's own entry never counts as a
    // clash.
    byName_.erase(node.name);
    node.name = uniqueName(name);
    byName_[node.name] = &node;
    return MStatus::kSuccess;
}

MStatus Scene::link(Node& parent, Node& child, int index)
{
    // Shapes cannot be parents, and a node cannot be its own parent.
    if (!parent.alive || !child.alive || !parent.isDag() || !child.isDag() || parent.isShape() || &parent == &child)
        return MStatus::kInvalidParameter;
    // Linking an existing pair is kFailure, not kInvalidParameter.
    if (std::find(parent.children.begin(), parent.children.end(), &child) != parent.children.end())
        return MStatus::kFailure;
    // No cycles: the parent must not lie below the child.
    std::vector<Node*> pending{&child};
    while (!pending.empty()) {
        Node* n = pending.back();
        pending.pop_back();
        // Walks every node below the child; reaching the parent means the link would close a
        // cycle. For example, linking A under its own grandchild C fails, because the walk from A
        // reaches C.
        if (n == &parent) return MStatus::kInvalidParameter;
        pending.insert(pending.end(), n->children.begin(), n->children.end());
    }
    // A negative or too-large index appends.
    if (index < 0 || static_cast<size_t>(index) > parent.children.size()) index = static_cast<int>(parent.children.size());
    parent.children.insert(parent.children.begin() + index, &child);
    // A child may have several parents; the new one goes last in its parents list.
    child.parents.push_back(&parent);
    return MStatus::kSuccess;
}

MStatus Scene::unlink(Node& parent, Node& child)
{
    auto c = std::find(parent.children.begin(), parent.children.end(), &child);
    auto p = std::find(child.parents.begin(), child.parents.end(), &parent);
    // Both sides must hold the link, or nothing is changed.
    if (c == parent.children.end() || p == child.parents.end()) return MStatus::kFailure;
    parent.children.erase(c);
    child.parents.erase(p);
    return MStatus::kSuccess;
}

void Scene::dropFromSelection(const Node* node)
{
    auto touches = [node](const MSelectionList::Item& item) {
        // An item is dropped if its node is this node, or if this node lies anywhere on the item's
        // DAG path.
        if (item.node.object().get() == node) return true;
        for (const auto& n : item.path.nodes())
            if (n.get() == node) return true;
        return false;
    };
    for (MSelectionList* list : {&activeList, &hiliteList}) {
        auto& items = list->items();
        items.erase(std::remove_if(items.begin(), items.end(), touches), items.end());
    }
}

void Scene::removeOne(const std::shared_ptr<Node>& node, RemovalRecord& record)
{
    // Children held only by this node go with it; children with other parents stay.
    const std::vector<Node*> children = node->children;
    for (Node* child : children) {
        auto sharedChild = sharedNode(child);
        if (child->parents.size() == 1) {
            // The recursion fills the same record, so a removed child appears in record.nodes
            // before its parent.
            removeOne(sharedChild, record);
        } else {
            // Both indexes are taken before unlinking, so restore can put the link back at the
            // same place in both lists.
            const size_t childPos = std::find(node->children.begin(), node->children.end(), child) - node->children.begin();
            const size_t parentPos = std::find(child->parents.begin(), child->parents.end(), node.get()) - child->parents.begin();
            record.links.push_back({node, sharedChild, childPos, parentPos});
            unlink(*node, *child);
        }
    }
    const std::vector<Node*> parents = node->parents;
    for (Node* parent : parents) {
        const size_t childPos = std::find(parent->children.begin(), parent->children.end(), node.get()) - parent->children.begin();
        const size_t parentPos = std::find(node->parents.begin(), node->parents.end(), parent) - node->parents.begin();
        record.links.push_back({sharedNode(parent), node, childPos, parentPos});
        unlink(*parent, *node);
    }
    // Walks backwards so that erasing index i leaves unvisited indexes unchanged. Each recorded
    // position is therefore the index at the moment of removal.
    for (size_t i = connections_.size(); i-- > 0;) {
        const Connection c = connections_[i];
        if (c.source != node.get() && c.destination != node.get()) continue;
        record.connections.push_back({sharedNode(c.source), sharedNode(c.destination), c, i});
        connections_.erase(connections_.begin() + static_cast<long>(i));
    }
    dropFromSelection(node.get());
    byName_.erase(node->name);
    nodes_.erase(node->serial);
    node->alive = false;
    // The record's shared pointer keeps the node object alive after the scene lets go of it.
    record.nodes.push_back(node);
}

RemovalRecord Scene::removeNode(const std::shared_ptr<Node>& node)
{
    RemovalRecord record;
    if (node && node->alive) removeOne(node, record);
    return record;
}

MStatus Scene::restore(const RemovalRecord& record)
{
    // If any recorded node is already back in the scene, restore fails before changing anything.
    for (const auto& node : record.nodes)
        if (node->alive) return MStatus::kFailure;
    // Replays in reverse order of removal, so each index is inserted into the state it was taken
    // from. For example, connections erased at 5 and then 2 go back at 2 and then 5. Names pass
    // through uniqueName again, so a node whose name was taken meanwhile comes back renamed.
    for (auto it = record.nodes.rbegin(); it != record.nodes.rend(); ++it) addNode(*it, (*it)->name);
    MStatus status;
    for (auto it = record.links.rbegin(); it != record.links.rend(); ++it) {
        Node& parent = *it->parent;
        Node& child = *it->child;
        // A link whose ends are not both alive is skipped and makes the result kFailure, but the
        // rest still go back.
        if (!parent.alive || !child.alive) {
            status = MStatus::kFailure;
            continue;
        }
        // Stored positions are clamped to the current list sizes.
        parent.children.insert(parent.children.begin() + static_cast<long>(std::min(it->childPos, parent.children.size())), &child);
        child.parents.insert(child.parents.begin() + static_cast<long>(std::min(it->parentPos, child.parents.size())), &parent);
    }
    for (auto it = record.connections.rbegin(); it != record.connections.rend(); ++it) {
        if (!it->source->alive || !it->destination->alive) {
            status = MStatus::kFailure;
            continue;
        }
        Connection c = it->connection;
        c.source = it->source.get();
        c.destination = it->destination.get();
        connections_.insert(connections_.begin() + static_cast<long>(std::min(it->position, connections_.size())), c);
    }
    return status;
}

MStatus Scene::connect(Node& source, const std::string& sourceKey, Node& destination, const std::string& destinationKey,
                       size_t position)
{
    if (!source.alive || !destination.alive) return MStatus::kInvalidParameter;
    // A plug cannot feed itself, and each destination plug takes at most one incoming connection.
    if (&source == &destination && sourceKey == destinationKey) return MStatus::kInvalidParameter;
    for (const auto& c : connections_)
        if (c.destination == &destination && c.destinationKey == destinationKey) return MStatus::kFailure;
    // The position is clamped, so a large value appends.
    position = std::min(position, connections_.size());
    connections_.insert(connections_.begin() + static_cast<long>(position), {&source, sourceKey, &destination, destinationKey});
    return MStatus::kSuccess;
}

MStatus Scene::disconnect(Node& source, const std::string& sourceKey, Node& destination, const std::string& destinationKey,
                          size_t* position)
{
    for (size_t i = 0; i < connections_.size(); ++i) {
        const Connection& c = connections_[i];
        if (c.source == &source && c.sourceKey == sourceKey && c.destination == &destination && c.destinationKey == destinationKey) {
            connections_.erase(connections_.begin() + static_cast<long>(i));
            // The index is reported, so a caller can reconnect at the same position later.
            if (position) *position = i;
            return MStatus::kSuccess;
        }
    }
    return MStatus::kNotFound;
}

}  // namespace mayahost
