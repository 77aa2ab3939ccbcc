#ifndef TINTARA_COLOUR_MERSENNETWISTER_H
#define TINTARA_COLOUR_MERSENNETWISTER_H

#include <cstdint>

// MT19937 with its standard parameters, initialisation and tempering. A new generator is
// unseeded: its first draw seeds it with the default seed 5489. Constant-initialised, so the
// module-wide instance needs no run-time construction and starts afresh at every load.
class MersenneTwister {
public:
    static constexpr int kStateSize = 624;
    static constexpr std::uint32_t kDefaultSeed = 5489u;

    constexpr MersenneTwister() = default;

    // One draw: the next tempered word w as float(w) * 2^-32, so a value in [0, 1]; every
    // word from 2^32 - 128 up rounds to exactly 1.
    float nextUnit()
    {
        if (--left == 0) reload();
        std::uint32_t y = stateWords[nextWord++];
        y ^= y >> 11;
        y ^= (y << 7) & 0x9d2c5680u;
        y ^= (y << 15) & 0xefc60000u;
        y ^= y >> 18;
        return static_cast<float>(y) * 2.3283064365386963e-10f;  // 2^-32
    }

    // Regenerates all 624 words (seeding with 5489 first when unseeded).
    void reload();

    // Standard MT19937 initialisation; the next draw reloads.
    void seed(std::uint32_t s);

private:
    std::uint32_t stateWords[kStateSize] = {};
    // Index of the next word to hand out; meaningful after the first reload.
    int nextWord = 0;
    // Draws left before the next reload.
    std::int32_t left = 1;
    bool initialised = false;
};

// The one process-wide generator.
extern MersenneTwister randomGenerator;

#endif
