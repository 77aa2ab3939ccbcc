/*
 * Tests the fill operations, which overwrite every colour of an MColorArray: with a fixed RGBA or
 * HSV colour, a masked set of channels, one component, colours gathered by index, HSV noise or an
 * RGBA random walk. The random fills are checked by copying the shared randomGenerator before the
 * call. Replaying that copy predicts each colour, and advancedBy proves how many draws the call
 * used. The expected colours assume a fixed draw order per colour: H, S, V, A for noise and R, G,
 * B, A for the walk.
 */
#include "colour/FillOperations.h"
#include "tests/colour/ColourLists.h"

#include "colour/MersenneTwister.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

// True when the generator has moved on by exactly `draws` draws since `before` was copied.
bool advancedBy(MersenneTwister before, int draws)
{
    // Steps the copy forward by the expected count. It then compares the next two draws with the
    // live generator's, so one value that happens to match cannot pass the check on its own.
    for (int i = 0; i < draws; ++i) before.nextUnit();
    // This is a local copy, so the check does not take any draws from randomGenerator itself.
    MersenneTwister after = randomGenerator;
    return before.nextUnit() == after.nextUnit() && before.nextUnit() == after.nextUnit();
}

TEST(FillOperations, FillRgbaSetsEveryColour)
{
    MColorArray colours = listOf({MColor(0.1f, 0.2f, 0.3f, 0.4f), MColor(0, 0, 0, 0)});
    // The values 1.5 and -1 are stored as given, which shows that fillRgba does not clamp.
    fillRgba({0.25f, 1.5f, -1, 0.5f}, colours);
    EXPECT_EQ(colours, listOf({MColor(0.25f, 1.5f, -1, 0.5f), MColor(0.25f, 1.5f, -1, 0.5f)}));
}

TEST(FillOperations, FillRgbaChannelsWritesOnlyMaskedChannels)
{
    struct Case {
        ChannelMask mask;
        MColor expected;
    };
    const MColor start(0.1f, 0.2f, 0.3f, 0.4f);
    // Mask 0 and masks made only of HSV bits leave the colour unchanged. ~0 acts like AllRgba, and
    // in Green | Blue | Hue only green and blue are written, so bits outside RGBA are ignored.
    const Case cases[] = {
        {0, start},
        {Hue | Saturation | Value, start},
        {Red | Alpha, MColor(1, 0.2f, 0.3f, 0)},
        {Green | Blue | Hue, MColor(0.1f, 0.5f, 0.75f, 0.4f)},
        {AllRgba, MColor(1, 0.5f, 0.75f, 0)},
        {~0, MColor(1, 0.5f, 0.75f, 0)},
    };
    for (const Case& c : cases) {
        MColorArray colours = listOf({start, start});
        fillRgbaChannels({1, 0.5f, 0.75f, 0}, c.mask, colours);
        EXPECT_EQ(colours, listOf({c.expected, c.expected})) << "mask " << c.mask;
    }
}

TEST(FillOperations, FillHsvConvertsOnceWithoutNormalising)
{
    struct Case {
        HsvColour fill;
        MColor expected;
    };
    // At s 1 and v 1, hue 40 lies in the red-to-yellow sector, so green is 40 / 60. Hue 400 gives
    // the same colour, so the hue wraps, and -60 gives magenta.
    const Case cases[] = {
        {{400, 1, 1, 0.5f}, MColor(1, 40.0f / 60.0f, 0, 0.5f)},  // same as hue 40
        {{40, 1, 1, 0.5f}, MColor(1, 40.0f / 60.0f, 0, 0.5f)},
        {{-60, 1, 1, 1}, MColor(1, 0, 1, 1)},
        {{0, 1, 2, 1.5f}, MColor(2, 0, 0, 1.5f)},  // value and alpha not clamped
        {{90, 0, 0, 0}, MColor(0, 0, 0, 0)},     // black stays black, not 0.001
    };
    for (const Case& c : cases) {
        // The two different starting colours both end up as the same expected colour, so the
        // result does not depend on what the list held before.
        MColorArray colours = listOf({MColor(0.3f, 0.3f, 0.3f), MColor()});
        fillHsv(c.fill, colours);
        EXPECT_EQ(colours, listOf({c.expected, c.expected})) << "hue " << c.fill.h;
    }
}

