/*
 * Tests the command's query workers (colour statistics, inverse-distance sampling at a point, and
 * normal, UV, position and per-face-average colouring) on the fixture's mesh. Each case builds
 * VertexColourJob objects, points a VertexPolyColourCommand at them, runs one worker and checks
 * either the command result, rendered as text, or the job's dstColors. Result-returning cases
 * clear the shared command result first. Cases that hand the command pointers to local jobs clear
 * its job list again before those jobs go out of scope.
 */
#include "WorkerFixture.h"

#include <maya/MDistance.h>
#include <maya/MFnDependencyNode.h>
#include <maya/MPlug.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using QueryWorkersTest = WorkerTest;

// The result as text: doubles as the result line shows them, integers marked "int".
std::string resultText(const mayahost::CommandResult& result)
{
    // Values are joined with single spaces and integer-kind values get an "int " prefix, so a
    // double 0.5 followed by an integer 2 gives "0.5 int 2"; an empty result gives "".
    std::string text;
    for (const mayahost::ResultValue& value : result.values) {
        if (!text.empty()) text += " ";
        text += value.kind == mayahost::ResultValue::kInt ? "int " + value.format() : value.format();
    }
    return text;
}

// Wraps a vector's contents in an MIntArray so index lists can be written inline.
MIntArray ints(std::vector<int> values) { return MIntArray(values.data(), static_cast<unsigned int>(values.size())); }

