/*
 * Tests PolyColourNode and the command methods that store colour lists in it, read them back, find
 * it and delete it. The fixture registers the node type under kOwner, makes one 2x2 plane and
 * gives the command a MeshData for it, on which addJob adds jobs. Helpers reach attributes through
 * plugs: colours travel as flat double arrays of four values per colour, and inMeshSource shows
 * what feeds a node. Tests check the scene through the host's node list and error log; TearDown
 * deletes the owner's nodes before dropping the type.
 */
#include "plugin/PolyColourNode.h"
#include "plugin/VertexPolyColourCommand.h"

#include "SceneFixture.h"
#include "mel/PluginNodeTypes.h"

#include <maya/MDataBlock.h>
#include <maya/MDGModifier.h>
#include <maya/MDoubleArray.h>
#include <maya/MFnDoubleArrayData.h>
#include <maya/MPlugArray.h>

#include <string>
#include <vector>

namespace {

// Owner under which the node type and its nodes are registered, so TearDown removes both together.
const char* const kOwner = "TintaraNodeTest";

// A scene with the colour node type registered and one 2x2 plane; the command works on the
// plane through jobs added with addJob.
class PolyColourNodeTest : public SceneTest {
protected:
    void SetUp() override
    {
        SceneTest::SetUp();
        ASSERT_TRUE(mayahost::registerPluginNodeType(kOwner, "QM_TNP_PolyColourNode", PolyColourNode::id,
                                                     PolyColourNode::creator, PolyColourNode::initialize));
        plane = shapePath(makePlane());
        // The one mesh record on the command; every job from addJob points at it.
        mesh = new MeshData(plane);
        command.meshes.push_back(mesh);
    }
    void TearDown() override
    {
        mayahost::deletePluginNodes(kOwner);
        mayahost::dropPluginNodeTypes(kOwner);
        SceneTest::TearDown();
    }

    // dst defaults to empty for tests that only store the source.
    VertexColourJob& addJob(const MColorArray& src, const MColorArray& dst = MColorArray())
    {
        VertexColourJob* job = new VertexColourJob(mesh);
        job->srcColors = src;
        job->dstColors = dst;
        command.jobs.push_back(job);
        return *job;
    }

    // The colour nodes in the scene, by name, in creation order.
    static std::vector<std::string> colourNodes()
    {
        std::vector<std::string> names;
        for (const auto& node : mayahost::Scene::instance().nodes()) {
            // Deleted nodes remain in the scene list with alive false, so they are skipped.
            if (node->alive && node->type->name == "QM_TNP_PolyColourNode") names.push_back(node->name);
        }
        return names;
    }
    static MPlug plugOf(const std::string& node, const char* attribute)
    {
        MSelectionList list;
        list.add(node.c_str());
        MObject object;
        list.getDependNode(0, object);
        // true asks for the networked plug.
        return MFnDependencyNode(object).findPlug(attribute, true);
    }
    static std::vector<double> storedValues(const std::string& node, const char* attribute)
    {
        MObject data;
        plugOf(node, attribute).getValue(data);
        const MDoubleArray values = MFnDoubleArrayData(data).array();
        std::vector<double> copy;
        for (unsigned int i = 0; i < values.length(); ++i) copy.push_back(values[i]);
        return copy;
    }
    static void storeValues(const std::string& node, const char* attribute, const std::vector<double>& values)
    {
        MFnDoubleArrayData dataFn;
        // The new data replaces the whole array on the plug.
        const MDoubleArray array(values.data(), static_cast<unsigned>(values.size()));
        plugOf(node, attribute).setValue(dataFn.create(array));
    }
    // What feeds the node's inMesh, as "node.attr".
    static std::string inMeshSource(const std::string& node)
    {
        MPlugArray sources;
        plugOf(node, "inMesh").connectedTo(sources, true, false);
        // "" means no connection or more than one.
        return sources.length() == 1 ? sources[0].name().asChar() : "";
    }

