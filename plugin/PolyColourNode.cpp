/*
 * Defines a dependency node type that computes nothing and only carries two colour lists of one
 * mesh, each held as a flat double array. It also holds the command's helpers that find, read,
 * create, write and delete such a node. A node belongs to a mesh through a connection from the
 * shape's outMesh plug to the node's inMesh plug, and findColourNode follows that link, so the
 * other helpers depend on it. Nodes created or deleted here go through an MDGModifier, which is
 * kept in the command's undoList when the command is undoable.
 */
#include "plugin/PolyColourNode.h"

#include "plugin/VertexPolyColourCommand.h"

#include <maya/MColor.h>
#include <maya/MColorArray.h>
#include <maya/MDGContext.h>
#include <maya/MDGModifier.h>
#include <maya/MDagPath.h>
#include <maya/MDataBlock.h>
#include <maya/MDoubleArray.h>
#include <maya/MFnData.h>
#include <maya/MFnDependencyNode.h>
#include <maya/MFnDoubleArrayData.h>
#include <maya/MFnTypedAttribute.h>
#include <maya/MGlobal.h>
#include <maya/MPlug.h>
#include <maya/MPlugArray.h>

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

// Gives each attribute no default data, and makes it hidden and not storable; together with
// setDoNotWrite, this means nothing of the node reaches a file.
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
    // The three MObjects are static, so every node of this type shares them and the command's
    // helpers can look up plugs through them.
    inMesh = createHiddenTypedAttribute("inMesh", "im", MFnData::kMesh);
    colors = createHiddenTypedAttribute("colors", "cols", MFnData::kDoubleArray);
    colorsDest = createHiddenTypedAttribute("colorsDest", "colsd", MFnData::kDoubleArray);
    addAttribute(inMesh);
    addAttribute(colors);
    // Only the status of the last addAttribute is returned to the host.
    return addAttribute(colorsDest);
}

void PolyColourNode::postConstructor() { setDoNotWrite(true); }

// The plug is ignored, and no output is ever set except that the state handle is fetched.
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

namespace {

// The shape's outMesh plug, which feeds a colour node's inMesh.
MPlug outMeshPlug(const MDagPath& shapePath)
{
    MFnDependencyNode shapeFn(shapePath.node());
    return shapeFn.findPlug("outMesh", true);
}

// Creating a colour node reports each failing step to the error log and goes on.
void logIfFailed(const MStatus& status)
{
    if (status != MStatus::kSuccess) MGlobal::doErrorLogEntry("error");
}

}  // namespace

bool VertexPolyColourCommand::findColourNode(const MDagPath& shapePath, MObject& out)
{
    MPlugArray connected;
    // Both directions are gathered, and the first connected node with this type id wins, so when a
    // mesh has two colour nodes only the first one listed is used.
    outMeshPlug(shapePath).connectedTo(connected, true, true);
    for (unsigned int i = 0; i < connected.length(); ++i) {
        const MObject node = connected[i].node();
        if (MFnDependencyNode(node).typeId() == PolyColourNode::id) {
            out = node;
            return true;
        }
    }
    return false;
}

bool VertexPolyColourCommand::readColourNode(const MDagPath& shapePath, MColorArray& colours, bool fromColors)
{
    MObject node;
    if (!findColourNode(shapePath, node)) return false;

    const MObject& attribute = fromColors ? PolyColourNode::colors : PolyColourNode::colorsDest;
    const MPlug plug = MFnDependencyNode(node).findPlug(attribute, true);
    MObject data;
    plug.getValue(data, MDGContext::fsNormal);
    const MDoubleArray values = MFnDoubleArrayData(data).array();

    // A list stored for another item count is left alone.
    const unsigned int count = colours.length();
    // Ten colours need 40 doubles, so a stored array of 36 gives 9, which does not match: the
    // colours stay as they were, yet true still reports that a node was found. Because the
    // division is integer division, 41 doubles also give 10, and only the first 40 are read.
    if (values.length() / 4 != count) return true;
    for (unsigned int i = 0; i < count; ++i) {
        colours[i] = MColor(static_cast<float>(values[4 * i]), static_cast<float>(values[4 * i + 1]),
                            static_cast<float>(values[4 * i + 2]), static_cast<float>(values[4 * i + 3]));
    }
    return true;
}

void VertexPolyColourCommand::createColourNode(const MDagPath& shapePath, MObject& out)
{
    const MPlug outMesh = outMeshPlug(shapePath);
    // When undoable, the modifier's ownership passes to undoList; otherwise it is deleted once
    // doIt has run.
    MDGModifier* modifier = new MDGModifier;

    MStatus status;
    // This type name must match the name that VertexColourPlugin::registerAll registers.
    out = modifier->createNode("QM_TNP_PolyColourNode", &status);
    logIfFailed(status);
    const MFnDependencyNode nodeFn(out, &status);
    logIfFailed(status);
    const MPlug inMesh = nodeFn.findPlug(PolyColourNode::inMesh, true, &status);
    logIfFailed(status);
    // This connection is the link that findColourNode later follows to find the node again.
    logIfFailed(modifier->connect(outMesh, inMesh));
    logIfFailed(modifier->doIt());

    if (undoable)
        undoList.push_back(modifier);
    else
        delete modifier;
}

void VertexPolyColourCommand::writeColourNode(const MDagPath& shapePath, const MColorArray& colours, bool toColors)
{
    MObject node;
    if (!findColourNode(shapePath, node)) createColourNode(shapePath, node);

    const unsigned int count = colours.length();
    // Colour i fills slots 4i to 4i+3, so colour 2 lands in slots 8, 9, 10 and 11.
    MDoubleArray values(4 * count);
    for (unsigned int i = 0; i < count; ++i) {
        const MColor& colour = colours[i];
        values[4 * i] = colour.r;
        values[4 * i + 1] = colour.g;
        values[4 * i + 2] = colour.b;
        values[4 * i + 3] = colour.a;
    }
    MFnDoubleArrayData dataFn;
    const MObject data = dataFn.create(values);

    const MObject& attribute = toColors ? PolyColourNode::colors : PolyColourNode::colorsDest;
    MPlug plug = MFnDependencyNode(node).findPlug(attribute, true);
    // The value is set directly on the plug, with no modifier.
    plug.setValue(data);
}

void VertexPolyColourCommand::deleteColourNode(const MDagPath& shapePath)
{
    MObject node;
    if (!findColourNode(shapePath, node)) return;

    MDGModifier* modifier = new MDGModifier;
    modifier->deleteNode(node);
    modifier->doIt();
    if (undoable)
        undoList.push_back(modifier);
    else
        delete modifier;
}

void VertexPolyColourCommand::storeAllInNode(bool source)
{
    const size_t count = jobs.size();
    for (size_t i = 0; i < count; ++i) {
        VertexColourJob& job = *jobs[i];
        writeColourNode(job.mesh->path, source ? job.srcColors : job.dstColors, source);
    }
}

void VertexPolyColourCommand::deleteAllNodes()
{
    const size_t count = jobs.size();
    // When several jobs share one mesh, the first job's call deletes the node and the later calls
    // find nothing and return.
    for (size_t i = 0; i < count; ++i) deleteColourNode(jobs[i]->mesh->path);
}
