/*
 * Tests the mix, offset, randomise, noise and range operations on MColorArray, per item and per
 * face. The per-face versions share one set of draws across the items of each face in a face-start
 * list. UpcomingDraws copies the shared randomGenerator and reads its next 64 unit draws ahead of
 * time, so expectations can name draws by index. expectTaken then confirms how many draws the call
 * used. kFaceCases states, for each item, which face's draw set it should get. The expected
 * colours are rebuilt with clamp01, normaliseHsv, hsvToRgb and rgbToHsv, following the order each
 * operation is expected to use.
 */
#include "colour/RandomOperations.h"

#include "colour/MersenneTwister.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <limits>
#include <vector>

namespace {

// NaN is fed in as a channel value. The expectations show that clamping turns it into 1.
const float kNaN = std::numeric_limits<float>::quiet_NaN();

// The draws randomGenerator will hand out from the moment this is made, read on a copy, and a
// check of how far the generator has moved since.
class UpcomingDraws {
public:
    // start_ is initialised before units_ and is never advanced, so expectTaken can always replay
    // from the snapshot.
    UpcomingDraws() : start_(randomGenerator)
    {
        MersenneTwister copy = start_;
        // The reads are made on a second copy, which leaves both start_ and the live generator
        // where they were.
        for (float& u : units_) u = copy.nextUnit();
    }

    // at() throws for k outside 0..63, and a negative k cast to size_t is out of range too.
    float operator[](int k) const { return units_.at(static_cast<size_t>(k)); }
    // Turns a unit draw into degrees, the scale the HSV randomise and per-face operations use for
    // hue.
    float hue(int k) const { return (*this)[k] * 360.0f; }
    // Maps a unit draw onto -1..1, the form the noise operations use.
    float signedUnit(int k) const { return (*this)[k] * 2.0f - 1.0f; }

