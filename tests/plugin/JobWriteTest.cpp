// Writing one job's colours (applyJob), the error report of a failed write, and undo and redo
// of the recorded modifiers on the 2x2 plane.

#include "ColourJobFixture.h"

#include <maya/MDGModifier.h>

#include <string>

namespace {

class JobWriteTest : public ColourJobTest {
protected:
    void SetUp() override
    {
        ColourJobTest::SetUp();
        paintSet("colorSet1", 0.25f);
        paintSet("other", 0.75f);
    }

    // A whole-mesh job read as vertex or face-vertex items, with new colours to write.
    VertexColourJob& readJob(ItemKind kind)
    {
        command().componentMode = kind;
        VertexColourJob& job = addJob();
        command().readComponentColours(job);
        job.dstColors = job.srcColors;
        for (unsigned int i = 0; i < job.dstColors.length(); ++i)
            job.dstColors[i] = MColor(0.5f, 0.0625f * static_cast<float>(i), 1.0f / 3.0f, 1.0f);
        return job;
    }
};

// What the job's write leaves in a set: face-vertex colours as the mesh reports them.
MColorArray written(const VertexColourJob& job, const MColorArray& before)
{
    MColorArray expected = before;
    MIntArray corner;
    for (unsigned int i = 0; i < job.dstColors.length(); ++i) {
        // Corners are numbered face by face; a vertex item sets every corner of its vertex.
        unsigned int fv = 0;
        for (int face = 0; face < job.mesh->meshFn->numPolygons(); ++face) {
            job.mesh->meshFn->getPolygonVertices(face, corner);
            for (unsigned int j = 0; j < corner.length(); ++j, ++fv) {
                const bool hit = job.itemKind == ItemKindVertex
                                     ? corner[j] == job.vertexIndices[i]
                                     : face == job.vfFaceList[i] && corner[j] == job.vfVertList[i];
                if (hit) expected[fv] = job.dstColors[i];
            }
        }
    }
    return expected;
}

struct WriteCase {
    ItemKind kind;
    const char* target;  // "" for none
};

class JobWriteRoundTripTest : public JobWriteTest, public testing::WithParamInterface<WriteCase> {};

TEST_P(JobWriteRoundTripTest, WritesUndoesAndRedoes)
{
    const WriteCase& c = GetParam();
    VertexColourJob& job = readJob(c.kind);
    const char* writtenSet = *c.target ? c.target : "colorSet1";
    const MColorArray before1 = faceVertexColours("colorSet1");
    const MColorArray beforeOther = faceVertexColours("other");
    const MColorArray expected = written(job, faceVertexColours(writtenSet));
    const MString target(c.target);

    command().applyJob(job, *c.target ? &target : nullptr);

    expectSameColours(faceVertexColours(writtenSet), expected);
    expectSameColours(faceVertexColours(std::string(writtenSet) == "other" ? "colorSet1" : "other"),
                      std::string(writtenSet) == "other" ? before1 : beforeOther);
    EXPECT_EQ(currentSet(), MString("colorSet1"));
    EXPECT_EQ(command().undoList.size(), 3u);

    command().undoIt();
    expectSameColours(faceVertexColours("colorSet1"), before1);
    expectSameColours(faceVertexColours("other"), beforeOther);
    EXPECT_EQ(currentSet(), MString("colorSet1"));

    command().redoIt();
    expectSameColours(faceVertexColours(writtenSet), expected);
    EXPECT_EQ(currentSet(), MString("colorSet1"));
    EXPECT_EQ(err.str(), "");
}

INSTANTIATE_TEST_SUITE_P(KindsAndTargets, JobWriteRoundTripTest,
                         testing::Values(WriteCase{ItemKindVertex, ""}, WriteCase{ItemKindVertex, "other"},
                                         WriteCase{ItemKindVertex, "colorSet1"}, WriteCase{ItemKindFaceVertex, ""},
                                         WriteCase{ItemKindFaceVertex, "other"}));

// The three modifiers are recorded in the order used, set-target, write, restore: undoing the last
// makes the target current again, the middle one takes the colours back, the first makes the saved
// set current.
TEST_F(JobWriteTest, RecordsSetTargetWriteAndRestoreInThatOrder)
{
    VertexColourJob& job = readJob(ItemKindVertex);
    const MColorArray beforeOther = faceVertexColours("other");
    const MString target("other");
    command().applyJob(job, &target);
    ASSERT_EQ(command().undoList.size(), 3u);

    command().undoList[2]->undoIt();
    EXPECT_EQ(currentSet(), MString("other"));
    command().undoList[1]->undoIt();
    expectSameColours(faceVertexColours("other"), beforeOther);
    command().undoList[0]->undoIt();
    EXPECT_EQ(currentSet(), MString("colorSet1"));
}

TEST_F(JobWriteTest, WithoutUndoNothingIsRecordedAndTheWriteStillHappens)
{
    command().undoable = false;
    VertexColourJob& job = readJob(ItemKindFaceVertex);
    const MColorArray expected = written(job, faceVertexColours("other"));
    const MString target("other");
    command().applyJob(job, &target);

    EXPECT_TRUE(command().undoList.empty());
    expectSameColours(faceVertexColours("other"), expected);
    EXPECT_EQ(currentSet(), MString("colorSet1"));
}

TEST_F(JobWriteTest, JobWithoutItemKindWritesNothingButRecordsThreeModifiers)
{
    VertexColourJob& job = addJob(singleComponent(MFn::kComponentKind539, {0}));
    command().readComponentColours(job);
    err.str("");
    const MColorArray before = faceVertexColours("colorSet1");

    command().verbose = true;
    command().applyJob(job, nullptr);
    EXPECT_EQ(command().undoList.size(), 3u);
    EXPECT_EQ(out.str(), "");
    command().undoIt();
    command().redoIt();
    expectSameColours(faceVertexColours("colorSet1"), before);
    EXPECT_EQ(err.str(), "");
}

// Faces read as vertices list the shared vertex 4 twice: it takes the colour of its last item,
// undo and redo give back the colours before and after, and the count names every item.
TEST_F(JobWriteTest, AVertexListedTwiceTakesItsLastItemsColour)
{
    command().componentMode = ItemKindVertex;
    VertexColourJob& job = addJob(singleComponent(MFn::kMeshPolygonComponent, {3, 0}));
    command().readComponentColours(job);
    ASSERT_EQ(toVector(job.vertexIndices), (std::vector<int>{4, 5, 8, 7, 0, 1, 4, 3}));
    job.dstColors = job.srcColors;
    for (unsigned int i = 0; i < job.dstColors.length(); ++i)
        job.dstColors[i] = MColor(0.0625f * static_cast<float>(i), 0.5f, 0.25f, 1.0f);
    const MColorArray before = faceVertexColours("colorSet1");
    const MColorArray expected = written(job, before);

    command().verbose = true;
    command().applyJob(job, nullptr);
    EXPECT_EQ(out.str(), "Apply Vertices: 8\n");
    expectSameColours(faceVertexColours("colorSet1"), expected);
    EXPECT_TRUE(sameColour(vertexColours({4}, "colorSet1")[0], job.dstColors[6]));
    command().undoIt();
    expectSameColours(faceVertexColours("colorSet1"), before);
    command().redoIt();
    expectSameColours(faceVertexColours("colorSet1"), expected);
}

TEST_F(JobWriteTest, VerboseNamesTheItemCount)
{
    command().applyJob(readJob(ItemKindVertex), nullptr);
    EXPECT_EQ(out.str(), "");

    VertexColourJob& vertexJob = readJob(ItemKindVertex);
    VertexColourJob& faceVertexJob = readJob(ItemKindFaceVertex);
    command().verbose = true;
    command().applyJob(vertexJob, nullptr);
    command().applyJob(faceVertexJob, nullptr);
    EXPECT_EQ(out.str(), "Apply Vertices: 9\nApply VertexFaces: 16\n");
}

TEST(ReportApiErrorTest, WritesTheLocationThenThePerrorLine)
{
    testing::internal::CaptureStderr();
    reportApiError(".\\VertexPolyColourCommand_Layers", 260, MStatus::kFailure);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "\nAPI error detected in .\\VertexPolyColourCommand_Layers at line 260\n" +
                  std::string(MStatus(MStatus::kFailure).errorString().asChar()) + "\n");
}

