// loadPlugin and unloadPlugin.

#include "mel/HostCommands.h"
#include "mel/Interpreter.h"
#include "mel/Plugins.h"

#include <maya/MPxCommand.h>

namespace mayahost {

namespace {

// Neither command has flags. The plug-in is the single object argument.
MSyntax noFlags() { return MSyntax(); }

MStatus loadPluginCommand(const MArgDatabase& args)
{
    const MStringArray objects = commandObjects(args);
    if (MStatus status = expectObjectCount("loadPlugin", objects, 1); !status) return status;
    // loadPlugin prints its own errors, so an empty name only turns into kFailure here. The result
    // is the name the plug-in is known by, so a path such as "dir/foo.so" gives "foo".
    const std::string name = loadPlugin(objects[0].asChar());
    if (name.empty()) return MStatus::kFailure;
    MPxCommand::setResult(MString(name.c_str()));
    return MStatus::kSuccess;
}

MStatus unloadPluginCommand(const MArgDatabase& args)
{
    const MStringArray objects = commandObjects(args);
    if (MStatus status = expectObjectCount("unloadPlugin", objects, 1); !status) return status;
    if (MStatus status = unloadPlugin(objects[0].asChar()); !status) return status;
    // The result echoes the argument exactly as given.
    MPxCommand::setResult(objects[0]);
    return MStatus::kSuccess;
}

}  // namespace

void registerPluginLoadCommands(Interpreter& interpreter)
{
    interpreter.registerHostCommand("loadPlugin", loadPluginCommand, noFlags);
    interpreter.registerHostCommand("unloadPlugin", unloadPluginCommand, noFlags);
}

}  // namespace mayahost
