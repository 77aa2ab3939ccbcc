/*
 * Exercises VertexPolyColourCommand after parsing: the blend helpers on hand-built jobs, execute
 * on empty and real selections, saving and restoring the selection, undo and redo through the
 * host's queue, and the verbose PROFILE line from the loaded module. StageCommand builds jobs
 * without a scene so blend methods run on known lists; scene tests build meshes with MEL run
 * through MGlobal. RememberedCommandTest registers the command under another name so the object
 * the host creates can be inspected after the run.
 */
#include "plugin/VertexPolyColourCommand.h"

#include "ModuleFixture.h"
#include "SceneFixture.h"
#include "mel/Interpreter.h"

#include <maya/MFnMesh.h>
#include <maya/MGlobal.h>
#include <maya/MSelectionList.h>

#include <cstring>
#include <regex>
#include <string>

namespace {

MColorArray colours(std::initializer_list<MColor> list)
{
    MColorArray array;
    for (const MColor& c : list) array.append(c);
    return array;
}

// A command holding one job per (src, dst) pair, on a mesh record with no mesh behind it.
class StageCommand : public VertexPolyColourCommand {
public:
    // Every job points at the one MeshData, whose path is empty, so these tests call only helpers
    // that work on the jobs' lists.
    explicit StageCommand(std::initializer_list<std::pair<MColorArray, MColorArray>> lists)
    {
        meshes.push_back(new MeshData(MDagPath()));
        for (const auto& [src, dst] : lists) {
            auto* job = new VertexColourJob(meshes[0]);
            job->srcColors = src;
            job->dstColors = dst;
            jobs.push_back(job);
        }
    }
};

// kSrc and kDst differ in every channel, so each result shows which list each channel came from.
const MColor kSrc(0.25f, 0.5f, 0.75f, 1.0f);
const MColor kDst(1.0f, 0.0f, 0.125f, 0.5f);

TEST(BlendStagesTest, ChannelMaskRestoresTheChannelsOutsideIt)
{
    const struct {
        ChannelMask mask;
        MColor expected;
    } cases[] = {
        {Red | Green | Blue, MColor(1.0f, 0.0f, 0.125f, 1.0f)},
        {0, kSrc},
        {Blue | Alpha, MColor(0.25f, 0.5f, 0.125f, 0.5f)},
        {Red | Green | Blue | Hue | Saturation | Value, MColor(1.0f, 0.0f, 0.125f, 1.0f)},
        {Hue | Saturation | Value, kSrc},
        {AllRgba, kDst},
    };
    // Red|Green|Blue keeps dst colour with src alpha 1; an empty mask restores the whole source;
    // Blue|Alpha takes blue and alpha from dst; HSV bits alone keep nothing from dst and add
    // nothing to an RGB mask.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mask);
        StageCommand command({{colours({kSrc, kSrc}), colours({kDst, kDst})}});
        command.channelMask = c.mask;
        // Only dstColors is rewritten, entry by entry; srcColors stays as it was.
        command.applyChannelMask(*command.jobs[0]);
        EXPECT_EQ(command.jobs[0]->dstColors[0], c.expected);
        EXPECT_EQ(command.jobs[0]->dstColors[1], c.expected);
        EXPECT_EQ(command.jobs[0]->srcColors[0], kSrc);
    }
}

TEST(BlendStagesTest, MasterBlendMixesEveryJobBackTowardItsSource)
{
    StageCommand command({{colours({kSrc}), colours({kDst})}, {colours({kDst}), colours({kSrc})}});
    command.masterBlend = 0.5f;
    // Each dst moves back toward its src: red 0.25 + 0.5 × (1 − 0.25) = 0.625, alpha 1 + 0.5 ×
    // (0.5 − 1) = 0.75; job 1 swaps the lists and lands on the same midpoint.
    command.applyMasterBlend();
    EXPECT_EQ(command.jobs[0]->dstColors[0], MColor(0.625f, 0.25f, 0.4375f, 0.75f));
    EXPECT_EQ(command.jobs[1]->dstColors[0], MColor(0.625f, 0.25f, 0.4375f, 0.75f));

    command.masterBlend = 0.0f;
    // A master blend of 0 gives back each job's source.
    command.applyMasterBlend();
    EXPECT_EQ(command.jobs[0]->dstColors[0], kSrc);
    EXPECT_EQ(command.jobs[1]->dstColors[0], kDst);
}

