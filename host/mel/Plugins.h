#ifndef MAYAHOST_MEL_PLUGINS_H
#define MAYAHOST_MEL_PLUGINS_H

// Plug-in modules: found on MAYA_PLUG_IN_PATH or in the runner's own folder, opened with
// dlopen, started with their initializePlugin and stopped with uninitializePlugin before
// dlclose.

#include <maya/MStatus.h>
#include <maya/MString.h>

#include <string>
#include <vector>

namespace mayahost {

// Loads a plug-in by name or path and returns its name (the file name without ".so"); on
// failure prints one error line and returns an empty name. A plug-in already loaded, by this
// name or as the same module under another name (a link), stays as it is: a warning, and the
// loaded plug-in's name is returned.
std::string loadPlugin(const std::string& nameOrPath);
// Flushes the undo queue, then unloads. Refused while nodes of the plug-in's types exist.
MStatus unloadPlugin(const std::string& name);

// The plug-in whose entry point is running, or empty.
const std::string& pluginInEntryPoint();

struct PluginUI {
    MString creationProc, deletionProc, creationBatchProc, deletionBatchProc;
};
// Records the interface procedures of the plug-in whose entry point is running.
MStatus recordPluginUI(const PluginUI& ui);

// What a loaded plug-in told the host about itself: the vendor and version of the first
// MFnPlugin made while it loaded, and its interface procedures.
struct PluginIdentity {
    MString vendor, version;
    PluginUI ui;
};
// Records vendor and version for the plug-in whose entry point is running, unless already
// recorded (the function set made while unloading says "Unknown").
void recordPluginIdentity(const MString& vendor, const MString& version);
// False when no plug-in of that name is loaded.
bool loadedPluginIdentity(const std::string& name, PluginIdentity& identity);

// At the end of a run: flushes the undo queue, deletes the nodes of plug-in types and unloads
// every plug-in, newest first.
void shutdownHost();

}  // namespace mayahost

#endif
