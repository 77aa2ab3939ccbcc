#ifndef MAYAHOST_MEL_HOSTCOMMANDS_H
#define MAYAHOST_MEL_HOSTCOMMANDS_H

// The host's own commands, registered with the interpreter by group.

#include <maya/MArgDatabase.h>
#include <maya/MStatus.h>
#include <maya/MStringArray.h>

#include <string>

namespace mayahost {

class Interpreter;

void registerHostCommands(Interpreter& interpreter);
void registerBasicCommands(Interpreter& interpreter);
void registerPluginLoadCommands(Interpreter& interpreter);
void registerNodeCommands(Interpreter& interpreter);
void registerAttributeCommands(Interpreter& interpreter);
void registerSettingsCommands(Interpreter& interpreter);
void registerMeshCommands(Interpreter& interpreter);
void registerColourCommands(Interpreter& interpreter);
void registerFileCommand(Interpreter& interpreter);

// The words of a command that belong to no flag.
MStringArray commandObjects(const MArgDatabase& args);
// Prints "command: text" as an error line and returns kFailure.
MStatus commandError(const char* command, const std::string& text);
// Fails with an error line unless the command got exactly `count` objects.
MStatus expectObjectCount(const char* command, const MStringArray& objects, unsigned int count);

}  // namespace mayahost

#endif
