/*
 * Checks statistics and channel tools on MColorArray lists: running extremes in RGBA, alpha and
 * HSV, widened sums with a count, unique-colour collection, and appending, extracting and
 * inserting single channels. Most functions fold into an accumulator passed by reference, so each
 * case seeds it, calls over several lists including an empty one and checks what has built up.
 * Unique colours are checked both through collectUniqueColours and through a UniqueColours that
 * appends to a list it holds, with MColor::operator== as equality. HSV hue is in degrees with
 * values below 0, such as -30; extractChannel and insertChannel take it as a fraction of a turn.
 */
#include "colour/ColourStatistics.h"
#include "colour/UniqueColours.h"
#include "tests/colour/ColourLists.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <vector>

namespace {

const float kNaN = std::numeric_limits<float>::quiet_NaN();

// Channel by channel so a failure names the channel; float == lets -0 match +0 here.
void expectColour(const MColor& actual, const MColor& expected)
{
    EXPECT_EQ(actual.r, expected.r);
    EXPECT_EQ(actual.g, expected.g);
    EXPECT_EQ(actual.b, expected.b);
    EXPECT_EQ(actual.a, expected.a);
}

// Turns HSV values into an MColor through hsvToRgb and toMColor, so expected colours for the HSV
// insert rows can be written as hue, saturation, value and alpha.
MColor hsvColour(float h, float s, float v, float a) { return toMColor(hsvToRgb({h, s, v, a})); }

void expectRgba(const Rgba& c, float r, float g, float b, float a)
{
    EXPECT_EQ(c.r, r);
    EXPECT_EQ(c.g, g);
    EXPECT_EQ(c.b, b);
    EXPECT_EQ(c.a, a);
}

// Each channel folds on its own, so the minimum mixes channels of different colours: red from the
// first, green and alpha from the second.
TEST(ColourStatistics, RunningExtremesFoldListsIntoTheAccumulator)
{
    const MColorArray colours = listOf({MColor(0.2f, 0.5f, 0.9f, 1), MColor(0.4f, 0.1f, 0.9f, 0.5f)});
    Rgba minimum = {1, 1, 1, 1};
    Rgba maximum = {0, 0, 0, 0};
    minColour(colours, minimum);
    maxColour(colours, maximum);
    expectRgba(minimum, 0.2f, 0.1f, 0.9f, 0.5f);
    expectRgba(maximum, 0.4f, 0.5f, 0.9f, 1);

    // A second list folds into the same result; an empty one keeps it.
    minColour(listOf({MColor(0.3f, 0.3f, -1, 0.75f)}), minimum);
    maxColour(listOf({MColor(0.3f, 2, 0.3f, 0.75f)}), maximum);
    minColour(MColorArray(), minimum);
    maxColour(MColorArray(), maximum);
    expectRgba(minimum, 0.2f, 0.1f, -1, 0.5f);
    expectRgba(maximum, 0.4f, 2, 0.9f, 1);
}

TEST(ColourStatistics, NaNIsTakenByTheColourExtremesButNotByTheAlphaExtremes)
{
    const MColorArray colours = listOf({MColor(0.5f, 0.5f, 0.5f, 0.5f), MColor(kNaN, 0.5f, 0.5f, kNaN)});
    Rgba minimum = {1, 1, 1, 1};
    Rgba maximum = {0, 0, 0, 0};
    minColour(colours, minimum);
    maxColour(colours, maximum);
    // The RGBA extremes take on NaN in r and a, while g still holds 0.5; minAlpha and maxAlpha
    // below skip the NaN and settle on 0.5.
    EXPECT_TRUE(std::isnan(minimum.r));
    EXPECT_TRUE(std::isnan(maximum.r));
    EXPECT_TRUE(std::isnan(minimum.a));
    EXPECT_EQ(minimum.g, 0.5f);

    float lowest = 1, highest = 0;
    minAlpha(colours, lowest);
    maxAlpha(colours, highest);
    EXPECT_EQ(lowest, 0.5f);
    EXPECT_EQ(highest, 0.5f);
}

TEST(ColourStatistics, AlphaExtremes)
{
    const MColorArray colours = listOf({MColor(0, 0, 0, 0.5f), MColor(0, 0, 0, 0.2f), MColor(0, 0, 0, 0.9f)});
    float lowest = 1, highest = 0;
    minAlpha(colours, lowest);
    maxAlpha(colours, highest);
    EXPECT_EQ(lowest, 0.2f);
    EXPECT_EQ(highest, 0.9f);

    // The value passed in is the running minimum, not reset, so a start of 0.1 below every alpha
    // is kept.
    float start = 0.1f;
    minAlpha(colours, start);  // nothing below the start value
    EXPECT_EQ(start, 0.1f);
}

// Hue is not wrapped to 0..360: (1, 0, 0.5) has hue -30, not 330, so it is the minimum; s, v and a
// each fold separately.
TEST(ColourStatistics, HsvExtremesUseUnwrappedHueAndFoldAlpha)
{
    const MColorArray colours = listOf({MColor(1, 0, 0.5f, 0.3f),    // h -30, s 1, v 1
                                        MColor(0, 0.5f, 0.5f, 0.7f)});  // h 180, s 1, v 0.5
    HsvColour minimum = {1000, 1, 1, 1};
    HsvColour maximum = {0, 0, 0, 0};
    minColourHsv(colours, minimum);
    maxColourHsv(colours, maximum);
    EXPECT_EQ(minimum.h, -30.0f);
    EXPECT_EQ(minimum.s, 1.0f);
    EXPECT_EQ(minimum.v, 0.5f);
    EXPECT_EQ(minimum.a, 0.3f);
    EXPECT_EQ(maximum.h, 180.0f);
    EXPECT_EQ(maximum.s, 1.0f);
    EXPECT_EQ(maximum.v, 1.0f);
    EXPECT_EQ(maximum.a, 0.7f);
}

TEST(ColourStatistics, SumColoursAddsWidenedChannelsAndCountsEveryList)
{
    double sums[4] = {1, 0, 0, 0};
    std::uint32_t count = 2;
    sumColours(listOf({MColor(0.1f, 0.25f, 1, 0.5f), MColor(0.1f, 0.25f, 1, 0.5f), MColor(0.1f, -1, 1, 0.5f)}), sums,
               count);
    // The count grows by each list's length: 2 + 3 = 5, then + 5, then + 0 for the empty list.
    EXPECT_EQ(count, 5u);
    sumColours(MColorArray(5, MColor(0, 0, 0.5f, 1)), sums, count);
    sumColours(MColorArray(), sums, count);
    EXPECT_EQ(count, 10u);
    // Each float is widened to double before it is added, so the sum is 1 + 3 * (double)0.1f, not
    // the double 1.3. The rest: g 0.25 + 0.25 - 1 = -0.5, b 3 + 5 * 0.5 = 5.5, a 1.5 + 5 = 6.5.
    EXPECT_EQ(sums[0], 1.0 + 3.0 * static_cast<double>(0.1f));  // widened before adding, not 1.3
    EXPECT_EQ(sums[1], -0.5);
    EXPECT_EQ(sums[2], 5.5);
    EXPECT_EQ(sums[3], 6.5);
}

TEST(ColourStatistics, CollectUniqueColoursKeepsFirstSeenOrderAcrossCalls)
{
    const MColor red(1, 0, 0), green(0, 1, 0), blue(0, 0, 1), white(1, 1, 1);
    MColorArray distinct;
    // Adds red, blue, green; the second call adds only white, and the empty one adds nothing.
    collectUniqueColours(listOf({red, blue, red, green}), distinct);
    collectUniqueColours(listOf({green, white, white}), distinct);
    collectUniqueColours(MColorArray(), distinct);
    const MColor expected[] = {red, blue, green, white};
    ASSERT_EQ(distinct.length(), 4u);
    for (unsigned int i = 0; i < 4; ++i) expectColour(distinct[i], expected[i]);

    // A translucent red differs from red; a colour with NaN never matches, so each is new.
    collectUniqueColours(listOf({MColor(1, 0, 0, 0.5f), MColor(kNaN, 0, 0), MColor(kNaN, 0, 0)}), distinct);
    // 4 + translucent red + each of the two NaN colours = 7.
    EXPECT_EQ(distinct.length(), 7u);
}

// Whether two lists hold the same colours bit for bit (NaN and -0 included).
bool sameBits(const MColorArray& a, const MColorArray& b)
{
    return a.length() == b.length() && std::memcmp(a.items().data(), b.items().data(), a.length() * sizeof(MColor)) == 0;
}

// Equality is MColor::operator==: -0 matches +0 (the first seen is kept), a colour with a NaN
// channel matches nothing. Folding the lists call by call and through one UniqueColours gives
// the same list.
TEST(ColourStatistics, UniqueColoursMatchAsMColorEqualityDoes)
{
    const float z = -0.0f;
    const MColor a(0.25f, 0.5f, 0.75f, 1), b(0.25f, 0.5f, 0.75f, 0.5f);
    const MColor nanRed(kNaN, 0, 0, 1), nanAlpha(1, 1, 1, kNaN);
    struct Case {
        const char* what;
        MColorArray start;
        std::vector<MColorArray> lists;
        MColorArray expected;
    };
    // Row four: the held -0 black absorbs the later +0 black, but the held nanRed does not match
    // the new nanRed, which is appended.
    const std::vector<Case> cases = {
        {"-0 and +0 are one colour, the first seen kept", {},
         {listOf({MColor(0, z, 0, 1), MColor(z, 0, z, 1), MColor(0, 0, 0, 1)})}, listOf({MColor(0, z, 0, 1)})},
        {"a NaN channel matches nothing, not even itself", {},
         {listOf({nanRed, a, nanRed, nanAlpha, a, nanAlpha})}, listOf({nanRed, a, nanRed, nanAlpha, nanAlpha})},
        {"one channel apart is another colour; first-seen order", {},
         {listOf({b, a, b, a})}, listOf({b, a})},
        {"colours held before the call count as seen", listOf({MColor(z, 0, 0, 1), nanRed}),
         {listOf({MColor(0, 0, 0, 1), nanRed, a})}, listOf({MColor(z, 0, 0, 1), nanRed, nanRed, a})},
        {"a colour seen in an earlier list", {},
         {listOf({a, nanRed}), listOf({MColor(0.25f, 0.5f, 0.75f, 1), b, nanRed})}, listOf({a, nanRed, b, nanRed})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case runs twice: folding list by list with collectUniqueColours, and through one
        // UniqueColours over all the lists; both must give the same bits.
        MColorArray callByCall = c.start;
        for (const MColorArray& list : c.lists) collectUniqueColours(list, callByCall);
        EXPECT_TRUE(sameBits(callByCall, c.expected));

        MColorArray throughOne = c.start;
        // UniqueColours appends into throughOne as it collects, which is why throughOne is
        // compared afterwards.
        UniqueColours unique(throughOne);
        for (const MColorArray& list : c.lists) unique.collect(list);
        EXPECT_TRUE(sameBits(throughOne, c.expected));
    }
}

// The index grows to hold a longer list and still finds the colours it held before.
TEST(ColourStatistics, UniqueColoursFindTheirColoursAfterTheIndexGrows)
{
    MColorArray greys;
    // i / 128 is exact in float, so the 100 greys are all distinct.
    for (int i = 0; i < 100; ++i) greys.append(MColor(i / 128.0f, i / 128.0f, i / 128.0f));
    MColorArray distinct, expected, reversed;
    for (unsigned int i = 0; i < 30; ++i) distinct.append(greys[i]);
    for (unsigned int i = 100; i-- > 0;) reversed.append(greys[i]);
    expected = distinct;
    // Expected: greys 0 to 29 already held, then the new ones in the order reversed meets them, 99
    // down to 30.
    for (unsigned int i = 0; i < 70; ++i) expected.append(reversed[i]);

    UniqueColours unique(distinct);
    unique.collect(reversed);
    // Every grey is seen by now, so this call adds nothing; it checks that lookups still find all
    // 100 after the index has grown from 30.
    unique.collect(greys);
    EXPECT_TRUE(sameBits(distinct, expected));
}

// The list may be collected into itself: every colour is found but those with NaN, which are
// appended once more.
TEST(ColourStatistics, UniqueColoursOfTheDistinctListItself)
{
    const MColor a(1, 0, 0), nanGreen(0, kNaN, 0);
    MColorArray distinct = listOf({a, nanGreen});
    // The same list is both source and destination.
    collectUniqueColours(distinct, distinct);
    EXPECT_TRUE(sameBits(distinct, listOf({a, nanGreen, nanGreen})));
}

// Channels come out per colour in fixed order, r, g, b, a or h, s, v, a, whatever order the mask
// was written in; the RGBA form ignores HSV bits and the HSV form ignores r, g and b. For (0.25,
// 0.5, 0.75) hue is 210 and s = (0.75 - 0.25) / 0.75.
TEST(ColourStatistics, AppendChannelsInChannelOrderPerColour)
{
    const MColorArray colours = listOf({MColor(0.25f, 0.5f, 0.75f, 1), MColor(1, 0, 0.5f, 0.125f)});
    struct Case {
        ChannelMask mask;
        bool hsv;
        std::vector<double> out;
    };
    const Case cases[] = {
        {AllRgba, false, {0.25, 0.5, 0.75, 1, 1, 0, 0.5, 0.125}},
        {Alpha | Red, false, {0.25, 1, 1, 0.125}},
        {AllHsv, false, {}},  // no RGBA bit
        {Hue | Alpha, true, {210, 1, -30, 0.125}},
        {AllHsvAlpha, true, {210, 0.5f / 0.75f, 0.75, 1, -30, 1, 1, 0.125}},
        {Red | Green | Value, true, {0.75, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mask " << c.mask << (c.hsv ? " hsv" : " rgba"));
        // Starting with -7 shows the channels are appended after existing entries.
        MDoubleArray output(1, -7.0);  // appended to, not replaced
        if (c.hsv)
            appendHsvChannels(colours, c.mask, output);
        else
            appendRgbaChannels(colours, c.mask, output);
        std::vector<double> expected = {-7.0};
        expected.insert(expected.end(), c.out.begin(), c.out.end());
        EXPECT_EQ(output.items(), expected);
    }
}

// Hue comes out as a fraction of a turn: -30 / 360 for (1, 0, 0.5), 120 / 360 for green, 0 for
// grey. Code 3 is Red | Green, which with 0 and AllHsv names no single channel.
TEST(ColourStatistics, ExtractChannelTakesOneChannelOfEveryColour)
{
    const MColorArray colours = listOf({MColor(1, 0, 0.5f, 0.25f), MColor(0, 1, 0, 0.75f), MColor(0.5f, 0.5f, 0.5f, 1)});
    struct Case {
        ChannelMask code;
        std::vector<float> out;
    };
    const Case cases[] = {
        {Red, {1, 0, 0.5f}},
        {Green, {0, 1, 0.5f}},
        {Blue, {0.5f, 0, 0.5f}},
        {Alpha, {0.25f, 0.75f, 1}},
        {Hue, {-30.0f / 360.0f, 120.0f / 360.0f, 0}},
        {Saturation, {1, 1, 0}},
        {Value, {1, 1, 0.5f}},
        // Codes naming no single channel only resize; the entries are 0.
        {3, {0, 0, 0}},
        {0, {0, 0, 0}},
        {AllHsv, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "code " << c.code);
        // Five entries of 9 show the output is cut to the list's length and every entry
        // overwritten.
        MFloatArray output(5, 9.0f);  // longer than the list, with stale entries
        extractChannel(colours, c.code, output);
        EXPECT_EQ(output.items(), c.out);
    }

    MFloatArray output(2, 9.0f);
    // An empty list leaves an empty output.
    extractChannel(MColorArray(), Red, output);
    EXPECT_EQ(output.length(), 0u);
}

// RGBA channels are set as given, unclamped and with alpha untouched. An HSV channel goes through
// HSV: the value is set (hue in turns, so 0.5 is 180 and -0.25 is -90, raised to 270),
// normaliseHsv limits s and v to 0.001..0.999 and alpha to 0..1, and the colour is rebuilt.
TEST(ColourStatistics, InsertChannelSetsOneChannelOfEveryColour)
{
    const MColor white(1, 1, 1, 1);
    const MColor orange(1, 0.5f, 0, 1.5f);
    const float lowered = 0.999f * 0.999f;  // 0.998001: v * (1 - s) once normaliseHsv moved s and v
    struct Case {
        ChannelMask code;
        float value;
        MColor in;
        MColor out;
    };
    const Case cases[] = {
        {Red, 1.5f, orange, MColor(1.5f, 0.5f, 0, 1.5f)},  // no clamp, alpha untouched
        {Green, -1, orange, MColor(1, -1, 0, 1.5f)},
        {Blue, 0.25f, orange, MColor(1, 0.5f, 0.25f, 1.5f)},
        {Alpha, 2, orange, MColor(1, 0.5f, 0, 2)},
        // Hue 180 on white: normaliseHsv makes s 0.001 and v 0.999.
        {Hue, 0.5f, white, MColor(lowered, 0.999f, 0.999f, 1)},
        // The HSV channels bring the other two components and alpha into normaliseHsv's limits.
        {Saturation, 0, orange, hsvColour(30, 0.001f, 0.999f, 1)},
        {Value, 0.5f, MColor(1, 0, 0, -1), hsvColour(0, 0.999f, 0.5f, 0)},
        {Hue, -0.25f, MColor(1, 0, 0, 0.5f), hsvColour(270, 0.999f, 0.999f, 0.5f)},  // -90 raised by a turn
        {3, 0.5f, orange, orange},
        {0, 0.5f, orange, orange},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "code " << c.code);
        MColorArray colours = listOf({c.in});
        // One value for the one colour.
        insertChannel(colours, c.code, MFloatArray(1, c.value));
        ASSERT_EQ(colours.length(), 1u);
        expectColour(colours[0], c.out);
    }
}

TEST(ColourStatistics, ExtractThenInsertSwapsChannels)
{
    MColorArray colours = listOf({MColor(0.25f, 0.5f, 0.75f, 1), MColor(0.125f, 0, 1, 0.5f)});
    MFloatArray reds, alphas;
    extractChannel(colours, Red, reds);
    extractChannel(colours, Alpha, alphas);
    // Reds (0.25, 0.125) become alphas and alphas (1, 0.5) become reds.
    insertChannel(colours, Alpha, reds);
    insertChannel(colours, Red, alphas);
    expectColour(colours[0], MColor(1, 0.5f, 0.75f, 0.25f));
    expectColour(colours[1], MColor(0.5f, 0, 1, 0.125f));
}

TEST(ColourStatistics, InsertChannelLeavesColoursPastTheValuesUnchanged)
{
    MColorArray colours = listOf({MColor(0.25f, 0.5f, 0.75f, 1), MColor(0.125f, 0, 1, 0.5f)});
    // One value changes only the first colour, and an empty array changes none.
    insertChannel(colours, Red, MFloatArray(1, 0.0f));
    insertChannel(colours, Hue, MFloatArray());
    expectColour(colours[0], MColor(0, 0.5f, 0.75f, 1));
    expectColour(colours[1], MColor(0.125f, 0, 1, 0.5f));
}

}  // namespace
