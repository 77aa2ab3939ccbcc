/*
 * Tests the command object's lifetime: the defaults `creator` gives, how `undoIt` and `redoIt`
 * walk `undoList`, and the order in which the destructor frees what the command holds. Logging
 * subclasses of `MDGModifier`, `MeshData` and `VertexColourJob` append to a shared `Log` on each
 * call and on deletion, so a test can compare the exact sequence. The logging objects hold the log
 * by reference, so each test declares its `Log` before the command that will delete them.
 */
#include "plugin/VertexPolyColourCommand.h"

#include <maya/MDagPath.h>
#include <maya/MDGModifier.h>

#include <gtest/gtest.h>

#include <cfloat>
#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

// A modifier that logs its calls and destruction under a name and answers doIt with a chosen status.
class LoggingModifier : public MDGModifier {
public:
    // `doItStatus` defaults to success, so only the redo test has to choose which entry fails.
    LoggingModifier(Log& log, std::string name, MStatus doItStatus = MStatus::kSuccess)
        : log_(log), name_(std::move(name)), doItStatus_(doItStatus)
    {
    }
    // Logging from the destructor is what lets the tests see when the command deletes a modifier;
    // the referenced `Log` must still be alive at that point.
    ~LoggingModifier() override { log_.push_back("delete " + name_); }
    MStatus doIt() override
    {
        log_.push_back("doIt " + name_);
        return doItStatus_;
    }
    MStatus undoIt() override
    {
        log_.push_back("undoIt " + name_);
        return MStatus::kFailure;  // undoIt looks at no status
    }

private:
    // Not owned: the `Log` must outlive the modifier.
    Log& log_;
    std::string name_;
    MStatus doItStatus_;
};

class LoggingMesh : public MeshData {
public:
    // An empty `MDagPath` means the mesh stands for no scene node; the tests only watch it being
    // deleted.
    LoggingMesh(Log& log, std::string name) : MeshData(MDagPath()), log_(log), name_(std::move(name)) {}
    ~LoggingMesh() override { log_.push_back("delete " + name_); }

private:
    Log& log_;
    std::string name_;
};

class LoggingJob : public VertexColourJob {
public:
    // The job gets the mesh pointer, yet each mesh is logged as deleted once even though two jobs
    // share mesh A, so the jobs do not delete their mesh.
    LoggingJob(Log& log, std::string name, MeshData* mesh) : VertexColourJob(mesh), log_(log), name_(std::move(name)) {}
    ~LoggingJob() override { log_.push_back("delete " + name_); }

private:
    Log& log_;
    std::string name_;
};

TEST(CommandObjectTest, NewObjectHoldsTheDefaults)
{
    // `creator` returns an untyped pointer that the caller owns, hence the cast and the `delete`
    // at the end.
    VertexPolyColourCommand* command = static_cast<VertexPolyColourCommand*>(VertexPolyColourCommand::creator());
    const VertexPolyColourCommand& c = *command;

    EXPECT_FALSE(c.verbose);
    EXPECT_TRUE(c.undoable);
    EXPECT_EQ(c.componentMode, 0);
    EXPECT_EQ(c.operation, OpRefresh);
    EXPECT_TRUE(c.blendAndApplyStage);
    EXPECT_TRUE(c.compositeStage);
    EXPECT_TRUE(c.readStage);
    EXPECT_FALSE(c.blendModeStage);
    EXPECT_EQ(c.blendAmount, 1.0f);
    EXPECT_EQ(c.blendMode, Replace);
    EXPECT_EQ(c.masterBlend, 1.0f);
    EXPECT_EQ(c.channelMask, 15);
    EXPECT_EQ(c.noiseScale[0], 1.0f);
    EXPECT_EQ(c.noiseScale[2], 1.0f);
    const float levels[5] = {0.0f, 1.0f, 1.0f, 0.0f, 1.0f};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(c.levels[i], levels[i]) << "level " << i;
    for (int k = 0; k < 7; ++k) {
        EXPECT_EQ(c.clampRanges[k][0], 0.0f) << "range " << k;
        // Range 4 is the only one whose upper end is 360; every other range runs from 0 to 1.
        EXPECT_EQ(c.clampRanges[k][1], k == 4 ? 360.0f : 1.0f) << "range " << k;
    }
    // The statistics start with the minimum above the maximum.
    EXPECT_EQ(c.statMin.r, 1.0f);
    EXPECT_EQ(c.statMin.a, 1.0f);
    EXPECT_EQ(c.statMax.r, 0.0f);
    EXPECT_EQ(c.numSamples, 3u);
    EXPECT_EQ(c.space, "object");
    EXPECT_TRUE(c.jobs.empty() && c.meshes.empty() && c.undoList.empty());
    EXPECT_TRUE(c.isUndoable());
    EXPECT_TRUE(c.hasSyntax());

    const GradientSettings& g = c.gradient;
    EXPECT_EQ(g.type, GradientNone);
    EXPECT_EQ(g.repeatMode, RepeatClamp);
    EXPECT_EQ(g.colour1.a, 1.0f);
    EXPECT_EQ(g.colour2.a, 0.0f);
    EXPECT_EQ(g.repeats, 1.0f);
    EXPECT_EQ(g.radius, 1.0f);
    // With `worldBoundsGiven` false, the world bounds default to the full float range on each
    // axis.
    EXPECT_EQ(g.worldMin[1], -FLT_MAX);
    EXPECT_EQ(g.worldMax[1], FLT_MAX);
    EXPECT_FALSE(g.worldBoundsGiven);

    delete command;
}

