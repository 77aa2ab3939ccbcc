/*
 * MT19937 state handling: seed fills the 624-word table from one value, and reload regenerates the
 * whole table in place. nextUnit then hands out those words one at a time.
 */
#include "colour/MersenneTwister.h"

MersenneTwister randomGenerator;

namespace {
constexpr int kMiddle = 397;
constexpr std::uint32_t kMatrixA = 0x9908b0dfu;
constexpr std::uint32_t kUpperMask = 0x80000000u;
constexpr std::uint32_t kLowerMask = 0x7fffffffu;
}  // namespace

void MersenneTwister::seed(std::uint32_t s)
{
    stateWords[0] = s;
    for (int i = 1; i < kStateSize; ++i) {
        const std::uint32_t previous = stateWords[i - 1];
        stateWords[i] = 1812433253u * (previous ^ (previous >> 30)) + static_cast<std::uint32_t>(i);
    }
    // left = 1 makes the next nextUnit decrement it to 0, so the table is reloaded before any word
    // is read.
    left = 1;
    initialised = true;
}

void MersenneTwister::reload()
{
    if (!initialised) seed(kDefaultSeed);
    left = kStateSize;
    nextWord = 0;
    for (int k = 0; k < kStateSize; ++k) {
        const std::uint32_t y = (stateWords[k] & kUpperMask) | (stateWords[(k + 1) % kStateSize] & kLowerMask);
        stateWords[k] = stateWords[(k + kMiddle) % kStateSize] ^ (y >> 1) ^ ((y & 1u) ? kMatrixA : 0u);
    }
}
