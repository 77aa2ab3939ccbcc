/*
 * Tests that MDGModifier queues mesh colour-set edits, node creation, connections and deletions,
 * applies them on doIt and reverses them exactly on undoIt, again and again. ColourState records
 * every colour set's name, the current set and the raw bytes of each set's face-vertex colours, so
 * two snapshots compare to the bit. connectionsOf names a plug's connections in both directions.
 * Each test records state before and after doIt, then alternates undoIt and doIt and checks that
 * the recorded state comes back each time.
 */
#include "SceneFixture.h"

#include <maya/MColorArray.h>
#include <maya/MDGModifier.h>
#include <maya/MFnDependencyNode.h>
#include <maya/MPlugArray.h>
#include <maya/MStringArray.h>

#include <cstring>

namespace {

// Everything the colour calls can change on a mesh, compared bit for bit.
struct ColourState {
    // Set names in the order getColorSetNames returns them; bytes holds one entry per name, in the
    // same order.
    std::vector<std::string> names;
    std::string current;
    std::vector<std::vector<unsigned char>> bytes;

    // Set order counts as a difference, and colours compare as raw memory rather than as floats.
    bool operator==(const ColourState& o) const { return names == o.names && current == o.current && bytes == o.bytes; }
};

ColourState colourState(MFnMesh& mesh)
{
    ColourState state;
    MStringArray names;
    mesh.getColorSetNames(names);
    state.current = mesh.currentColorSetName().asChar();
    for (const MString& name : names.items()) {
        state.names.push_back(name.asChar());
        MColorArray colours;
        mesh.getFaceVertexColors(colours, &name);
        // Copies the colour array's memory as it is; an empty set leaves an empty vector, and the
        // guard keeps element 0 of an empty array from being indexed.
        std::vector<unsigned char> raw(colours.length() * sizeof(MColor));
        if (!raw.empty()) std::memcpy(raw.data(), &colours[0], raw.size());
        state.bytes.push_back(raw);
    }
    return state;
}

std::vector<std::string> connectionsOf(const MPlug& plug)
{
    MPlugArray plugs;
    // Asking for both sides lists the plugs that feed this one as well as the plugs it feeds.
    plug.connectedTo(plugs, true, true);
    std::vector<std::string> names;
    for (const MPlug& p : plugs.items()) names.push_back(p.name().asChar());
    return names;
}

TEST_F(SceneTest, ModifierUndoesAndRedoesMeshColourChangesExactly)
{
    MFnMesh mesh(shapePath(makePlane()));
    mesh.createColorSet("base");
    // Vertex 4 is the plane's centre, since vertex (1, 1) is 1*3+1 in the fixture's numbering.
    mesh.setVertexColors(MColorArray(1, MColor(0.1f, 0.2f, 0.3f, 0.4f)), MIntArray(1, 4));
    const ColourState before = colourState(mesh);

    MDGModifier modifier;
    ASSERT_TRUE(mesh.createColorSet("colorSet1", &modifier));
    ASSERT_TRUE(mesh.setCurrentColorSetName("colorSet1", &modifier));
    // Duplicate vertices: the later write wins, and undo still restores the first state.
    MIntArray vertices(std::vector<int>{0, 4, 4}.data(), 3);
    MColorArray colours(std::vector<MColor>{MColor(1, 0, 0), MColor(0, 1, 0), MColor(0.37f, 0.37f, 0.37f)}.data(), 3);
    ASSERT_TRUE(mesh.setVertexColors(colours, vertices, &modifier));
    ASSERT_TRUE(mesh.setCurrentColorSetName("base", &modifier));
    // Face 3 is face (1, 1), whose first corner is vertex 4, so this changes the centre colour in
    // "base".
    ASSERT_TRUE(mesh.setFaceVertexColors(MColorArray(1, MColor(0, 0, 1)), MIntArray(1, 3), MIntArray(1, 4), &modifier));
    ASSERT_TRUE(mesh.deleteColorSet("colorSet1", &modifier));
    const ColourState after = colourState(mesh);
    // Guards the test: if the queued calls changed nothing, the undo and redo checks would pass
    // trivially.
    ASSERT_FALSE(before == after);

    // A failed call records nothing.
    EXPECT_FALSE(mesh.setCurrentColorSetName("missing", &modifier));

    // Three rounds show that one modifier can be replayed without its recorded changes drifting.
    for (int round = 0; round < 3; ++round) {
        ASSERT_TRUE(modifier.undoIt());
        EXPECT_TRUE(colourState(mesh) == before) << "undo round " << round;
        ASSERT_TRUE(modifier.doIt());
        EXPECT_TRUE(colourState(mesh) == after) << "redo round " << round;
    }
}

TEST_F(SceneTest, ModifierCreatesConnectsAndDeletesNodesWithUndo)
{
    MDagPath shape = shapePath(makePlane());
    MFnDependencyNode shapeFn(shape.node());
    MDGModifier create;
    MStatus status;
    MObject node = create.createNode("checker3d", &status);
    ASSERT_TRUE(status);
    MFnDependencyNode nodeFn(node);
    ASSERT_TRUE(create.connect(shapeFn.findPlug("outMesh"), nodeFn.findPlug("color1")));
    EXPECT_EQ(mayahost::Scene::instance().findNode("checker3d1"), nullptr);  // queued until doIt
    ASSERT_TRUE(create.doIt());
    EXPECT_EQ(nodeFn.name(), "checker3d1");
    EXPECT_EQ(connectionsOf(shapeFn.findPlug("outMesh")), std::vector<std::string>{"checker3d1.color1"});
    // Set after doIt and outside any modifier; undoing the deletion must bring this value back as
    // well as the connection.
    nodeFn.findPlug("cellSize").setValue(4.0);

    MDGModifier remove;
    ASSERT_TRUE(remove.deleteNode(node));
    // Two rounds show that deletion and restoration can repeat on the same modifier.
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(remove.doIt());
        EXPECT_EQ(mayahost::Scene::instance().findNode("checker3d1"), nullptr);
        EXPECT_TRUE(connectionsOf(shapeFn.findPlug("outMesh")).empty());
        ASSERT_TRUE(remove.undoIt());
        EXPECT_EQ(connectionsOf(shapeFn.findPlug("outMesh")), std::vector<std::string>{"checker3d1.color1"});
        EXPECT_EQ(nodeFn.findPlug("cellSize").asDouble(), 4.0);
    }