// Undo walks the list from its last entry to its first, redo from its first to its last; both
// keep it whole, so every round replays the same modifiers.
TEST(CommandObjectTest, UndoWalksBackRedoWalksForward)
{
    Log log;
    {
        VertexPolyColourCommand command;
        // The command owns these raw pointers, so its destructor at the closing brace deletes
        // them.
        command.undoList = {new LoggingModifier(log, "first"), new LoggingModifier(log, "second"),
                            new LoggingModifier(log, "third")};

        EXPECT_EQ(command.undoIt(), MStatus::kSuccess);
        EXPECT_EQ(command.redoIt(), MStatus::kSuccess);
        EXPECT_EQ(command.undoIt(), MStatus::kSuccess);
        EXPECT_EQ(command.undoList.size(), 3u);
        EXPECT_EQ(log, (Log{"undoIt third", "undoIt second", "undoIt first", "doIt first", "doIt second", "doIt third",
                            "undoIt third", "undoIt second", "undoIt first"}));
        // Clearing here leaves only the destructor's entries for the check below.
        log.clear();
    }
    // Deletion also runs from the last entry to the first, like undo.
    EXPECT_EQ(log, (Log{"delete third", "delete second", "delete first"}));
}

// redoIt answers with the status of its last call, the one on the last entry.
TEST(CommandObjectTest, RedoReportsTheStatusOfTheLastEntryOnly)
{
    struct Case {
        MStatus first, later;
        MStatus expected;
    };
    const Case cases[] = {
        {MStatus::kFailure, MStatus::kSuccess, MStatus::kSuccess},
        {MStatus::kSuccess, MStatus::kFailure, MStatus::kFailure},
    };
    for (const Case& c : cases) {
        Log log;
        VertexPolyColourCommand command;
        // With two entries, the last one's status is the answer whatever the first returned:
        // failure then success gives success, success then failure gives failure.
        command.undoList = {new LoggingModifier(log, "first", c.first), new LoggingModifier(log, "later", c.later)};
        EXPECT_EQ(command.redoIt(), c.expected);
        EXPECT_EQ(log, (Log{"doIt first", "doIt later"}));  // a failure stops nothing
    }

    // An empty `undoList` makes both calls answer success.
    VertexPolyColourCommand empty;
    EXPECT_EQ(empty.undoIt(), MStatus::kSuccess);
    EXPECT_EQ(empty.redoIt(), MStatus::kSuccess);
}

// The destructor deletes the modifiers, then the jobs, then the meshes the jobs point to,
// each list from its last entry to its first.
TEST(CommandObjectTest, DestructorDeletesModifiersJobsThenMeshesLastFirst)
{
    Log log;
    // On the heap so that the `delete` below runs the destructor at a chosen point, with `log`
    // still alive.
    VertexPolyColourCommand* command = new VertexPolyColourCommand;
    MeshData* meshA = new LoggingMesh(log, "mesh A");
    MeshData* meshB = new LoggingMesh(log, "mesh B");
    command->meshes = {meshA, meshB};
    // Jobs A1 and A2 both point at `meshA`; the meshes also sit in their own list, and only that
    // list frees them.
    command->jobs = {new LoggingJob(log, "job A1", meshA), new LoggingJob(log, "job B", meshB),
                     new LoggingJob(log, "job A2", meshA)};
    command->undoList = {new LoggingModifier(log, "modifier 1"), new LoggingModifier(log, "modifier 2")};

    delete command;

    EXPECT_EQ(log, (Log{"delete modifier 2", "delete modifier 1", "delete job A2", "delete job B", "delete job A1",
                        "delete mesh B", "delete mesh A"}));
}

}  // namespace
