#ifndef MAYAHOST_MEL_SCENENAMES_H
#define MAYAHOST_MEL_SCENENAMES_H

// How host commands find what their arguments name: nodes by name or DAG path, plugs
// ("node.attr[2].child") and the mesh a transform stands for.

#include <maya/MDagPath.h>
#include <maya/MPlug.h>
#include <maya/MSelectionList.h>

#include <memory>
#include <string>

namespace mayahost {

struct Node;

// A node named by its name, a full path ("|pPlane1|pPlaneShape1") or a partial path; a DAG node
// reached by more than one path must be named by a path. On failure error says why.
bool findNamedNode(const std::string& name, std::shared_ptr<Node>& node, MDagPath& path, std::string& error);
// A plug "node.attr...", for an attribute that exists on the node.
bool findNamedPlug(const std::string& name, MPlug& plug, std::string& error);
// The mesh shape a transform or shape stands for (the first non-intermediate mesh child of a
// transform); false when there is none.
bool meshShapeOf(const MDagPath& path, MDagPath& shape);
// A selection item: a node (as named above) or mesh components "obj.vtx[3]", "obj.vtx[0:5]",
// "obj.vtx[*]", "obj.e[..]", "obj.f[..]", "obj.vtxFace[v][f]" (indices checked against the mesh;
// a transform stands for its mesh shape).
bool findSelectionItem(const std::string& text, MSelectionList::Item& item, std::string& error);
// "name" or "name.vtx[0:3]" ..., with the full path under longNames.
std::string itemName(const MSelectionList::Item& item, bool longNames);
// The name a command shows for a node: its full path with -l for DAG nodes, else its name.
std::string displayName(const MDagPath& path, const std::shared_ptr<Node>& node, bool longNames);

}  // namespace mayahost

#endif
