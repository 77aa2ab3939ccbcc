/*
 * Implements plugin registration that only takes effect while a plugin's entry point is running,
 * which is signalled by pluginInEntryPoint() returning a non-empty plugin name. Commands go to the
 * Interpreter singleton and node types to the plugin node type registry, and both are tagged with
 * that plugin name so they can be deregistered under it. The vendor and version identity and the
 * UI procedure names are recorded separately. Every call except registerUI fails with kFailure
 * outside an entry point.
 */
#include <maya/MFnPlugin.h>

#include "mel/Interpreter.h"
#include "mel/PluginNodeTypes.h"
#include "mel/Plugins.h"

MFnPlugin::MFnPlugin(MObject&, const char* vendor, const char* version, const char*, MStatus* status)
{
    // An empty plugin name means no entry point is running, so the constructor records nothing and
    // reports kFailure; null vendor or version strings are recorded as empty.
    const bool inEntryPoint = !mayahost::pluginInEntryPoint().empty();
    if (inEntryPoint) mayahost::recordPluginIdentity(vendor ? vendor : "", version ? version : "");
    if (status) *status = inEntryPoint ? MStatus::kSuccess : MStatus::kFailure;
}

MStatus MFnPlugin::registerCommand(const MString& commandName, MCreatorFunction creatorFunction,
                                   MCreateSyntaxFunction createSyntaxFunction)
{
    const std::string& plugin = mayahost::pluginInEntryPoint();
    if (plugin.empty()) return MStatus::kFailure;
    return mayahost::Interpreter::instance().registerPluginCommand(commandName.asChar(), creatorFunction,
                                                                   createSyntaxFunction, plugin);
}

MStatus MFnPlugin::deregisterCommand(const MString& commandName)
{
    const std::string& plugin = mayahost::pluginInEntryPoint();
    if (plugin.empty()) return MStatus::kFailure;
    return mayahost::Interpreter::instance().deregisterPluginCommand(commandName.asChar(), plugin);
}

MStatus MFnPlugin::registerNode(const MString& typeName, const MTypeId& typeId, MCreatorFunction creatorFunction,
                                MInitializeFunction initFunction, MPxNode::Type type, const MString*)
{
    const std::string& plugin = mayahost::pluginInEntryPoint();
    // Only kDependNode types are accepted; any other MPxNode::Type fails before the registry is
    // touched.
    if (plugin.empty() || type != MPxNode::kDependNode) return MStatus::kFailure;
    return mayahost::registerPluginNodeType(plugin, typeName, typeId, creatorFunction, initFunction);
}

MStatus MFnPlugin::deregisterNode(const MTypeId& typeId)
{
    const std::string& plugin = mayahost::pluginInEntryPoint();
    if (plugin.empty()) return MStatus::kFailure;
    return mayahost::deregisterPluginNodeType(plugin, typeId);
}

MStatus MFnPlugin::registerUI(const MString& creationProc, const MString& deletionProc,
                              const MString& creationBatchProc, const MString& deletionBatchProc)
{
    // Unlike the other members, this does not check for a running entry point; its status is
    // whatever recordPluginUI returns.
    return mayahost::recordPluginUI(
        mayahost::PluginUI{creationProc, deletionProc, creationBatchProc, deletionBatchProc});
}
