#include "MeshData.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace mayahost {

Topology::Topology(int numVertices, std::vector<int> faceStart, std::vector<int> faceVertices)
    : numVertices_(numVertices), faceStart_(std::move(faceStart)), faceVertices_(std::move(faceVertices))
{
}

int Topology::findFaceVertex(int face, int vertex) const
{
    if (!validFace(face)) return -1;
    for (int fv = faceStart(face); fv < faceStart(face + 1); ++fv)
        if (faceVertex(fv) == vertex) return fv;
    return -1;
}

int Topology::faceOfFaceVertex(int faceVertexId) const
{
    auto it = std::upper_bound(faceStart_.begin(), faceStart_.end(), faceVertexId);
    return static_cast<int>(it - faceStart_.begin()) - 1;
}

namespace {

// Turns per-item counts into run starts (one more entry than counts).
std::vector<int> startsFromCounts(const std::vector<int>& counts)
{
    std::vector<int> starts(counts.size() + 1, 0);
    for (size_t i = 0; i < counts.size(); ++i) starts[i + 1] = starts[i] + counts[i];
    return starts;
}

void buildEdges(const Topology& t, Adjacency& a)
{
    std::unordered_map<unsigned long long, int> edgeOf;
    edgeOf.reserve(static_cast<size_t>(t.numFaceVertices()));
    a.faceVertexEdge.assign(static_cast<size_t>(t.numFaceVertices()), -1);
    for (int f = 0; f < t.numFaces(); ++f) {
        const int begin = t.faceStart(f), size = t.faceSize(f);
        for (int k = 0; k < size; ++k) {
            const int v0 = t.faceVertex(begin + k);
            const int v1 = t.faceVertex(begin + (k + 1) % size);
            const auto lo = static_cast<unsigned long long>(std::min(v0, v1));
            const auto hi = static_cast<unsigned long long>(std::max(v0, v1));
            auto inserted = edgeOf.emplace((lo << 32) | hi, a.numEdges());
            if (inserted.second) {
                a.edgeVertices.push_back(v0);
                a.edgeVertices.push_back(v1);
            }
            a.faceVertexEdge[static_cast<size_t>(begin + k)] = inserted.first->second;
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
            if (lastFace[static_cast<size_t>(e)] != f) ++counts[static_cast<size_t>(e)];
            lastFace[static_cast<size_t>(e)] = f;
        }
    a.edgeFaceStart = startsFromCounts(counts);
    a.edgeFaces.assign(static_cast<size_t>(a.edgeFaceStart.back()), -1);
    std::vector<int> fill(a.edgeFaceStart.begin(), a.edgeFaceStart.end() - 1);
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
            const int slot = fill[static_cast<size_t>(t.faceVertex(fv))]++;
            a.vertexFaceVertices[static_cast<size_t>(slot)] = fv;
            a.vertexFaces[static_cast<size_t>(slot)] = f;
        }

    std::fill(counts.begin(), counts.end(), 0);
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
    auto a = std::make_unique<Adjacency>();
    buildEdges(*this, *a);
    buildEdgeFaces(*this, *a);
    buildVertexRuns(*this, *a);
    adjacency_ = std::move(a);
    return *adjacency_;
}

MeshData::MeshData() : topology(std::make_shared<Topology>(0, std::vector<int>{0}, std::vector<int>{})) {}

int MeshData::findColourSet(const std::string* name) const
{
    const std::string& wanted = (name && !name->empty()) ? *name : currentColourSet;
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
        if (counts[f] < 3) return MStatus::kInvalidParameter;
        if (static_cast<long long>(starts[f]) + counts[f] > static_cast<long long>(connects.size()))
            return MStatus::kInvalidParameter;
        starts[f + 1] = starts[f] + counts[f];
    }
    if (static_cast<size_t>(starts.back()) != connects.size()) return MStatus::kInvalidParameter;
    std::vector<int> lastFace(static_cast<size_t>(numVertices), -1);
    for (size_t f = 0; f < counts.size(); ++f) {
        for (int i = starts[f]; i < starts[f + 1]; ++i) {
            const int v = connects[static_cast<size_t>(i)];
            if (v < 0 || v >= numVertices) return MStatus::kInvalidParameter;
            if (lastFace[static_cast<size_t>(v)] == static_cast<int>(f)) return MStatus::kInvalidParameter;
            lastFace[static_cast<size_t>(v)] = static_cast<int>(f);
        }
    }
    out = std::make_shared<Topology>(numVertices, std::move(starts), connects);
    return MStatus::kSuccess;
}

}  // namespace mayahost
