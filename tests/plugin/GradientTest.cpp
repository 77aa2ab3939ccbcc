/*
 * Tests `gradientColours`, which writes a gradient colour into each job's `dstColors` from that
 * job's `positions`. The jobs carry no mesh and start out filled with a marker colour, so any item
 * left untouched shows up. The cases cover axis gradients under each repeat mode, reversal and
 * explicit world bounds, spherical gradients from the bounding-box centre or from overrides,
 * ranges of zero size, and colour and alpha taken from a `rampShader` named in the settings. With
 * the default colours the expectations run from white at t 0 to clear at t 1.
 */
#include "SceneFixture.h"

#include "plugin/VertexPolyColourCommand.h"

#include <maya/MFnDependencyNode.h>
#include <maya/MRampAttribute.h>

#include <cfloat>
#include <vector>

namespace {

const MColor kWhite(1.0f, 1.0f, 1.0f, 1.0f);
const MColor kMid(0.5f, 0.5f, 0.5f, 0.5f);
const MColor kClear(0.0f, 0.0f, 0.0f, 0.0f);
const MColor kMarker(0.25f, 0.5f, 0.75f, 0.125f);

// Sets all four channels, alpha included, matching the way white and clear blend.
MColor grey(float value) { return MColor(value, value, value, value); }

// Adds a job (no mesh: the gradients read only positions) holding marker colours.
VertexColourJob& addJob(VertexPolyColourCommand& command, const std::vector<MPoint>& positions)
{
    // The command's destructor frees its jobs, so this raw `new` is not leaked.
    auto* job = new VertexColourJob(nullptr);
    for (const MPoint& p : positions) {
        job->positions.append(p);
        job->dstColors.append(kMarker);
    }
    command.jobs.push_back(job);
    return *job;
}

void expectColours(const VertexColourJob& job, const std::vector<MColor>& expected)
{
    ASSERT_EQ(job.dstColors.length(), expected.size());
    for (unsigned int i = 0; i < expected.size(); ++i) EXPECT_EQ(job.dstColors[i], expected[i]) << "item " << i;
}

// Three items at 0, 5 and 10 along the gradient's axis and at 10, 5 and 0 along the others, so
// grading along a wrong axis reverses the result.
std::vector<MPoint> rowAlong(GradientType type)
{
    std::vector<MPoint> row;
    for (double step : {0.0, 5.0, 10.0}) {
        MPoint p(10.0 - step, 10.0 - step, 10.0 - step);
        // Indexes the coordinate by `type - GradientX`, which relies on X, Y and Z being
        // consecutive enumerators; other types keep 10, 5 and 0 on every axis.
        if (type >= GradientX && type <= GradientZ) p[static_cast<unsigned int>(type - GradientX)] = step;
        row.push_back(p);
    }
    return row;
}

using GradientTest = SceneTest;

TEST_F(GradientTest, AxisGradientsByRepeatModeReverseAndBounds)
{
    // Used only as a minimum, to show a lone lower bound against the default upper one.
    const float noBound[3] = {0.0f, 0.0f, 0.0f};
    const float lowBound[3] = {2.5f, 2.5f, 2.5f};
    const float highBound[3] = {12.5f, 12.5f, 12.5f};
    const struct {
        const char* name;
        GradientType type;
        GradientRepeat mode;
        float repeats;
        bool reverse;
        float offset;
        const float* worldMin;  // null: bounds from the positions
        const float* worldMax;  // null (with worldMin): the default bound
        std::vector<MColor> expected;
    } cases[] = {
        {"y clamp", GradientY, RepeatClamp, 1.0f, false, 0.0f, nullptr, nullptr, {kWhite, kMid, kClear}},
        {"y reverse", GradientY, RepeatClamp, 1.0f, true, 0.0f, nullptr, nullptr, {kClear, kMid, kWhite}},
        {"y wrap twice", GradientY, RepeatWrap, 2.0f, false, 0.0f, nullptr, nullptr, {kWhite, kWhite, kWhite}},
        {"y mirror twice", GradientY, RepeatMirror, 2.0f, false, 0.0f, nullptr, nullptr, {kWhite, kClear, kWhite}},
        {"x ignores the offset", GradientX, RepeatClamp, 1.0f, false, 0.5f, nullptr, nullptr, {kWhite, kMid, kClear}},
        {"z clamp", GradientZ, RepeatClamp, 1.0f, false, 0.0f, nullptr, nullptr, {kWhite, kMid, kClear}},
        // Bounds 2.5 .. 12.5 give t = -0.25, 0.25, 0.75.
        {"bounds clamp", GradientY, RepeatClamp, 1.0f, false, 0.0f, lowBound, highBound,
         {kWhite, grey(0.75f), grey(0.25f)}},
        {"bounds wrap keeps a negative t and extrapolates", GradientY, RepeatWrap, 1.0f, false, 0.0f, lowBound,
         highBound, {grey(1.25f), grey(0.75f), grey(0.25f)}},
        {"bounds mirror", GradientY, RepeatMirror, 1.0f, false, 0.0f, lowBound, highBound,
         {grey(0.75f), grey(0.75f), grey(0.25f)}},
        {"minimum bound alone", GradientY, RepeatClamp, 1.0f, false, 0.0f, noBound, nullptr,
         {kWhite, kWhite, kWhite}},
        {"no gradient type", GradientNone, RepeatClamp, 1.0f, false, 0.0f, nullptr, nullptr,
         {kMarker, kMarker, kMarker}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        VertexPolyColourCommand command;
        GradientSettings& g = command.gradient;
        g.type = c.type;
        g.repeatMode = c.mode;
        g.repeats = c.repeats;
        g.reverse = c.reverse;
        g.offset = c.offset;
        // With no minimum given, both bounds are left at their defaults and `worldBoundsGiven`
        // stays false.
        if (c.worldMin != nullptr) {
            g.worldBoundsGiven = true;
            for (int i = 0; i < 3; ++i) g.worldMin[i] = c.worldMin[i];
            if (c.worldMax != nullptr)
                for (int i = 0; i < 3; ++i) g.worldMax[i] = c.worldMax[i];
        }
        VertexColourJob& job = addJob(command, rowAlong(c.type));
        command.gradientColours();
        expectColours(job, c.expected);
    }
}

TEST_F(GradientTest, SphericalGradientFromTheBoundingBoxCentreOrOverrides)
{
    // The bounding-box centre is (1, 0, 0) (the mean would be 1.25); the radius is 2.
    const std::vector<MPoint> row = {MPoint(-1, 0, 0), MPoint(1, 0, 0), MPoint(2, 0, 0), MPoint(3, 0, 0)};
    const struct {
        const char* name;
        GradientRepeat mode;
        float repeats;
        float offset;
        bool reverse;
        bool overrides;  // centre (2, 0, 0), radius 4
        std::vector<MColor> expected;
    } cases[] = {
        {"clamp", RepeatClamp, 1.0f, 0.0f, false, false, {kClear, kWhite, kMid, kClear}},
        {"offset after repeats", RepeatClamp, 1.0f, 0.5f, false, false, {kMid, kWhite, kWhite, kMid}},
        {"reverse", RepeatClamp, 1.0f, 0.0f, true, false, {kWhite, kClear, kMid, kWhite}},
        {"mirror twice", RepeatMirror, 2.0f, 0.0f, false, false, {kWhite, kWhite, kClear, kWhite}},
        {"centre and radius given", RepeatClamp, 1.0f, 0.0f, false, true,
         {grey(0.25f), grey(0.75f), kWhite, grey(0.75f)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        VertexPolyColourCommand command;
        GradientSettings& g = command.gradient;
        g.type = GradientSpherical;
        g.repeatMode = c.mode;
        g.repeats = c.repeats;
        g.offset = c.offset;
        g.reverse = c.reverse;
        if (c.overrides) {
            g.overrideCenter = g.overrideRadius = true;
            g.startPos[0] = 2.0f;
            g.radius = 4.0f;
        }
        VertexColourJob& job = addJob(command, row);
        command.gradientColours();
        expectColours(job, c.expected);
    }
}

// All items at one point (or a given radius of 0) leave no range: every repeat mode gives colour2.
TEST_F(GradientTest, ADegenerateRangeGivesTheEndColourInEveryMode)
{
    for (GradientType type : {GradientY, GradientSpherical}) {
        for (GradientRepeat mode : {RepeatClamp, RepeatWrap, RepeatMirror}) {
            for (bool zeroRadius : {false, true}) {
                SCOPED_TRACE(testing::Message() << "type " << type << " mode " << mode << " zero radius " << zeroRadius);
                VertexPolyColourCommand command;
                command.gradient.type = type;
                command.gradient.repeatMode = mode;
                command.gradient.overrideRadius = zeroRadius;
                command.gradient.radius = 0.0f;
                // Two items at one point give a position range of zero. The zero-radius flag
                // applies only to the spherical type; every mode still yields colour2, which is
                // clear.
                VertexColourJob& job = addJob(command, {MPoint(1, 2, 3), MPoint(1, 2, 3)});
                command.gradientColours();
                expectColours(job, {kClear, kClear});
            }
        }
    }
}

TEST_F(GradientTest, RampNodeGivesColourAndAlphaPerJob)
{
    MFnDependencyNode ramp(create("rampShader", "gradRamp"));
    const auto addEntry = [&ramp](const char* attribute, unsigned int index, float position, double r, double g,
                                  double b) {
        MPlug entry = ramp.findPlug(attribute).elementByLogicalIndex(index);
        entry.child(0).setValue(position);
        entry.child(1).child(0).setValue(r);
        entry.child(1).child(1).setValue(g);
        entry.child(1).child(2).setValue(b);
        entry.child(2).setValue(int(MRampAttribute::kLinear));
    };
    // Colour runs linearly from red at 0 to blue at 1, and transparency from white at 0 to black
    // at 1. At t 0.5 this gives (0.5, 0, 0.5) with alpha 0.5.
    addEntry("color", 0, 0.0f, 1, 0, 0);
    addEntry("color", 1, 1.0f, 0, 0, 1);
    addEntry("transparency", 0, 0.0f, 1, 1, 1);
    addEntry("transparency", 1, 1.0f, 0, 0, 0);
    // A texture node with no ramp attributes, which must leave the markers untouched.
    create("checker3d", "checker");

    const std::vector<MColor> ramped = {MColor(1, 0, 0, 1), MColor(0.5f, 0, 0.5f, 0.5f), MColor(0, 0, 1, 0)};
    const std::vector<MColor> unchanged = {kMarker, kMarker, kMarker};
    const struct {
        const char* rampNode;
        std::vector<MColor> expected;
    } cases[] = {{"GRADRAMP", ramped}, {"noSuchRamp", unchanged}, {"checker", unchanged}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rampNode);
        VertexPolyColourCommand command;
        command.gradient.type = GradientY;
        command.gradient.rampNode = c.rampNode;
        // Each job is graded over its own extent.
        VertexColourJob& near = addJob(command, rowAlong(GradientY));
        // Items at 100, 150 and 200 are graded over their own 100-unit extent, so they get the
        // same t values as the near job.
        VertexColourJob& far = addJob(command, {MPoint(0, 100, 0), MPoint(0, 150, 0), MPoint(0, 200, 0)});
        command.gradientColours();
        expectColours(near, c.expected);
        expectColours(far, c.expected);
    }
}

}  // namespace
