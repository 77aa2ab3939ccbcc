#ifndef MAYAHOST_MESHDATA_H
#define MAYAHOST_MESHDATA_H

#include "MeshNormals.h"

#include <maya/MColor.h>
#include <maya/MPoint.h>
#include <maya/MStatus.h>

#include <memory>
#include <string>
#include <vector>

namespace mayahost {

// Edges, incidence and neighbourhoods of a topology, in compressed-row form (entry i of a
// `...Start` list is where item i's run begins; the run ends at entry i + 1).
struct Adjacency {
    std::vector<int> edgeVertices;       // 2 per edge: vertex 0 and 1 as first met
    std::vector<int> faceVertexEdge;     // per face-vertex: the edge from it to the next corner
    std::vector<int> edgeFaceStart, edgeFaces;          // faces of an edge, ascending
    std::vector<int> vertexFaceVertexStart, vertexFaceVertices;  // face-vertices of a vertex, by ascending face
    std::vector<int> vertexFaces;        // parallel to vertexFaceVertices: their faces
    std::vector<int> vertexEdgeStart, vertexEdges;      // edges of a vertex, ascending edge id

    int numEdges() const { return static_cast<int>(edgeVertices.size() / 2); }
};

// Polygons over vertex ids. Immutable once built; the adjacency is derived on first use and
// kept, so it is built once per topology.
class Topology {
public:
    Topology(int numVertices, std::vector<int> faceStart, std::vector<int> faceVertices);

    int numVertices() const { return numVertices_; }
    int numFaces() const { return static_cast<int>(faceStart_.size()) - 1; }
    int numFaceVertices() const { return static_cast<int>(faceVertices_.size()); }
    int faceStart(int face) const { return faceStart_[static_cast<size_t>(face)]; }
    int faceSize(int face) const { return faceStart(face + 1) - faceStart(face); }
    int faceVertex(int faceVertexId) const { return faceVertices_[static_cast<size_t>(faceVertexId)]; }
    // Global face-vertex id of a vertex in a face, or -1 when the face does not use it.
    int findFaceVertex(int face, int vertex) const
    {
        if (!validFace(face)) return -1;
        for (int fv = faceStart(face); fv < faceStart(face + 1); ++fv)
            if (faceVertex(fv) == vertex) return fv;
        return -1;
    }
    // Face owning a global face-vertex id.
    int faceOfFaceVertex(int faceVertexId) const;

    const Adjacency& adjacency() const { return adjacency_ ? *adjacency_ : buildAdjacency(); }
    // Whether the adjacency is built already (a caller with another way may then skip building it).
    bool hasAdjacency() const { return adjacency_ != nullptr; }

    bool validVertex(int v) const { return v >= 0 && v < numVertices_; }
    bool validFace(int f) const { return f >= 0 && f < numFaces(); }
    bool validEdge(int e) const { return e >= 0 && e < adjacency().numEdges(); }

private:
    const Adjacency& buildAdjacency() const;

    int numVertices_;
    std::vector<int> faceStart_;
    std::vector<int> faceVertices_;
    mutable std::unique_ptr<Adjacency> adjacency_;
};

// Per face-vertex colours of one colour set; `isSet` 0 marks an unset face-vertex.
struct ColourSet {
    std::string name;
    std::vector<MColor> colours;
    std::vector<unsigned char> isSet;
};

// The geometry and colour data of a mesh shape.
struct MeshData {
    // UV set "map1": one (u, v) per face-vertex, present when hasUVs.
    bool hasUVs = false;
    std::vector<float> us, vs;
    std::vector<ColourSet> colourSets;
    std::string currentColourSet;

    MeshData();
    const std::vector<MPoint>& points() const { return points_; }
    const Topology& topo() const { return *topology_; }
    // Replaces points and topology together; normals worked out before are dropped.
    void setGeometry(std::vector<MPoint> points, std::shared_ptr<const Topology> topology);
    // Object-space normals of a valid face or vertex id.
    MVector faceNormal(int face) const { return normals_.face(points_, *topology_, face); }
    MVector vertexNormal(int vertex) const { return normals_.vertex(points_, *topology_, vertex); }
    // Index of a set by name, -1 when none; a null or empty name means the current set.
    int findColourSet(const std::string* name) const;

private:
    std::vector<MPoint> points_;
    std::shared_ptr<const Topology> topology_;
    mutable MeshNormals normals_;
};

// Checks polygon data: every count >= 3, connects within range, no vertex twice in a polygon,
// finite points, list lengths that agree. Builds the topology when all holds.
MStatus buildTopology(int numVertices, int numPolygons, const std::vector<int>& counts, const std::vector<int>& connects,
                      std::shared_ptr<const Topology>& out);

}  // namespace mayahost

#endif
