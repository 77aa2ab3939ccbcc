/*
 * Checks polygon data, builds an immutable Topology from it and derives that topology's adjacency
 * on first use. The first adjacency() call runs buildEdges, then buildEdgeFaces, then
 * buildVertexRuns. The order matters because the later two read the faceVertexEdge and
 * edgeVertices lists that buildEdges fills. Every run list is built the same way: count per item,
 * turn the counts into starts, then fill each item's run with a moving cursor. MeshData pairs
 * points with a shared topology and lazily computed normals.
 */
#include "MeshData.h"

#include <algorithm>
#include <cmath>

namespace mayahost {

Topology::Topology(int numVertices, std::vector<int> faceStart, std::vector<int> faceVertices)
    : numVertices_(numVertices), faceStart_(std::move(faceStart)), faceVertices_(std::move(faceVertices))
{
}

int Topology::faceOfFaceVertex(int faceVertexId) const
{
    // faceStart is ascending, so the last start not greater than the id marks its face. With
    // starts {0,3,7}, id 4 gives upper_bound at index 2, and the function returns face 1.
    auto it = std::upper_bound(faceStart_.begin(), faceStart_.end(), faceVertexId);
    return static_cast<int>(it - faceStart_.begin()) - 1;
}

namespace {

// Turns per-item counts into run starts (one more entry than counts).
std::vector<int> startsFromCounts(const std::vector<int>& counts)
{
    std::vector<int> starts(counts.size() + 1, 0);
    // For example, counts {3,4} give starts {0,3,7}.
    for (size_t i = 0; i < counts.size(); ++i) starts[i + 1] = starts[i] + counts[i];
    return starts;
}

// The corner after a face-vertex in its face (the last corner is followed by the first).
int nextCorner(const Topology& t, int face, int faceVertexId)
{
    return faceVertexId + 1 < t.faceStart(face + 1) ? faceVertexId + 1 : t.faceStart(face);
}

// For every face-vertex, the first face-vertex (lowest id) whose pair to its next corner joins
// the same two vertices. Pairs are sorted into buckets by their lower vertex, keeping face-vertex
// order within a bucket; walking one bucket, each higher vertex remembers the first face-vertex
// that reached it there, so a repeat of a pair finds its first at once.
std::vector<int> firstOfSamePair(const Topology& t)
{
    const auto n = static_cast<size_t>(t.numFaceVertices());
    std::vector<int> low(n), high(n);
    std::vector<int> counts(static_cast<size_t>(t.numVertices()), 0);
    for (int f = 0; f < t.numFaces(); ++f)
        for (int fv = t.faceStart(f); fv < t.faceStart(f + 1); ++fv) {
            const int v0 = t.faceVertex(fv), v1 = t.faceVertex(nextCorner(t, f, fv));
            low[static_cast<size_t>(fv)] = std::min(v0, v1);
            high[static_cast<size_t>(fv)] = std::max(v0, v1);
            // Each face-vertex is counted in the bucket of its pair's lower vertex.
            ++counts[static_cast<size_t>(low[static_cast<size_t>(fv)])];
        }
    const std::vector<int> starts = startsFromCounts(counts);
    std::vector<int> bucketed(n);
    std::vector<int> fill(starts.begin(), starts.end() - 1);
    // Face-vertices are placed in increasing id order, so inside a bucket the lowest id of each
    // pair comes first. That is why the face-vertex remembered below is the pair's lowest.
    for (size_t fv = 0; fv < n; ++fv) bucketed[static_cast<size_t>(fill[static_cast<size_t>(low[fv])]++)] = static_cast<int>(fv);

    std::vector<int> first(n);
    std::vector<int> seenIn(static_cast<size_t>(t.numVertices()), -1), seenFirst(static_cast<size_t>(t.numVertices()), -1);
    for (int v = 0; v < t.numVertices(); ++v)
        for (int k = starts[static_cast<size_t>(v)]; k < starts[static_cast<size_t>(v) + 1]; ++k) {
            const int fv = bucketed[static_cast<size_t>(k)];
            const auto h = static_cast<size_t>(high[static_cast<size_t>(fv)]);
            // seenIn tags each high vertex with the bucket that last wrote it, so seenFirst never
            // needs clearing between buckets. For example, faces {0,1,2} and {2,1,3} put
            // face-vertices 1 and 3 into bucket 1, both with high vertex 2, so first[3] is 1.
            if (seenIn[h] != v) {
                seenIn[h] = v;
                seenFirst[h] = fv;
            }
            first[static_cast<size_t>(fv)] = seenFirst[h];
        }
    return first;
}

void buildEdges(const Topology& t, Adjacency& a)
{
    const std::vector<int> first = firstOfSamePair(t);
    a.faceVertexEdge.assign(static_cast<size_t>(t.numFaceVertices()), -1);
    for (int f = 0; f < t.numFaces(); ++f)
        for (int fv = t.faceStart(f); fv < t.faceStart(f + 1); ++fv) {
            const int earlier = first[static_cast<size_t>(fv)];
            // Only the first face-vertex of a pair creates an edge. Edge ids therefore follow the
            // order of first use, and edgeVertices keeps that face-vertex's direction.
            if (earlier == fv) {
                a.faceVertexEdge[static_cast<size_t>(fv)] = a.numEdges();
                a.edgeVertices.push_back(t.faceVertex(fv));
                a.edgeVertices.push_back(t.faceVertex(nextCorner(t, f, fv)));
            } else {
                // earlier is a lower id, so this ascending loop has already given it its edge.
                a.faceVertexEdge[static_cast<size_t>(fv)] = a.faceVertexEdge[static_cast<size_t>(earlier)];
            }
        }
}

void buildEdgeFaces(const Topology& t, Adjacency& a)
{
    std::vector<int> counts(static_cast<size_t>(a.numEdges()), 0);
    std::vector<int> lastFace(static_cast<size_t>(a.numEdges()), -1);
    for (int f = 0; f < t.numFaces(); ++f)
        for (int fv = t.faceStart(f); fv < t.faceStart(f + 1); ++fv) {
            const int e = a.faceVertexEdge[static_cast<size_t>(fv)];
            // lastFace stops a face that meets the same edge more than once from being counted
            // twice. Because faces are walked in order, each edge's faces also come out ascending.
            if (lastFace[static_cast<size_t>(e)] != f) ++counts[static_cast<size_t>(e)];
            lastFace[static_cast<size_t>(e)] = f;
        }
    a.edgeFaceStart = startsFromCounts(counts);
    a.edgeFaces.assign(static_cast<size_t>(a.edgeFaceStart.back()), -1);
    std::vector<int> fill(a.edgeFaceStart.begin(), a.edgeFaceStart.end() - 1);
    // lastFace is reset so the fill pass skips exactly the repeats the count pass skipped, and
    // each run ends up exactly full.
    std::fill(lastFace.begin(), lastFace.end(), -1);
    for (int f = 0; f < t.numFaces(); ++f)
        for (int fv = t.faceStart(f); fv < t.faceStart(f + 1); ++fv) {
            const auto e = static_cast<size_t>(a.faceVertexEdge[static_cast<size_t>(fv)]);
            if (lastFace[e] == f) continue;
            lastFace[e] = f;
            a.edgeFaces[static_cast<size_t>(fill[e]++)] = f;
        }
}

void buildVertexRuns(const Topology& t, Adjacency& a)
{
    std::vector<int> counts(static_cast<size_t>(t.numVertices()), 0);
    for (int fv = 0; fv < t.numFaceVertices(); ++fv) ++counts[static_cast<size_t>(t.faceVertex(fv))];
    a.vertexFaceVertexStart = startsFromCounts(counts);
    a.vertexFaceVertices.assign(static_cast<size_t>(t.numFaceVertices()), -1);
    a.vertexFaces.assign(static_cast<size_t>(t.numFaceVertices()), -1);
    std::vector<int> fill(a.vertexFaceVertexStart.begin(), a.vertexFaceVertexStart.end() - 1);
    for (int f = 0; f < t.numFaces(); ++f)
        for (int fv = t.faceStart(f); fv < t.faceStart(f + 1); ++fv) {
            // Faces are walked in order, so each vertex's run lists its face-vertices by ascending
            // face, with the matching face in the same slot of vertexFaces.
            const int slot = fill[static_cast<size_t>(t.faceVertex(fv))]++;
            a.vertexFaceVertices[static_cast<size_t>(slot)] = fv;
            a.vertexFaces[static_cast<size_t>(slot)] = f;
        }

    std::fill(counts.begin(), counts.end(), 0);
    // Each edge adds one entry to each of its two vertices. Edges are walked in id order, so every
    // vertex's edge run is ascending.
    for (int e = 0; e < a.numEdges(); ++e) {
        ++counts[static_cast<size_t>(a.edgeVertices[static_cast<size_t>(2 * e)])];
        ++counts[static_cast<size_t>(a.edgeVertices[static_cast<size_t>(2 * e + 1)])];
    }
    a.vertexEdgeStart = startsFromCounts(counts);
    a.vertexEdges.assign(static_cast<size_t>(a.vertexEdgeStart.back()), -1);
    fill.assign(a.vertexEdgeStart.begin(), a.vertexEdgeStart.end() - 1);
    for (int e = 0; e < a.numEdges(); ++e)
        for (int end = 0; end < 2; ++end) {
            const auto v = static_cast<size_t>(a.edgeVertices[static_cast<size_t>(2 * e + end)]);
            a.vertexEdges[static_cast<size_t>(fill[v]++)] = e;
        }
}

}  // namespace

const Adjacency& Topology::buildAdjacency() const
{
    // The adjacency is built into a local object and stored in adjacency_ only after all three
    // steps finish.
    auto a = std::make_unique<Adjacency>();
    buildEdges(*this, *a);
    buildEdgeFaces(*this, *a);
    buildVertexRuns(*this, *a);
    adjacency_ = std::move(a);
    return *adjacency_;
}

// The default mesh is empty: zero vertices and a face-start list holding only 0, so numFaces() is
// 0.
MeshData::MeshData() : topology_(std::make_shared<Topology>(0, std::vector<int>{0}, std::vector<int>{})) {}

void MeshData::setGeometry(std::vector<MPoint> points, std::shared_ptr<const Topology> topology)
{
    points_ = std::move(points);
    topology_ = std::move(topology);
    normals_.clear();
}

int MeshData::findColourSet(const std::string* name) const
{
    const std::string& wanted = (name && !name->empty()) ? *name : currentColourSet;
    // If the requested name is empty and the current name is also empty, the function returns -1
    // without searching. A set with an empty name is therefore never found.
    if (wanted.empty()) return -1;
    for (size_t i = 0; i < colourSets.size(); ++i)
        if (colourSets[i].name == wanted) return static_cast<int>(i);
    return -1;
}

MStatus buildTopology(int numVertices, int numPolygons, const std::vector<int>& counts, const std::vector<int>& connects,
                      std::shared_ptr<const Topology>& out)
{
    if (numVertices < 0 || numPolygons < 0 || counts.size() != static_cast<size_t>(numPolygons))
        return MStatus::kInvalidParameter;
    std::vector<int> starts(counts.size() + 1, 0);
    for (size_t f = 0; f < counts.size(); ++f) {
        // Each polygon needs at least 3 corners. The running total is formed in long long and
        // compared with connects.size(), so every stored start stays within the connects list.
        if (counts[f] < 3) return MStatus::kInvalidParameter;
        if (static_cast<long long>(starts[f]) + counts[f] > static_cast<long long>(connects.size()))
            return MStatus::kInvalidParameter;
        starts[f + 1] = starts[f] + counts[f];
    }
    // This rejects connects that have unused entries at the end, for example counts {3} with 4
    // connects.
    if (static_cast<size_t>(starts.back()) != connects.size()) return MStatus::kInvalidParameter;
    std::vector<int> lastFace(static_cast<size_t>(numVertices), -1);
    for (size_t f = 0; f < counts.size(); ++f) {
        for (int i = starts[f]; i < starts[f + 1]; ++i) {
            const int v = connects[static_cast<size_t>(i)];
            if (v < 0 || v >= numVertices) return MStatus::kInvalidParameter;
            // lastFace holds, for each vertex, the latest polygon that used it. A vertex repeated
            // within one polygon, as in connects {0,1,0}, is caught this way without a per-polygon
            // set.
            if (lastFace[static_cast<size_t>(v)] == static_cast<int>(f)) return MStatus::kInvalidParameter;
            lastFace[static_cast<size_t>(v)] = static_cast<int>(f);
        }
    }
    out = std::make_shared<Topology>(numVertices, std::move(starts), connects);
    return MStatus::kSuccess;
}

}  // namespace mayahost
