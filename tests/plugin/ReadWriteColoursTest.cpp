// The read stage (colour set for bare meshes, source and destination colours, UVs and
// positions) and the apply stage's choice of target, with undo and redo of a whole read and write.

#include "ColourJobFixture.h"
#include "mel/PluginNodeTypes.h"
#include "plugin/PolyColourNode.h"

#include <maya/MDGModifier.h>
#include <maya/MFloatVectorArray.h>
#include <maya/MPointArray.h>
#include <maya/MSelectionList.h>

#include <string>

namespace {

const MColor kNewSetGrey(0.37f, 0.37f, 0.37f, 1.0f);
const MColor kUnset(-1.0f, -1.0f, -1.0f, -1.0f);

class ReadWriteColoursTest : public ColourJobTest {
protected:
    MStringArray setNames() const
    {
        MStringArray names;
        MFnMesh(shape).getColorSetNames(names);
        return names;
    }
    std::string setList() const
    {
        const MStringArray names = setNames();
        std::string text;
        for (unsigned int i = 0; i < names.length(); ++i) text += std::string(i ? "," : "") + names[i].asChar();
        return text;
    }
    MFnDagNode transform() const { return MFnDagNode(MFnDagNode(shape).parent(0)); }
    static MColorArray filled(unsigned int count, const MColor& colour) { return MColorArray(count, colour); }
};

// A mesh without colour sets gets "colorSet1", current, with every corner grey, recorded in one
// modifier that undo and redo replay; a second call finds the set and does nothing.
TEST_F(ReadWriteColoursTest, BareMeshGetsAGreyColourSet)
{
    VertexColourJob& job = addJob();
    command().ensureColourSet(job);

    EXPECT_EQ(setList(), "colorSet1");
    EXPECT_EQ(currentSet(), MString("colorSet1"));
    expectSameColours(faceVertexColours("colorSet1"), filled(16, kNewSetGrey));
    ASSERT_EQ(command().undoList.size(), 1u);

    command().ensureColourSet(job);
    EXPECT_EQ(command().undoList.size(), 1u);

    command().undoIt();
    EXPECT_EQ(setList(), "");
    EXPECT_EQ(currentSet(), MString(""));
    command().redoIt();
    EXPECT_EQ(currentSet(), MString("colorSet1"));
    expectSameColours(faceVertexColours("colorSet1"), filled(16, kNewSetGrey));
}

TEST_F(ReadWriteColoursTest, WithoutUndoTheSetIsMadeAndNothingRecorded)
{
    command().undoable = false;
    command().ensureColourSet(addJob());
    EXPECT_EQ(setList(), "colorSet1");
    EXPECT_TRUE(command().undoList.empty());
}

// One set is enough unless the mesh is layered, where the one set is the master composite.
TEST_F(ReadWriteColoursTest, ExistingSetsAreKept)
{
    struct Case {
        std::vector<const char*> sets;
        bool layered;
    };
    for (const Case& c : {Case{{"mine"}, false}, Case{{"mine", "TNP_MasterComp"}, true},
                          Case{{"a", "b"}, false}}) {
        SCOPED_TRACE(c.sets.size());
        freshCommand();
        MFnMesh fn(shape);
        for (const char* name : c.sets) fn.createColorSet(name);
        VertexColourJob& job = *new VertexColourJob(new MeshData(shape));
        command().meshes.push_back(job.mesh);
        command().jobs.push_back(&job);
        job.mesh->isLayered = c.layered;
        const std::string before = setList();

        command().ensureColourSet(job);
        EXPECT_EQ(setList(), before);
        EXPECT_TRUE(command().undoList.empty());
        for (const char* name : c.sets) fn.deleteColorSet(name);
    }
}

// A layered mesh whose only set is the master composite gets "colorSet1" as its first layer: the
// transform's active layer names it, the interface procedures add its attributes, and the layers
// are loaded again, so the new layer becomes the active one.
TEST_F(ReadWriteColoursTest, LayeredMeshGetsItsFirstLayer)
{
    MFnMesh(shape).createColorSet("TNP_MasterComp");
    const MString transformPath = transform().fullPathName();
    ASSERT_TRUE(MGlobal::executeCommand("addAttr -ln TNP_Layer_Active -dt \"string\" " + transformPath));
    ASSERT_TRUE(MGlobal::executeCommand("setAttr -type \"string\" " + transformPath + ".TNP_Layer_Active old"));
    VertexColourJob& job = addJob();
    job.mesh->isLayered = true;

    command().ensureColourSet(job);

    EXPECT_EQ(setList(), "TNP_MasterComp,colorSet1");
    EXPECT_EQ(transform().findPlug("TNP_Layer_Active").asString(), MString("colorSet1"));
    EXPECT_EQ(transform().findPlug("TNP_LayerOrder").asString(), MString("colorSet1"));
    EXPECT_TRUE(transform().hasAttribute("TNP_Layer_colorSet1_Visible"));
    ASSERT_EQ(job.mesh->layers.size(), 1u);
    EXPECT_EQ(job.mesh->activeLayer, job.mesh->layers[0]);
    EXPECT_EQ(job.mesh->readColourSet, MString("colorSet1"));

    // Undo takes the layer switch back before the new set, so the master composite is current
    // again; redo makes the set before switching to it.
    command().undoIt();
    EXPECT_EQ(setList(), "TNP_MasterComp");
    EXPECT_EQ(currentSet(), MString("TNP_MasterComp"));
    command().redoIt();
    EXPECT_EQ(setList(), "TNP_MasterComp,colorSet1");
    EXPECT_EQ(currentSet(), MString("colorSet1"));
    expectSameColours(faceVertexColours("colorSet1"), filled(16, kNewSetGrey));
}

// Without colour-node flags the colours read are cleaned and copied to the destination.
TEST_F(ReadWriteColoursTest, ColoursReadAreCleanedAndCopied)
{
    MFnMesh fn(shape);
    fn.createColorSet("partial");
    const MColor painted(0.5f, -0.25f, 2.0f, -0.5f);
    fn.setFaceVertexColors(MColorArray(1, painted), MIntArray(1, 0), MIntArray(1, 0));
    command().componentMode = ItemKindFaceVertex;
    VertexColourJob& job = addJob(singleComponent(MFn::kMeshPolygonComponent, {0, 1}));

    command().readColours();

    ASSERT_EQ(job.srcColors.length(), 8u);
    EXPECT_TRUE(sameColour(job.srcColors[0], MColor(0.5f, 0.0f, 2.0f, 1.0f)));
    for (unsigned int i = 1; i < 8; ++i) EXPECT_TRUE(sameColour(job.srcColors[i], MColor(0.0f, 0.0f, 0.0f, 1.0f)));
    expectSameColours(job.dstColors, job.srcColors);
    EXPECT_EQ(job.uvs.length(), 0u);
    EXPECT_EQ(job.positions.length(), 0u);
    EXPECT_EQ(err.str(), "");
}

// A bare mesh is given its grey set before it is read.
TEST_F(ReadWriteColoursTest, BareMeshReadsTheNewGrey)
{
    VertexColourJob& job = addJob(singleComponent(MFn::kMeshVertComponent, {2, 6}));
    command().readColours();
    expectSameColours(job.srcColors, filled(2, kNewSetGrey));
    expectSameColours(job.dstColors, filled(2, kNewSetGrey));
    EXPECT_EQ(command().undoList.size(), 1u);
}

// The colour-node flags without a node: a warning, and the colours read from the set.
TEST_F(ReadWriteColoursTest, MissingColourNodeWarnsAndFallsBackToTheSet)
{
    struct Case {
        bool VertexPolyColourCommand::*flag;
        const char* warning;
    };
    const Case cases[] = {
        {&VertexPolyColourCommand::nodeSource, "// Warning: No source colour node found\n"},
        {&VertexPolyColourCommand::nodeSource2, "// Warning: No source colour node found\n"},
        {&VertexPolyColourCommand::nodeDest, "// Warning: No dest colour node found\n"},
        {&VertexPolyColourCommand::nodeDestSource, "// Warning: No dest colour node found\n"},
    };
    paintSet("colorSet1", 0.25f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.warning);
        freshCommand();
        err.str("");
        command().*c.flag = true;
        VertexColourJob& job = addJob(singleComponent(MFn::kMeshVertComponent, {4, 8}));

        command().readColours();

        EXPECT_EQ(err.str(), c.warning);
        expectSameColours(job.srcColors, vertexColours({4, 8}, "colorSet1"));
        EXPECT_EQ(job.dstColors.length(), 2u);
        if (c.flag == &VertexPolyColourCommand::nodeSource || c.flag == &VertexPolyColourCommand::nodeSource2)
            expectSameColours(job.dstColors, job.srcColors);
    }
}