    // Undoing the creation takes the node away, and its connection with it.
    ASSERT_TRUE(create.undoIt());
    EXPECT_EQ(mayahost::Scene::instance().findNode("checker3d1"), nullptr);
    ASSERT_TRUE(create.doIt());
    // After the redo the connection is seen from the node's side, so it is stored on both ends.
    EXPECT_EQ(connectionsOf(nodeFn.findPlug("color1")), std::vector<std::string>{shapeFn.name().asChar() + std::string(".outMesh")});

    // DAG node types are not made by this modifier; bad plugs are refused at once.
    create.createNode("transform", &status);
    EXPECT_FALSE(status);
    EXPECT_FALSE(create.connect(MPlug(), nodeFn.findPlug("color1")));
}

TEST_F(SceneTest, DeletingATransformTakesItsShapeAndUndoBringsBothBack)
{
    MObject t = makePlane();
    MDagPath shape = shapePath(t);
    MFnMesh(shape).createColorSet("colorSet1");
    MObject ramp = create("rampShader", "ramp1");
    MFnDependencyNode rampFn(ramp);
    MDGModifier connect;
    connect.connect(rampFn.findPlug("outColor"), MFnDependencyNode(shape.node()).findPlug("inMesh"));
    connect.doIt();

    MDGModifier remove;
    remove.deleteNode(t);
    ASSERT_TRUE(remove.doIt());
    // Only the ramp is left: deleting the transform also took the shape under it.
    EXPECT_EQ(mayahost::Scene::instance().nodes().size(), 1u);
    ASSERT_TRUE(remove.undoIt());
    EXPECT_TRUE(shape.isValid());
    EXPECT_EQ(shape.fullPathName(), "|polySurface1|polySurfaceShape1");
    // The colour set made before the deletion comes back as the current set.
    EXPECT_EQ(MFnMesh(shape).currentColorSetName(), "colorSet1");
    EXPECT_EQ(connectionsOf(rampFn.findPlug("outColor")), std::vector<std::string>{"polySurfaceShape1.inMesh"});
}

}  // namespace
