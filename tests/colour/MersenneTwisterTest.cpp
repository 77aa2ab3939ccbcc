#include "colour/MersenneTwister.h"

#include <gtest/gtest.h>

#include <random>

namespace {

float expectedUnit(std::uint32_t word) { return static_cast<float>(word) * 2.3283064365386963e-10f; }

TEST(MersenneTwister, FreshGeneratorYieldsStandardSequenceForSeed5489)
{
    MersenneTwister generator;
    std::mt19937 reference;  // default seed 5489
    for (int draw = 1; draw <= 2000; ++draw) {
        const std::uint32_t word = reference();
        ASSERT_EQ(generator.nextUnit(), expectedUnit(word)) << "draw " << draw;
    }
}

TEST(MersenneTwister, SeedingWith5489ChangesNothing)
{
    MersenneTwister seeded;
    seeded.seed(5489u);
    MersenneTwister fresh;
    for (int i = 0; i < 700; ++i) ASSERT_EQ(seeded.nextUnit(), fresh.nextUnit());
}

TEST(MersenneTwister, OtherSeedsFollowTheStandardSequence)
{
    MersenneTwister generator;
    generator.nextUnit();  // the seed restarts the sequence even after draws
    generator.seed(42u);
    std::mt19937 reference(42u);
    for (int i = 0; i < 1300; ++i) ASSERT_EQ(generator.nextUnit(), expectedUnit(reference()));
}

TEST(MersenneTwister, UnitMappingRoundsTheTopWordsToOne)
{
    // Draw 60571532 for seed 5489 is the first word from 2^32 - 128 up (4294967265): it
    // rounds to the float 2^32 and so gives exactly 1.
    MersenneTwister generator;
    for (int draw = 1; draw < 60571532; ++draw) generator.nextUnit();
    EXPECT_EQ(generator.nextUnit(), 1.0f);


    EXPECT_EQ(expectedUnit(0u), 0.0f);
    EXPECT_EQ(expectedUnit(0xFFFFFFFFu - 127u), 1.0f);
    EXPECT_LT(expectedUnit(0xFFFFFFFFu - 128u), 1.0f);
}

}  // namespace