    VertexPolyColourCommand command;
    MDagPath plane;
    MeshData* mesh = nullptr;
};

MColorArray colours(std::initializer_list<MColor> list)
{
    MColorArray array;
    for (const MColor& colour : list) array.append(colour);
    return array;
}

TEST_F(PolyColourNodeTest, AttributesAreHiddenUnstoredTypedData)
{
    struct Expected {
        MObject attribute;
        const char* name;
        const char* shortName;
        MFnData::Type type;
    };
    const Expected expected[] = {{PolyColourNode::inMesh, "inMesh", "im", MFnData::kMesh},
                                 {PolyColourNode::colors, "colors", "cols", MFnData::kDoubleArray},
                                 {PolyColourNode::colorsDest, "colorsDest", "colsd", MFnData::kDoubleArray}};
    const auto type = mayahost::Scene::instance().findType("QM_TNP_PolyColourNode");
    ASSERT_TRUE(type);
    // nodeState comes first on every node type; the node's own three follow in order.
    ASSERT_EQ(type->attributes.size(), 4u);
    for (size_t i = 0; i < 3; ++i) {
        // i + 1 skips nodeState.
        const auto& attribute = *type->attributes[i + 1];
        SCOPED_TRACE(expected[i].name);
        // Each static MObject must refer to the very attribute held by the type.
        EXPECT_EQ(&attribute, mayahost::objectAs<mayahost::Attribute>(expected[i].attribute));
        EXPECT_EQ(attribute.name, expected[i].name);
        EXPECT_EQ(attribute.shortName, expected[i].shortName);
        EXPECT_EQ(attribute.kind, mayahost::ValueKind::Data);
        EXPECT_EQ(attribute.dataType, expected[i].type);
        EXPECT_TRUE(attribute.hidden);
        EXPECT_FALSE(attribute.storable);
    }
}

// The node keeps itself and its values out of scene files; compute only looks up the state.
TEST_F(PolyColourNodeTest, NodeIsNeverSavedAndComputesNothing)
{
    MString name;
    ASSERT_TRUE(MGlobal::executeCommand("createNode QM_TNP_PolyColourNode", name));
    auto node = mayahost::Scene::instance().findNode(name.asChar());
    ASSERT_TRUE(node);

    PolyColourNode detached;
    // postConstructor is run by hand on a node made outside the scene.
    detached.postConstructor();
    EXPECT_TRUE(detached.doNotWrite());
    bool saving = true;
    EXPECT_EQ(detached.shouldSave(plugOf(name.asChar(), "colors"), saving), MStatus::kSuccess);
    EXPECT_FALSE(saving);

    MDataBlock block{MObject(node)};
    EXPECT_EQ(detached.compute(plugOf(name.asChar(), "colors"), block), MStatus::kSuccess);
    MDataBlock nothing{MObject()};
    testing::internal::CaptureStderr();
    // A data block on a null object makes compute fail and print a message starting "ERROR getting
    // state: " to stderr.
    EXPECT_NE(detached.compute(plugOf(name.asChar(), "colors"), nothing), MStatus::kSuccess);
    EXPECT_EQ(testing::internal::GetCapturedStderr().rfind("ERROR getting state: ", 0), 0u);
}

// Storing creates one node fed by the mesh's outMesh; later stores replace a list whole and
// reuse the node. With two jobs on one mesh the last job's list stays.
TEST_F(PolyColourNodeTest, StoringCreatesOneConnectedNodeAndReplacesItsLists)
{
    // A value without an exact float, a negative and one above 1 all come back unchanged, widened
    // from float to double.
    const MColor third(1.0f / 3.0f, 0.1f, -0.5f, 2.0f);
    addJob(colours({third, MColor(0, 0, 0, 1)}), colours({MColor(0.25f, 0.5f, 0.75f, 1.0f)}));

    // true stores each job's source in colors; colorsDest stays empty although the job has a
    // destination list.
    command.storeAllInNode(true);
    const std::vector<std::string> nodes = colourNodes();
    ASSERT_EQ(nodes.size(), 1u);
    EXPECT_EQ(inMeshSource(nodes[0]), "polySurfaceShape1.outMesh");
    EXPECT_EQ(storedValues(nodes[0], "colors"),
              (std::vector<double>{third.r, third.g, third.b, third.a, 0.0, 0.0, 0.0, 1.0}));
    EXPECT_TRUE(storedValues(nodes[0], "colorsDest").empty());

    // false stores destination lists in colorsDest.
    command.storeAllInNode(false);
    addJob(colours({MColor(0.5f, 0.5f, 0.5f, 0.5f)}));
    // The node is reused; colors now holds the second job's one colour, jobs on one mesh
    // overwriting each other in order, while colorsDest keeps what the false store wrote.
    command.storeAllInNode(true);
    EXPECT_EQ(colourNodes(), nodes);
    EXPECT_EQ(storedValues(nodes[0], "colors"), (std::vector<double>{0.5, 0.5, 0.5, 0.5}));
    EXPECT_EQ(storedValues(nodes[0], "colorsDest"), (std::vector<double>{0.25, 0.5, 0.75, 1.0}));
    EXPECT_EQ(command.undoList.size(), 1u);  // only the creation is recorded
    EXPECT_TRUE(mayahost::Scene::instance().errorLog.empty());
}

TEST_F(PolyColourNodeTest, ReadingTakesAListOnlyWhenItsLengthFits)
{
    const MColor old(9, 9, 9, 9);
    MColorArray list = colours({old, old});
    // Without a node the call returns false and leaves the list.
    EXPECT_FALSE(command.readColourNode(plane, list, true));  // no node yet
    EXPECT_EQ(list, colours({old, old}));

    addJob(colours({MColor(1, 1, 1, 1)}));
    command.storeAllInNode(true);
    const std::string node = colourNodes().at(0);

    struct Case {
        std::vector<double> stored;
        bool read;  // false: the list is left as it was
    };
    const std::vector<double> two{0.125, 0.25, 0.5, 1.0, 0.1, 0.2, 0.3, 0.4};
    // A list is taken when the stored count divided by four, rounded down, equals its length: 8, 9
    // and 11 doubles give 2 and are read, extras ignored; 12 gives 3, 7 gives 1, 0 gives 0, so the
    // list is kept.
    const std::vector<Case> cases = {
        {two, true},
        {{0.125, 0.25, 0.5, 1.0, 0.1, 0.2, 0.3, 0.4, 7.0}, true},
        {{0.125, 0.25, 0.5, 1.0, 0.1, 0.2, 0.3, 0.4, 7.0, 7.0, 7.0}, true},
        {{0.125, 0.25, 0.5, 1.0, 0.1, 0.2, 0.3, 0.4, 7.0, 7.0, 7.0, 7.0}, false},
        {{0.125, 0.25, 0.5, 1.0, 0.1, 0.2, 0.3}, false},
        {{}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.size());
        storeValues(node, "colorsDest", c.stored);
        list = colours({old, old});
        // True whenever a node is found, read or not; false selects colorsDest.
        EXPECT_TRUE(command.readColourNode(plane, list, false));
        const MColorArray expected =
            c.read ? colours({MColor(0.125f, 0.25f, 0.5f, 1.0f), MColor(0.1f, 0.2f, 0.3f, 0.4f)}) : colours({old, old});
        EXPECT_EQ(list, expected);
    }
    // The stored doubles are narrowed to floats on the way back.
    MColorArray one = colours({old});
    // true selects colors, which holds the white colour stored above.
    EXPECT_TRUE(command.readColourNode(plane, one, true));
    EXPECT_EQ(one, colours({MColor(1, 1, 1, 1)}));
}

TEST_F(PolyColourNodeTest, ReadingANeverSetListLeavesTheColours)
{
    MDGModifier modifier;
    // Made and connected directly, so neither list was ever set.
    const MObject node = modifier.createNode("QM_TNP_PolyColourNode");
    MFnDependencyNode shapeFn(plane.node());
    modifier.connect(shapeFn.findPlug("outMesh", true), MFnDependencyNode(node).findPlug("inMesh", true));
    ASSERT_TRUE(modifier.doIt());

    MColorArray list = colours({MColor(0.5f, 0.5f, 0.5f, 1.0f)});
    // A found node with an unset list returns true and leaves the colours.
    EXPECT_TRUE(command.readColourNode(plane, list, true));
    EXPECT_EQ(list, colours({MColor(0.5f, 0.5f, 0.5f, 1.0f)}));
}

// Other node types on outMesh are passed over; of several colour nodes the first connected wins.
TEST_F(PolyColourNodeTest, FindingTakesTheFirstColourNodeOnOutMesh)
{
    MObject found;
    EXPECT_FALSE(command.findColourNode(plane, found));
    EXPECT_TRUE(found.isNull());

    // otherShape is connected first but is a mesh, so it is passed over.
    const MObject other = create("mesh", "otherShape", create("transform"));
    MDGModifier modifier;
    const MObject first = modifier.createNode("QM_TNP_PolyColourNode");
    const MObject second = modifier.createNode("QM_TNP_PolyColourNode");
    const MPlug outMesh = MFnDependencyNode(plane.node()).findPlug("outMesh", true);
    modifier.connect(outMesh, MFnDependencyNode(other).findPlug("inMesh", true));
    modifier.connect(outMesh, MFnDependencyNode(first).findPlug("inMesh", true));
    modifier.connect(outMesh, MFnDependencyNode(second).findPlug("inMesh", true));
    ASSERT_TRUE(modifier.doIt());

    EXPECT_TRUE(command.findColourNode(plane, found));
    // first was connected before second, so it wins.
    EXPECT_EQ(found, first);
}

// Creation and deletion go through modifiers that undo and redo replay; two jobs on one mesh
// delete its node once. Without undo the same changes happen and nothing is recorded.
TEST_F(PolyColourNodeTest, CreationAndDeletionAreRecordedOnlyWhenUndoable)
{
    for (const bool undoable : {true, false}) {
        SCOPED_TRACE(undoable);
        VertexPolyColourCommand store;
        store.undoable = undoable;
        store.meshes.push_back(new MeshData(plane));
        // Two jobs on one mesh still create one node and record one modifier.
        for (int i = 0; i < 2; ++i) {
            store.jobs.push_back(new VertexColourJob(store.meshes[0]));
            store.jobs.back()->srcColors = colours({MColor(0.5f, 0.25f, 0.125f, 1.0f)});
        }
        store.storeAllInNode(true);
        const std::vector<std::string> created = colourNodes();
        ASSERT_EQ(created.size(), 1u);
        EXPECT_EQ(store.undoList.size(), undoable ? 1u : 0u);

        VertexPolyColourCommand remove;
        remove.undoable = undoable;
        remove.meshes.push_back(new MeshData(plane));
        // Jobs without colour lists are enough for deletion.
        remove.jobs.push_back(new VertexColourJob(remove.meshes[0]));
        remove.jobs.push_back(new VertexColourJob(remove.meshes[0]));
        remove.deleteAllNodes();
        EXPECT_TRUE(colourNodes().empty());
        EXPECT_EQ(remove.undoList.size(), undoable ? 1u : 0u);
        if (!undoable) continue;

        // Undo the deletion: the node is back, connected, with its list.
        remove.undoIt();
        EXPECT_EQ(colourNodes(), created);
        EXPECT_EQ(inMeshSource(created[0]), "polySurfaceShape1.outMesh");
        EXPECT_EQ(storedValues(created[0], "colors"), (std::vector<double>{0.5, 0.25, 0.125, 1.0}));
        remove.redoIt();
        EXPECT_TRUE(colourNodes().empty());
        remove.undoIt();

        // Undo the creation, then redo it.
        store.undoIt();
        EXPECT_TRUE(colourNodes().empty());
        EXPECT_EQ(store.redoIt(), MStatus::kSuccess);
        EXPECT_EQ(colourNodes(), created);
        EXPECT_EQ(inMeshSource(created[0]), "polySurfaceShape1.outMesh");
        // Each pass ends with both commands redone and no node, so the next pass starts clean.
        remove.redoIt();
    }
    EXPECT_TRUE(mayahost::Scene::instance().errorLog.empty());
}

// When the node cannot be made, each failing step is logged, the rest still runs and the
// write has no effect.
TEST_F(PolyColourNodeTest, FailedCreationIsLoggedPerStep)
{
    // With the type dropped, node creation fails.
    mayahost::dropPluginNodeTypes(kOwner);
    addJob(colours({MColor(1, 0, 0, 1)}));
    command.storeAllInNode(true);
    EXPECT_TRUE(colourNodes().empty());
    // Four failing steps, each logged once.
    EXPECT_EQ(mayahost::Scene::instance().errorLog, (std::vector<std::string>(4, "error")));
    // A modifier is still recorded, and undoing it succeeds.
    EXPECT_EQ(command.undoList.size(), 1u);
    EXPECT_EQ(command.undoIt(), MStatus::kSuccess);
}

}  // namespace