    // Takes one draw from randomGenerator: it must be the one that follows `count` draws.
    void expectTaken(int count) const
    {
        MersenneTwister copy = start_;
        for (int i = 0; i < count; ++i) copy.nextUnit();
        // A call that used a different number of draws leaves the live generator at another point
        // in the sequence, so this comparison fails unless the two values happen to be equal.
        EXPECT_EQ(randomGenerator.nextUnit(), copy.nextUnit()) << "expected " << count << " draws";
    }

private:
    MersenneTwister start_;
    std::array<float, 64> units_;
};

// Builds a list of count copies of one colour.
MColorArray repeated(unsigned int count, const MColor& colour) { return MColorArray(count, colour); }

MIntArray faceStartList(const std::vector<int>& starts)
{
    // Wraps the vector's contents in an MIntArray of the same length.
    return MIntArray(starts.data(), static_cast<unsigned int>(starts.size()));
}

// Applies clamp01 to each channel, the final step the RGBA noise and offset expectations use.
MColor clamped(const Rgba& c) { return MColor(clamp01(c.r), clamp01(c.g), clamp01(c.b), clamp01(c.a)); }

// c is taken by value, so normaliseHsv changes a local copy. This is the normalise, convert and
// clamp sequence the HSV operations are expected to follow.
MColor normalisedClamped(HsvColour c)
{
    normaliseHsv(c);
    return clamped(hsvToRgb(c));
}

TEST(RandomOperations, MixTowardGivenTargetExtrapolatesAndDrawsNothing)
{
    UpcomingDraws draws;
    MColorArray rgba;
    rgba.append(0.25f, 0.5f, 0.75f, 1.0f);
    rgba.append(1.0f, 1.0f, 1.0f, 0.0f);
    // Each channel becomes c + (target - c) * weight. Red is 0.25 + 0.75 * 0.5 = 0.625, green is
    // 0.5 - 0.5 * 0.25 = 0.375, and blue keeps 0.75 because its weight is 0.
    mixTowardRgba({1.0f, 0.0f, 0.5f, 0.0f}, {0.5f, 0.25f, 0.0f, 2.0f}, rgba);
    EXPECT_EQ(rgba[0], MColor(0.625f, 0.375f, 0.75f, -1.0f));  // weight 2 carries alpha below 0, unclamped
    // Red and blue already equal their targets, green falls 1 - 0.25 = 0.75, and alpha 0 stays at
    // its target 0.
    EXPECT_EQ(rgba[1], MColor(1.0f, 0.75f, 1.0f, 0.0f));

    // Hue -10 (r 1, g 0, b 1/6) mixed halfway toward 350 goes through the numbers, not around the
    // circle: 170. The target's and weights' alpha are not used.
    MColorArray hsv;
    hsv.append(1.0f, 0.0f, 1.0f / 6.0f, 0.5f);
    mixTowardHsv({350.0f, 0.5f, 0.5f, 0.0f}, {0.5f, 0.5f, 0.5f, 1.0f}, hsv);
    // Saturation and value, both 1 for this colour, move halfway to 0.5, which gives 0.75. Alpha
    // keeps the colour's own 0.5.
    EXPECT_EQ(hsv[0], toMColor(hsvToRgb({170.0f, 0.75f, 0.75f, 0.5f})));
    draws.expectTaken(0);
}

TEST(RandomOperations, RandomisePerItemRgbaDrawsMaskedTargetsInChannelOrder)
{
    UpcomingDraws draws;
    MColorArray colours;
    colours.append(0.0f, 0.5f, 0.0f, 1.0f);
    colours.append(0.0f, 1.0f, 0.0f, 0.5f);
    // Red and Blue draw; green and alpha mix toward 0 by their weights.
    randomisePerItemRgba(Red | Blue, {1.0f, 0.5f, 1.0f, 1.0f}, colours);
    // Draws are taken per item in channel order: item 0 takes draws 0 and 1 for red and blue, and
    // item 1 takes draws 2 and 3. With weight 1, each draw replaces its channel outright. Green
    // mixes 0.5 to 0.25, and alpha, at weight 1, goes to 0.
    EXPECT_EQ(colours[0], MColor(draws[0], 0.25f, draws[1], 0.0f));
    EXPECT_EQ(colours[1], MColor(draws[2], 0.5f, draws[3], 0.0f));
    draws.expectTaken(4);
}

TEST(RandomOperations, RandomisePerItemHsvDrawsHueInDegreesAndKeepsAlpha)
{
    UpcomingDraws draws;
    MColorArray colours = repeated(2, MColor(0.5f, 0.5f, 0.5f, 0.25f));  // HSV (0, 0, 0.5)
    // The Alpha bit draws nothing; value is outside the mask and mixes toward 0.
    randomisePerItemHsv(Hue | Saturation | Alpha, {1.0f, 1.0f, 0.5f, 1.0f}, colours);
    // The starting grey is s 0 and v 0.5. Hue gets draw 0 times 360 and saturation gets draw 1,
    // while value mixes halfway to 0, giving 0.25.
    EXPECT_EQ(colours[0], toMColor(hsvToRgb({draws.hue(0), draws[1], 0.25f, 0.25f})));
    EXPECT_EQ(colours[1], toMColor(hsvToRgb({draws.hue(2), draws[3], 0.25f, 0.25f})));
    draws.expectTaken(4);

    // Zero weights leave only the round trip through HSV.
    const MColor colour(0.3f, 0.6f, 0.2f, 0.7f);
    MColorArray unchanged = repeated(1, colour);
    // The zero weights mean nothing mixes and the Alpha bit draws nothing. What is left is an
    // exact rgbToHsv and hsvToRgb round trip with no normalising.
    randomisePerItemHsv(Alpha, {0.0f, 0.0f, 0.0f, 0.0f}, unchanged);
    EXPECT_EQ(unchanged[0], toMColor(hsvToRgb(rgbToHsv(colour))));
}

TEST(RandomOperations, PerItemDrawCountsDependOnlyOnLengthAndMask)
{
    const Rgba zero{0.0f, 0.0f, 0.0f, 0.0f};
    const HsvColour zeroHsv{0.0f, 0.0f, 0.0f, 0.0f};
    struct Case {
        const char* name;
        std::function<void(MColorArray&)> run;
        int drawsPerItem;
    };
    // randomisePerItemHsv takes one draw for each of the Hue, Saturation and Value bits, and RGBA
    // bits add nothing. The noise and range operations take four draws per item whatever the mask.
    const Case cases[] = {
        {"mixTowardRgba", [&](MColorArray& c) { mixTowardRgba(zero, zero, c); }, 0},
        {"mixTowardHsv", [&](MColorArray& c) { mixTowardHsv(zeroHsv, zeroHsv, c); }, 0},
        {"addOffsetRgba", [&](MColorArray& c) { addOffsetRgba(zero, c); }, 0},
        {"addOffsetHsv", [&](MColorArray& c) { addOffsetHsv(zeroHsv, c); }, 0},
        {"randomisePerItemRgba 0", [&](MColorArray& c) { randomisePerItemRgba(0, zero, c); }, 0},
        {"randomisePerItemRgba HSV bits", [&](MColorArray& c) { randomisePerItemRgba(~AllRgba, zero, c); }, 0},
        {"randomisePerItemRgba all", [&](MColorArray& c) { randomisePerItemRgba(AllRgba, zero, c); }, 4},
        {"randomisePerItemHsv RGBA bits", [&](MColorArray& c) { randomisePerItemHsv(AllRgba, zeroHsv, c); }, 0},
        {"randomisePerItemHsv Hue|Value", [&](MColorArray& c) { randomisePerItemHsv(Hue | Value, zeroHsv, c); }, 2},
        {"randomisePerItemHsv all", [&](MColorArray& c) { randomisePerItemHsv(AllHsvAlpha, zeroHsv, c); }, 3},
        {"noisePerItemRgba", [&](MColorArray& c) { noisePerItemRgba(zero, zero, c); }, 4},
        {"noisePerItemHsv", [&](MColorArray& c) { noisePerItemHsv(zeroHsv, zeroHsv, c); }, 4},
        {"randomRangePerItemRgba 0", [&](MColorArray& c) { randomRangePerItemRgba(zero, zero, 0, c); }, 4},
        {"randomRangePerItemRgba Green", [&](MColorArray& c) { randomRangePerItemRgba(zero, zero, Green, c); }, 4},
        {"randomRangePerItemHsv 0", [&](MColorArray& c) { randomRangePerItemHsv(zeroHsv, zeroHsv, 0, c); }, 4},
    };
    for (const Case& c : cases) {
        for (unsigned int length : {0u, 3u}) {
            SCOPED_TRACE(testing::Message() << c.name << ", " << length << " colours");
            // The NaN, negative and above-one channels show that the draw counts do not depend on
            // the colour values.
            MColorArray colours = repeated(length, MColor(kNaN, -2.0f, 0.5f, 3.0f));
            UpcomingDraws draws;
            c.run(colours);
            EXPECT_EQ(colours.length(), length);
            // The total is draws per item times the length, which is zero for the empty list.
            draws.expectTaken(c.drawsPerItem * static_cast<int>(length));
        }
    }
}

TEST(RandomOperations, AddOffsetClampsEveryChannel)
{
    MColorArray rgba;
    rgba.append(0.8f, 0.5f, 0.25f, 1.0f);
    rgba.append(0.2f, 1.5f, -0.5f, kNaN);
    // Red 0.8 + 0.5 clamps to 1 and blue 0.25 - 0.5 clamps to 0. On the second colour, green 1.5
    // becomes 1 and alpha NaN becomes 1.
    addOffsetRgba({0.5f, 0.0f, -0.5f, 0.0f}, rgba);
    EXPECT_EQ(rgba[0], MColor(1.0f, 0.5f, 0.0f, 1.0f));
    EXPECT_EQ(rgba[1], MColor(0.7f, 1.0f, 0.0f, 1.0f));

    // A zero offset still normalises: white comes back slightly darker.
    MColorArray white = repeated(1, MColor(1.0f, 1.0f, 1.0f, 0.5f));
    addOffsetHsv({0.0f, 0.0f, 0.0f, 0.0f}, white);
    // White is s 0 and v 1. Normalising gives s 0.001 and v 0.999, so r = v = 0.999 and g = b = v
    // * (1 - s) = 0.998001.
    EXPECT_NEAR(white[0].r, 0.999f, 1e-6f);
    EXPECT_NEAR(white[0].g, 0.998001f, 1e-6f);
    EXPECT_NEAR(white[0].b, 0.998001f, 1e-6f);
    EXPECT_EQ(white[0].a, 0.5f);

    // The hue offset is in degrees: red turns green; the alpha offset is clamped.
    MColorArray red = repeated(1, MColor(1.0f, 0.0f, 0.0f, 0.5f));
    addOffsetHsv({120.0f, 0.0f, 0.0f, 0.75f}, red);
    // Alpha 0.5 + 0.75 = 1.25 clamps to 1. Saturation and value of 1 are normalised to 0.999, so
    // green is 0.999 and red is 0.999 * 0.001.
    EXPECT_EQ(red[0], normalisedClamped({120.0f, 1.0f, 1.0f, 1.0f}));
    EXPECT_NEAR(red[0].g, 0.999f, 1e-6f);
    EXPECT_NEAR(red[0].r, 0.001f, 1e-5f);
}

TEST(RandomOperations, NoisePerItemFeedsOneDrawPerChannel)
{
    const MColor grey(0.5f, 0.5f, 0.5f, 0.5f);
    {
        UpcomingDraws draws;
        MColorArray colours = repeated(2, grey);
        const Rgba base{0.125f, 0.0f, 0.0f, -0.25f};
        const Rgba range{0.25f, 0.5f, 0.0f, 0.25f};
        noisePerItemRgba(base, range, colours);
        for (int i = 0; i < 2; ++i) {
            // Item i uses draws 4i through 4i + 3 for red, green, blue and alpha. Each draw is
            // added as signedUnit * range + base before the clamp.
            const int k = 4 * i;
            EXPECT_EQ(colours[i], clamped({0.5f + (draws.signedUnit(k) * range.r + base.r),
                                           0.5f + (draws.signedUnit(k + 1) * range.g + base.g),
                                           0.5f + (draws.signedUnit(k + 2) * range.b + base.b),
                                           0.5f + (draws.signedUnit(k + 3) * range.a + base.a)}))
                << "item " << i;
        }
    }
    {
        // Alpha is noised too, by the fourth draw.
        UpcomingDraws draws;
        const MColor colour(0.5f, 0.25f, 0.75f, 0.5f);
        MColorArray colours = repeated(1, colour);
        const HsvColour base{10.0f, 0.0f, 0.0f, 0.0f};
        const HsvColour range{30.0f, 0.25f, 0.25f, 0.5f};
        noisePerItemHsv(base, range, colours);
        // The HSV noise works on the converted colour, adding each offset to h, s, v and a. The
        // result is then normalised, converted back and clamped.
        const HsvColour x = rgbToHsv(colour);
        EXPECT_EQ(colours[0], normalisedClamped({x.h + (draws.signedUnit(0) * range.h + base.h),
                                                 x.s + (draws.signedUnit(1) * range.s + base.s),
                                                 x.v + (draws.signedUnit(2) * range.v + base.v),
                                                 x.a + (draws.signedUnit(3) * range.a + base.a)}));
    }
    // Range and base 0 only clamp.
    MColorArray outOfRange = repeated(1, MColor(1.5f, -0.5f, 0.25f, kNaN));
    noisePerItemRgba({0.0f, 0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f, 0.0f}, outOfRange);
    // Red 1.5 goes to 1, green -0.5 goes to 0, and alpha NaN goes to 1.
    EXPECT_EQ(outOfRange[0], MColor(1.0f, 0.0f, 0.25f, 1.0f));
}

TEST(RandomOperations, RandomRangePerItemSetsMaskedChannelsFromTheirOwnDraw)
{
    {
        UpcomingDraws draws;
        MColorArray colours = repeated(2, MColor(0.5f, 0.5f, 1.5f, 0.5f));
        // Green becomes low + draw * range. Red and alpha are outside the mask and keep 0.5, while
        // blue 1.5 is only clamped to 1.
        randomRangePerItemRgba({0.0f, 0.25f, 0.0f, 0.0f}, {1.0f, 0.5f, 1.0f, 1.0f}, Green, colours);
        EXPECT_EQ(colours[0], MColor(0.5f, draws[1] * 0.5f + 0.25f, 1.0f, 0.5f));
        // Only green uses a draw, but each item still takes four, so item 1's green is draw 5
        // rather than draw 1.
        EXPECT_EQ(colours[1], MColor(0.5f, draws[5] * 0.5f + 0.25f, 1.0f, 0.5f));
    }
    {
        UpcomingDraws draws;
        const MColor colour(0.5f, 0.25f, 0.75f, 0.5f);
        MColorArray colours = repeated(1, colour);
        // Unlike the per-face HSV version, the per-item one applies the Alpha bit: alpha becomes
        // draw 3 * 0.5 + 0.25. Hue becomes draw 0 * 180 + 90, and the result is normalised.
        randomRangePerItemHsv({90.0f, 0.0f, 0.0f, 0.25f}, {180.0f, 1.0f, 1.0f, 0.5f}, Hue | Alpha, colours);
        HsvColour expected = rgbToHsv(colour);
        expected.h = draws[0] * 180.0f + 90.0f;
        expected.a = draws[3] * 0.5f + 0.25f;
        normaliseHsv(expected);
        EXPECT_EQ(colours[0], toMColor(hsvToRgb(expected)));
    }
}

// Face-start lists and, per item, which face start's draws it uses (-1: none yet).
struct FaceCase {
    // Only entries equal to exactly 1 begin a face.
    std::vector<int> starts;
    // Each item holds the number of the face start whose draws it takes, counting from 0, or -1
    // for items before the first face start.
    std::vector<int> setOfItem;
};

// In {1, 0, 1}, items 0 and 1 share the first face's draws and item 2 uses the second face's. In
// {0, 1, 0}, item 0 comes before any face start.
const FaceCase kFaceCases[] = {
    {{}, {}},
    {{1, 0, 1}, {0, 0, 1}},      // item 0 starts a face
    {{0, 0, 1}, {-1, -1, 0}},    // items before the first face start
    {{0, 1, 0}, {-1, 0, 0}},
    {{0, 2, -1}, {-1, -1, -1}},  // only exactly 1 starts a face
    {{1}, {0, 0, 0}},            // a short list: the missing entries start nothing
};

int faceStartCount(const FaceCase& c)
{
    int count = 0;
    // Counts the entries equal to 1, so 2 and -1 add nothing.
    for (int start : c.starts) count += start == 1 ? 1 : 0;
    return count;
}

// Builds a trace that names the face-start list and the colour count, so a failing case can be
// found.
testing::Message describe(const FaceCase& c)
{
    testing::Message m;
    m << "face starts";
    for (int start : c.starts) m << ' ' << start;
    m << ", " << c.setOfItem.size() << " colours";
    return m;
}

TEST(RandomOperations, RandomisePerFaceDrawsAFirstTargetSetAndOneAtEachFaceStart)
{
    for (const FaceCase& c : kFaceCases) {
        SCOPED_TRACE(describe(c));
        const unsigned int n = static_cast<unsigned int>(c.setOfItem.size());
        {
            UpcomingDraws draws;
            MColorArray colours = repeated(n, MColor(0.0f, 0.0f, 0.0f, 0.0f));
            randomisePerFaceRgba({1.0f, 1.0f, 1.0f, 1.0f}, colours, faceStartList(c.starts));
            for (unsigned int i = 0; i < n; ++i) {
                // One set of targets is drawn before the first item. Items with no face start yet
                // use that set at index 0, and face start j uses the set at index 4 * (j + 1).
                const int k = 4 * (c.setOfItem[i] + 1);
                EXPECT_EQ(colours[i], MColor(draws[k], draws[k + 1], draws[k + 2], draws[k + 3])) << "item " << i;
            }
            // The count includes the first set, so even the empty case takes 4 draws.
            draws.expectTaken(4 * (faceStartCount(c) + 1));
        }
        {
            UpcomingDraws draws;
            MColorArray colours = repeated(n, MColor(0.0f, 0.0f, 0.0f, 0.5f));  // HSV (0, 0, 0)
            randomisePerFaceHsv({1.0f, 1.0f, 1.0f, 1.0f}, colours, faceStartList(c.starts));
            for (unsigned int i = 0; i < n; ++i) {
                const int k = 3 * (c.setOfItem[i] + 1);
                // Only three draws per set: hue in degrees, saturation and value. Alpha keeps the
                // starting 0.5.
                EXPECT_EQ(colours[i], toMColor(hsvToRgb({draws.hue(k), draws[k + 1], draws[k + 2], 0.5f})))
                    << "item " << i;
            }
            draws.expectTaken(3 * (faceStartCount(c) + 1));
        }
    }
}

TEST(RandomOperations, NoisePerFaceOffsetsFromZeroUntilTheFirstFaceStart)
{
    for (const FaceCase& c : kFaceCases) {
        SCOPED_TRACE(describe(c));
        const unsigned int n = static_cast<unsigned int>(c.setOfItem.size());
        {
            UpcomingDraws draws;
            // Alpha 1.25 shows the clamp: items with no face start yet get zero offset, so only
            // clamping changes them.
            MColorArray colours = repeated(n, MColor(0.5f, 0.5f, 0.5f, 1.25f));
            const Rgba range{0.25f, 0.5f, 0.125f, 0.5f};
            noisePerFaceRgba(range, colours, faceStartList(c.starts));
            for (unsigned int i = 0; i < n; ++i) {
                // There is no initial set here, so face start j uses draws 4j through 4j + 3. The
                // offset is signedUnit * range with no base.
                const int k = 4 * c.setOfItem[i];
                const Rgba d = c.setOfItem[i] < 0 ? Rgba{0.0f, 0.0f, 0.0f, 0.0f}
                                                  : Rgba{draws.signedUnit(k) * range.r, draws.signedUnit(k + 1) * range.g,
                                                         draws.signedUnit(k + 2) * range.b, draws.signedUnit(k + 3) * range.a};
                EXPECT_EQ(colours[i], clamped({0.5f + d.r, 0.5f + d.g, 0.5f + d.b, 1.25f + d.a})) << "item " << i;
            }
            // Four draws per face start and none for the items before the first.
            draws.expectTaken(4 * faceStartCount(c));
        }
        {
            UpcomingDraws draws;
            const MColor colour(0.5f, 0.25f, 0.75f, 0.5f);
            MColorArray colours = repeated(n, colour);
            const HsvColour range{30.0f, 0.25f, 0.25f, 1.0f};  // alpha is kept whatever its range
            noisePerFaceHsv(range, colours, faceStartList(c.starts));
            const HsvColour x = rgbToHsv(colour);
            for (unsigned int i = 0; i < n; ++i) {
                // The HSV noise takes three draws per face start, for h, s and v.
                const int k = 3 * c.setOfItem[i];
                HsvColour expected = x;
                if (c.setOfItem[i] >= 0)
                    expected = {x.h + draws.signedUnit(k) * range.h, x.s + draws.signedUnit(k + 1) * range.s,
                                x.v + draws.signedUnit(k + 2) * range.v, x.a};
                EXPECT_EQ(colours[i], normalisedClamped(expected)) << "item " << i;
            }
            draws.expectTaken(3 * faceStartCount(c));
        }
    }
}

TEST(RandomOperations, RandomRangePerFaceSetsMaskedChannelsToLowUntilTheFirstFaceStart)
{
    for (const FaceCase& c : kFaceCases) {
        SCOPED_TRACE(describe(c));
        const unsigned int n = static_cast<unsigned int>(c.setOfItem.size());
        {
            UpcomingDraws draws;
            MColorArray colours = repeated(n, MColor(0.5f, 1.5f, -0.5f, 1.0f));  // green and blue only clamp
            const Rgba low{0.25f, 0.5f, 0.5f, 0.5f};
            const Rgba range{0.5f, 1.0f, 1.0f, 0.25f};
            // The unmasked green and blue are only clamped. Red and alpha become low + draw *
            // range, and items with no face start yet get just low.
            randomRangePerFaceRgba(low, range, Red | Alpha, colours, faceStartList(c.starts));
            for (unsigned int i = 0; i < n; ++i) {
                const int k = 4 * c.setOfItem[i];
                const float offsetR = c.setOfItem[i] < 0 ? 0.0f : draws[k] * range.r;
                const float offsetA = c.setOfItem[i] < 0 ? 0.0f : draws[k + 3] * range.a;
                // Red uses draw k and alpha draw k + 3 of each four-draw set, so the green and
                // blue draws are used up without being used.
                EXPECT_EQ(colours[i], MColor(offsetR + low.r, 1.0f, 0.0f, offsetA + low.a)) << "item " << i;
            }
            draws.expectTaken(4 * faceStartCount(c));
        }
        {
            UpcomingDraws draws;
            const MColor colour(0.5f, 0.25f, 0.75f, 0.5f);
            MColorArray colours = repeated(n, colour);
            const HsvColour low{90.0f, 0.5f, 0.25f, 0.0f};
            const HsvColour range{180.0f, 1.0f, 0.5f, 1.0f};
            // The Alpha bit counts for nothing here: alpha is kept.
            randomRangePerFaceHsv(low, range, Hue | Value | Alpha, colours, faceStartList(c.starts));
            for (unsigned int i = 0; i < n; ++i) {
                const int k = 3 * c.setOfItem[i];
                HsvColour expected = rgbToHsv(colour);
                // Hue uses draw k and value draw k + 2 of each three-draw set. Saturation and
                // alpha keep the converted colour's values.
                expected.h = (c.setOfItem[i] < 0 ? 0.0f : draws[k] * range.h) + low.h;
                expected.v = (c.setOfItem[i] < 0 ? 0.0f : draws[k + 2] * range.v) + low.v;
                EXPECT_EQ(colours[i], normalisedClamped(expected)) << "item " << i;
            }
            // Three draws per face start, even though only two of them are used.
            draws.expectTaken(3 * faceStartCount(c));
        }
    }
}

}  // namespace
