/*
 * Reads per-vertex data lazily through one vertex iterator and keeps it in vectors indexed by
 * vertex id. colour is the entry point: its first call for an id runs read, which fills that id's
 * colour, face-colour range and normal slots at once, so faceColours and normal call colour before
 * returning their slot. Neighbour lists are appended to one shared id vector and located by offset
 * and count, and filter results are memoised per vertex with the exact input colour they came
 * from.
 */
#include "plugin/NeighbourCache.h"

#include <maya/MSpace.h>

#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

// Written as a negated greater-than so that a NaN difference counts as a match.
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
    // A negative count leaves every per-vertex list empty, so inside rejects every id.
    if (vertexCount_ < 0) vertexCount_ = 0;
    const auto count = static_cast<size_t>(vertexCount_);
    colours_.resize(count);
    // Unrequested lists stay empty; faceColours and normal check for emptiness and return the
    // outside values instead of indexing them.
    if (reads_ & FaceColourRanges) faceColours_.resize(count);
    if (reads_ & Normals) normals_.resize(count);
    own_.resize(count);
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

const ColourRange& NeighbourCache::faceColours(int id)
{
    if (!inside(id) || faceColours_.empty()) return outsideRange_;
    // Makes sure read has run for this id, which is what fills the slot returned below.
    colour(id);
    return faceColours_[static_cast<size_t>(id)];
}

VertexNormal& NeighbourCache::normal(int id)
{
    if (!inside(id) || normals_.empty()) return outsideNormal_;
    colour(id);
    return normals_[static_cast<size_t>(id)];
}

void NeighbourCache::read(int id)
{
    const auto at = static_cast<size_t>(id);
    NeighbourColour& data = colours_[at];
    // Marked known before the iterator is moved, so a vertex the iterator cannot reach is not
    // tried again and keeps its failed reads.
    data.known = true;
    int previous = 0;
    if (!probe_.setIndex(id, previous)) return;
    if (reads_ & VertexColours) data.colourRead = static_cast<bool>(probe_.getColor(data.colour, colourSet_));
    if (reads_ & FaceColourRanges) {
        faceColourScratch_.clear();
        probe_.getColors(faceColourScratch_, colourSet_);
        faceColours_[at] = colourRangeOf(faceColourScratch_);
        data.uniform = data.colourRead && allMatch(faceColours_[at], data.colour);
    }
    if (reads_ & Normals) {
        VertexNormal& vertexNormal = normals_[at];
        MVector normal;
        vertexNormal.normalRead = static_cast<bool>(probe_.getNormal(normal, MSpace::kObject));
        normal.normalize();
        vertexNormal.normal = normal;
    }
}

const int* NeighbourCache::neighbours(int id, unsigned int& count)
{
    count = 0;
    if (!inside(id)) return nullptr;
    OwnVertex& data = own_[static_cast<size_t>(id)];
    if (!data.neighboursRead) {
        data.neighboursRead = true;
        int previous = 0;
        neighbourScratch_.clear();
        if (probe_.setIndex(id, previous)) probe_.getConnectedVertices(neighbourScratch_);
        // The neighbours are appended to the shared list; a later push_back can move its storage,
        // which is why the returned pointer lasts only until the next call.
        data.firstNeighbour = static_cast<unsigned int>(neighbourIds_.size());
        data.neighbourCount = neighbourScratch_.length();
        for (unsigned int n = 0; n < neighbourScratch_.length(); ++n) neighbourIds_.push_back(neighbourScratch_[n]);
    }
    count = data.neighbourCount;
    return count == 0 ? nullptr : neighbourIds_.data() + data.firstNeighbour;
}

bool NeighbourCache::keptResult(int id, const MColor& from, MColor& result) const
{
    if (!inside(id) || !own_[static_cast<size_t>(id)].memo) return false;
    const KeptResult& kept = kept_[static_cast<size_t>(id)];
    // Bitwise comparison, so a NaN input matches a kept NaN input and -0 does not match +0.
    if (!sameBits(kept.from, from)) return false;
    result = kept.result;
    return true;
}

void NeighbourCache::keepResult(int id, const MColor& from, const MColor& result)
{
    if (!inside(id)) return;
    // The memo flag set below guards keptResult, so kept_ is never indexed before this resize.
    if (kept_.empty()) kept_.resize(static_cast<size_t>(vertexCount_));
    own_[static_cast<size_t>(id)].memo = true;
    kept_[static_cast<size_t>(id)] = KeptResult{from, result};
}
