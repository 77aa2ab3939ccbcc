#ifndef TINTARA_PLUGIN_POLYCOLOURNODE_H
#define TINTARA_PLUGIN_POLYCOLOURNODE_H

// The node type QM_TNP_PolyColourNode: holds two colour lists of one mesh (four doubles per
// colour, r, g, b, a) for later invocations of QM_VertexPolyColour. The mesh's outMesh feeds
// its inMesh; it computes nothing and is never written to a scene file. The command's side of
// it (find, read, create, write, delete) is in PolyColourNode.cpp as well.

#include <maya/MObject.h>
#include <maya/MPxNode.h>
#include <maya/MStatus.h>
#include <maya/MTypeId.h>

class MDataBlock;
class MPlug;

class PolyColourNode : public MPxNode {
public:
    PolyColourNode() = default;
    ~PolyColourNode() override;

    static void* creator();
    // Creates and adds inMesh, colors and colorsDest: typed, not storable, hidden.
    static MStatus initialize();

    // Keeps the node out of scene files.
    void postConstructor() override;
    // Computes nothing; reports when the state handle cannot be had.
    MStatus compute(const MPlug& plug, MDataBlock& data) override;
    // No value is saved.
    MStatus shouldSave(const MPlug& plug, bool& isSaving) override;

    static MTypeId id;
    static MObject inMesh;
    static MObject colors;
    static MObject colorsDest;
};

#endif