// Add over the source by half: the result lies halfway to the capped sum, with the layer's alpha.
TEST(BlendStagesTest, BlendModeStageBlendsEveryJobOverItsSource)
{
    const MColor base(0.25f, 0.5f, 0.0f, 1.0f);
    const MColor layer(0.5f, 0.75f, 0.0f, 0.5f);
    StageCommand command({{colours({base}), colours({layer})}, {colours({base, base}), colours({layer, layer})}});
    command.blendMode = Add;
    command.blendAmount = 0.5f;
    // Add caps the sum: green 0.5 + 0.75 becomes 1, and halfway from 0.5 gives 0.75; red is 0.25 +
    // 0.5 × (0.75 − 0.25) = 0.5; alpha moves halfway from 1 to 0.5. Jobs of one and two entries
    // get the same value.
    command.applyBlendMode();
    const MColor expected(0.5f, 0.75f, 0.0f, 0.75f);
    EXPECT_EQ(command.jobs[0]->dstColors[0], expected);
    EXPECT_EQ(command.jobs[1]->dstColors[0], expected);
    EXPECT_EQ(command.jobs[1]->dstColors[1], expected);
}

class PipelineTest : public SceneTest {
protected:
    // Fails the test at once when a MEL command fails, showing the command.
    static void run(const std::string& mel) { ASSERT_TRUE(MGlobal::executeCommand(mel.c_str())) << mel; }
    static MString currentSet(const char* shape)
    {
        MString name;
        MGlobal::executeCommand(MString("polyColorSet -q -currentColorSet ") + shape, name);
        return name;
    }
};

TEST_F(PipelineTest, NothingSelectedRunsEveryStageOverEmptyLists)
{
    for (const bool undoable : {true, false}) {
        SCOPED_TRACE(undoable);
        VertexPolyColourCommand command;
        command.undoable = undoable;
        // With nothing selected the run finds no meshes, makes no jobs and no history, yet
        // succeeds, as do undo and redo afterwards.
        EXPECT_EQ(command.execute(), MStatus::kSuccess);
        EXPECT_TRUE(command.meshes.empty());
        EXPECT_TRUE(command.jobs.empty());
        EXPECT_FALSE(command.historyCreated);
        // Undoable: the final restore's modifier, empty.
        EXPECT_EQ(command.undoList.size(), undoable ? 1u : 0u);
        EXPECT_EQ(command.undoIt(), MStatus::kSuccess);
        EXPECT_EQ(command.redoIt(), MStatus::kSuccess);
    }
}

// The mesh record already holds base as the saved set when paint becomes current; the run
// finds the record again by its path and ends by making base current.
TEST_F(PipelineTest, FinalRestoreMakesTheSavedSetCurrentAndRecordsItLast)
{
    run("polyPlane -sx 1 -sy 1 -n p");
    run("polyColorSet -create -colorSet base p");
    run("polyColorSet -create -colorSet paint p");
    run("select -r p");

    for (const bool undoable : {true, false}) {
        SCOPED_TRACE(undoable);
        VertexPolyColourCommand command;
        command.undoable = undoable;
        // Statistics with the later stages off keeps the run to reading and the final restore.
        command.operation = OpStatistics;
        command.blendAndApplyStage = false;
        command.compositeStage = false;
        MGlobal::getActiveSelectionList(command.savedActiveList);
        MDagPath shape;
        command.savedActiveList.getDagPath(0, shape);
        shape.extendToShape();
        command.meshes.push_back(new MeshData(shape));
        run("polyColorSet -currentColorSet -colorSet paint p");

        command.execute();
        EXPECT_EQ(currentSet("p"), "base");
        ASSERT_EQ(command.meshes.size(), 1u);
        ASSERT_EQ(command.undoList.empty(), !undoable);
        if (!undoable) continue;
        // The last recorded modifier is the restore: undoing it brings paint back, doing it again
        // restores base.
        command.undoList.back()->undoIt();
        EXPECT_EQ(currentSet("p"), "paint");
        command.undoList.back()->doIt();
        EXPECT_EQ(currentSet("p"), "base");
    }
}