// The expected strings show the part order: minimum RGBA, maximum RGBA, average RGBA, then the
// distinct-colour count, with parts that were not asked for left out. Statistics run over all
// items of all jobs together: the average case is (0.25+0.5+0.75)/3 = 0.5 for red and 0.25/3 =
// 0.0833 for blue. An empty job gives minimum 1 1 1 1, maximum 0 0 0 0, average 0 0 0 1 and count
// 0.
TEST_F(QueryWorkersTest, StatisticsResultHoldsTheAskedPartsInOrder)
{
    struct Case {
        const char* what;
        bool minmax, average, unique;
        std::vector<MColorArray> jobs;
        const char* expected;
    };
    const MColor red(1.0f, 0.0f, 0.0f, 1.0f);
    const MColor grey(0.5f, 0.5f, 0.5f, 0.5f);
    const std::vector<Case> cases = {
        {"one red item, all three", true, true, true, {listOf({red})}, "1 0 0 1 1 0 0 1 1 0 0 1 int 1"},
        {"no items, all three", true, true, true, {MColorArray()}, "1 1 1 1 0 0 0 0 0 0 0 1 int 0"},
        {"no jobs, average alone", false, true, false, {}, "0 0 0 1"},
        {"nothing asked", false, false, false, {listOf({red})}, ""},
        {"distinct colours over two jobs", false, false, true, {listOf({red, grey}), listOf({grey, red})}, "int 2"},
        {"min and max over two jobs", true, false, false,
         {listOf({MColor(0.25f, 0.75f, 0.5f, 1.0f)}),
          listOf({MColor(0.5f, 0.125f, 0.5f, 0.25f), MColor(0.375f, 0.5f, 0.625f, 1.0f)})},
         "0.25 0.125 0.5 0.25 0.5 0.75 0.625 1"},
        {"average over two jobs", false, true, false,
         {listOf({MColor(0.25f, 1.0f, 0.0f, 1.0f)}),
          listOf({MColor(0.5f, 0.5f, 0.0f, 0.0f), MColor(0.75f, 0.0f, 0.25f, 0.5f)})},
         "0.5 0.5 0.0833333333 0.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from an empty result, so the text compared holds only this case's
        // values.
        MPxCommand::clearResult();
        VertexPolyColourCommand cmd;
        std::vector<VertexColourJob> jobs;
        // cmd.jobs keeps addresses of the vector's elements, so the vector must not reallocate
        // while it is being filled.
        jobs.reserve(c.jobs.size());
        for (const MColorArray& colours : c.jobs) {
            jobs.emplace_back(mesh);
            jobs.back().srcColors = colours;
            cmd.jobs.push_back(&jobs.back());
        }
        cmd.minmaxRGBA = c.minmax;
        cmd.averageRGBA = c.average;
        cmd.uniqueColours = c.unique;
        cmd.colourStatistics();
        // Drops the pointers to the local jobs before the command and the vector are destroyed at
        // the end of the iteration.
        cmd.jobs.clear();
        EXPECT_EQ(resultText(result()), c.expected);
    }
}

// Items of the sampling jobs: a position in centimetres and a colour.
using Item = std::pair<MPoint, MColor>;

// Item positions are in centimetres and the sample point is in the UI unit. In the first case a is
// at distance 1 and b at 3, giving weights 1 and 1/3, normalised to 0.75 and 0.25. Red is then
// 0.75, blue 0.25, and alpha 0.75·1 + 0.25·0.5 = 0.875. The metre case puts the point at 2 cm, so
// the same distances 1 and 3 arise.
TEST_F(QueryWorkersTest, SampleAtPointWeighsTheNearestItemsByInverseDistance)
{
    const MColor a(1.0f, 0.0f, 0.0f, 1.0f);
    const MColor b(0.0f, 0.0f, 1.0f, 0.5f);
    const MColor c(0.0f, 1.0f, 0.0f, 0.0f);
    struct Case {
        const char* what;
        unsigned int numSamples;
        MDistance::Unit unit;
        MPoint point;  // in the unit above
        std::vector<std::vector<Item>> jobs;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"two items at 1 and 3, three samples asked", 3, MDistance::kCentimeters, MPoint(0, 0, 0),
         {{{MPoint(1, 0, 0), a}, {MPoint(0, 3, 0), b}}}, "0.75 0 0.25 0.875"},
        {"the point in metres", 3, MDistance::kMeters, MPoint(0.02, 0, 0),
         {{{MPoint(3, 0, 0), a}}, {{MPoint(2, 0, 3), b}}}, "0.75 0 0.25 0.875"},
        {"only the two nearest kept, nearer ones met later", 2, MDistance::kCentimeters, MPoint(0, 0, 0),
         {{{MPoint(0, 0, 4), c}, {MPoint(-3, 0, 0), b}}, {{MPoint(0, 0, -1), a}}}, "0.75 0 0.25 0.875"},
        {"a tie goes to the item met first, across jobs", 1, MDistance::kCentimeters, MPoint(1, 1, 1),
         {{{MPoint(1, 1, 3), a}}, {{MPoint(1, 3, 1), b}}}, "1 0 0 1"},
        {"a tie goes to the item met first, in a job", 1, MDistance::kCentimeters, MPoint(0, 0, 0),
         {{{MPoint(0, 0, 5), c}, {MPoint(0, 2, 0), b}, {MPoint(2, 0, 0), a}}}, "0 0 1 0.5"},
        // All kept at distance 1 weigh 1/3 each; the sums come out so only in the order met
        // (first, second, third), and only if the fourth item at that distance drops out.
        {"ties keep the order met and push out a farther item", 3, MDistance::kCentimeters, MPoint(0, 0, 0),
         {{{MPoint(0, 0, 2), MColor(7, 7, 7, 7)}, {MPoint(1, 0, 0), MColor(1, -1, 0, 1)},
           {MPoint(0, 1, 0), MColor(1e-8f, 1, 0, 1)}, {MPoint(0, 0, 1), MColor(-1, 1e-8f, 0, 1)},
           {MPoint(-1, 0, 0), MColor(5, 5, 5, 5)}}},
         "0 3.33333339e-09 0 1"},
        {"no items", 3, MDistance::kCentimeters, MPoint(0, 0, 0), {{}}, "0 0 0 0"},
        // An item at the point itself takes the whole weight; several there share it.
        {"an item at the point", 3, MDistance::kCentimeters, MPoint(1, 2, 3),
         {{{MPoint(1, 2, 4), a}, {MPoint(1, 2, 3), b}}}, "0 0 1 0.5"},
        {"two items at the point", 3, MDistance::kCentimeters, MPoint(1, 2, 3),
         {{{MPoint(1, 2, 3), a}, {MPoint(2, 2, 3), c}, {MPoint(1, 2, 3), b}}}, "0.5 0 0.5 0.75"},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.what);
        MPxCommand::clearResult();
        // Each case sets the UI unit itself. The last case leaves it at centimetres.
        MDistance::setUIUnit(t.unit);
        VertexPolyColourCommand cmd;
        std::vector<VertexColourJob> jobs;
        // As above: cmd.jobs keeps element addresses, so no reallocation may happen while filling.
        jobs.reserve(t.jobs.size());
        for (const std::vector<Item>& items : t.jobs) {
            jobs.emplace_back(mesh);
            for (const Item& item : items) {
                jobs.back().positions.append(item.first);
                jobs.back().srcColors.append(item.second);
            }
            cmd.jobs.push_back(&jobs.back());
        }
        cmd.numSamples = t.numSamples;
        cmd.samplePoint[0] = t.point.x;
        cmd.samplePoint[1] = t.point.y;
        cmd.samplePoint[2] = t.point.z;
        cmd.sampleAtPoint();
        cmd.jobs.clear();
        EXPECT_EQ(resultText(result()), t.expected);
    }
}

