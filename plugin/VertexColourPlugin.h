#ifndef TINTARA_PLUGIN_VERTEXCOLOURPLUGIN_H
#define TINTARA_PLUGIN_VERTEXCOLOURPLUGIN_H

#include "framework/MayaPlugin.h"

#include <maya/MFnPlugin.h>

// The plug-in of this module: registers QM_VertexPolyColour, the node type
// QM_TNP_PolyColourNode and the interface script; the base class does the rest of the life
// cycle.
class VertexColourPlugin : public MayaPlugin {
public:
    explicit VertexColourPlugin(const PluginInfo& info);

    // Registers what is not registered yet, and the interface script every time. A failure is
    // reported and the next registration still runs.
    void registerAll(MFnPlugin& plugin) override;
    // Deregisters the node type, then the command, each when registerAll attempted it.
    void deregisterAll(MFnPlugin& plugin) override;

private:
    // Set once the registration has been attempted, whether or not it succeeded, and cleared
    // once the deregistration has been attempted.
    bool commandRegistered;
    bool nodeRegistered;
};

#endif
