// A plug-in on the MayaPlugin base class with one trivial command. Built twice (see
// CMakeLists.txt): SHORT_NAME names the plug-in in its messages, PING_COMMAND is its command,
// which answers with SHORT_NAME.
//
// registerAll and deregisterAll report whether QM_NewVersionCheck exists at that moment, so a
// scenario sees the order of the life cycle.

#include "framework/MayaPlugin.h"

#include <maya/MArgList.h>
#include <maya/MFnPlugin.h>
#include <maya/MGlobal.h>
#include <maya/MPxCommand.h>

#if !defined(SHORT_NAME) || !defined(PING_COMMAND)
#error "SHORT_NAME and PING_COMMAND must be defined"
#endif

namespace {

class PingCommand : public MPxCommand {
public:
    static void* creator() { return new PingCommand; }
    MStatus doIt(const MArgList&) override
    {
        setResult(SHORT_NAME);
        return MStatus::kSuccess;
    }
};

class FrameworkTestPlugin : public MayaPlugin {
public:
    FrameworkTestPlugin() : MayaPlugin(PluginInfo{"Framework tests 1.x", SHORT_NAME, "1.0", "Tintara tests"}) {}

    void registerAll(MFnPlugin& plugin) override
    {
        info(MString("registerAll; QM_NewVersionCheck exists: ") + versionCheckExists());
        const MStatus status = plugin.registerCommand(PING_COMMAND, PingCommand::creator);
        if (!status) status.perror("registerCommand " PING_COMMAND " failed");
    }

    void deregisterAll(MFnPlugin& plugin) override
    {
        info(MString("deregisterAll; QM_NewVersionCheck exists: ") + versionCheckExists());
        const MStatus status = plugin.deregisterCommand(PING_COMMAND);
        if (!status) status.perror("deregisterCommand " PING_COMMAND " failed");
    }

private:
    static int versionCheckExists()
    {
        int exists = 0;
        MGlobal::executeCommand("exists QM_NewVersionCheck", exists);
        return exists;
    }
};

FrameworkTestPlugin* plugin = nullptr;

}  // namespace

extern "C" __attribute__((visibility("default"))) MStatus initializePlugin(MObject object)
{
    plugin = new FrameworkTestPlugin;
    plugin->initialize(object);
    return MStatus::kSuccess;
}

extern "C" __attribute__((visibility("default"))) MStatus uninitializePlugin(MObject object)
{
    plugin->uninitialize(object);
    delete plugin;
    plugin = nullptr;
    return MStatus::kSuccess;
}