// The first job has one colour for two positions, so only the second job's item is weighed. It
// takes the whole weight, and the result is its colour.
TEST_F(QueryWorkersTest, SampleAtPointLeavesOutAJobWithoutAColourPerPosition)
{
    VertexColourJob& broken = addJob(listOf({MColor(0.0f, 1.0f, 0.0f, 1.0f)}));
    broken.positions.append(MPoint(0, 0, 0));
    broken.positions.append(MPoint(1, 0, 0));
    VertexColourJob& whole = addJob(listOf({MColor(0.0f, 0.0f, 1.0f, 1.0f)}));
    whole.positions.append(MPoint(5, 0, 0));
    command.numSamples = 2;
    command.sampleAtPoint();
    EXPECT_EQ(resultText(result()), "0 0 1 1");
}

// Each normal component c becomes 0.5c + 0.5 with alpha 1, so +Y gives (0.5, 1, 0.5) and +Z gives
// (0.5, 0.5, 1). "World" and "world" select world space, while "WORLD" and the empty string fall
// back to object space.
TEST_F(QueryWorkersTest, NormalToColourInObjectOrWorldSpace)
{
    // Turned a quarter about X: the plane's +Y normal points to +Z in world space.
    MFnDependencyNode(transform).findPlug("rotateX").setValue(90.0);
    const MColor up(0.5f, 1.0f, 0.5f, 1.0f);
    const MColor towardZ(0.5f, 0.5f, 1.0f, 1.0f);
    struct Case {
        const char* space;
        MColor expected;
    };
    const Case cases[] = {{"object", up}, {"World", towardZ}, {"world", towardZ}, {"WORLD", up}, {"", up}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.space);
        VertexPolyColourCommand cmd;
        cmd.space = c.space;
        VertexColourJob vertices(mesh);
        vertices.itemKind = ItemKindVertex;
        // Vertex items are addressed by vertex id. The face-vertex job below pairs faces 0 and 3
        // with vertices 4 and 8.
        vertices.vertexIndices = ints({0, 4, 8});
        vertices.dstColors = MColorArray(3, MColor());
        VertexColourJob faceVertices(mesh);
        faceVertices.itemKind = ItemKindFaceVertex;
        faceVertices.vfFaceList = ints({0, 3});
        faceVertices.vfVertList = ints({4, 8});
        faceVertices.dstColors = MColorArray(2, MColor());
        cmd.normalToColour(vertices);
        cmd.normalToColour(faceVertices);
        EXPECT_EQ(vertices.dstColors, MColorArray(3, c.expected));
        EXPECT_EQ(faceVertices.dstColors, MColorArray(2, c.expected));
    }
}

// A 1 in faceStartList marks the first corner of a face's run, so 1 0 0 1 0 0 splits the six
// corners into two faces of three. The first face's red is (0 + 0.25 + 0.5)/3 = 0.25 and its alpha
// is (0 + 1 + 0.5)/3 = 0.5. Every corner of a face gets that face's mean.
TEST_F(QueryWorkersTest, AveragePerFaceGivesEachPolygonItsMean)
{
    VertexColourJob& job = addJob(listOf({MColor(0.0f, 0.0f, 0.0f, 0.0f), MColor(0.25f, 0.5f, 0.75f, 1.0f),
                                          MColor(0.5f, 1.0f, 0.75f, 0.5f), MColor(1.0f, 1.0f, 1.0f, 1.0f),
                                          MColor(0.0f, 0.0f, 0.0f, 1.0f), MColor(0.5f, 0.5f, 0.5f, 1.0f)}),
                                  MFn::kMeshPolygonComponent);
    job.itemKind = ItemKindFaceVertex;
    job.vfFaceList = ints({0, 0, 0, 1, 1, 1});
    job.faceStartList = ints({1, 0, 0, 1, 0, 0});
    command.averagePerFace(job);
    EXPECT_EQ(job.dstColors, listOf({MColor(0.25f, 0.5f, 0.5f, 0.5f), MColor(0.25f, 0.5f, 0.5f, 0.5f),
                                     MColor(0.25f, 0.5f, 0.5f, 0.5f), MColor(0.5f, 0.5f, 0.5f, 1.0f),
                                     MColor(0.5f, 0.5f, 0.5f, 1.0f), MColor(0.5f, 0.5f, 0.5f, 1.0f)}));
}