// With a colour node the source colours are the node's, uncleaned; the destination reads either
// of the node's lists.
class ColourNodeReadTest : public ReadWriteColoursTest {
protected:
    void SetUp() override
    {
        ReadWriteColoursTest::SetUp();
        ASSERT_TRUE(mayahost::registerPluginNodeType(kOwner, "QM_TNP_PolyColourNode", PolyColourNode::id,
                                                     PolyColourNode::creator, PolyColourNode::initialize));
        paintSet("colorSet1", 0.25f);
        MObject node;
        command().createColourNode(shape, node);
        command().writeColourNode(shape, colours, true);
        command().writeColourNode(shape, destColours, false);
    }
    void TearDown() override
    {
        owner.reset();
        mayahost::deletePluginNodes(kOwner);
        mayahost::dropPluginNodeTypes(kOwner);
        ReadWriteColoursTest::TearDown();
    }

    static constexpr const char* kOwner = "ReadWriteColoursTest";
    const MColorArray colours{filledPair(MColor(-0.5f, 0.25f, 0.5f, -1.0f), MColor(0.125f, 0.5f, 0.75f, 1.0f))};
    const MColorArray destColours{filledPair(MColor(1.0f, 0.0f, 0.0f, 1.0f), MColor(0.0f, 1.0f, 0.0f, 0.5f))};

private:
    static MColorArray filledPair(const MColor& a, const MColor& b)
    {
        MColorArray pair;
        pair.append(a);
        pair.append(b);
        return pair;
    }
};

