/*
 * Registers the command and the colour node type with the host, and sources the interface script
 * on each registration call. The two flags make a repeated registerAll skip what it has already
 * attempted. They also let deregisterAll remove only what was attempted, taking the node type
 * first and then the command.
 */
#include "plugin/VertexColourPlugin.h"

#include "plugin/PolyColourNode.h"
#include "plugin/VertexPolyColourCommand.h"

#include <maya/MStatus.h>

VertexColourPlugin::VertexColourPlugin(const PluginInfo& info)
    : MayaPlugin(info), commandRegistered(false), nodeRegistered(false)
{
}

void VertexColourPlugin::registerAll(MFnPlugin& plugin)
{
    if (!commandRegistered) {
        const MStatus status =
            plugin.registerCommand("QM_VertexPolyColour", VertexPolyColourCommand::creator, newSyntax);
        if (status != MStatus::kSuccess) status.perror("registerCommand VertexPolyColour failed");
        // The flag is set even when registration fails, so the registration is not retried and
        // deregisterAll still tries to remove it.
        commandRegistered = true;
    }
    if (!nodeRegistered) {
        const MStatus status = plugin.registerNode("QM_TNP_PolyColourNode", PolyColourNode::id,
                                                   PolyColourNode::creator, PolyColourNode::initialize,
                                                   MPxNode::kDependNode, nullptr);
        if (status != MStatus::kSuccess) status.perror("registerNode QM_TNP_PolyColourNode failed");
        nodeRegistered = true;
    }
    const MStatus status = plugin.registerUI("source QM_Tintara;", "", "", "");
    if (status != MStatus::kSuccess) status.perror("registerUIScripts");
}

void VertexColourPlugin::deregisterAll(MFnPlugin& plugin)
{
    // The node type goes first, which is the reverse of the order in which registerAll registers.
    if (nodeRegistered) {
        const MStatus status = plugin.deregisterNode(PolyColourNode::id);
        if (status != MStatus::kSuccess) status.perror("deregisterNode QM_TNP_PolyColourNode failed");
        nodeRegistered = false;
    }
    if (commandRegistered) {
        const MStatus status = plugin.deregisterCommand("QM_VertexPolyColour");
        if (status != MStatus::kSuccess) status.perror("deregisterCommand QM_VertexPolyColour failed");
        commandRegistered = false;
    }
}
