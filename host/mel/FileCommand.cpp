// file -import PATH and file -exportAll PATH.

#include "mel/HostCommands.h"
#include "mel/Interpreter.h"
#include "mel/MeshFiles.h"

#include <maya/MPxCommand.h>

namespace mayahost {

namespace {

MSyntax fileSyntax()
{
    MSyntax syntax;
    // Both mode flags take no argument; the path is the single object.
    syntax.addFlag("-i", "-import");
    syntax.addFlag("-ea", "-exportAll");
    return syntax;
}

MStatus fileCommand(const MArgDatabase& args)
{
    const MStringArray objects = commandObjects(args);
    if (MStatus status = expectObjectCount("file", objects, 1); !status) return status;
    const std::string path = objects[0].asChar();
    const bool importing = args.isFlagSet("-import");
    // Exactly one mode is allowed: both flags or neither give the same error.
    if (importing == args.isFlagSet("-exportAll")) return commandError("file", "give one of -import or -exportAll.");
    std::string error;
    // Export writes through exportMeshes and sets no result.
    if (!importing) return exportMeshes(path, error) ? MStatus::kSuccess : commandError("file", error);
    std::vector<std::string> transforms;
    if (!importObj(path, transforms, error)) return commandError("file", error);
    // Import returns the name of each transform importObj reports, in the order it reports them.
    for (const std::string& name : transforms) MPxCommand::appendToResult(MString(name.c_str()));
    return MStatus::kSuccess;
}

}  // namespace

void registerFileCommand(Interpreter& interpreter)
{
    interpreter.registerHostCommand("file", fileCommand, fileSyntax);
}

}  // namespace mayahost
