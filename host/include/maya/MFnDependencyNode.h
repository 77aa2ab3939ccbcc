#ifndef MAYAHOST_MFNDEPENDENCYNODE_H
#define MAYAHOST_MFNDEPENDENCYNODE_H

#include <maya/MFnBase.h>
#include <maya/MPlug.h>
#include <maya/MString.h>
#include <maya/MTypeId.h>

namespace mayahost {
struct Node;
}

// Function set for any node: name, type, attributes and plugs.
class MFnDependencyNode : public MFnBase {
public:
    MFnDependencyNode() = default;
    explicit MFnDependencyNode(const MObject& object, MStatus* status = nullptr);

    MFn::Type type() const override { return MFn::kDependencyNode; }

    // Makes a node of the type (a DAG type under the world) and attaches to it.
    MObject create(const MString& type, MStatus* status = nullptr);
    MObject create(const MString& type, const MString& name, MStatus* status = nullptr);

    MString name(MStatus* status = nullptr) const;
    // Renames the node; a taken name gets a number. Fails for a name that is not valid.
    MString setName(const MString& name, bool createNamespace = false, MStatus* status = nullptr);
    MTypeId typeId(MStatus* status = nullptr) const;
    MString typeName(MStatus* status = nullptr) const;

    MPlug findPlug(const MString& attrName, bool wantNetworkedPlug, MStatus* status = nullptr) const;
    MPlug findPlug(const MString& attrName, MStatus* status = nullptr) const;
    MPlug findPlug(const MObject& attribute, bool wantNetworkedPlug, MStatus* status = nullptr) const;
    MPlug findPlug(const MObject& attribute, MStatus* status = nullptr) const;
    MObject attribute(const MString& attrName, MStatus* status = nullptr) const;
    unsigned int attributeCount(MStatus* status = nullptr) const;
    MObject attribute(unsigned int index, MStatus* status = nullptr) const;
    bool hasAttribute(const MString& attrName, MStatus* status = nullptr) const;
    // Dynamic attributes of this node.
    MStatus addAttribute(const MObject& attribute);
    MStatus removeAttribute(const MObject& attribute);
    bool isNewAttribute(const MObject& attribute, MStatus* status = nullptr) const;

protected:
    mayahost::Node* node() const;
};

#endif
