/*
 * Checks the single-colour helpers: RGB to HSV and back, normaliseHsv, clamp01, lerpColour,
 * cleanUnsetColours and channelMaskFromName. rgbToHsv gives hue in degrees that can be negative
 * (magenta is -60), hsvToRgb takes any hue by reducing whole turns, and normaliseHsv brings hue,
 * saturation, value and alpha into fixed limits. Every expectation is an exact float, so rounding
 * and NaN handling are fixed as well.
 */
#include "colour/ColourValues.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

const float kNaN = std::numeric_limits<float>::quiet_NaN();
const float kInf = std::numeric_limits<float>::infinity();

void expectHsv(const HsvColour& c, float h, float s, float v, float a)
{
    EXPECT_EQ(c.h, h);
    EXPECT_EQ(c.s, s);
    EXPECT_EQ(c.v, v);
    EXPECT_EQ(c.a, a);
}

void expectRgba(const Rgba& c, float r, float g, float b, float a)
{
    EXPECT_EQ(c.r, r);
    EXPECT_EQ(c.g, g);
    EXPECT_EQ(c.b, b);
    EXPECT_EQ(c.a, a);
}

TEST(ColourValues, RgbToHsvHuesAndTies)
{
    struct Case {
        MColor in;
        HsvColour out;
    };
    // Ties between the largest channels settle on the negative side: magenta is -60, not 300. A
    // grey or black colour has hue 0 and saturation 0, and (-1, -1, -1, -1) keeps v and alpha at
    // -1.
    const Case cases[] = {
        {MColor(1, 0, 1, 0.5f), {-60, 1, 1, 0.5f}},  // magenta: red and blue tie
        {MColor(1, 0, 0.5f), {-30, 1, 1, 1}},
        {MColor(1, 1, 0), {60, 1, 1, 1}},
        {MColor(0, 1, 1), {180, 1, 1, 1}},
        {MColor(0, 1, 0), {120, 1, 1, 1}},
        {MColor(0.5f, 0.5f, 0.5f), {0, 0, 0.5f, 1}},
        {MColor(0, 0, 0), {0, 0, 0, 1}},
        {MColor(-1, -1, -1, -1), {0, 0, -1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.in);
        expectHsv(rgbToHsv(c.in), c.out.h, c.out.s, c.out.v, c.out.a);
    }
}

TEST(ColourValues, RgbToHsvReaches300OnlyThroughRounding)
{
    // Red one step below 1, with blue at 1, gives hue 300 after float rounding, whereas an exact
    // tie gives -60.
    const float almostOne = 1.0f - std::ldexp(1.0f, -24);
    EXPECT_EQ(rgbToHsv(MColor(almostOne, 0, 1)).h, 300.0f);
}

TEST(ColourValues, HsvToRgbReducesHueByWholeTurns)
{
    const Rgba red = hsvToRgb({0, 1, 1, 1});
    expectRgba(red, 1, 0, 0, 1);
    // Hues a whole number of turns away from 0 give red.
    for (float h : {360.0f, 720.0f, -360.0f}) {
        SCOPED_TRACE(h);
        expectRgba(hsvToRgb({h, 1, 1, 1}), 1, 0, 0, 1);
    }
    expectRgba(hsvToRgb({60, 1, 1, 0.25f}), 1, 1, 0, 0.25f);
    expectRgba(hsvToRgb({300, 1, 1, 1}), 1, 0, 1, 1);
    expectRgba(hsvToRgb({-60, 1, 1, 0.5f}), 1, 0, 1, 0.5f);
    expectRgba(hsvToRgb({120, 1, 1, 1}), 0, 1, 0, 1);  // green weight 2, capped
    // A NaN hue gives magenta, and saturation 0 gives grey at v whatever the hue.
    expectRgba(hsvToRgb({kNaN, 1, 1, 1}), 1, 0, 1, 1);
    expectRgba(hsvToRgb({217, 0, 0.3f, 1}), 0.3f, 0.3f, 0.3f, 1);
}

TEST(ColourValues, HsvToRgbExtrapolatesSaturationAndValue)
{
    // (s * W + (1 - s)) * v with s = 2, v = 0.5: red W 1 -> 0.5, green W 0 -> -0.5.
    expectRgba(hsvToRgb({0, 2, 0.5f, 1}), 0.5f, -0.5f, -0.5f, 1);
}

TEST(ColourValues, HsvToRgbTerminatesOnHugeAndInfiniteHues)
{
    // Large finite hues reduce to the same colour as their remainder; infinities act like NaN.
    expectRgba(hsvToRgb({1.0e30f, 0, 1, 1}), 1, 1, 1, 1);
    expectRgba(hsvToRgb({-3.6e9f, 1, 1, 1}), 1, 0, 0, 1);
    expectRgba(hsvToRgb({kInf, 1, 1, 1}), 1, 0, 1, 1);
    expectRgba(hsvToRgb({-kInf, 1, 1, 1}), 1, 0, 1, 1);
}

TEST(ColourValues, RoundTripThroughNormaliseKeepsHue)
{
    // Magenta becomes h -60, hsvToRgb brings it back, and normaliseHsv then raises h to 300 and
    // lowers s and v to 0.999.
    HsvColour hsv = rgbToHsv(MColor(1, 0, 1, 0.5f));
    expectRgba(hsvToRgb(hsv), 1, 0, 1, 0.5f);
    normaliseHsv(hsv);
    expectHsv(hsv, 300, 0.999f, 0.999f, 0.5f);
}

// A negative hue is raised by whole turns (-400 + 720 = 320) while 500 is left alone; s and v go
// into 0.001..0.999 and alpha into 0..1; NaN s, v and a become the upper limits.
TEST(ColourValues, NormaliseHsv)
{
    struct Case {
        HsvColour in;
        HsvColour out;
    };
    const Case cases[] = {
        {{-60, 1, 1, 1.5f}, {300, 0.999f, 0.999f, 1}},
        {{-400, 0, 0, -1}, {320, 0.001f, 0.001f, 0}},
        {{500, 0.5f, 0.5f, 0.5f}, {500, 0.5f, 0.5f, 0.5f}},
        {{0, kNaN, kNaN, kNaN}, {0, 0.999f, 0.999f, 1}},
    };
    for (const Case& c : cases) {
        HsvColour hsv = c.in;
        normaliseHsv(hsv);
        expectHsv(hsv, c.out.h, c.out.s, c.out.v, c.out.a);
    }
    HsvColour infinite{-kInf, 0.5f, 0.5f, 1};
    normaliseHsv(infinite);  // terminates; the hue is no longer a number
    EXPECT_TRUE(std::isnan(infinite.h));
}

TEST(ColourValues, Clamp01)
{
    EXPECT_EQ(clamp01(1.5f), 1.0f);
    EXPECT_EQ(clamp01(1.0f), 1.0f);
    EXPECT_EQ(clamp01(0.25f), 0.25f);
    EXPECT_EQ(clamp01(0.0f), 0.0f);
    EXPECT_EQ(clamp01(-0.5f), 0.0f);
    EXPECT_EQ(clamp01(kNaN), 1.0f);
    // -0 comes out as +0 and NaN as 1.
    EXPECT_FALSE(std::signbit(clamp01(-0.0f)));
}

TEST(ColourValues, LerpColourMixesAllFourChannels)
{
    const MColor a(0, 0.5f, 1, 0);
    const MColor b(1, 0.5f, 0, 1);
    EXPECT_EQ(lerpColour(a, b, 0.0f), a);
    EXPECT_EQ(lerpColour(a, b, 0.25f), MColor(0.25f, 0.5f, 0.75f, 0.25f));
    // Unclamped: t = 2 extrapolates, blue 1 + 2 * (0 - 1) = -1 and alpha 2.
    EXPECT_EQ(lerpColour(a, b, 2.0f), MColor(2, 0.5f, -1, 2));
}

TEST(ColourValues, CleanUnsetColours)
{
    MColorArray colours;
    colours.append(MColor(-1, -1, -1, -1));
    colours.append(MColor(0.5f, -0.2f, 0.3f, 0.4f));
    colours.append(MColor(kNaN, -0.0f, 0, 0));
    // The all -1 colour becomes opaque black; otherwise a negative channel is raised to 0 (-0.2
    // gives 0), while NaN and the alpha are left as they are.
    cleanUnsetColours(colours);
    EXPECT_EQ(colours[0], MColor(0, 0, 0, 1));
    EXPECT_EQ(colours[1], MColor(0.5f, 0, 0.3f, 0.4f));
    EXPECT_TRUE(std::isnan(colours[2].r));
    EXPECT_EQ(colours[2].a, 0.0f);

    MColorArray empty;
    cleanUnsetColours(empty);
    EXPECT_EQ(empty.length(), 0u);
}

TEST(ColourValues, ChannelMaskFromName)
{
    struct Case {
        const char* name;
        ChannelMask mask;
    };
    const Case cases[] = {
        {"red", 1}, {"Green", 2}, {"BLUE", 4}, {"Alpha", 8}, {"hue", 16}, {"saturation", 32},
        {"VALUE", 64}, {"reds", 0}, {"re", 0}, {"colour", 0}, {"", 0},
    };
    // Names match whole and ignore case, each giving one bit from 1 to 64; plurals, prefixes,
    // other words, the empty string and a null pointer give 0.
    for (const Case& c : cases) EXPECT_EQ(channelMaskFromName(c.name), c.mask) << c.name;
    EXPECT_EQ(channelMaskFromName(nullptr), 0);
}

}  // namespace
