// connectAttr, disconnectAttr, listConnections, addAttr, setAttr, getAttr, deleteAttr, and the
// two procedures of the product's interface script that the plug-in calls.

#include "mel/HostCommands.h"
#include "mel/Interpreter.h"
#include "mel/SceneNames.h"

#include "Node.h"
#include "Scene.h"

#include <maya/MFnDoubleArrayData.h>
#include <maya/MPxCommand.h>

namespace mayahost {

namespace {

// An empty syntax: the commands registered with it declare no flags.
MSyntax noFlags() { return MSyntax(); }

// The two plugs a connection command names.
MStatus twoPlugs(const char* command, const MArgDatabase& args, MPlug& source, MPlug& destination)
{
    // Exactly two objects, as in "a.tx b.ty": the first names the source plug and the second the
    // destination.
    const MStringArray objects = commandObjects(args);
    if (MStatus status = expectObjectCount(command, objects, 2); !status) return status;
    std::string error;
    // The || stops at the first plug that cannot be found, so error holds the message for that
    // one.
    if (!findNamedPlug(objects[0].asChar(), source, error) || !findNamedPlug(objects[1].asChar(), destination, error))
        return commandError(command, error);
    return MStatus::kSuccess;
}

MStatus connectAttrCommand(const MArgDatabase& args)
{
    MPlug source, destination;
    if (MStatus status = twoPlugs("connectAttr", args, source, destination); !status) return status;
    // Any false answer from Scene::connect is reported as the destination already having an
    // incoming connection.
    if (!Scene::instance().connect(*source.nodePtr(), source.key(), *destination.nodePtr(), destination.key()))
        return commandError("connectAttr", "Cannot connect " + std::string(source.name().asChar()) + " to " +
                                               destination.name().asChar() + ": it has an incoming connection already.");
    return MStatus::kSuccess;
}

MStatus disconnectAttrCommand(const MArgDatabase& args)
{
    MPlug source, destination;
    if (MStatus status = twoPlugs("disconnectAttr", args, source, destination); !status) return status;
    // Only an existing connection from exactly this source plug to this destination plug can be
    // removed; otherwise the command fails.
    if (!Scene::instance().disconnect(*source.nodePtr(), source.key(), *destination.nodePtr(), destination.key()))
        return commandError("disconnectAttr", std::string(source.name().asChar()) + " is not connected to " +
                                                  destination.name().asChar() + ".");
    return MStatus::kSuccess;
}

MStatus listConnectionsCommand(const MArgDatabase& args)
{
    const MStringArray objects = commandObjects(args);
    if (MStatus status = expectObjectCount("listConnections", objects, 1); !status) return status;
    const std::string name = objects[0].asChar();
    std::string error;
    std::shared_ptr<Node> node;
    std::string key;
    MPlug plug;
    MDagPath path;
    // A name with a '.' is a plug, and its key limits matches to that attribute; a bare node name
    // leaves key empty, which matches every connection of the node.
    if (name.find('.') != std::string::npos) {
        if (!findNamedPlug(name, plug, error)) return commandError("listConnections", error);
        node = plug.nodePtr();
        key = plug.key();
    } else if (!findNamedNode(name, node, path, error)) {
        return commandError("listConnections", error);
    }
    // Cleared first, so with no matching connection the result stays empty.
    MPxCommand::clearResult();
    // Each matching connection appends the node on its other end, so a node linked through several
    // attributes appears once per connection. A connection from the node to itself matches the
    // source test first and adds its name once.
    for (const Connection& c : Scene::instance().connections()) {
        if (c.source == node.get() && (key.empty() || c.sourceKey == key))
            MPxCommand::appendToResult(MString(c.destination->name.c_str()));
        else if (c.destination == node.get() && (key.empty() || c.destinationKey == key))
            MPxCommand::appendToResult(MString(c.source->name.c_str()));
    }
    return MStatus::kSuccess;
}

MSyntax addAttrSyntax()
{
    MSyntax syntax;
    // -ln gives the new attribute's name; -dt and -at choose its value kind, and addAttrCommand
    // accepts only one of them.
    syntax.addFlag("-ln", "-longName", MSyntax::kString);
    syntax.addFlag("-dt", "-dataType", MSyntax::kString);
    syntax.addFlag("-at", "-attributeType", MSyntax::kString);
    return syntax;
}

MStatus addAttrCommand(const MArgDatabase& args)
{
    const MStringArray objects = commandObjects(args);
    if (MStatus status = expectObjectCount("addAttr", objects, 1); !status) return status;
    MString longName, dataType, attributeType;
    // -ln is required; -dt and -at are optional, and their strings start empty.
    if (!args.getFlagArgument("-ln", 0, longName)) return commandError("addAttr", "-ln NAME is required.");
    args.getFlagArgument("-dt", 0, dataType);
    args.getFlagArgument("-at", 0, attributeType);
    ValueKind kind = ValueKind::None;
    // Exactly one of "-dt string" or "-at float|double|bool|long" picks the kind; anything else
    // leaves None. For example, "-dt string -at float" fails, because attributeType is not empty
    // and dataType is.
    if (dataType == "string" && attributeType.length() == 0) kind = ValueKind::String;
    if (dataType.length() == 0) {
        if (attributeType == "float") kind = ValueKind::Float;
        if (attributeType == "double") kind = ValueKind::Double;
        if (attributeType == "bool") kind = ValueKind::Bool;
        if (attributeType == "long") kind = ValueKind::Int;
    }
    if (kind == ValueKind::None)
        return commandError("addAttr", "give -dt string or -at float|double|bool|long.");
    std::shared_ptr<Node> node;
    MDagPath path;
    std::string error;
    // The node is looked up only after the flags are checked, so a bad flag is reported before an
    // unknown node.
    if (!findNamedNode(objects[0].asChar(), node, path, error)) return commandError("addAttr", error);
    if (!Scene::isValidName(longName.asChar()))
        return commandError("addAttr", "\"" + std::string(longName.asChar()) + "\" is not a valid attribute name.");
    // A name that findAttribute already knows on the node is refused, so repeating addAttr with
    // one name fails instead of adding a duplicate.
    if (node->findAttribute(longName.asChar()))
        return commandError("addAttr", "\"" + node->name + "\" has an attribute \"" + longName.asChar() + "\" already.");
    // The attribute gets an empty short name and no entry in node->values, unlike ensureAttribute
    // below.
    node->dynamicAttributes.push_back(makeAttribute(longName.asChar(), "", kind));
    return MStatus::kSuccess;
}

MSyntax setAttrSyntax()
{
    MSyntax syntax;
    // -type names the value's type: setAttrCommand requires "string" for string plugs and allows
    // "double3" for double3 plugs.
    syntax.addFlag("-typ", "-type", MSyntax::kString);
    return syntax;
}

// Parses one setAttr word. Bool first takes true/on/yes or false/off/no in any letter case, then,
// like Int, any integer word, kept as is, so "2" gives 2.0. Other kinds take any double word, so
// "2.5" fails for an int but gives 2.5 for a float.
bool numberWord(const MString& text, ValueKind kind, double& value)
{
    if (kind == ValueKind::Bool) {
        const MString lower = text.toLowerCase();
        if (lower == "true" || lower == "on" || lower == "yes") return (value = 1.0), true;
        if (lower == "false" || lower == "off" || lower == "no") return (value = 0.0), true;
    }
    if (kind == ValueKind::Int || kind == ValueKind::Bool) {
        int i = 0;
        if (!wordToInt(text.asChar(), i)) return false;
        value = i;
        return true;
    }
    return wordToDouble(text.asChar(), value);
}

MStatus setAttrCommand(const MArgDatabase& args)
{
    const MStringArray objects = commandObjects(args);
    // At least a plug and one value; the exact count is checked once the plug's kind is known.
    if (objects.length() < 2) return commandError("setAttr", "expects a plug and a value.");
    MPlug plug;
    std::string error;
    if (!findNamedPlug(objects[0].asChar(), plug, error)) return commandError("setAttr", error);
    // A plug with a component index of 0 or more is handled as a double; otherwise the attribute's
    // own kind decides.
    const ValueKind kind = plug.component() >= 0 ? ValueKind::Double : plug.attributePtr()->kind;
    MString type;
    args.getFlagArgument("-type", 0, type);
    // A double3 takes three values; every other kind takes one.
    const unsigned int wanted = kind == ValueKind::Double3 ? 3u : 1u;
    // A string needs -type string, a double3 allows no -type or -type double3, and every other
    // kind allows no -type. For example, "-type double3" on a double plug fails here.
    const bool typeFits = kind == ValueKind::String ? type == "string"
                          : kind == ValueKind::Double3 ? (type.length() == 0 || type == "double3")
                                                       : type.length() == 0;
    const bool numeric = kind == ValueKind::Float || kind == ValueKind::Double || kind == ValueKind::Int ||
                         kind == ValueKind::Bool || kind == ValueKind::Double3;
    // Checked before typeFits, so a string plug without -type string gets this more specific
    // message.
    if (kind == ValueKind::String && type != "string")
        return commandError("setAttr", std::string(plug.name().asChar()) + " holds a string: give -type string.");
    // Kinds outside the numeric set and String, such as Data, cannot be set by this command.
    if (!typeFits || (!numeric && kind != ValueKind::String))
        return commandError("setAttr", "cannot set " + std::string(plug.name().asChar()) +
                                           (type.length() ? " as -type " + std::string(type.asChar()) : std::string()) + ".");
    // objects holds the plug followed by its values, so the value count is length minus one; a
    // double3 given two values fails here.
    if (objects.length() - 1 != wanted)
        return commandError("setAttr", std::string(plug.name().asChar()) + " takes " + std::to_string(wanted) +
                                           (wanted == 1 ? " value." : " values."));
    // A string value is stored as written, with no parsing.
    if (kind == ValueKind::String) return plug.setValue(objects[1]);
    double values[3] = {0.0, 0.0, 0.0};
    // Every word is parsed before anything is written, so one bad word leaves the plug unchanged.
    for (unsigned int i = 0; i < wanted; ++i) {
        if (!numberWord(objects[i + 1], kind, values[i]))
            return commandError("setAttr", "\"" + std::string(objects[i + 1].asChar()) + "\" is not a value for " +
                                               plug.name().asChar() + ".");
    }
    if (kind != ValueKind::Double3) return plug.setValue(values[0]);
    // A double3 is written through children 0, 1 and 2, one value each.
    for (unsigned int i = 0; i < 3; ++i) plug.child(i).setValue(values[i]);
    return MStatus::kSuccess;
}

MStatus getAttrCommand(const MArgDatabase& args)
{
    const MStringArray objects = commandObjects(args);
    if (MStatus status = expectObjectCount("getAttr", objects, 1); !status) return status;
    MPlug plug;
    std::string error;
    if (!findNamedPlug(objects[0].asChar(), plug, error)) return commandError("getAttr", error);
    // The same component rule as setAttr, so getAttr reads a plug as the kind setAttr writes it.
    const ValueKind kind = plug.component() >= 0 ? ValueKind::Double : plug.attributePtr()->kind;
    // Cleared first, so the list cases below append to an empty result.
    MPxCommand::clearResult();
    switch (kind) {
    case ValueKind::String: MPxCommand::setResult(plug.asString()); return MStatus::kSuccess;
    case ValueKind::Int:
    // Bool reports through asInt, like Int.
    case ValueKind::Bool: MPxCommand::setResult(plug.asInt()); return MStatus::kSuccess;
    case ValueKind::Float:
    case ValueKind::Double: MPxCommand::setResult(plug.asDouble()); return MStatus::kSuccess;
    case ValueKind::Double3:
        // A double3 answers as a list of three doubles read from its children.
        for (unsigned int i = 0; i < 3; ++i) MPxCommand::appendToResult(plug.child(i).asDouble());
        return MStatus::kSuccess;
    case ValueKind::Data: {
        // A Data plug is read as a double array, each entry appended, so an empty array gives an
        // empty result.
        MFnDoubleArrayData data(plug.asMObject());
        const MDoubleArray values = data.array();
        for (unsigned int i = 0; i < values.length(); ++i) MPxCommand::appendToResult(values[i]);
        return MStatus::kSuccess;
    }
    // Any other kind, None for example, has no value getAttr can print.
    default: return commandError("getAttr", std::string(plug.name().asChar()) + " holds no single value.");
    }
}

MStatus deleteAttrCommand(const MArgDatabase& args)
{
    const MStringArray objects = commandObjects(args);
    if (MStatus status = expectObjectCount("deleteAttr", objects, 1); !status) return status;
    MPlug plug;
    std::string error;
    if (!findNamedPlug(objects[0].asChar(), plug, error)) return commandError("deleteAttr", error);
    Node& node = *plug.nodePtr();
    const std::string name = plug.attributePtr()->name;
    std::vector<std::shared_ptr<Attribute>>& dynamic = node.dynamicAttributes;
    for (size_t i = 0; i < dynamic.size(); ++i) {
        // The pointer test ties the match to the plug's own attribute, so a different attribute
        // with the same name is not removed.
        if (dynamic[i]->name != name || plug.attributePtr() != dynamic[i].get()) continue;
        Scene& scene = Scene::instance();
        // Loops over a copy because disconnect changes the scene's connection list during the
        // loop.
        for (const Connection& c : std::vector<Connection>(scene.connections())) {
            // Every connection on either end of the attribute is removed first, so none is left
            // naming it.
            if ((c.source == &node && c.sourceKey == name) || (c.destination == &node && c.destinationKey == name))
                scene.disconnect(*c.source, c.sourceKey, *c.destination, c.destinationKey);
        }
        // The stored value goes with the attribute, so a later addAttr of the same name starts
        // with no value.
        node.values.erase(name);
        dynamic.erase(dynamic.begin() + static_cast<std::ptrdiff_t>(i));
        return MStatus::kSuccess;
    }
    // Reached for any attribute that is not in the node's dynamicAttributes list.
    return commandError("deleteAttr", std::string(plug.name().asChar()) + " is not a dynamic attribute.");
}

// Adds a dynamic attribute with a value unless the node has one of that name.
void ensureAttribute(Node& node, const std::string& name, ValueKind kind, const Value& value)
{
    // An existing attribute of that name keeps its value, so calling this again does no harm to
    // values already set.
    if (node.findAttribute(name)) return;
    node.dynamicAttributes.push_back(makeAttribute(name, "", kind));
    node.values[name] = value;
}

MStatus createDefaultLayerAttribsCommand(const MArgDatabase& args)
{
    const char* command = "TNP_Layer_CreateDefaultLayerAttribs";
    const MStringArray objects = commandObjects(args);
    // Two objects: the node, then the layer name.
    if (MStatus status = expectObjectCount(command, objects, 2); !status) return status;
    std::shared_ptr<Node> node;
    MDagPath path;
    std::string error;
    if (!findNamedNode(objects[0].asChar(), node, path, error)) return commandError(command, error);
    const std::string layer = objects[1].asChar();
    // An empty name or one containing a comma is refused, because TNP_LayerOrder holds the layers
    // as one comma-separated list.
    if (layer.empty() || layer.find(',') != std::string::npos)
        return commandError(command, "\"" + layer + "\" is not a layer name.");

    MPlug order(node, "TNP_LayerOrder");
    // Without the attribute, the order starts as just this layer.
    if (order.isNull() || !order.attributePtr()) {
        ensureAttribute(*node, "TNP_LayerOrder", ValueKind::String, Value::ofString(layer));
    } else {
        const std::string names = order.asString().asChar();
        // Commas around both the list and the name make the search match whole entries only. With
        // the order "base,top2", layer "top" is not found in ",base,top2,", so it is appended,
        // giving "base,top2,top".
        const std::string padded = "," + names + ",";
        // An empty list takes the layer alone, so no leading comma appears.
        if (names.empty())
            order.setValue(MString(layer.c_str()));
        else if (padded.find("," + layer + ",") == std::string::npos)
            order.setValue(MString((names + "," + layer).c_str()));
    }
    // A new TNP_Layer_Active holds this layer; an existing but empty one is filled in next, and a
    // non-empty active layer is kept.
    ensureAttribute(*node, "TNP_Layer_Active", ValueKind::String, Value::ofString(layer));
    MPlug active(node, "TNP_Layer_Active");
    if (!active.isNull() && active.asString().length() == 0) active.setValue(MString(layer.c_str()));
    // Each layer gets its own three attributes: for layer "top", TNP_Layer_top_Visible (true),
    // TNP_Layer_top_BlendMode ("replace") and TNP_Layer_top_BlendAmount (100). Existing ones keep
    // their values.
    const std::string prefix = "TNP_Layer_" + layer;
    ensureAttribute(*node, prefix + "_Visible", ValueKind::Bool, Value::ofNumber(ValueKind::Bool, 1.0));
    ensureAttribute(*node, prefix + "_BlendMode", ValueKind::String, Value::ofString("replace"));
    ensureAttribute(*node, prefix + "_BlendAmount", ValueKind::Float, Value::ofNumber(ValueKind::Float, 100.0));
    return MStatus::kSuccess;
}

// Ignores its arguments and always succeeds, so calling it does nothing.
MStatus updateLayersUICommand(const MArgDatabase&) { return MStatus::kSuccess; }

}  // namespace

// Binds each command name to its handler and to a function that builds its syntax; only addAttr
// and setAttr declare flags.
void registerAttributeCommands(Interpreter& interpreter)
{
    interpreter.registerHostCommand("connectAttr", connectAttrCommand, noFlags);
    interpreter.registerHostCommand("disconnectAttr", disconnectAttrCommand, noFlags);
    interpreter.registerHostCommand("listConnections", listConnectionsCommand, noFlags);
    interpreter.registerHostCommand("addAttr", addAttrCommand, addAttrSyntax);
    interpreter.registerHostCommand("setAttr", setAttrCommand, setAttrSyntax);
    interpreter.registerHostCommand("getAttr", getAttrCommand, noFlags);
    interpreter.registerHostCommand("deleteAttr", deleteAttrCommand, noFlags);
    interpreter.registerHostCommand("TNP_Layer_CreateDefaultLayerAttribs", createDefaultLayerAttribsCommand, noFlags);
    interpreter.registerHostCommand("TNP_Layers_UpdateUI", updateLayersUICommand, noFlags);
}

}  // namespace mayahost
