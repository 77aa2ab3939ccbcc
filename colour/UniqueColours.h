#ifndef TINTARA_COLOUR_UNIQUECOLOURS_H
#define TINTARA_COLOUR_UNIQUECOLOURS_H

// The distinct colours of one or more colour lists, in the order they were first seen, found
// through a hash index so that the cost grows with the number of colours, not with colours
// times distinct colours.
//
// Two colours are the same exactly when MColor::operator== says so: -0 equals +0, and a colour
// with a NaN channel equals nothing, not even itself, so it is appended every time it is met.

#include <maya/MColor.h>
#include <maya/MColorArray.h>

#include <cstddef>
#include <cstdint>
#include <vector>

class UniqueColours {
public:
    // Indexes the colours already in distinct. While this object lives, distinct must change
    // only through collect.
    explicit UniqueColours(MColorArray& distinct);

    UniqueColours(const UniqueColours&) = delete;
    UniqueColours& operator=(const UniqueColours&) = delete;

    // Appends each colour of the list (length read once) that distinct does not hold yet; a
    // colour appended here is found by the later colours of the same list. The list may be
    // distinct itself.
    void collect(const MColorArray& colours);

private:
    // Indexes the colour at that position of distinct; true when it is new, false when an
    // equal one is indexed already. A colour with a NaN channel is always new and is not
    // indexed (nothing could find it).
    bool remember(const MColor& colour, unsigned int position);
    // The slot that holds a colour equal to this one, or the empty slot where it belongs.
    std::size_t findSlot(const MColor& colour) const;
    // Makes the slots at least twice as many as that number of colours, placing the indexed
    // colours again when they grow. Never shrinks.
    void reserve(std::size_t colours);

    MColorArray& distinct_;
    // Open addressing with linear probing over a power-of-two number of slots, at most half
    // of them used. A slot holds 0 when empty, else 1 + the colour's position in distinct_.
    // (A table of positions rather than a set of colours: no allocation per colour, and a
    // probe reads a few neighbouring words.)
    std::vector<std::uint32_t> slots_;
    std::size_t used_ = 0;
};

#endif
