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

// What a filter looks at for every neighbour of an item, kept in 20 bytes a vertex so that
// a vertex's neighbours share few cache lines. A failed read leaves colourRead false; the
// colour is then meaningless.
struct NeighbourColour {
    MColor colour;                 // the vertex colour
    bool colourRead = false;
    bool uniform = false;          // colourRead and every face-vertex colour matches `colour`
    bool known = false;            // the vertex's reads were made
};

// What a filter keeps of an item's own vertex.
struct OwnVertex {
    // The connected vertices, once asked for: entries [firstNeighbour, + neighbourCount) of
    // the cache's neighbour list.
    unsigned int firstNeighbour = 0;
    unsigned int neighbourCount = 0;
    bool neighboursRead = false;
    bool memo = false;             // a result is kept in the cache's memo list
};

// A filter's result for a vertex and the colour it was worked out from, so that items of the
// same vertex with the same colour are worked out once.
struct KeptResult {
    MColor from;
    MColor result;
};

// A vertex's normal, read only when asked for. A failed read leaves normalRead false.
struct VertexNormal {
    MVector normal;                // object space, normalised (zero when it cannot be read)
    double agreement = 0.0;        // normal agreement, when agreementKnown
    bool normalRead = false;
    bool agreementKnown = false;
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

    // A vertex's data, read on the first call that needs it. A vertex id outside the mesh
    // gives data whose reads all failed and that has no neighbours. References stay valid
    // for the cache's life.
    const NeighbourColour& colour(int id)
    {
        if (id < 0 || id >= vertexCount_) return outsideColour_;
        NeighbourColour& data = colours_[static_cast<size_t>(id)];
        if (!data.known) read(id);
        return data;
    }
    // The per-channel range of the vertex's face-vertex colours, as getColors gives them
    // (with FaceColourRanges).
    const ColourRange& faceColours(int id);
    VertexNormal& normal(int id);

    // The vertex's connected vertices, in the order getConnectedVertices gives them; `count`
    // receives their number. Valid until the next call of neighbours.
    const int* neighbours(int id, unsigned int& count);

    // The result kept for the vertex when it was worked out from `from`; false when there is none.
    bool keptResult(int id, const MColor& from, MColor& result) const;
    // Keeps `result` as the vertex's, worked out from `from`.
    void keepResult(int id, const MColor& from, const MColor& result);

    // Whether two colours are the same bit for bit (NaN channels included).
    static bool sameBits(const MColor& a, const MColor& b);

private:
    void read(int id);
    bool inside(int id) const { return id >= 0 && id < vertexCount_; }

    MItMeshVertex probe_;
    const MString* colourSet_;
    int reads_;
    int vertexCount_;
    // Per vertex id; the lists of reads not asked for stay empty.
    std::vector<NeighbourColour> colours_;
    std::vector<ColourRange> faceColours_;
    std::vector<VertexNormal> normals_;
    std::vector<OwnVertex> own_;
    std::vector<KeptResult> kept_;         // sized on the first kept result
    const NeighbourColour outsideColour_{};
    const ColourRange outsideRange_{};
    VertexNormal outsideNormal_;
    std::vector<int> neighbourIds_;
    MColorArray faceColourScratch_;
    MIntArray neighbourScratch_;
};

#endif