struct FailureCase {
    ItemKind kind;
    const char* target;
    bool shortColours;       // fewer colours than items: the write is refused
    const char* line;
    const char* writtenSet;  // null: nothing written
};

class JobWriteFailureTest : public JobWriteTest, public testing::WithParamInterface<FailureCase> {};

// A failed call is reported with its line, and the steps after it still run: a failed
// set-target writes nothing (the set current instead is not the job's), a failed write still
// restores the saved set.
TEST_P(JobWriteFailureTest, IsReportedAndTheRunGoesOn)
{
    const FailureCase& c = GetParam();
    VertexColourJob& job = readJob(c.kind);
    if (c.shortColours) job.dstColors.setLength(job.dstColors.length() - 1);
    const MColorArray before1 = faceVertexColours("colorSet1");
    const MColorArray beforeOther = faceVertexColours("other");
    const MColorArray expected = c.writtenSet ? written(job, faceVertexColours(c.writtenSet)) : MColorArray();
    const MString target(c.target);

    testing::internal::CaptureStderr();
    command().applyJob(job, *c.target ? &target : nullptr);
    const std::string report = testing::internal::GetCapturedStderr();

    const std::string location = std::string("\nAPI error detected in .\\VertexPolyColourCommand at line ") + c.line + "\n";
    EXPECT_EQ(report.rfind(location, 0), 0u) << report;
    EXPECT_EQ(report.find("API error", 2), std::string::npos) << "one report only: " << report;
    EXPECT_EQ(currentSet(), MString("colorSet1"));
    EXPECT_EQ(command().undoList.size(), 3u);
    if (c.writtenSet) {
        expectSameColours(faceVertexColours(c.writtenSet), expected);
    } else {
        expectSameColours(faceVertexColours("colorSet1"), before1);
        expectSameColours(faceVertexColours("other"), beforeOther);
    }
}

INSTANTIATE_TEST_SUITE_P(Calls, JobWriteFailureTest,
                         testing::Values(FailureCase{ItemKindVertex, "missing", false, "379", nullptr},
                                         FailureCase{ItemKindVertex, "other", true, "401", nullptr},
                                         FailureCase{ItemKindFaceVertex, "", true, "475", nullptr}));

}  // namespace
