/*
 * Loading builds the version text, registers the shared version check command, then the derived
 * class's items; unloading undoes them in the reverse order. versionCheckRegistered records
 * whether this object registered QM_NewVersionCheck, so only that object deregisters it.
 */
#include "framework/MayaPlugin.h"

#include "framework/NewVersionCheckCommand.h"

#include <maya/MGlobal.h>
#include <maya/MStatus.h>

#include <cstdio>

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

const char kVersionCheckCommand[] = "QM_NewVersionCheck";

}  // namespace

MayaPlugin::MayaPlugin(const PluginInfo& info)
    : versionCheckRegistered(false),
      vendor(info.vendor),
      version(info.version),
      productName(info.productName),
      shortName(info.shortName)
{
}

MayaPlugin::~MayaPlugin() = default;

void MayaPlugin::initialize(MObject plugin)
{
    // __DATE__ and __TIME__ expand here, in the module this file is compiled into.
    char versionText[256];
    // snprintf cuts the text to 255 characters plus the terminator if the version string is long.
    std::snprintf(versionText, sizeof versionText, "%s, %s @ %s", version.asChar(), __DATE__, __TIME__);

    MFnPlugin functionSet(plugin, vendor.asChar(), versionText, "Any");
    registerVersionCheck(functionSet);
    registerAll(functionSet);
}

void MayaPlugin::uninitialize(MObject plugin)
{
    MFnPlugin functionSet(plugin, "Unknown", "Unknown", "Any");
    // The derived class's items go first, reversing the order initialize registered them in.
    deregisterAll(functionSet);
    if (versionCheckRegistered) {
        const MStatus status = functionSet.deregisterCommand(kVersionCheckCommand);
        if (status != MStatus::kSuccess) status.perror("deregisterCommand QM_NewVersionCheck failed");
        versionCheckRegistered = false;
    }
}

void MayaPlugin::registerVersionCheck(MFnPlugin& plugin)
{
    if (versionCheckRegistered) return;

    // Another plug-in on this class may own the command already; a failed query leaves 0.
    int exists = 0;
    // The two false arguments turn off display and undo for the query.
    MGlobal::executeCommand("exists QM_NewVersionCheck", exists, false, false);
    if (exists == 1) return;

    // On failure the flag stays false, so uninitialize will not try to deregister a command this
    // object never owned.
    const MStatus status = plugin.registerCommand(kVersionCheckCommand, NewVersionCheckCommand::creator);
    if (status != MStatus::kSuccess) {
        status.perror("registerCommand QM_NewVersionCheck failed");
        return;
    }
    versionCheckRegistered = true;
}

void MayaPlugin::info(const MString& text) const { MGlobal::displayInfo(shortName + ": " + text); }

void MayaPlugin::warning(const MString& text) const { MGlobal::displayWarning(shortName + ": " + text); }

#ifdef _WIN32
// The module's Windows entry point: nothing to do for any reason code.
BOOL APIENTRY DllMain(HMODULE, DWORD, LPVOID)
{
    return TRUE;
}
#endif
