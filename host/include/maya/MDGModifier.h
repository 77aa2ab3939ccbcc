#ifndef MAYAHOST_MDGMODIFIER_H
#define MAYAHOST_MDGMODIFIER_H

#include <maya/MObject.h>
#include <maya/MPlug.h>
#include <maya/MStatus.h>
#include <maya/MString.h>
#include <maya/MTypeId.h>

#include <memory>
#include <vector>

namespace mayahost {
struct ModifierOp;
}

// A list of scene changes that can be undone and redone as a whole. createNode, deleteNode,
// renameNode, connect and disconnect are queued and made by doIt; function-set calls given a
// modifier (MFnMesh colour calls) make their change at once and record it here. undoIt reverts
// every made change, newest first; doIt then makes them all again, oldest first. Any number of
// rounds give the same scene, bit for bit.
class MDGModifier {
public:
    MDGModifier();
    virtual ~MDGModifier();
    MDGModifier(const MDGModifier&) = delete;
    MDGModifier& operator=(const MDGModifier&) = delete;

    // A node of a dependency (non-DAG) type, made now and put into the scene by doIt.
    MObject createNode(const MString& type, MStatus* status = nullptr);
    MObject createNode(const MTypeId& typeId, MStatus* status = nullptr);
    MStatus deleteNode(const MObject& node);
    MStatus renameNode(const MObject& node, const MString& newName);
    MStatus connect(const MPlug& source, const MPlug& destination);
    MStatus connect(const MObject& sourceNode, const MObject& sourceAttr, const MObject& destNode, const MObject& destAttr);
    MStatus disconnect(const MPlug& source, const MPlug& destination);
    MStatus disconnect(const MObject& sourceNode, const MObject& sourceAttr, const MObject& destNode,
                       const MObject& destAttr);

    // Makes every change not yet made, in order; the first failure is returned, the others
    // still run.
    virtual MStatus doIt();
    // Reverts every made change, newest first.
    virtual MStatus undoIt();

    // Host side: records a change that its caller has already made.
    void recordDone(std::unique_ptr<mayahost::ModifierOp> op);

private:
    MStatus queue(std::unique_ptr<mayahost::ModifierOp> op);

    std::vector<std::unique_ptr<mayahost::ModifierOp>> ops_;
};

#endif
