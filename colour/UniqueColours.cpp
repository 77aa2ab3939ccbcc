#include "colour/UniqueColours.h"

#include <cstring>
#include <utility>

namespace {

constexpr std::size_t kFirstSlotCount = 16;

// The bits of a channel, with -0 taken as +0.
std::uint64_t channelBits(float channel)
{
    const float canonical = channel == 0.0f ? 0.0f : channel;
    std::uint32_t bits = 0;
    std::memcpy(&bits, &canonical, sizeof bits);
    return bits;
}

// A 64-bit finaliser whose every input bit reaches every output bit (splitmix64's).
std::uint64_t mixBits(std::uint64_t x)
{
    x ^= x >> 30;
    x *= 0xBF58476D1CE4E5B9ull;
    x ^= x >> 27;
    x *= 0x94D049BB133111EBull;
    x ^= x >> 31;
    return x;
}

// Colours equal by MColor::operator== hash alike; the low bits, which pick the slot, depend on
// every bit of every channel.
std::size_t hashColour(const MColor& colour)
{
    const std::uint64_t redGreen = channelBits(colour.r) << 32 | channelBits(colour.g);
    const std::uint64_t blueAlpha = channelBits(colour.b) << 32 | channelBits(colour.a);
    return static_cast<std::size_t>(mixBits(redGreen ^ mixBits(blueAlpha)));
}

}  // namespace

UniqueColours::UniqueColours(MColorArray& distinct) : distinct_(distinct)
{
    const unsigned int count = distinct_.length();
    reserve(count);
    for (unsigned int i = 0; i < count; ++i) remember(distinct_[i], i);
}

// Room for every colour of the list at once: growing step by step would place the colours
// again and again, each time at random places in a large table.
void UniqueColours::collect(const MColorArray& colours)
{
    const unsigned int count = colours.length();
    reserve(used_ + count);
    for (unsigned int i = 0; i < count; ++i) {
        const MColor colour = colours[i];  // a copy: colours may be distinct itself, which grows
        if (remember(colour, distinct_.length())) distinct_.append(colour);
    }
}

bool UniqueColours::remember(const MColor& colour, unsigned int position)
{
    if (!(colour == colour)) return true;  // a NaN channel: equal to nothing, so always new
    const std::size_t slot = findSlot(colour);
    if (slots_[slot] != 0) return false;
    slots_[slot] = position + 1;
    ++used_;
    return true;
}

std::size_t UniqueColours::findSlot(const MColor& colour) const
{
    const std::size_t mask = slots_.size() - 1;
    std::size_t slot = hashColour(colour) & mask;
    while (slots_[slot] != 0 && !(distinct_[slots_[slot] - 1] == colour)) slot = (slot + 1) & mask;
    return slot;
}

void UniqueColours::reserve(std::size_t colours)
{
    std::size_t count = slots_.empty() ? kFirstSlotCount : slots_.size();
    while (count < colours * 2) count *= 2;
    if (count == slots_.size()) return;
    const std::vector<std::uint32_t> old = std::move(slots_);
    slots_.assign(count, 0);
    for (const std::uint32_t entry : old) {
        if (entry != 0) slots_[findSlot(distinct_[entry - 1])] = entry;
    }
}