TEST_F(PipelineTest, VerboseRunNamesTheOperationWhateverTheCode)
{
    VertexPolyColourCommand command;
    command.verbose = true;
    command.operation = 250;
    command.execute();
    // Code 250 names no operation, yet its number is printed as given, and nothing else reaches
    // out.
    EXPECT_EQ(out.str(), "Operation: 250\n");
}

TEST_F(PipelineTest, SelectionIsSavedAndRestoredWhole)
{
    run("polyPlane -n p");
    run("polyPlane -n q");
    run("select -r p.vtx[2] q");
    MSelectionList hilite;
    hilite.add("q");
    MGlobal::setHiliteList(hilite);
    MGlobal::setSelectionMode(MGlobal::kSelectComponentMode);

    VertexPolyColourCommand command;
    // saveSelection keeps the active list, hilite list and selection mode; all three are changed
    // before restoreSelection puts them back.
    command.saveSelection();
    run("select -r p");
    MGlobal::setHiliteList(MSelectionList());
    MGlobal::setSelectionMode(MGlobal::kSelectObjectMode);
    command.restoreSelection();

    MSelectionList active, hilited;
    MGlobal::getActiveSelectionList(active);
    MGlobal::getHiliteList(hilited);
    // Both items return: the vertex component on p's shape and the object q.
    ASSERT_EQ(active.length(), 2u);
    MDagPath path;
    MObject component;
    active.getDagPath(0, path, component);
    EXPECT_EQ(path.fullPathName(), "|p|pShape");
    EXPECT_EQ(component.apiType(), MFn::kMeshVertComponent);
    active.getDagPath(1, path, component);
    EXPECT_EQ(path.fullPathName(), "|q");
    EXPECT_EQ(hilited.length(), 1u);
    EXPECT_EQ(MGlobal::selectionMode(), MGlobal::kSelectComponentMode);
}

// Whether two lists hold the same colours bit for bit.
bool sameBits(const MColorArray& a, const MColorArray& b)
{
    // memcmp compares raw float bits, so equal values with different bits, such as 0 and -0, count
    // as different.
    return a.length() == b.length() && std::memcmp(a.items().data(), b.items().data(), a.length() * sizeof(MColor)) == 0;
}

MColorArray faceVertexColours(const char* shape)
{
    MSelectionList list;
    list.add(shape);
    MDagPath path;
    list.getDagPath(0, path);
    MColorArray colours;
    // Reads the face-vertex colours of the shape's current colour set.
    MFnMesh(path).getFaceVertexColors(colours);
    return colours;
}

// Runs the command through the host under a name of its own, whose creator remembers the
// object it made, so that the test can look at what the undo queue keeps.
class RememberedCommandTest : public PipelineTest {
protected:
    void SetUp() override
    {
        PipelineTest::SetUp();
        // The creator stores each object it makes in lastMade; the command uses the plugin's
        // newSyntax.
        ASSERT_TRUE(mayahost::Interpreter::instance().registerPluginCommand(kName, makeAndRemember, newSyntax, kPlugin));
    }
    void TearDown() override
    {
        // The undo queue is flushed before lastMade is cleared and the name deregistered.
        MGlobal::executeCommand("flushUndo");
        lastMade = nullptr;
        mayahost::Interpreter::instance().deregisterPluginCommand(kName, kPlugin);
        PipelineTest::TearDown();
    }
    static void* makeAndRemember()
    {
        lastMade = new VertexPolyColourCommand;
        return lastMade;
    }

    static constexpr const char* kName = "RememberedColourCommand";
    static constexpr const char* kPlugin = "PipelineTest";
    static inline VertexPolyColourCommand* lastMade = nullptr;
};

