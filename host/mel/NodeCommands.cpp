// select, ls, delete, rename, instance, createNode.

#include "mel/HostCommands.h"
#include "mel/Interpreter.h"
#include "mel/SceneNames.h"

#include "Node.h"
#include "Scene.h"

#include <maya/MGlobal.h>
#include <maya/MPxCommand.h>
#include <maya/MSelectionList.h>

namespace mayahost {

namespace {

// Flags for select. None of them takes an argument, so selectCommand only checks whether each one
// is present.
MSyntax selectSyntax()
{
    MSyntax syntax;
    syntax.addFlag("-r", "-replace");
    syntax.addFlag("-add", "-add");
    syntax.addFlag("-d", "-deselect");
    syntax.addFlag("-cl", "-clear");
    return syntax;
}

// Resolves every word to a selection item; on the first bad one prints why and fails.
MStatus itemsOf(const char* command, const MStringArray& words, MSelectionList& items)
{
    // Items are appended in word order. On a failure the items already appended stay in the list,
    // but every caller returns at once without using it.
    for (unsigned int i = 0; i < words.length(); ++i) {
        MSelectionList::Item item;
        std::string error;
        // findSelectionItem fills error with the reason. commandError reports it under the
        // command's name, and its status is returned unchanged.
        if (!findSelectionItem(words[i].asChar(), item, error)) return commandError(command, error);
        items.items().push_back(item);
    }
    return MStatus::kSuccess;
}

// The active list merges what is selected: one item per (DAG path, component kind).
MStatus selectCommand(const MArgDatabase& args)
{
    MSelectionList items;
    // Every name is resolved before any flag is looked at. A bad name fails the command even with
    // -cl, and the selection is left as it was.
    if (MStatus status = itemsOf("select", commandObjects(args), items); !status) return status;
    // -cl overrides every other flag and ignores the named objects.
    if (args.isFlagSet("-cl")) return MGlobal::clearSelectionList();
    // When several flags are given, -d wins over -add, and -add wins over replace. -r only
    // restates the default, so "select -r -add a" adds a.
    const MGlobal::ListAdjustment mode = args.isFlagSet("-d")     ? MGlobal::kRemoveFromList
                                         : args.isFlagSet("-add") ? MGlobal::kAddToList
                                                                  : MGlobal::kReplaceList;
    return MGlobal::setActiveSelectionList(items, mode);
}

// -type takes one string, which is compared exactly with the node type's name.
MSyntax lsSyntax()
{
    MSyntax syntax;
    syntax.addFlag("-sl", "-selection");
    syntax.addFlag("-typ", "-type", MSyntax::kString);
    syntax.addFlag("-l", "-long");
    return syntax;
}

MStatus lsCommand(const MArgDatabase& args)
{
    MString type;
    // Filtering is on exactly when the -type argument can be read. Without the flag the read fails
    // and every type is listed.
    const bool filterType = args.getFlagArgument("-type", 0, type) == MStatus::kSuccess;
    const bool longNames = args.isFlagSet("-l");
    MSelectionList items;
    // The source is -sl first, then named objects, then the whole scene. The active list is
    // copied, so the listing is a snapshot.
    if (args.isFlagSet("-sl")) {
        items = Scene::instance().activeList;
    } else if (commandObjects(args).length() > 0) {
        if (MStatus status = itemsOf("ls", commandObjects(args), items); !status) return status;
    } else {
        // With no flag and no names, every scene node is listed, in the order Scene::nodes gives
        // them.
        for (const std::shared_ptr<Node>& node : Scene::instance().nodes()) items.add(MObject(node));
    }
    // The result is cleared so that each name appended below becomes one element of a fresh result
    // array.
    MPxCommand::clearResult();
    for (const MSelectionList::Item& item : items.items()) {
        // An item with a valid DAG path stands for the node at the end of the path; otherwise its
        // dependency node is used. Items that are not Nodes are skipped, as are nodes whose type
        // name differs under -type.
        std::shared_ptr<Node> node = sharedObjectAs<Node>(item.path.isValid() ? item.path.node() : item.node);
        if (!node || (filterType && node->type->name != type.asChar())) continue;
        MPxCommand::appendToResult(MString(itemName(item, longNames).c_str()));
    }
    return MStatus::kSuccess;
}

// Empty syntax for the commands that take only object names.
MSyntax noFlags() { return MSyntax(); }

MStatus deleteCommand(const MArgDatabase& args)
{
    MSelectionList items;
    // With no names, delete works on a copy of the active selection.
    if (commandObjects(args).length() == 0)
        items = Scene::instance().activeList;
    else if (MStatus status = itemsOf("delete", commandObjects(args), items); !status)
        return status;
    // An empty list counts as an error, not as a silent success.
    if (items.length() == 0) return commandError("delete", "Nothing to delete.");
    std::vector<std::shared_ptr<Node>> nodes;
    for (const MSelectionList::Item& item : items.items()) {
        // One component item fails the whole command before any node is removed.
        if (!item.component.isNull()) return commandError("delete", "Deleting components is not supported.");
        nodes.push_back(sharedObjectAs<Node>(item.path.isValid() ? item.path.node() : item.node));
    }
    // Nodes are collected first and removed afterwards. A node listed twice, or already taken by
    // an earlier removal, fails the alive check and is skipped.
    for (const std::shared_ptr<Node>& node : nodes) {
        if (node && node->alive) Scene::instance().removeNode(node);
    }
    return MStatus::kSuccess;
}

MStatus renameCommand(const MArgDatabase& args)
{
    const MStringArray objects = commandObjects(args);
    // Exactly two names are required: the node to rename, then its new name.
    if (MStatus status = expectObjectCount("rename", objects, 2); !status) return status;
    std::shared_ptr<Node> node;
    MDagPath path;
    std::string error;
    if (!findNamedNode(objects[0].asChar(), node, path, error)) return commandError("rename", error);
    // The new name is checked before anything changes, so an invalid name leaves the node
    // untouched.
    if (!Scene::isValidName(objects[1].asChar()))
        return commandError("rename", "\"" + std::string(objects[1].asChar()) + "\" is not a valid node name.");
    // The result is read back from node->name after the rename, rather than echoing the requested
    // string.
    Scene::instance().rename(*node, objects[1].asChar());
    MPxCommand::setResult(MString(node->name.c_str()));
    return MStatus::kSuccess;
}

MStatus instanceCommand(const MArgDatabase& args)
{
    const MStringArray objects = commandObjects(args);
    if (MStatus status = expectObjectCount("instance", objects, 1); !status) return status;
    std::shared_ptr<Node> original;
    MDagPath path;
    std::string error;
    if (!findNamedNode(objects[0].asChar(), original, path, error)) return commandError("instance", error);
    // Only transforms can be instanced. A shape named directly is refused.
    if (!original->hasFn(MFn::kTransform)) return commandError("instance", "\"" + original->name + "\" is not a transform.");
    Scene& scene = Scene::instance();
    // The original's name is passed as the requested name. The name the new node actually gets is
    // read back from copy->name for the result.
    std::shared_ptr<Node> copy = scene.createNode("transform", original->name);
    if (!copy) return commandError("instance", "Could not create the instance transform.");
    // Each child of the original is also linked under the copy, so it gains a second parent. The
    // loop runs over a copy of the children list, so linking cannot disturb the iteration.
    for (Node* child : std::vector<Node*>(original->children)) scene.link(*copy, *child);
    // The copy is linked under every parent of the original, so it ends up beside the original.
    for (Node* parent : original->parents) scene.link(*parent, *copy);
    MPxCommand::setResult(MString(copy->name.c_str()));
    return MStatus::kSuccess;
}

MSyntax createNodeSyntax()
{
    MSyntax syntax;
    // -name takes the requested node name. Without it, an empty name is passed on to createNode.
    syntax.addFlag("-n", "-name", MSyntax::kString);
    return syntax;
}

MStatus createNodeCommand(const MArgDatabase& args)
{
    const MStringArray objects = commandObjects(args);
    if (MStatus status = expectObjectCount("createNode", objects, 1); !status) return status;
    MString name;
    // The status is ignored on purpose: without -name, name simply stays empty.
    args.getFlagArgument("-name", 0, name);
    // An empty name skips validation. Only a non-empty name must be valid.
    if (name.length() > 0 && !Scene::isValidName(name.asChar()))
        return commandError("createNode", "\"" + std::string(name.asChar()) + "\" is not a valid node name.");
    Scene& scene = Scene::instance();
    // The type is checked first, so an unknown type gets its own message, separate from a creation
    // failure.
    if (!scene.findType(objects[0].asChar()))
        return commandError("createNode", "Unknown node type \"" + std::string(objects[0].asChar()) + "\".");
    std::shared_ptr<Node> node = scene.createNode(objects[0].asChar(), name.asChar());
    if (!node) return commandError("createNode", "Could not create a node of type \"" + std::string(objects[0].asChar()) + "\".");
    MPxCommand::setResult(MString(node->name.c_str()));
    return MStatus::kSuccess;
}

}  // namespace

// Registers each handler with its syntax factory. delete, rename and instance have no flags.
void registerNodeCommands(Interpreter& interpreter)
{
    interpreter.registerHostCommand("select", selectCommand, selectSyntax);
    interpreter.registerHostCommand("ls", lsCommand, lsSyntax);
    interpreter.registerHostCommand("delete", deleteCommand, noFlags);
    interpreter.registerHostCommand("rename", renameCommand, noFlags);
    interpreter.registerHostCommand("instance", instanceCommand, noFlags);
    interpreter.registerHostCommand("createNode", createNodeCommand, createNodeSyntax);
}

}  // namespace mayahost
