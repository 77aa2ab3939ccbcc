#ifndef MAYAHOST_MEL_PLUGINNODETYPES_H
#define MAYAHOST_MEL_PLUGINNODETYPES_H

// Node types that plug-ins register, kept with the plug-in that owns each.

#include <maya/MFnPlugin.h>

#include <string>
#include <vector>

namespace mayahost {

MStatus registerPluginNodeType(const std::string& plugin, const MString& typeName, const MTypeId& typeId,
                               MCreatorFunction creator, MInitializeFunction initialize);
MStatus deregisterPluginNodeType(const std::string& plugin, const MTypeId& typeId);
// MPxNode::addAttribute: adds to the type whose initialiser is running.
MStatus addAttributeToTypeInRegistration(const MObject& attribute);
// Type names a plug-in still has registered.
std::vector<std::string> pluginNodeTypeNames(const std::string& plugin);
// Number of scene nodes whose type the plug-in registered.
unsigned int pluginNodeCount(const std::string& plugin);
// Deletes the scene nodes of the plug-in's types.
void deletePluginNodes(const std::string& plugin);
// Removes every node type of the plug-in.
void dropPluginNodeTypes(const std::string& plugin);

}  // namespace mayahost

#endif
