#ifndef TINTARA_PLUGIN_NEIGHBOURCACHE_H
#define TINTARA_PLUGIN_NEIGHBOURCACHE_H

// What the neighbour filters of one job know about a vertex, read through the API once per
// vertex when first asked for: its vertex colour, the per-channel range of its face-vertex
// colours, its normalised object-space normal and its connected vertices. A filter then pays
// for a vertex's valence once per item, not once per item and neighbour, and a vertex's own
// reads once per job.

#include <maya/MColor.h>
#include <maya/MColorArray.h>
#include <maya/MDagPath.h>
#include <maya/MIntArray.h>
#include <maya/MItMeshVertex.h>
#include <maya/MString.h>
#include <maya/MVector.h>

#include <cmath>
#include <vector>

// The largest difference, per channel, of two colours that match.
const float kColourMatchTolerance = 0.1f;

// Two colours match when no channel, alpha included, differs by more than 0.1 (in floats).
bool coloursMatch(const MColor& a, const MColor& b);

// Per channel (r, g, b, a), the smallest and the largest value of a list of colours, NaN
// values left out; both are NaN for a channel whose values were all NaN (or no colours).
struct ColourRange {
    float low[4] = {NAN, NAN, NAN, NAN};
    float high[4] = {NAN, NAN, NAN, NAN};
};

ColourRange colourRangeOf(const MColorArray& colours);

// Whether every colour the range was made of matches `reference` (true for none): the same
// answer as coloursMatch on each colour, at the cost of two colours. Channel by channel, c
// matches a reference value o when |fl(c - o)| <= 0.1 or the difference is NaN. For a number o,
// fl(c - o) grows with c (rounding keeps the order), so every c lies within the tolerance once
// the smallest and the largest do. For o = +inf the difference is -inf for every c below it and
// NaN for c = +inf, so all match exactly when the smallest c is +inf, and the largest c then
// matches too; o = -inf is the mirror case. A NaN o gives NaN differences: everything matches,
// as both extremes do. A NaN c matches any o, so it is left out of the range, and a channel
// without values keeps NaN extremes, which match any o. -0 and +0 give differences that differ
// at most in the sign of a zero, which fabs drops. Inline and without early exits, as it runs
// once for every item a neighbour filter visits.
inline bool allMatch(const ColourRange& range, const MColor& reference)
{
    const float o[4] = {reference.r, reference.g, reference.b, reference.a};
    bool match = true;
    for (int k = 0; k < 4; ++k) {
        match &= !(std::fabs(range.low[k] - o[k]) > kColourMatchTolerance);
        match &= !(std::fabs(range.high[k] - o[k]) > kColourMatchTolerance);
    }
    return match;
}

// One vertex. A failed read leaves its `...Read` flag false; the value is then meaningless.
// What a filter looks at for every neighbour (the colour and the flags) comes first, so that
// it shares a cache line; the normal agreement's data comes last.
struct NeighbourVertex {
    MColor colour;                 // the vertex colour

    bool colourRead = false;
    bool uniform = false;          // colourRead and every face-vertex colour matches `colour`
    bool memo = false;
    bool neighboursRead = false;
    bool normalRead = false;
    bool agreementKnown = false;

    // The connected vertices, once asked for: entries [firstNeighbour, + neighbourCount) of
    // the cache's neighbour list.
    unsigned int firstNeighbour = 0;
    unsigned int neighbourCount = 0;

    ColourRange faceColours;       // of the vertex's face-vertex colours, as getColors gives them

    // A filter's result for this vertex and the colour it was worked out from, so that items
    // of the same vertex with the same colour are worked out once (memo false: none kept).
    MColor memoFrom;
    MColor memoResult;

    MVector normal;                // object space, normalised (zero when it cannot be read)
    double agreement = 0.0;        // normal agreement, when agreementKnown
};

class NeighbourCache {
public:
    enum Reads {
        VertexColours = 1,      // colour
        FaceColourRanges = 2,   // faceColours and uniform (with VertexColours)
        Normals = 4             // normal
    };

    // Reads through an iterator over the whole mesh at `path`; colourSet null means the
    // current set. `reads` is a combination of Reads.
    NeighbourCache(const MDagPath& path, const MString* colourSet, int reads);

    NeighbourCache(const NeighbourCache&) = delete;
    NeighbourCache& operator=(const NeighbourCache&) = delete;

    // The vertex's data, read on the first call. A vertex id outside the mesh gives an entry
    // whose reads all failed and that has no neighbours. The reference stays valid for the
    // cache's life.
    NeighbourVertex& vertex(int id);
    // The vertex's connected vertices, in the order getConnectedVertices gives them; `count`
    // receives their number. Valid until the next call of neighbours.
    const int* neighbours(int id, unsigned int& count);

    // Whether two colours are the same bit for bit (NaN channels included).
    static bool sameBits(const MColor& a, const MColor& b);

private:
    NeighbourVertex& entry(int id);
    void read(int id, NeighbourVertex& data);

    MItMeshVertex probe_;
    const MString* colourSet_;
    int reads_;
    int vertexCount_;
    std::vector<int> slots_;              // per vertex id: index into entries_, -1 before its first use
    std::vector<NeighbourVertex> entries_; // reserved for every vertex, so references stay valid
    NeighbourVertex outside_;             // for ids outside the mesh
    std::vector<int> neighbourIds_;
    MColorArray faceColourScratch_;
    MIntArray neighbourScratch_;
};

#endif
