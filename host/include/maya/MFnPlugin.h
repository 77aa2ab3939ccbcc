#ifndef MAYAHOST_MFNPLUGIN_H
#define MAYAHOST_MFNPLUGIN_H

#include <maya/MObject.h>
#include <maya/MPxNode.h>
#include <maya/MStatus.h>
#include <maya/MString.h>
#include <maya/MSyntax.h>
#include <maya/MTypeId.h>

typedef void* (*MCreatorFunction)();
typedef MSyntax (*MCreateSyntaxFunction)();
typedef MStatus (*MInitializeFunction)();

// What a plug-in module's initializePlugin and uninitializePlugin use to register and
// deregister its commands, node types and interface procedures with the host. Registrations
// belong to the plug-in whose entry point is running.
class MFnPlugin {
public:
    // The vendor and version of the first function set made while a plug-in loads are kept as
    // the plug-in's identity; the required API version is not checked. Fails outside a
    // plug-in's entry point.
    MFnPlugin(MObject& object, const char* vendor = "Unknown", const char* version = "Unknown",
              const char* requiredApiVersion = "Any", MStatus* status = nullptr);

    // Fails when the name is taken (by any command) or outside a plug-in's entry point.
    MStatus registerCommand(const MString& commandName, MCreatorFunction creatorFunction,
                            MCreateSyntaxFunction createSyntaxFunction = nullptr);
    // Fails unless this plug-in registered the command.
    MStatus deregisterCommand(const MString& commandName);

    // Fails when the type name or id is taken, or when the initialiser fails.
    MStatus registerNode(const MString& typeName, const MTypeId& typeId, MCreatorFunction creatorFunction,
                         MInitializeFunction initFunction, MPxNode::Type type = MPxNode::kDependNode,
                         const MString* classification = nullptr);
    // Fails unless this plug-in registered a node type with the id.
    MStatus deregisterNode(const MTypeId& typeId);

    // Records the interface procedures; a batch host does not run them.
    MStatus registerUI(const MString& creationProc, const MString& deletionProc,
                       const MString& creationBatchProc = "", const MString& deletionBatchProc = "");
};

#endif
