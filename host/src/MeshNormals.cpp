/*
 * Computes polygon and vertex normals on request and caches each one after its first read. face()
 * sizes its value and flag arrays from the topology on first use, then runs Newell's method for a
 * face only while its flag is clear. vertex() sizes its own arrays the same way, then sums the
 * cached face normals of the faces around the vertex and normalises the sum. Both caches last
 * until clear() empties them, and the next read after that resizes them.
 */
#include "MeshNormals.h"

#include "MeshData.h"

namespace mayahost {

namespace {

// Newell's method: robust for any planar or slightly bent polygon.
MVector newellNormal(const std::vector<MPoint>& points, const Topology& t, int face)
{
    const int begin = t.faceStart(face), size = t.faceSize(face);
    MVector n;
    for (int k = 0; k < size; ++k) {
        // Wraps the last corner back to the first so the closing edge is counted. For example,
        // with size 4, k = 3 gives next = 0.
        const int next = k + 1 == size ? 0 : k + 1;
        const MPoint& a = points[static_cast<size_t>(t.faceVertex(begin + k))];
        const MPoint& b = points[static_cast<size_t>(t.faceVertex(begin + next))];
        n.x += (a.y - b.y) * (a.z + b.z);
        n.y += (a.z - b.z) * (a.x + b.x);
        n.z += (a.x - b.x) * (a.y + b.y);
    }
    return n.normal();
}

}  // namespace

void MeshNormals::clear()
{
    faces_.clear();
    vertices_.clear();
    faceKnown_.clear();
    vertexKnown_.clear();
}

MVector MeshNormals::face(const std::vector<MPoint>& points, const Topology& topology, int face)
{
    // Arrays are sized only when empty, so a change in face count is picked up only after clear().
    if (faceKnown_.empty()) {
        faceKnown_.assign(static_cast<size_t>(topology.numFaces()), 0);
        faces_.resize(faceKnown_.size());
    }
    const auto f = static_cast<size_t>(face);
    if (!faceKnown_[f]) {
        faces_[f] = newellNormal(points, topology, face);
        faceKnown_[f] = 1;
    }
    return faces_[f];
}

MVector MeshNormals::vertex(const std::vector<MPoint>& points, const Topology& topology, int vertex)
{
    if (vertexKnown_.empty()) {
        vertexKnown_.assign(static_cast<size_t>(topology.numVertices()), 0);
        vertices_.resize(vertexKnown_.size());
    }
    const auto v = static_cast<size_t>(vertex);
    if (!vertexKnown_[v]) {
        const Adjacency& adj = topology.adjacency();
        MVector sum;
        // The range [start[v], start[v + 1]) lists the faces around v. Each face normal comes from
        // face(), so it is computed at most once across all vertex reads.
        for (int i = adj.vertexFaceVertexStart[v]; i < adj.vertexFaceVertexStart[v + 1]; ++i)
            sum += face(points, topology, adj.vertexFaces[static_cast<size_t>(i)]);
        vertices_[v] = sum.normal();
        vertexKnown_[v] = 1;
    }
    return vertices_[v];
}

}  // namespace mayahost
