/*
 * Tests the host's colour ramp reading and shading-network sampling inside the scene fixture, with
 * nodes made by type and name through create. The ramp test fills a four-entry colour ramp plug by
 * plug. It then reads colours before, on, between and past the entries, and at NaN. It also reads
 * a ramp with no entries and an attribute that is no ramp. The sampling test sets a 3D checker and
 * a constant texture, samples both at five points through sample, and checks that bad attribute
 * names, too many samples and a zero cell size all fail.
 */
#include "SceneFixture.h"

#include <maya/MFnDependencyNode.h>
#include <maya/MRampAttribute.h>
#include <maya/MRenderUtil.h>

#include <cmath>

namespace {

// Writes the compound's children in order, so child 0 gets r, child 1 g and child 2 b.
void setColour(MPlug plug, double r, double g, double b)
{
    plug.child(0).setValue(r);
    plug.child(1).setValue(g);
    plug.child(2).setValue(b);
}

// Each entry is found by logical index, which need not follow position order. Child 0 takes the
// position, child 1 the colour compound, and child 2 the interpolation mode.
void addEntry(MFnDependencyNode& ramp, unsigned int index, float position, double r, double g, double b, int interp)
{
    MPlug entry = ramp.findPlug("color").elementByLogicalIndex(index);
    entry.child(0).setValue(position);
    setColour(entry.child(1), r, g, b);
    entry.child(2).setValue(interp);
}

TEST_F(SceneTest, RampInterpolatesByTheLeftEntry)
{
    MObject node = create("rampShader", "ramp1");
    MFnDependencyNode ramp(node);
    // Entries out of index order; the ramp sorts them by position.
    addEntry(ramp, 2, 0.0f, 1, 0, 0, MRampAttribute::kLinear);
    addEntry(ramp, 3, 0.25f, 1, 1, 1, MRampAttribute::kNone);
    addEntry(ramp, 0, 0.5f, 0, 1, 0, MRampAttribute::kSmooth);
    addEntry(ramp, 1, 1.0f, 0, 0, 1, MRampAttribute::kLinear);

    MStatus status;
    MRampAttribute colour(node, ramp.attribute("color"), &status);
    ASSERT_TRUE(status);
    EXPECT_EQ(colour.getNumEntries(), 4u);
    // Interpolation follows the entry on the left of a position. At 0.125, halfway from linear red
    // at 0 to white at 0.25, it gives (1, 0.5, 0.5). At 0.375 the kNone white entry holds. At
    // 0.75, halfway after the smooth green entry, easing also gives 0.5. Positions below 0 or
    // above 1 take the end entries, and NaN takes the first.
    const struct {
        float position;
        MColor expected;
    } cases[] = {
        {-1.0f, MColor(1, 0, 0)},        {0.0f, MColor(1, 0, 0)},          {0.125f, MColor(1, 0.5f, 0.5f)},
        {0.375f, MColor(1, 1, 1)},       {0.75f, MColor(0, 0.5f, 0.5f)},   {1.0f, MColor(0, 0, 1)},
        {2.0f, MColor(0, 0, 1)},         {std::nanf(""), MColor(1, 0, 0)},
    };
    for (const auto& c : cases) {
        MColor result;
        colour.getColorAtPosition(c.position, result, &status);
        EXPECT_TRUE(status);
        EXPECT_EQ(result, c.expected) << "at " << c.position;
    }
    // Smooth: t = 0.25 eases to 0.15625.
    MColor eased;
    colour.getColorAtPosition(0.625f, eased);
    // Here t = (0.625 − 0.5) / 0.5 = 0.25, and 3t² − 2t³ = 0.1875 − 0.03125 = 0.15625, so green
    // falls and blue rises by that amount.
    EXPECT_EQ(eased, MColor(0, 1.0f - 0.15625f, 0.15625f));

    // No entries were added to the transparency ramp, yet reading it still overwrites the grey
    // start value with opaque black.
    MColor black(0.5f, 0.5f, 0.5f, 0.5f);
    MRampAttribute(node, ramp.attribute("transparency")).getColorAtPosition(0.5f, black);
    EXPECT_EQ(black, MColor(0, 0, 0, 1));

    MColor untouched(0.5f, 0.5f, 0.5f, 0.5f);
    // outColor is no ramp, so construction fails, and a later read also fails without writing to
    // its target.
    MRampAttribute notARamp(node, ramp.attribute("outColor"), &status);
    EXPECT_FALSE(status);
    notARamp.getColorAtPosition(0.5f, untouched, &status);
    EXPECT_FALSE(status);
    EXPECT_EQ(untouched, MColor(0.5f, 0.5f, 0.5f, 0.5f));
}

// The same points go in as both the sample points and the reference points, and the transparencies
// are thrown away. A negative count means one sample per point. An explicit count can ask for more
// samples than there are points.
MStatus sample(const char* attribute, MFloatPointArray points, MFloatVectorArray& colours, int count = -1)
{
    MFloatMatrix camera;
    MFloatVectorArray transparencies;
    return MRenderUtil::sampleShadingNetwork(attribute, count < 0 ? int(points.length()) : count, false, false, camera,
                                             &points, nullptr, nullptr, nullptr, &points, nullptr, nullptr, nullptr,
                                             colours, transparencies);
}

TEST_F(SceneTest, CheckerAndConstantTexturesAreSampledAtPoints)
{
    MFnDependencyNode checker(create("checker3d", "checker1"));
    checker.findPlug("cellSize").setValue(0.5);
    setColour(checker.findPlug("color1"), 1, 0, 0);
    setColour(checker.findPlug("color2"), 0, 0, 1);
    MFloatPointArray points;
    for (const MFloatPoint& p : {MFloatPoint(0.1f, 0.1f, 0.1f), MFloatPoint(0.6f, 0, 0), MFloatPoint(-0.1f, 0, 0),
                                 MFloatPoint(0.6f, 0.6f, 0), MFloatPoint(std::nanf(""), 0, 0)})
        points.append(p);
    MFloatVectorArray colours;
    ASSERT_TRUE(sample("checker1.outColor", points, colours));
    // With 0.5-wide cells, crossing one cell boundary flips the colour. So x = 0.6 and x = −0.1
    // each read blue, and (0.6, 0.6, 0), which crosses two, is red again. The NaN point reads
    // blue.
    const MFloatVector red(1, 0, 0), blue(0, 0, 1);
    ASSERT_EQ(colours.length(), 5u);
    EXPECT_EQ(colours[0], red);
    EXPECT_EQ(colours[1], blue);
    EXPECT_EQ(colours[2], blue);
    EXPECT_EQ(colours[3], red);
    EXPECT_EQ(colours[4], blue);

    create("constant3d", "flat");
    ASSERT_TRUE(sample("flat.outColor", points, colours));
    // The constant texture's default mid grey comes back even at the NaN point.
    EXPECT_EQ(colours[4], MFloatVector(0.5f, 0.5f, 0.5f));

    create("rampShader", "ramp1");
    // These are a missing node, an input attribute, a node that is no texture, and a bare node
    // name. Each must fail and must leave the output array empty.
    for (const char* bad : {"missing.outColor", "checker1.color1", "ramp1.outColor", "checker1"}) {
        MFloatVectorArray none;
        EXPECT_FALSE(sample(bad, points, none)) << bad;
        EXPECT_EQ(none.length(), 0u) << bad;
    }
    MFloatVectorArray none;
    // Six samples from five points fail, and so does a zero cell size once it is set.
    EXPECT_FALSE(sample("checker1.outColor", points, none, 6));
    checker.findPlug("cellSize").setValue(0.0);
    EXPECT_FALSE(sample("checker1.outColor", points, none));
}

}  // namespace