// A UV (u, v) becomes the colour (u, v, 0, 1).
TEST_F(QueryWorkersTest, UvAndPositionToColour)
{
    VertexColourJob& uvJob = addJob(MColorArray(2, MColor()));
    uvJob.uvs.append(MFloatVector(0.25f, 0.75f, 0.0f));
    uvJob.uvs.append(MFloatVector(1.0f, 0.0f, 0.0f));
    command.uvToColour(uvJob);
    EXPECT_EQ(uvJob.dstColors, listOf({MColor(0.25f, 0.75f, 0.0f, 1.0f), MColor(1.0f, 0.0f, 0.0f, 1.0f)}));

    // Red follows x from its smallest to its largest value; every y is the same, a flat axis
    // that gives 0.
    VertexColourJob& positionJob = addJob(MColorArray(3, MColor()));
    // x spans -1 to 3, so -1, 0 and 3 map to red 0, 0.25 and 1. z spans 1 to 5, so 5, 1 and 3 map
    // to blue 1, 0 and 0.5. Alpha is 1 throughout.
    for (const MPoint& p : {MPoint(-1, 2, 5), MPoint(0, 2, 1), MPoint(3, 2, 3)}) positionJob.positions.append(p);
    command.positionToColour(positionJob);
    EXPECT_EQ(positionJob.dstColors, listOf({MColor(0.0f, 0.0f, 1.0f, 1.0f), MColor(0.25f, 0.0f, 0.0f, 1.0f),
                                             MColor(1.0f, 0.0f, 0.5f, 1.0f)}));
}

// Every job here has three destination colours, and each fill leaves one input list a different
// length. In each case the worker must leave the destination exactly as it was given.
TEST_F(QueryWorkersTest, GeometryWorkersLeaveAJobWithMismatchedListsUnchanged)
{
    using Worker = void (VertexPolyColourCommand::*)(VertexColourJob&);
    struct Case {
        const char* what;
        Worker worker;
        // Sets up the job's inputs so that one list length disagrees with the three destination
        // colours.
        std::function<void(VertexColourJob&)> fill;
    };
    const std::vector<Case> cases = {
        {"average per face over a whole mesh: no face starts", &VertexPolyColourCommand::averagePerFace,
         [](VertexColourJob& j) { j.vfFaceList = ints({0, 0, 0}); }},
        {"average per face with one face start too few", &VertexPolyColourCommand::averagePerFace,
         [](VertexColourJob& j) {
             j.vfFaceList = ints({0, 0, 0});
             j.faceStartList = ints({1, 0});
         }},
        {"uv with a uv missing", &VertexPolyColourCommand::uvToColour,
         [](VertexColourJob& j) { j.uvs.append(MFloatVector(0.5f, 0.5f, 0.0f)); }},
        {"position with a position missing", &VertexPolyColourCommand::positionToColour,
         [](VertexColourJob& j) { j.positions.append(MPoint(1, 1, 1)); }},
        {"normal of vertex items with a vertex id missing", &VertexPolyColourCommand::normalToColour,
         [](VertexColourJob& j) {
             j.itemKind = ItemKindVertex;
             j.vertexIndices = ints({0, 1});
         }},
        {"normal of face-vertex items with a vertex id missing", &VertexPolyColourCommand::normalToColour,
         [](VertexColourJob& j) {
             j.itemKind = ItemKindFaceVertex;
             j.vfFaceList = ints({0, 0, 0});
             j.vfVertList = ints({0, 1});
         }},
    };
    const MColorArray colours = listOf({MColor(0.1f, 0.2f, 0.3f, 0.4f), MColor(0.9f, 0.8f, 0.7f, 0.6f),
                                        MColor(0.5f, 0.5f, 0.5f, 0.5f)});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VertexColourJob job(mesh);
        job.dstColors = colours;
        c.fill(job);
        (command.*c.worker)(job);
        EXPECT_EQ(job.dstColors, colours);
    }
}

}  // namespace
