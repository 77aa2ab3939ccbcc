#include "colour/UniqueColours.h"

#include <cstdint>
#include <cstring>

namespace {

// The bits of a channel, with -0 taken as +0.
std::uint64_t channelBits(float channel)
{
    const float canonical = channel == 0.0f ? 0.0f : channel;
    std::uint32_t bits = 0;
    std::memcpy(&bits, &canonical, sizeof bits);
    return bits;
}

}  // namespace

std::size_t UniqueColours::Hash::operator()(const MColor& colour) const
{
    std::uint64_t h = channelBits(colour.r) << 32 | channelBits(colour.g);
    h ^= (channelBits(colour.b) << 32 | channelBits(colour.a)) * 0x9E3779B97F4A7C15ull;
    h ^= h >> 32;
    h *= 0xD6E8FEB86659FD93ull;
    h ^= h >> 32;
    return static_cast<std::size_t>(h);
}

UniqueColours::UniqueColours(MColorArray& distinct) : distinct_(distinct)
{
    const unsigned int count = distinct_.length();
    index_.reserve(count);
    for (unsigned int i = 0; i < count; ++i) insert(distinct_[i]);
}

bool UniqueColours::insert(const MColor& colour)
{
    if (!(colour == colour)) return true;  // a NaN channel: equal to nothing, so always new
    return index_.insert(colour).second;
}

void UniqueColours::collect(const MColorArray& colours)
{
    const unsigned int count = colours.length();
    for (unsigned int i = 0; i < count; ++i) {
        const MColor colour = colours[i];  // a copy: colours may be distinct itself, which grows
        if (insert(colour)) distinct_.append(colour);
    }
}
