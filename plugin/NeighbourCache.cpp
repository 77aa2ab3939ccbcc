#include "plugin/NeighbourCache.h"

#include <maya/MSpace.h>

#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

bool channelsMatch(float a, float b) { return !(std::fabs(a - b) > kColourMatchTolerance); }

float channel(const MColor& c, int k) { return k == 0 ? c.r : k == 1 ? c.g : k == 2 ? c.b : c.a; }

}  // namespace

bool coloursMatch(const MColor& a, const MColor& b)
{
    return channelsMatch(a.r, b.r) && channelsMatch(a.g, b.g) && channelsMatch(a.b, b.b) && channelsMatch(a.a, b.a);
}

ColourRange colourRangeOf(const MColorArray& colours)
{
    ColourRange range;
    for (unsigned int i = 0; i < colours.length(); ++i) {
        for (int k = 0; k < 4; ++k) {
            const float x = channel(colours[i], k);
            if (std::isnan(x)) continue;
            // The first value replaces the NaN extremes; a value equal to one keeps it.
            if (!(x >= range.low[k])) range.low[k] = x;
            if (!(x <= range.high[k])) range.high[k] = x;
        }
    }
    return range;
}

NeighbourCache::NeighbourCache(const MDagPath& path, const MString* colourSet, int reads)
    : probe_(path), colourSet_(colourSet), reads_(reads)
{
    vertexCount_ = probe_.count();
    if (vertexCount_ < 0) vertexCount_ = 0;
    slots_.assign(static_cast<size_t>(vertexCount_), -1);
    entries_.reserve(static_cast<size_t>(vertexCount_));
}

bool NeighbourCache::sameBits(const MColor& a, const MColor& b)
{
    const float left[4] = {a.r, a.g, a.b, a.a};
    const float right[4] = {b.r, b.g, b.b, b.a};
    std::uint32_t leftBits[4];
    std::uint32_t rightBits[4];
    std::memcpy(leftBits, left, sizeof left);
    std::memcpy(rightBits, right, sizeof right);
    return leftBits[0] == rightBits[0] && leftBits[1] == rightBits[1] && leftBits[2] == rightBits[2] &&
           leftBits[3] == rightBits[3];
}

NeighbourVertex& NeighbourCache::entry(int id)
{
    if (id < 0 || id >= vertexCount_) return outside_;
    int& slot = slots_[static_cast<size_t>(id)];
    if (slot < 0) {
        slot = static_cast<int>(entries_.size());
        entries_.emplace_back();
        read(id, entries_.back());
    }
    return entries_[static_cast<size_t>(slot)];
}

NeighbourVertex& NeighbourCache::vertex(int id) { return entry(id); }

void NeighbourCache::read(int id, NeighbourVertex& data)
{
    int previous = 0;
    if (!probe_.setIndex(id, previous)) return;
    if (reads_ & VertexColours) data.colourRead = static_cast<bool>(probe_.getColor(data.colour, colourSet_));
    if (reads_ & FaceColourRanges) {
        faceColourScratch_.clear();
        probe_.getColors(faceColourScratch_, colourSet_);
        data.faceColours = colourRangeOf(faceColourScratch_);
        data.uniform = data.colourRead && allMatch(data.faceColours, data.colour);
    }
    if (reads_ & Normals) {
        MVector normal;
        data.normalRead = static_cast<bool>(probe_.getNormal(normal, MSpace::kObject));
        normal.normalize();
        data.normal = normal;
    }
}

const int* NeighbourCache::neighbours(int id, unsigned int& count)
{
    NeighbourVertex& data = entry(id);
    if (!data.neighboursRead && &data != &outside_) {
        data.neighboursRead = true;
        int previous = 0;
        neighbourScratch_.clear();
        if (probe_.setIndex(id, previous)) probe_.getConnectedVertices(neighbourScratch_);
        data.firstNeighbour = static_cast<unsigned int>(neighbourIds_.size());
        data.neighbourCount = neighbourScratch_.length();
        for (unsigned int n = 0; n < neighbourScratch_.length(); ++n) neighbourIds_.push_back(neighbourScratch_[n]);
    }
    count = data.neighbourCount;
    return count == 0 ? nullptr : neighbourIds_.data() + data.firstNeighbour;
}
