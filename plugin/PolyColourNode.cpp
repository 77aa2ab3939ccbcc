#include "plugin/PolyColourNode.h"

#include "plugin/VertexPolyColourCommand.h"

#include <maya/MDataBlock.h>
#include <maya/MFnData.h>
#include <maya/MFnTypedAttribute.h>
#include <maya/MPlug.h>

#ifndef TINTARA_NODE_ID_PREFIX
#define TINTARA_NODE_ID_PREFIX 0x7A100
#endif
#ifndef TINTARA_NODE_ID
#define TINTARA_NODE_ID 0x01
#endif

// ======================================================================================
// The node type
// ======================================================================================

MTypeId PolyColourNode::id(TINTARA_NODE_ID_PREFIX, TINTARA_NODE_ID);
MObject PolyColourNode::inMesh;
MObject PolyColourNode::colors;
MObject PolyColourNode::colorsDest;

namespace {

MObject createHiddenTypedAttribute(const char* longName, const char* shortName, MFnData::Type type)
{
    MFnTypedAttribute typed;
    const MObject attribute = typed.create(longName, shortName, type, MObject::kNullObj);
    typed.setStorable(false);
    typed.setHidden(true);
    return attribute;
}

}  // namespace

PolyColourNode::~PolyColourNode() = default;

void* PolyColourNode::creator() { return new PolyColourNode; }

MStatus PolyColourNode::initialize()
{
    inMesh = createHiddenTypedAttribute("inMesh", "im", MFnData::kMesh);
    colors = createHiddenTypedAttribute("colors", "cols", MFnData::kDoubleArray);
    colorsDest = createHiddenTypedAttribute("colorsDest", "colsd", MFnData::kDoubleArray);
    addAttribute(inMesh);
    addAttribute(colors);
    return addAttribute(colorsDest);
}

void PolyColourNode::postConstructor() { setDoNotWrite(true); }

MStatus PolyColourNode::compute(const MPlug&, MDataBlock& data)
{
    MStatus status;
    data.outputValue(MPxNode::state, &status);
    if (status != MStatus::kSuccess) status.perror("ERROR getting state");
    return status;
}

MStatus PolyColourNode::shouldSave(const MPlug&, bool& isSaving)
{
    isSaving = false;
    return MStatus::kSuccess;
}

// ======================================================================================
// The command's side: finding, reading, creating, writing and deleting a mesh's colour node
// ======================================================================================

bool VertexPolyColourCommand::findColourNode(const MDagPath& shapePath, MObject& out)
{
    // TODO: the first node of this type connected to the shape's outMesh.
    (void)shapePath;
    (void)out;
    return false;
}

bool VertexPolyColourCommand::readColourNode(const MDagPath& shapePath, MColorArray& colours, bool fromColors)
{
    // TODO: colours from colors or colorsDest when the count matches.
    (void)shapePath;
    (void)colours;
    (void)fromColors;
    return false;
}

void VertexPolyColourCommand::createColourNode(const MDagPath& shapePath, MObject& out)
{
    // TODO: create and connect through a modifier, recorded when undoable.
    (void)shapePath;
    (void)out;
}

void VertexPolyColourCommand::writeColourNode(const MDagPath& shapePath, const MColorArray& colours, bool toColors)
{
    // TODO: find or create the node, then set colors or colorsDest.
    (void)shapePath;
    (void)colours;
    (void)toColors;
}

void VertexPolyColourCommand::deleteColourNode(const MDagPath& shapePath)
{
    // TODO: delete through a modifier, recorded when undoable.
    (void)shapePath;
}

void VertexPolyColourCommand::storeAllInNode(bool source)
{
    // TODO: writeColourNode for every job.
    (void)source;
}

void VertexPolyColourCommand::deleteAllNodes()
{
    // TODO: deleteColourNode for every job.
}
