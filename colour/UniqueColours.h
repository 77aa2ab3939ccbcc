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
#include <unordered_set>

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
    // Hashes -0 as +0, so that colours equal by operator== hash alike.
    struct Hash {
        std::size_t operator()(const MColor& colour) const;
    };
    struct Equal {
        bool operator()(const MColor& a, const MColor& b) const { return a == b; }
    };

    // Adds a colour to the index; true when it is new, false when an equal one is there
    // already. A colour with a NaN channel is always new and is not added (nothing could find it).
    bool insert(const MColor& colour);

    MColorArray& distinct_;
    std::unordered_set<MColor, Hash, Equal> index_;
};

#endif