TEST(FillOperations, FillHsvChannelsStepsLoseHueOfGreysAndBlacks)
{
    struct Case {
        HsvColour fill;
        ChannelMask mask;
        MColor start;
        MColor expected;
    };
    // Each masked step converts the current colour back to HSV. For the value case, v 0.4 becomes
    // 0.9 and r and g scale by 2.25 to 0.45 and 0.9, while alpha 0.3 stays because Alpha is not in
    // the mask.
    const Case cases[] = {
        // The hue step leaves grey grey; the saturation step then works from hue 0 (red).
        {{200, 0.75f, 0.9f, 0.1f}, Hue | Saturation, MColor(0.5f, 0.5f, 0.5f, 1), MColor(0.5f, 0.125f, 0.125f, 1)},
        {{200, 0.75f, 0.9f, 0.1f}, Value, MColor(0.2f, 0.4f, 0, 0.3f), MColor(0.45f, 0.9f, 0, 0.3f)},
        {{200, 0.75f, 0, 0.1f}, Value, MColor(0.2f, 0.4f, 0.6f, 0.3f), MColor(0, 0, 0, 0.3f)},
        // From black the value step sees hue 0 and saturation 0: a grey.
        {{120, 1, 0.5f, 0.25f}, AllHsvAlpha, MColor(0, 0, 0, 1), MColor(0.5f, 0.5f, 0.5f, 0.25f)},
        {{120, 1, 0.5f, 0.25f}, AllRgba & ~Alpha, MColor(0.1f, 0.2f, 0.3f, 1), MColor(0.1f, 0.2f, 0.3f, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mask " << c.mask << " start " << c.start);
        MColorArray colours = listOf({c.start});
        fillHsvChannels(c.fill, c.mask, colours);
        EXPECT_EQ(colours[0], c.expected);
    }
}

TEST(FillOperations, SetOneComponent)
{
    struct Case {
        // Every setter is called as set(x, list), so one table can cover the HSV setters and the
        // RGBA setters.
        void (*set)(float, MColorArray&);
        const char* name;
        float x;
        MColor start;
        MColor expected;
    };
    // setHue 480 acts as 120 on v 0.5, s 0.5, giving (0.25, 0.5, 0.25). setSaturation 2 gives v *
    // (1 - 2) = -1 with no clamp. setValue on black gives a grey, and the RGBA setters write 2
    // unclamped.
    const Case cases[] = {
        {setHue, "hue", -60, MColor(1, 0, 0, 1), MColor(1, 0, 1, 1)},
        {setHue, "hue", 480, MColor(0.5f, 0.25f, 0.25f, 0.5f), MColor(0.25f, 0.5f, 0.25f, 0.5f)},
        {setHue, "hue", 120, MColor(0.5f, 0.5f, 0.5f, 1), MColor(0.5f, 0.5f, 0.5f, 1)},
        {setSaturation, "saturation", 0, MColor(0.2f, 0.8f, 0.4f, 0.5f), MColor(0.8f, 0.8f, 0.8f, 0.5f)},
        {setSaturation, "saturation", 2, MColor(1, 0.5f, 0.5f, 1), MColor(1, -1, -1, 1)},
        {setValue, "value", 0.5f, MColor(1, 0.5f, 0, 0.2f), MColor(0.5f, 0.25f, 0, 0.2f)},
        {setValue, "value", 0.5f, MColor(0, 0, 0, 1), MColor(0.5f, 0.5f, 0.5f, 1)},
        {setRed, "red", 2, MColor(0.1f, 0.2f, 0.3f, 0.4f), MColor(2, 0.2f, 0.3f, 0.4f)},
        {setGreen, "green", 2, MColor(0.1f, 0.2f, 0.3f, 0.4f), MColor(0.1f, 2, 0.3f, 0.4f)},
        {setBlue, "blue", 2, MColor(0.1f, 0.2f, 0.3f, 0.4f), MColor(0.1f, 0.2f, 2, 0.4f)},
        {setAlpha, "alpha", 2, MColor(0.1f, 0.2f, 0.3f, 0.4f), MColor(0.1f, 0.2f, 0.3f, 2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << ' ' << c.x << " on " << c.start);
        MColorArray colours = listOf({c.start, c.start});
        c.set(c.x, colours);
        EXPECT_EQ(colours, listOf({c.expected, c.expected}));
    }
}

TEST(FillOperations, GatherColoursPicksByIndex)
{
    const MColor a(1, 0, 0), b(0, 1, 0), c(0, 0, 1);
    const MColorArray source = listOf({a, b, c});
    MColorArray destination = listOf({b, b});
    // An empty index list leaves the destination as it was, keeping both its length and its
    // contents.
    gatherColours(MIntArray(), source, destination);
    EXPECT_EQ(destination, listOf({b, b}));

    const int indices[] = {2, 0};
    // Each destination[i] becomes source[indices[i]]: index 2 gives c and index 0 gives a.
    gatherColours(MIntArray(indices, 2), source, destination);
    EXPECT_EQ(destination, listOf({c, a}));
}

TEST(FillOperations, FillNoiseHsvDrawsFourPerColourInOrderHsva)
{
    const HsvColour centre{180, 0.5f, 0.5f, 0.5f};
    const HsvColour range{90, 0.25f, 0.25f, 0.75f};
    MColorArray colours = listOf({MColor(), MColor(), MColor()});
    // This copy is taken before the call, so its draws can be replayed below to rebuild each
    // expected colour.
    MersenneTwister before = randomGenerator;
    fillNoiseHsv(centre, range, colours);

    // Three colours at four draws each make 12. advancedBy takes `before` by value, so `before`
    // still starts at the first draw for the replay loop.
    ASSERT_TRUE(advancedBy(before, 12));
    for (unsigned int i = 0; i < colours.length(); ++i) {
        HsvColour k;
        // Each draw is mapped from 0..1 to -1..1, scaled by the range and added to the centre. The
        // whole colour then goes through hsvToRgb and a clamp01 on each channel, with no
        // normaliseHsv.
        k.h = (before.nextUnit() * 2.0f - 1.0f) * range.h + centre.h;
        k.s = (before.nextUnit() * 2.0f - 1.0f) * range.s + centre.s;
        k.v = (before.nextUnit() * 2.0f - 1.0f) * range.v + centre.v;
        k.a = (before.nextUnit() * 2.0f - 1.0f) * range.a + centre.a;
        const Rgba t = hsvToRgb(k);
        EXPECT_EQ(colours[i], MColor(clamp01(t.r), clamp01(t.g), clamp01(t.b), clamp01(t.a))) << "colour " << i;
    }
}

TEST(FillOperations, FillNoiseHsvWithZeroRangeStillDraws)
{
    // hsvToRgb of the centre is (2, 0, 0, -0.5), clamped.
    const MColorArray expected = listOf({MColor(1, 0, 0, 0), MColor(1, 0, 0, 0)});
    MColorArray colours = listOf({MColor(), MColor(0.5f, 0.5f, 0.5f)});
    MersenneTwister before = randomGenerator;
    // The zero range still takes four draws per colour, which makes 8 for two colours.
    fillNoiseHsv({360, 1, 2, -0.5f}, {0, 0, 0, 0}, colours);
    EXPECT_EQ(colours, expected);
    EXPECT_TRUE(advancedBy(before, 8));

    // Both the list and the snapshot are reset, so the masked overload is measured on its own.
    colours = listOf({MColor(), MColor()});
    before = randomGenerator;
    fillNoiseHsv({360, 1, 2, -0.5f}, {0, 0, 0, 0}, AllHsv, colours);  // the mask changes nothing
    EXPECT_EQ(colours, expected);
    EXPECT_TRUE(advancedBy(before, 8));
}

TEST(FillOperations, RandomWalkWithZeroRangeDriftsByOffset)
{
    // The first colour (9, 9, 9, 9) is overwritten, because the walk does not start from the
    // existing list contents.
    MColorArray colours = listOf({MColor(9, 9, 9, 9), MColor(), MColor()});
    MersenneTwister before = randomGenerator;
    fillRandomWalkRgba({0.25f, 0.5f, -0.25f, 0}, {0, 0, 0, 0}, colours);
    // Starts from the default colour (0, 0, 0, 1); no clamp.
    EXPECT_EQ(colours, listOf({MColor(0.25f, 0.5f, -0.25f, 1), MColor(0.5f, 1, -0.5f, 1), MColor(0.75f, 1.5f, -0.75f, 1)}));
    // With range 0, each step adds exactly the offset: red goes 0.25, 0.5, 0.75, and alpha stays 1
    // because its offset is 0. The draws are still taken, 4 for each of the 3 colours.
    EXPECT_TRUE(advancedBy(before, 12));
}

TEST(FillOperations, RandomWalkDrawsInOrderRgba)
{
    const Rgba offset{0.5f, 0, -0.5f, 0.25f};
    const Rgba range{1, 0.5f, 0.25f, 2};
    MColorArray colours = listOf({MColor(), MColor()});
    MersenneTwister before = randomGenerator;
    fillRandomWalkRgba(offset, range, colours);

    ASSERT_TRUE(advancedBy(before, 8));
    // w starts as a default MColor, the same point the walk starts from, and it builds up across
    // the colours just as the walk does.
    MColor w;
    for (unsigned int i = 0; i < colours.length(); ++i) {
        w.r = w.r + ((before.nextUnit() * 2.0f - 1.0f) * range.r + offset.r);
        w.g = w.g + ((before.nextUnit() * 2.0f - 1.0f) * range.g + offset.g);
        w.b = w.b + ((before.nextUnit() * 2.0f - 1.0f) * range.b + offset.b);
        w.a = w.a + ((before.nextUnit() * 2.0f - 1.0f) * range.a + offset.a);
        EXPECT_EQ(colours[i], w) << "colour " << i;
    }
}

TEST(FillOperations, EmptyListsStayEmptyAndDrawNothing)
{
    MColorArray colours;
    const MersenneTwister before = randomGenerator;
    fillRgba({1, 1, 1, 1}, colours);
    fillRgbaChannels({1, 1, 1, 1}, AllRgba, colours);
    fillHsv({0, 1, 1, 1}, colours);
    fillHsvChannels({0, 1, 1, 1}, AllHsvAlpha, colours);
    fillNoiseHsv({0, 1, 1, 1}, {1, 1, 1, 1}, colours);
    // The masked overload, given mask 0, must also draw nothing on an empty list.
    fillNoiseHsv({0, 1, 1, 1}, {1, 1, 1, 1}, 0, colours);
    fillRandomWalkRgba({1, 1, 1, 1}, {1, 1, 1, 1}, colours);
    EXPECT_EQ(colours.length(), 0u);
    // A count of 0 proves that none of the seven calls took a draw.
    EXPECT_TRUE(advancedBy(before, 0));
}

}  // namespace
