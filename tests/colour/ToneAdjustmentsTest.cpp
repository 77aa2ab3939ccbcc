/*
 * Tests the tone operations on MColorArray: contrast, random contrast, posterize, levels, the
 * per-channel invert, clamp and threshold, and their HSV forms. Results are compared exactly,
 * channel by channel, through expectColour, where an expected NaN matches any NaN. hsvColour
 * builds expected colours from HSV values with no normalising. Draw counts are checked for
 * applyRandomContrast and for empty lists. expectDrawsSince compares the live generator's next
 * draw with a copy of the snapshot moved on by the expected count.
 */
#include "colour/ToneAdjustments.h"
#include "tests/colour/ColourLists.h"

#include "colour/MersenneTwister.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <initializer_list>
#include <limits>

namespace {

const float kNaN = std::numeric_limits<float>::quiet_NaN();
const float kInf = std::numeric_limits<float>::infinity();

// Exact comparison, channel by channel; NaN matches NaN.
void expectSameFloat(float actual, float expected, const char* channel)
{
    // EXPECT_EQ treats NaN as unequal to itself, so an expected NaN is checked with isnan instead.
    if (std::isnan(expected))
        EXPECT_TRUE(std::isnan(actual)) << channel << " is " << actual;
    else
        EXPECT_EQ(actual, expected) << channel;
}

void expectColour(const MColor& actual, const MColor& expected)
{
    expectSameFloat(actual.r, expected.r, "r");
    expectSameFloat(actual.g, expected.g, "g");
    expectSameFloat(actual.b, expected.b, "b");
    expectSameFloat(actual.a, expected.a, "a");
}

void expectColours(const MColorArray& actual, std::initializer_list<MColor> expected)
{
    // A length mismatch makes ASSERT_EQ return from this helper alone. That keeps the loop from
    // indexing past the end of actual, and the calling test carries on.
    ASSERT_EQ(actual.length(), expected.size());
    unsigned int i = 0;
    for (const MColor& c : expected) {
        SCOPED_TRACE(testing::Message() << "colour " << i);
        expectColour(actual[i++], c);
    }
}

// Converts straight from HSV with no normaliseHsv, so the HSV expectations are exact.
MColor hsvColour(float h, float s, float v, float a) { return toMColor(hsvToRgb({h, s, v, a})); }

// The next draw of generator and of a copy advanced by draws agree when generator made exactly
// that many draws since the copy was taken.
void expectDrawsSince(const MersenneTwister& before, int draws)
{
    MersenneTwister expected = before;
    for (int i = 0; i < draws; ++i) expected.nextUnit();
    // This takes one draw from randomGenerator. A call that used any other number of draws would
    // leave the generator at another point in the sequence.
    EXPECT_EQ(randomGenerator.nextUnit(), expected.nextUnit()) << draws << " draws expected";
}

TEST(ToneAdjustments, EveryOperationLeavesAnEmptyListEmptyAndDrawsNothing)
{
    const std::function<void(MColorArray&)> operations[] = {
        [](MColorArray& c) { applyContrastRgba(c, 1, 1, 1, 1, 0.5f); },
        [](MColorArray& c) { applyContrastRgb(c, 1, 0.5f); },
        [](MColorArray& c) { applyRandomContrast(c, 0.5f, 1); },
        [](MColorArray& c) { applyContrastHsv(c, 1, 1, 1); },
        [](MColorArray& c) { applyPosterizeRgba(c, 0.5f, 0.5f, 0.5f, 0.5f); },
        [](MColorArray& c) { applyPosterizeHsv(c, 0.5f, 0.5f, 0.5f); },
        [](MColorArray& c) { applyLevels(c, 0.5f, 0.5f, 1, 0, 1); },
        [](MColorArray& c) { invertChannel(c, Red); },
        [](MColorArray& c) { invertHue(c); },
        [](MColorArray& c) { invertSaturation(c); },
        [](MColorArray& c) { invertValue(c); },
        [](MColorArray& c) { clampChannel(c, Alpha, 0, 1); },
        [](MColorArray& c) { clampHsv(c, 0, 360, 0, 1, 0, 1); },
        [](MColorArray& c) { thresholdChannel(c, Green, 0.2f, 0.8f); },
        [](MColorArray& c) { thresholdHsv(c, 90, 270, 0, 1, 0, 1); },
    };
    const MersenneTwister before = randomGenerator;
    for (const auto& operation : operations) {
        MColorArray empty;
        operation(empty);
        EXPECT_EQ(empty.length(), 0u);
    }
    // Even applyRandomContrast draws nothing when the list is empty.
    expectDrawsSince(before, 0);
}

TEST(ToneAdjustments, ContrastRgbaScalesAboutHalfAddsBrightnessThenClamps)
{
    struct Case {
        const char* name;
        float contrast[4];
        float brightness;
        MColor in;
        MColor out;
    };
    // Each channel becomes (x - 0.5) * 20^contrast + 0.5 and is then clamped. Brightness is added
    // to r, g and b only: in the third case alpha stays 0.75. In the second case alpha 0.25 at
    // factor 20 gives -4.5, hence 0.
    const Case cases[] = {
        // (x - 0.5) + 0.5 rounds inside 0..1; outside values go to the nearer bound.
        {"identity", {0, 0, 0, 0}, 0, MColor(0.1f, 0.5f, 1.5f, -0.25f), MColor(0.099999994f, 0.5f, 1, 0)},
        {"alpha contrast 1", {0, 0, 0, 1}, 0, MColor(0.5f, 0.5f, 0.5f, 0.25f), MColor(0.5f, 0.5f, 0.5f, 0)},
        // Factor 20^0.5 = 4.4721360: 0.1 * 4.472136 + 0.6 = 1.0472 for red; green's factor is 1.
        {"brightness after scaling", {0.5f, 0, 0, 0}, 0.1f, MColor(0.6f, 0.5f, 0.5f, 0.75f),
         MColor(1, 0.6f, 0.6f, 0.75f)},
        // Factor near 0: r, g, b go to 0.5 + brightness; alpha to 0.5.
        {"strongly negative", {-12, -12, -12, -12}, 0.1f, MColor(0, 1, 0.3f, 1), MColor(0.6f, 0.6f, 0.6f, 0.5f)},
        {"NaN becomes 1", {0, 0, 0, 0}, 0, MColor(kNaN, 0.5f, 0.5f, kNaN), MColor(1, 0.5f, 0.5f, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MColorArray colours = listOf({c.in});
        applyContrastRgba(colours, c.contrast[0], c.contrast[1], c.contrast[2], c.contrast[3], c.brightness);
        expectColours(colours, {c.out});
    }
}

TEST(ToneAdjustments, ContrastRgbScalesColourChannelsAndOnlyClampsAlpha)
{
    MColorArray colours = listOf({MColor(0.4375f, 0.5f, 0.5625f, 0.25f), MColor(0.5f, 0.5f, 0.5f, 1.5f)});
    // Red: (0.4375 - 0.5) * 20 + 0.5 + 0.25 = -0.5, clamped to 0. Blue reaches 2 and clamps to 1.
    // Alpha is not scaled, and only the 1.5 is clamped to 1.
    applyContrastRgb(colours, 1, 0.25f);  // factor 20
    expectColours(colours, {MColor(0, 0.75f, 1, 0.25f), MColor(0.75f, 0.75f, 0.75f, 1)});
}

TEST(ToneAdjustments, RandomContrastTakesOneDrawPerColourInListOrder)
{
    const float base = 0.25f, spread = 1.5f;
    const MColor in[] = {MColor(0.45f, 0.5f, 0.625f, 0.25f), MColor(0.375f, 0.55f, 0.5f, 1.5f),
                         MColor(0.6f, 0.4f, 0.3f, -1)};
    MColorArray colours(in, 3);

    // Colour i's contrast comes from draw i, and the colour changes as a fixed contrast would
    // change it.
    MersenneTwister draws = randomGenerator;
    MColorArray expected;
    for (const MColor& c : in) {
        MColorArray single(1, c);
        // Contrast i is base + spread * (draw i * 2 - 1), applied to colour i through the
        // fixed-contrast operation with brightness 0.
        applyContrastRgb(single, base + spread * (draws.nextUnit() * 2.0f - 1.0f), 0);
        expected.append(single[0]);
    }

    const MersenneTwister before = randomGenerator;
    applyRandomContrast(colours, base, spread);
    // One draw per colour, three in all. This runs before the colours are compared, and its own
    // extra draw does not affect them.
    expectDrawsSince(before, 3);
    for (unsigned int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        expectColour(colours[i], expected[i]);
    }
}

TEST(ToneAdjustments, ContrastHsvPivotsHueOn180AndNormalises)
{
    // With contrasts 0 only normaliseHsv changes white: s 0 -> 0.001, v 1 -> 0.999; alpha clamped.
    MColorArray white = listOf({MColor(1, 1, 1, 1.5f)});
    applyContrastHsv(white, 0, 0, 0);
    const float lowered = 0.999f * 0.999f;  // 0.998001: v * (1 - s) with 1 - 0.001 rounding to 0.999
    expectColours(white, {MColor(0.999f, lowered, lowered, 1)});

    // Factors 20: hue 180 stays; hue 0 goes to -3420, which normaliseHsv raises to 180;
    // s and v move away from 0.5 and end inside normaliseHsv's limits.
    MColorArray colours = listOf({MColor(0, 1, 1, 0.5f), MColor(1, 0, 0, 0.5f),
                                  MColor(0.515625f, 0.515625f, 0.515625f, 0.25f)});  // s 0, v 0.5 + 1/64
    // Hue pivots on 180: (h - 180) * 20 + 180. Cyan's saturation gives (1 - 0.5) * 20 + 0.5 =
    // 10.5, which ends as 0.999. The grey's s 0 gives -9.5, which ends as 0.001, and its v becomes
    // (1/64) * 20 + 0.5 = 0.8125.
    applyContrastHsv(colours, 1, 1, 1);
    expectColours(colours, {hsvColour(180, 0.999f, 0.999f, 0.5f), hsvColour(180, 0.999f, 0.999f, 0.5f),
                            hsvColour(180, 0.001f, 0.8125f, 0.25f)});
}

TEST(ToneAdjustments, PosterizeRgbaQuantisesEachChannelWithItsOwnLevelCount)
{
    struct Case {
        float amount;
        float in;
        float out;
    };
    // Amount a gives 256 * (1 - a) levels for amounts 0, 0.5 and 0.75. The output is the truncated
    // x * levels divided by the levels, then clamped: 0.3 * 256 = 76.8 becomes 76 / 256.
    const Case cases[] = {
        {0, 0.3f, 0.296875f},       // 76 / 256
        {0, 0.999f, 0.99609375f},   // 255 / 256
        {0, 1, 1},
        {0, -0.3f, 0},              // -76 / 256, truncated toward zero, then clamped
        {0.5f, 0.999f, 0.9921875f}, // 127 / 128
        {0.75f, 0.999f, 0.984375f}, // 63 / 64
        {1, 0.999f, 0},             // 0.0001 levels
        {3, 0.999f, 0},
        {kNaN, 0.999f, 0},
        {0, kNaN, 1},               // through clamp01
        {0, 1e10f, 1},              // product beyond the 32-bit range: kept, then clamped
        {0, -1e10f, 0},
        {0, kInf, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "amount " << c.amount << " value " << c.in);
        for (ChannelMask channel : {Red, Green, Blue, Alpha}) {
            // The other channels use amount 0.5, that is 128 levels, and the value 0.75. Since
            // 0.75 * 128 = 96 exactly, they must stay unchanged, which shows each channel uses its
            // own level count.
            const float amounts[4] = {channel == Red ? c.amount : 0.5f, channel == Green ? c.amount : 0.5f,
                                      channel == Blue ? c.amount : 0.5f, channel == Alpha ? c.amount : 0.5f};
            MColorArray colours = listOf({MColor(channel == Red ? c.in : 0.75f, channel == Green ? c.in : 0.75f,
                                                 channel == Blue ? c.in : 0.75f, channel == Alpha ? c.in : 0.75f)});
            applyPosterizeRgba(colours, amounts[0], amounts[1], amounts[2], amounts[3]);
            expectColour(colours[0], MColor(channel == Red ? c.out : 0.75f, channel == Green ? c.out : 0.75f,
                                            channel == Blue ? c.out : 0.75f, channel == Alpha ? c.out : 0.75f));
        }
    }
}

TEST(ToneAdjustments, PosterizeWithAFractionalLevelCountLosesTheFullChannel)
{
    MColorArray colours = listOf({MColor(1, 1, 1, 1)});
    applyPosterizeRgba(colours, 0.3f, 0, 0, 0);  // 179.2 levels for red
    // 1 * 179.2 truncates to 179, so full red comes back as 179 / 179.2.
    EXPECT_FLOAT_EQ(colours[0].r, 179.0f / 179.2f);
    EXPECT_LT(colours[0].r, 1.0f);
    EXPECT_EQ(colours[0].g, 1.0f);
}

TEST(ToneAdjustments, PosterizeHsvQuantisesHueAsFractionOfATurn)
{
    MColorArray colours = listOf({MColor(1, 0, 0.5f, 0.25f),        // hue -30 -> -21/256 * 360 = -29.53125
                                  MColor(0.3f, 0.6f, 0.9f, 0.75f),  // hue 210, s 2/3, v 0.9
                                  MColor(3e9f, 0, 0, 2)});          // value far beyond the 32-bit range stays
    applyPosterizeHsv(colours, 0, 0, 0);
    // Hue is quantised as a fraction of a turn with no wrapping: -30 / 360 * 256 = -21.3 truncates
    // to -21. That hue is the same colour as 330.46875. Saturation 2/3 becomes 170 / 256 and value
    // 0.9 becomes 230 / 256.
    expectColours(colours, {hsvColour(330.46875f, 1, 1, 0.25f),
                            hsvColour(149.0f / 256.0f * 360.0f, 170.0f / 256.0f, 230.0f / 256.0f, 0.75f),
                            MColor(3e9f, 0, 0, 2)});

    MColorArray black = listOf({MColor(0.2f, 0.9f, 0.4f, 0.6f)});
    applyPosterizeHsv(black, 1, 1, 1);
    // Amounts of 1 leave h, s and v at 0, which is black, while alpha 0.6 is kept.
    expectColours(black, {MColor(0, 0, 0, 0.6f)});
}

TEST(ToneAdjustments, LevelsRemapColourChannelsThenClamp)
{
    struct Case {
        const char* name;
        float levels[5];
        MColor in;
        MColor out;
    };
    // Arguments are input low, input high, exponent, output low and output high. Each colour
    // channel becomes outLow + (outHigh - outLow) * ((x - inLow) / (inHigh - inLow))^exponent: 0.5
    // with input 0.2..0.8 maps to 0.5.
    const Case cases[] = {
        {"identity", {0, 1, 1, 0, 1}, MColor(0.25f, 0.7f, 1.5f, 2), MColor(0.25f, 0.7f, 1, 1)},
        {"input range", {0.2f, 0.8f, 1, 0, 1}, MColor(0.5f, 0.9f, 0.1f, -1), MColor(0.5f, 1, 0, 0)},
        {"output range", {0, 1, 1, 0.25f, 0.75f}, MColor(0, 0.5f, 1, 0.5f), MColor(0.25f, 0.5f, 0.75f, 0.5f)},
        {"exponent", {0, 1, 2, 0, 1}, MColor(0.5f, 0.25f, 1, 1), MColor(0.25f, 0.0625f, 1, 1)},
        // A negative base with a fractional exponent is NaN, which clamps to 1.
        {"NaN power", {0.2f, 0.8f, 0.5f, 0, 1}, MColor(0.1f, 0.2f, 0.8f, 1), MColor(1, 0, 1, 1)},
        // Equal inputs: +inf above, 0/0 at, -inf below the bound.
        {"equal inputs", {0.5f, 0.5f, 1, 0, 1}, MColor(0.75f, 0.5f, 0.25f, 0.5f), MColor(1, 1, 0, 0.5f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MColorArray colours = listOf({c.in});
        applyLevels(colours, c.levels[0], c.levels[1], c.levels[2], c.levels[3], c.levels[4]);
        expectColours(colours, {c.out});
    }

    MColorArray squared = listOf({MColor(0.1f, 0, 0)});
    // (0.1 - 0.2) / 0.6 = -1/6. With a whole exponent the power stays defined, so the result is
    // not clamped away.
    applyLevels(squared, 0.2f, 0.8f, 2, 0, 1);  // (-1/6)^2
    EXPECT_FLOAT_EQ(squared[0].r, 1.0f / 36.0f);
}

TEST(ToneAdjustments, PerChannelOperationsTouchOnlyTheirChannel)
{
    // The four values test above-one, low, middle and NaN inputs: invert gives 1 - x, clamp turns
    // NaN into its upper bound, and threshold leaves NaN as it was.
    const MColor in(1.25f, 0.1f, 0.5f, kNaN);
    struct Case {
        const char* name;
        std::function<void(MColorArray&, ChannelMask)> operation;
        float out[4];  // what the named channel becomes, per starting channel value
    };
    const Case cases[] = {
        {"invert", [](MColorArray& c, ChannelMask ch) { invertChannel(c, ch); }, {-0.25f, 0.9f, 0.5f, kNaN}},
        {"clamp", [](MColorArray& c, ChannelMask ch) { clampChannel(c, ch, 0.2f, 0.8f); }, {0.8f, 0.2f, 0.5f, 0.8f}},
        {"inverted clamp range", [](MColorArray& c, ChannelMask ch) { clampChannel(c, ch, 0.6f, 0.4f); },
         {0.6f, 0.6f, 0.6f, 0.6f}},
        {"threshold", [](MColorArray& c, ChannelMask ch) { thresholdChannel(c, ch, 0.2f, 0.8f); },
         {1, 0, 0.5f, kNaN}},
    };
    const ChannelMask channels[] = {Red, Green, Blue, Alpha};
    for (const Case& c : cases) {
        for (int target = 0; target < 4; ++target) {
            SCOPED_TRACE(testing::Message() << c.name << " channel " << channels[target]);
            // Every channel of the list holds each test value once, so each channel sees them all.
            MColorArray colours;
            // Row i holds in[(i + ch) % 4] in channel ch, so each channel sees all four values
            // across the rows.
            for (int shift = 0; shift < 4; ++shift)
                colours.append(in[(shift + 0) % 4], in[(shift + 1) % 4], in[(shift + 2) % 4], in[(shift + 3) % 4]);
            const MColorArray before = colours;
            c.operation(colours, channels[target]);
            for (unsigned int i = 0; i < 4; ++i) {
                for (unsigned int ch = 0; ch < 4; ++ch) {
                    // The target channel must become the result for the value it held, and every
                    // other channel must stay bit for bit as it was.
                    const float expected = ch == static_cast<unsigned int>(target) ? c.out[(i + ch) % 4] : before[i][ch];
                    expectSameFloat(colours[i][ch], expected, "channel");
                }
            }
        }
    }
}

TEST(ToneAdjustments, PerChannelOperationsIgnoreCodesNamingNoRgbaChannel)
{
    // Codes other than the single RGBA channel names, including 0, -1 and Hue, must leave the
    // colour unchanged in all three per-channel operations.
    for (ChannelMask code : {0, 3, 15, static_cast<ChannelMask>(Hue), -1}) {
        SCOPED_TRACE(code);
        MColorArray colours = listOf({MColor(1.25f, 0.1f, 0.5f, 0.9f)});
        invertChannel(colours, code);
        clampChannel(colours, code, 0.6f, 0.4f);
        thresholdChannel(colours, code, 0.2f, 0.8f);
        expectColours(colours, {MColor(1.25f, 0.1f, 0.5f, 0.9f)});
    }
}

TEST(ToneAdjustments, ThresholdKeepsValuesOnItsBounds)
{
    MColorArray colours = listOf({MColor(0.2f, 0, 0), MColor(0.8f, 0, 0)});
    thresholdChannel(colours, Red, 0.2f, 0.8f);
    // Values exactly on the bounds are kept, so the threshold only changes values strictly outside
    // them.
    expectColours(colours, {MColor(0.2f, 0, 0), MColor(0.8f, 0, 0)});
}

TEST(ToneAdjustments, InvertHsvComponentsWithoutNormalising)
{
    MColorArray hue = listOf({MColor(0.5f, 1, 0, 1.5f),    // 90 -> 270
                              MColor(1, 0, 0),             // 0 -> 360, red again
                              MColor(1, 0, 0.5f)});        // -30 -> 390, read as 30
    // The hue becomes 360 - h with no normalising, so the red at 360 keeps its exact 1 and 0
    // channels.
    invertHue(hue);
    expectColours(hue, {MColor(0.5f, 0, 1, 1.5f), MColor(1, 0, 0), MColor(1, 0.5f, 0)});

    MColorArray saturation = listOf({MColor(1, 0.75f, 0.75f, 0.5f)});  // s 0.25 -> 0.75
    // s becomes 1 - s, which is 0.75, so at v 1 green and blue become 1 * (1 - 0.75).
    invertSaturation(saturation);
    expectColours(saturation, {MColor(1, 0.25f, 0.25f, 0.5f)});

    MColorArray value = listOf({MColor(0.25f, 0, 0, -1), MColor(1, 1, 1)});  // v 0.25 -> 0.75; white -> black
    invertValue(value);
    // v becomes 1 - v. (0.25, 0, 0) has s 1, so it becomes (0.75, 0, 0), and its alpha -1 is left
    // alone.
    expectColours(value, {MColor(0.75f, 0, 0, -1), MColor(0, 0, 0)});
}

TEST(ToneAdjustments, ClampHsvClampsAllThreeComponents)
{
    MColorArray colours = listOf({MColor(1, 0, 0.5f, 1.5f),       // hue -30 -> 0
                                  MColor(0.5f, 0.5f, 0.5f, 0.5f),  // s 0 -> 0.5
                                  MColor(0, 2, 0, 1)});            // v 2 -> 1
    // Arguments are hue, saturation and value minimum and maximum in pairs. Hue -30 clamps to 0,
    // which is red, and the grey's s 0 rises to 0.5, giving 0.5 * (1 - 0.5) = 0.25. Alpha 1.5 is
    // not clamped.
    clampHsv(colours, 0, 360, 0.5f, 1, 0, 1);
    expectColours(colours, {MColor(1, 0, 0, 1.5f), MColor(0.5f, 0.25f, 0.25f, 0.5f), MColor(0, 1, 0, 1)});
}

TEST(ToneAdjustments, ThresholdHsvSetsOutOfRangeComponentsToZeroOrOne)
{
    MColorArray colours = listOf({MColor(0.75f, 0, 1, 0.5f),       // hue 285 -> 1 degree
                                  MColor(1, 0.5f, 0, 0.5f),        // hue 30 -> 0
                                  MColor(0, 1, 0.5f, 0.5f),        // hue 150 stays
                                  MColor(0.5f, 0.5f, 0.5f, 2)});   // s 0 below 0.1 -> 0, v 0.5 above 0.4 -> 1
    // Hue below 90 becomes 0 and above 270 becomes 1 degree, which is why the first colour gets
    // green 1/60. Saturation and value outside their ranges become 0 or 1, so the grey turns
    // white.
    thresholdHsv(colours, 90, 270, 0.1f, 1, 0, 0.4f);
    expectColours(colours, {MColor(1, 1.0f / 60.0f, 0, 0.5f), MColor(1, 0, 0, 0.5f), MColor(0, 1, 0.5f, 0.5f),
                            MColor(1, 1, 1, 2)});
}

}  // namespace
