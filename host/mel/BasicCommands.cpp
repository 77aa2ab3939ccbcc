// print, exists, source, undo, redo, flushUndo.

#include "mel/HostCommands.h"
#include "mel/Interpreter.h"
#include "Scene.h"

#include <maya/MPxCommand.h>

#include <ostream>

namespace mayahost {

namespace {

// Syntax with no flags, shared by all six commands registered below; their arguments arrive only
// as objects.
MSyntax noFlags() { return MSyntax(); }

MStatus printCommand(const MArgDatabase& args)
{
    const MStringArray objects = commandObjects(args);
    // Exactly one object is required; it is written to the scene's output stream as is, with no
    // newline added, and flushed so it appears at once.
    if (MStatus status = expectObjectCount("print", objects, 1); !status) return status;
    *Scene::instance().out << objects[0].asChar() << std::flush;
    return MStatus::kSuccess;
}

MStatus existsCommand(const MArgDatabase& args)
{
    const MStringArray objects = commandObjects(args);
    if (MStatus status = expectObjectCount("exists", objects, 1); !status) return status;
    // The result is the integer 1 when the interpreter knows a command by that name, else 0.
    MPxCommand::setResult(Interpreter::instance().commandExists(objects[0].asChar()) ? 1 : 0);
    return MStatus::kSuccess;
}

MStatus sourceCommand(const MArgDatabase& args)
{
    const MStringArray objects = commandObjects(args);
    if (MStatus status = expectObjectCount("source", objects, 1); !status) return status;
    // The status of running the file is passed back, so a failing script makes source fail too.
    return Interpreter::instance().executeFile(objects[0].asChar());
}

MStatus undoCommand(const MArgDatabase& args)
{
    // undo, redo and flushUndo take no objects and pass straight through to the interpreter,
    // returning its status.
    if (MStatus status = expectObjectCount("undo", commandObjects(args), 0); !status) return status;
    return Interpreter::instance().undo();
}

MStatus redoCommand(const MArgDatabase& args)
{
    if (MStatus status = expectObjectCount("redo", commandObjects(args), 0); !status) return status;
    return Interpreter::instance().redo();
}

MStatus flushUndoCommand(const MArgDatabase& args)
{
    if (MStatus status = expectObjectCount("flushUndo", commandObjects(args), 0); !status) return status;
    return Interpreter::instance().flushUndo();
}

}  // namespace

MStringArray commandObjects(const MArgDatabase& args)
{
    MStringArray objects;
    args.getObjects(objects);
    return objects;
}

MStatus commandError(const char* command, const std::string& text)
{
    // Prints "command: text" as an error and returns kFailure, so callers can return the call
    // directly.
    printError(std::string(command) + ": " + text);
    return MStatus::kFailure;
}

MStatus expectObjectCount(const char* command, const MStringArray& objects, unsigned int count)
{
    if (objects.length() == count) return MStatus::kSuccess;
    // With count 0 the length differs from count, so at least one object exists and objects[0] is
    // quoted in the message.
    if (count == 0) return commandError(command, "takes no arguments, got \"" + std::string(objects[0].asChar()) + "\".");
    // Example: count 1 with 3 objects gives "expects 1 argument, got 3."; count 2 uses the plural.
    return commandError(command, "expects " + std::to_string(count) + (count == 1 ? " argument" : " arguments") +
                                     ", got " + std::to_string(objects.length()) + ".");
}

void registerBasicCommands(Interpreter& interpreter)
{
    interpreter.registerHostCommand("print", printCommand, noFlags);
    interpreter.registerHostCommand("exists", existsCommand, noFlags);
    interpreter.registerHostCommand("source", sourceCommand, noFlags);
    interpreter.registerHostCommand("undo", undoCommand, noFlags);
    interpreter.registerHostCommand("redo", redoCommand, noFlags);
    interpreter.registerHostCommand("flushUndo", flushUndoCommand, noFlags);
}

void registerHostCommands(Interpreter& interpreter)
{
    // Each call adds its own group of commands; this function is the one entry that installs all
    // of them on the interpreter.
    registerBasicCommands(interpreter);
    registerPluginLoadCommands(interpreter);
    registerNodeCommands(interpreter);
    registerAttributeCommands(interpreter);
    registerSettingsCommands(interpreter);
    registerMeshCommands(interpreter);
    registerColourCommands(interpreter);
    registerFileCommand(interpreter);
}

}  // namespace mayahost