// Once doIt has written the colours, the jobs' lists are freed; undo and redo replay the
// recorded modifiers alone and give the colours back bit for bit, again and again.
TEST_F(RememberedCommandTest, RunFreesItsJobListsAndStillUndoesAndRedoes)
{
    run("polyPlane -sx 3 -sy 2 -n p");
    run("polyColorSet -create -colorSet paint p");
    run("polyColorPerVertex -rgb 0.1 0.2 0.3 p.vtx[0:5]");
    run("polyColorPerVertex -rgb 0.9 0.7 0.5 p.vtx[6:11]");
    run("select -r p.vtx[1:10]");
    const MColorArray before = faceVertexColours("pShape");

    // The third argument makes the run undoable, so the host keeps the command on its undo queue.
    ASSERT_TRUE(MGlobal::executeCommand("RememberedColourCommand -op 402 -grt \"X\" -mab 0.75", false, true));
    const MColorArray after = faceVertexColours("pShape");
    EXPECT_FALSE(sameBits(after, before));
    ASSERT_NE(lastMade, nullptr);
    ASSERT_EQ(lastMade->jobs.size(), 1u);
    const VertexColourJob& job = *lastMade->jobs[0];
    // The vertex selection on p yields one job working on vertices.
    EXPECT_EQ(job.itemKind, ItemKindVertex);
    // Capacity 0 shows the lists were released, not just emptied.
    EXPECT_EQ(job.srcColors.items().capacity(), 0u);
    EXPECT_EQ(job.dstColors.items().capacity(), 0u);
    EXPECT_EQ(job.vertexIndices.items().capacity(), 0u);
    EXPECT_EQ(job.positions.items().capacity(), 0u);

    // Two rounds show the recorded modifiers can be replayed more than once.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        run("undo");
        EXPECT_TRUE(sameBits(faceVertexColours("pShape"), before));
        run("redo");
        EXPECT_TRUE(sameBits(faceVertexColours("pShape"), after));
    }
}

// The PROFILE line through the loaded module; the times vary, so only the line's form is fixed.
class ProfileLineTest : public ModuleTest {
protected:
    // A time printed with two decimals, or "inf" for a run too short to measure.
    static std::string profilePattern(const char* load, const char* rest)
    {
        const std::string time = "[0-9]+\\.[0-9]{2}";
        // Parse and TotalTime are always real times and Refresh is fixed at 0.00; load and rest
        // let callers demand 0.00 for the stage times.
        return "PROFILE   Parse: " + time + "ms    Load: " + load + "ms    Gather: " + rest + "ms    Process: " + rest +
               "ms    Blend: " + rest + "ms    Apply: " + rest + "ms    Refresh: 0\\.00ms    TotalTime: " + time +
               "ms    FPS: ([0-9]+\\.[0-9]{2}|inf)\n";
    }
};

TEST_F(ProfileLineTest, VerboseRunEndsWithTheProfileLine)
{
    const std::string time = "[0-9]+\\.[0-9]{2}";
    // The default code 0 prints its Operation line, then the profile line, and nothing goes to
    // err.
    ASSERT_TRUE(MGlobal::executeCommand("QM_VertexPolyColour -verbose"));
    EXPECT_TRUE(std::regex_match(out.str(), std::regex("Operation: 0\n" + profilePattern(time.c_str(), time.c_str()))))
        << out.str();
    EXPECT_EQ(err.str(), "");
}

TEST_F(ProfileLineTest, ParsingErrorStillShowsTheProfileLineWithoutStages)
{
    const struct {
        const char* flags;
        const char* error;
    } cases[] = {
        {"-op 902", "Invalid operation"},
        {"-op -1", "Invalid operation"},
        {"-fc 4", "Invalid forced component type"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flags);
        out.str("");
        err.str("");
        // Each bad flag makes the command fail; the profile line still prints with zero stage
        // times, and the error reaches err in the "// Error: " form.
        EXPECT_FALSE(MGlobal::executeCommand(MString("QM_VertexPolyColour -vb ") + c.flags));
        EXPECT_TRUE(std::regex_match(out.str(), std::regex(profilePattern("0\\.00", "0\\.00")))) << out.str();
        EXPECT_NE(err.str().find(std::string("// Error: ") + c.error + "\n"), std::string::npos) << err.str();
    }
}

TEST_F(ProfileLineTest, QuietRunPrintsNothing)
{
    // Without -verbose nothing reaches out.
    ASSERT_TRUE(MGlobal::executeCommand("QM_VertexPolyColour -op 250"));
    EXPECT_EQ(out.str(), "");
}

}  // namespace
