/*
 * Registers node types for plug-ins and records which plug-in owns each one, so the host can
 * count, delete and drop them when that plug-in goes away. registerPluginNodeType builds a
 * NodeType whose nodes each carry a PluginNodeObject made by the plug-in's creator. It runs the
 * type's initialiser while typeInRegistration points at that type, so
 * addAttributeToTypeInRegistration adds attributes to it. The owned-type list and the type under
 * registration are function-local statics shared by every function here. Plug-in nodes are found
 * by matching a scene node's type name against the owned records.
 */
#include "mel/PluginNodeTypes.h"

#include "src/Scene.h"

#include <maya/MPxNode.h>

#include <map>

namespace mayahost {

namespace {

// Owns the plug-in's node object and ties it to its node. Deleted with the node, which the
// host makes sure happens before the module is closed.
struct PluginNodeObject : NodeExtension {
    // Takes ownership of whatever the creator returned. That may be null, and postConstructor
    // checks for it.
    explicit PluginNodeObject(MPxNode* node) : object(node) {}
    ~PluginNodeObject() override { delete object; }
    // The plug-in object is attached to its Node before its own postConstructor runs, so that code
    // can use the attachment.
    void postConstructor(const MObject& node) override
    {
        if (!object) return;
        object->attachToNode(objectAs<Node>(node));
        object->postConstructor();
    }
    MPxNode* object;
};

// One registered type: the owning plug-in, the type name, and the numeric id that deregistration
// matches on.
struct OwnedType {
    std::string plugin;
    std::string name;
    unsigned int id;
};

std::vector<OwnedType>& ownedTypes()
{
    // A function-local static is built on first use, so it exists before any plug-in calls in.
    static std::vector<OwnedType> types;
    return types;
}

// The type whose initialiser is running, or null.
NodeType*& typeInRegistration()
{
    // Registration is refused while this is set, so only one initialiser runs at a time.
    static NodeType* type = nullptr;
    return type;
}

bool ownedBy(const std::string& typeName, const std::string& plugin)
{
    for (const OwnedType& owned : ownedTypes()) {
        if (owned.name == typeName && owned.plugin == plugin) return true;
    }
    return false;
}

std::vector<std::shared_ptr<Node>> pluginNodes(const std::string& plugin)
{
    // Shared pointers keep the found nodes valid while callers remove them one at a time.
    std::vector<std::shared_ptr<Node>> found;
    for (const std::shared_ptr<Node>& node : Scene::instance().nodes()) {
        if (node->type && ownedBy(node->type->name, plugin)) found.push_back(node);
    }
    return found;
}

}  // namespace

MStatus registerPluginNodeType(const std::string& plugin, const MString& typeName, const MTypeId& typeId,
                               MCreatorFunction creator, MInitializeFunction initialize)
{
    Scene& scene = Scene::instance();
    const std::string name = typeName.asChar();
    // Refuses a missing creator, an invalid name, a name or id the scene already knows, and any
    // call made from inside another type's initialiser.
    if (!creator || !Scene::isValidName(name) || scene.findType(name) || scene.findType(typeId) || typeInRegistration())
        return MStatus::kFailure;
    auto type = std::make_shared<NodeType>();
    type->name = name;
    type->id = typeId;
    type->apiType = MFn::kPluginDependNode;
    type->isPlugin = true;
    // Every plug-in type starts with MPxNode::state as its first attribute.
    type->attributes.push_back(sharedObjectAs<Attribute>(MPxNode::state));
    // The creator is captured by value. Each new node of the type calls it once and wraps the
    // object in a PluginNodeObject.
    type->createExtension = [creator]() -> std::unique_ptr<NodeExtension> {
        return std::make_unique<PluginNodeObject>(static_cast<MPxNode*>(creator()));
    };
    if (initialize) {
        // The pointer is reset before the status is checked, so a failed initialiser leaves no
        // type in registration. The half-built type is then dropped without being registered.
        typeInRegistration() = type.get();
        const MStatus initialised = initialize();
        typeInRegistration() = nullptr;
        if (!initialised) return initialised;
    }
    // Ownership is recorded only after the scene accepts the type.
    if (MStatus status = scene.registerNodeType(type); !status) return status;
    ownedTypes().push_back(OwnedType{plugin, name, typeId.id()});
    return MStatus::kSuccess;
}

MStatus addAttributeToTypeInRegistration(const MObject& attribute)
{
    NodeType* type = typeInRegistration();
    const std::shared_ptr<Attribute> added = sharedObjectAs<Attribute>(attribute);
    // Fails outside an initialiser, for objects that are not attributes, and for attributes that
    // have a parent.
    if (!type || !added || added->parent) return MStatus::kFailure;
    for (const std::shared_ptr<Attribute>& existing : type->attributes) {
        // The new attribute's long and short names are each checked against both names of every
        // existing attribute. Any clash refuses it.
        if (existing->matches(added->name) || existing->matches(added->shortName)) return MStatus::kFailure;
    }
    type->attributes.push_back(added);
    return MStatus::kSuccess;
}

MStatus deregisterPluginNodeType(const std::string& plugin, const MTypeId& typeId)
{
    std::vector<OwnedType>& types = ownedTypes();
    for (size_t i = 0; i < types.size(); ++i) {
        // Only a record matching both the plug-in and the numeric id is removed. The record is
        // erased even if the scene reports a failure.
        if (types[i].plugin != plugin || types[i].id != typeId.id()) continue;
        const MStatus status = Scene::instance().deregisterNodeType(types[i].name);
        types.erase(types.begin() + static_cast<std::ptrdiff_t>(i));
        return status;
    }
    return MStatus::kFailure;
}

std::vector<std::string> pluginNodeTypeNames(const std::string& plugin)
{
    std::vector<std::string> names;
    for (const OwnedType& owned : ownedTypes()) {
        if (owned.plugin == plugin) names.push_back(owned.name);
    }
    return names;
}

unsigned int pluginNodeCount(const std::string& plugin)
{
    return static_cast<unsigned int>(pluginNodes(plugin).size());
}

void deletePluginNodes(const std::string& plugin)
{
    for (const std::shared_ptr<Node>& node : pluginNodes(plugin)) {
        // The alive check skips any node that an earlier removal in this loop already took.
        if (node->alive) Scene::instance().removeNode(node);
    }
}

void dropPluginNodeTypes(const std::string& plugin)
{
    // Types are deregistered from the scene first. The records are then erased walking backwards,
    // which keeps the remaining indices valid.
    for (const std::string& name : pluginNodeTypeNames(plugin)) Scene::instance().deregisterNodeType(name);
    std::vector<OwnedType>& types = ownedTypes();
    for (size_t i = types.size(); i-- > 0;) {
        if (types[i].plugin == plugin) types.erase(types.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

}  // namespace mayahost
