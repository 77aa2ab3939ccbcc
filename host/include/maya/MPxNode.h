#ifndef MAYAHOST_MPXNODE_H
#define MAYAHOST_MPXNODE_H

#include <maya/MObject.h>
#include <maya/MStatus.h>

class MDataBlock;
class MPlug;

// Base class of a plug-in node type's node object. The host makes one with the type's creator
// for each node of the type and deletes it when the node itself goes away.
class MPxNode {
public:
    enum Type { kDependNode };

    MPxNode() = default;
    virtual ~MPxNode();
    MPxNode(const MPxNode&) = delete;
    MPxNode& operator=(const MPxNode&) = delete;

    // Called once the node is in the scene.
    virtual void postConstructor();
    virtual MStatus compute(const MPlug& plug, MDataBlock& data);
    // Whether a plug's value is written to a scene file; true unless overridden.
    virtual MStatus shouldSave(const MPlug& plug, bool& isSaving);

    // The node this object belongs to (null before postConstructor).
    MObject thisMObject() const;
    // Keeps the node out of scene files.
    MStatus setDoNotWrite(bool flag);
    bool doNotWrite() const { return doNotWrite_; }

    // Adds an attribute to the node type being registered; only valid inside its initialiser.
    static MStatus addAttribute(const MObject& attribute);

    // The built-in attribute every node has ("nodeState").
    static MObject state;

    // Host side: ties the object to its node.
    void attachToNode(void* node) { node_ = node; }

private:
    void* node_ = nullptr;
    bool doNotWrite_ = false;
};

#endif
