#ifndef MAYAHOST_MFNDAGNODE_H
#define MAYAHOST_MFNDAGNODE_H

#include <maya/MDagPath.h>
#include <maya/MFnDependencyNode.h>

// Function set for DAG nodes. Attached to a path it answers for that path (that instance);
// attached to an object, for the object's first path. On a node that is not a DAG node the
// DAG members fail, give an empty full path and no intermediate flag.
class MFnDagNode : public MFnDependencyNode {
public:
    static const unsigned int kNextPos = 0xFFFFFFFFu;

    MFnDagNode() = default;
    explicit MFnDagNode(const MObject& object, MStatus* status = nullptr);
    explicit MFnDagNode(const MDagPath& path, MStatus* status = nullptr);

    MFn::Type type() const override { return MFn::kDagNode; }
    MStatus setObject(const MObject& object) override;
    MStatus setObject(const MDagPath& path);

    // Makes a DAG node of the type under the parent (the world when null) and attaches to it.
    MObject create(const MString& type, const MObject& parent = MObject::kNullObj, MStatus* status = nullptr);
    MObject create(const MString& type, const MString& name, const MObject& parent = MObject::kNullObj,
                   MStatus* status = nullptr);

    unsigned int parentCount(MStatus* status = nullptr) const;
    MObject parent(unsigned int index, MStatus* status = nullptr) const;
    unsigned int childCount(MStatus* status = nullptr) const;
    MObject child(unsigned int index, MStatus* status = nullptr) const;
    // Puts child under this node; keepExistingParents makes an instance.
    MStatus addChild(MObject& child, unsigned int index = kNextPos, bool keepExistingParents = false);
    MStatus removeChild(MObject& child);
    bool isInstanced(bool indirect = true, MStatus* status = nullptr) const;

    MString fullPathName(MStatus* status = nullptr) const;
    MString partialPathName(MStatus* status = nullptr) const;
    MStatus getPath(MDagPath& path) const;
    MDagPath dagPath(MStatus* status = nullptr) const;
    bool isIntermediateObject(MStatus* status = nullptr) const;
    MStatus setIntermediateObject(bool isIntermediate);

protected:
    MDagPath path_;
};

#endif