TEST_F(ColourNodeReadTest, SourceAndDestinationComeFromTheNode)
{
    struct Case {
        const char* name;
        bool VertexPolyColourCommand::*source;  // null: none
        bool VertexPolyColourCommand::*dest;
        bool srcFromColors, srcFromNode, dstFromColors;
    };
    const Case cases[] = {
        {"nodeSource", &VertexPolyColourCommand::nodeSource, nullptr, true, true, false},
        {"nodeSource2", &VertexPolyColourCommand::nodeSource2, nullptr, false, true, false},
        {"nodeDest", nullptr, &VertexPolyColourCommand::nodeDest, false, false, false},
        {"nodeDestSource", nullptr, &VertexPolyColourCommand::nodeDestSource, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshCommand();
        if (c.source) command().*c.source = true;
        if (c.dest) command().*c.dest = true;
        VertexColourJob& job = addJob(singleComponent(MFn::kMeshVertComponent, {4, 8}));

        command().readColours();

        const MColorArray fromSet = vertexColours({4, 8}, "colorSet1");
        expectSameColours(job.srcColors, c.srcFromNode ? (c.srcFromColors ? colours : destColours) : fromSet);
        if (c.dest)
            expectSameColours(job.dstColors, c.dstFromColors ? colours : destColours);
        else
            expectSameColours(job.dstColors, job.srcColors);
        EXPECT_EQ(err.str(), "");
    }
}

// A node whose list does not match the item count leaves the colours read: unclean for the
// source, as sized for the destination.
TEST_F(ColourNodeReadTest, NodeListOfAnotherLengthIsIgnored)
{
    command().nodeSource = true;
    command().nodeDest = true;
    VertexColourJob& job = addJob(singleComponent(MFn::kMeshVertComponent, {0, 1, 2}));
    MFnMesh(shape).createColorSet("blank");
    MFnMesh(shape).setCurrentColorSetName("blank");
    job.mesh->readColourSet = "blank";

    command().readColours();

    expectSameColours(job.srcColors, filled(3, kUnset));
    EXPECT_EQ(job.dstColors.length(), 3u);
}

// UVs and world positions at the items of a polyPlane moved by (1, 2, 3): vertex (i, j) is
// vertex j*3+i at (-0.5 + 0.5i, 0, 0.5 - 0.5j) with UV (i/2, j/2).
TEST_F(ReadWriteColoursTest, UVsAndPositionsFollowTheItems)
{
    ASSERT_TRUE(MGlobal::executeCommand("polyPlane -sx 2 -sy 2 -n uvPlane"));
    ASSERT_TRUE(MGlobal::executeCommand("setAttr uvPlane.translate 1 2 3 -type double3"));
    MSelectionList list;
    list.add("uvPlaneShape");
    list.getDagPath(0, shape);
    paintSet("colorSet1", 0.25f);
    command().needUVs = true;
    command().needPositions = true;

    for (int mode : {ItemKindVertex, ItemKindFaceVertex}) {
        SCOPED_TRACE(mode);
        freshCommand();
        command().needUVs = true;
        command().needPositions = true;
        command().componentMode = mode;
        VertexColourJob& job = addJob(singleComponent(MFn::kMeshPolygonComponent, {3}));
        VertexColourJob& empty = addJob(singleComponent(MFn::kMeshPolygonComponent, {}));
        command().readColours();

        const std::vector<int> vertices{4, 5, 8, 7};
        ASSERT_EQ(job.uvs.length(), 4u);
        ASSERT_EQ(job.positions.length(), 4u);
        for (unsigned int i = 0; i < 4; ++i) {
            const int vi = vertices[i] % 3, vj = vertices[i] / 3;
            EXPECT_EQ(job.uvs[i].x, 0.5f * static_cast<float>(vi));
            EXPECT_EQ(job.uvs[i].y, 0.5f * static_cast<float>(vj));
            EXPECT_EQ(job.uvs[i].z, 0.0f);
            EXPECT_EQ(job.positions[i].x, 1.0 + (-0.5 + 0.5 * vi));
            EXPECT_EQ(job.positions[i].y, 2.0);
            EXPECT_EQ(job.positions[i].z, 3.0 + (0.5 - 0.5 * vj));
        }
        EXPECT_EQ(empty.uvs.length(), 0u);
        EXPECT_EQ(empty.positions.length(), 0u);
    }
}

struct TargetCase {
    bool layered;
    const char* activeLayer;  // "" for none
    const char* writeSet;
    const char* expectedSet;
};

class ApplyAllTargetTest : public ReadWriteColoursTest, public testing::WithParamInterface<TargetCase> {};

// The write target: -forceWriteColourSet, else a layered mesh's active layer, else the current
// set; undo takes every set back.
TEST_P(ApplyAllTargetTest, WritesIntoTheMeshsTarget)
{
    const TargetCase& c = GetParam();
    const char* names[3] = {"colorSet1", "other", "third"};
    paintSet("colorSet1", 0.25f);
    paintSet("other", 0.5f);
    paintSet("third", 0.75f);
    MeshData& mesh = addMesh();
    mesh.isLayered = c.layered;
    if (*c.activeLayer) {
        mesh.layers.push_back(new LayerInfo);
        mesh.layers[0]->name = c.activeLayer;
        mesh.activeLayer = mesh.layers[0];
    }
    mesh.writeColourSet = c.writeSet;
    VertexColourJob& job = addJob(singleComponent(MFn::kMeshVertComponent, {0}));
    command().readComponentColours(job);
    job.dstColors = filled(1, MColor(0.0f, 0.0f, 0.0f, 0.0f));
    const MColorArray before[3] = {faceVertexColours(names[0]), faceVertexColours(names[1]), faceVertexColours(names[2])};

    command().applyAll();

    for (int s = 0; s < 3; ++s) {
        const bool changed = !sameColour(faceVertexColours(names[s])[0], before[s][0]);
        EXPECT_EQ(changed, std::string(names[s]) == c.expectedSet) << names[s];
    }
    EXPECT_EQ(currentSet(), MString("colorSet1"));

    command().undoIt();
    for (int s = 0; s < 3; ++s) expectSameColours(faceVertexColours(names[s]), before[s]);
}

INSTANTIATE_TEST_SUITE_P(Targets, ApplyAllTargetTest,
                         testing::Values(TargetCase{false, "", "", "colorSet1"}, TargetCase{true, "", "", "colorSet1"},
                                         TargetCase{false, "other", "", "colorSet1"},
                                         TargetCase{true, "other", "", "other"},
                                         TargetCase{true, "other", "third", "third"},
                                         TargetCase{false, "", "third", "third"}));

// A whole read and write of a cube that had no colour set.
class BareCubeTest : public ReadWriteColoursTest {
protected:
    void SetUp() override
    {
        ReadWriteColoursTest::SetUp();
        ASSERT_TRUE(MGlobal::executeCommand("polyCube -n box"));
        MSelectionList list;
        list.add("boxShape");
        list.getDagPath(0, shape);
        command().componentMode = ItemKindFaceVertex;
        VertexColourJob& job = addJob(singleComponent(MFn::kMeshPolygonComponent, {0, 5}));
        command().readColours();
        for (unsigned int i = 0; i < job.dstColors.length(); ++i)
            job.dstColors[i] = MColor(0.125f * static_cast<float>(i), 0.5f, 0.25f, 1.0f);
        command().applyAll();
        written = faceVertexColours("colorSet1");
    }
    MColorArray written;
};

TEST_F(BareCubeTest, UndoRemovesTheNewSet)
{
    ASSERT_EQ(written.length(), 24u);
    for (int round = 0; round < 2; ++round) {
        command().undoIt();
        EXPECT_EQ(setList(), "");
        EXPECT_EQ(currentSet(), MString(""));
        command().redoIt();
        EXPECT_EQ(setList(), "colorSet1");
        EXPECT_EQ(currentSet(), MString("colorSet1"));
    }
}

// The new set is made again before the colours written into it.
TEST_F(BareCubeTest, RedoBringsBackTheWrittenColours)
{
    command().undoIt();
    command().redoIt();
    expectSameColours(faceVertexColours("colorSet1"), written);
}

}  // namespace
