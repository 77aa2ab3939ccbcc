#include "plugin/NeighbourCache.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

const float kNaN = std::numeric_limits<float>::quiet_NaN();
const float kInf = std::numeric_limits<float>::infinity();

// One channel value in the given channel, the others at 0.5.
MColor inChannel(int channel, float value)
{
    float rgba[4] = {0.5f, 0.5f, 0.5f, 0.5f};
    rgba[channel] = value;
    return MColor(rgba);
}

// The range test must give what comparing each colour does: every list of up to three values
// drawn from the awkward ones (NaN, both zeros, both infinities, the unset marker's -1, each
// side of the 0.1 tolerance) against every reference drawn from them, in every channel.
TEST(NeighbourCacheTest, RangeTestAgreesWithComparingEveryColour)
{
    const float values[] = {0.0f,  -0.0f, 0.1f, std::nextafter(0.1f, 1.0f), 0.2f, 0.30000001f, -1.0f, -0.9f,
                            0.05f, 1.0f,  kNaN, kInf,                       -kInf};
    std::vector<std::vector<float>> lists{{}};
    for (float a : values) {
        lists.push_back({a});
        for (float b : values) {
            lists.push_back({a, b});
            for (float c : values) lists.push_back({a, b, c});
        }
    }
    int disagreements = 0;
    int matches = 0;
    for (int channel = 0; channel < 4; ++channel) {
        for (const std::vector<float>& list : lists) {
            MColorArray colours;
            for (float x : list) colours.append(inChannel(channel, x));
            const ColourRange range = colourRangeOf(colours);
            for (float reference : values) {
                const MColor ref = inChannel(channel, reference);
                bool expected = true;
                for (unsigned int i = 0; i < colours.length(); ++i) expected = expected && coloursMatch(colours[i], ref);
                if (allMatch(range, ref) != expected) ++disagreements;
                if (expected) ++matches;
            }
        }
    }
    EXPECT_EQ(disagreements, 0);
    // Both answers occur often, so the table tests something.
    EXPECT_GT(matches, 1000);
}

TEST(NeighbourCacheTest, ColoursMatchWithinTheToleranceOnEveryChannel)
{
    const MColor grey(0.5f, 0.5f, 0.5f, 0.5f);
    const struct {
        const char* name;
        MColor other;
        bool match;
    } cases[] = {
        {"same", grey, true},
        {"alpha off by exactly 0.1f", MColor(0.5f, 0.5f, 0.5f, 0.5f - 0.1f), true},
        {"alpha off by 0.125", MColor(0.5f, 0.5f, 0.5f, 0.625f), false},
        {"blue off by 0.125", MColor(0.5f, 0.5f, 0.375f, 0.5f), false},
        {"a NaN channel counts as matching", MColor(kNaN, 0.5f, 0.5f, 0.5f), true},
        {"unset marker", MColor(-1.0f, -1.0f, -1.0f, -1.0f), false},
    };
    for (const auto& c : cases) EXPECT_EQ(coloursMatch(c.other, grey), c.match) << c.name;
}

TEST(NeighbourCacheTest, SameBitsTellsNaNsAndZerosApart)
{
    EXPECT_TRUE(NeighbourCache::sameBits(MColor(kNaN, 0, 0, 1), MColor(kNaN, 0, 0, 1)));
    EXPECT_FALSE(NeighbourCache::sameBits(MColor(0.0f, 0, 0, 1), MColor(-0.0f, 0, 0, 1)));
    EXPECT_FALSE(NeighbourCache::sameBits(MColor(0.25f, 0, 0, 1), MColor(0.25f, 0, 0, 0.5f)));
}

}  // namespace
