// Edge numbering, neighbourhoods, face-vertex walks and normals on a mesh of uneven polygons,
// checked against the rules written in host/README.md worked out here the plain way.

#include "SceneFixture.h"

#include <maya/MFnDoubleIndexedComponent.h>
#include <maya/MFnSingleIndexedComponent.h>
#include <maya/MItMeshEdge.h>
#include <maya/MItMeshFaceVertex.h>
#include <maya/MItMeshVertex.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using Ints = std::vector<int>;

// A triangle, a pentagon, a quad and a triangle over vertices 0..8: edge 2-5 is met reversed and
// lies on three faces, vertex 8 is on none, and faces start at high vertex ids.
const std::vector<Ints> kFaces = {{5, 2, 7}, {2, 5, 0, 1, 3}, {7, 2, 6, 4}, {2, 5, 4}};
const int kVertices = 9;

class UnevenMeshTest : public SceneTest {
protected:
    void SetUp() override
    {
        SceneTest::SetUp();
        path = makeMesh();
        mesh.setObject(path);

        // Edges in order of first appearance walking faces and each face's pairs, ends as met.
        for (const Ints& face : kFaces)
            for (size_t k = 0; k < face.size(); ++k) {
                const int a = face[k], b = face[(k + 1) % face.size()];
                bool known = false;
                for (const auto& e : edges) known = known || (e[0] == a && e[1] == b) || (e[0] == b && e[1] == a);
                if (!known) edges.push_back({a, b});
            }
    }

    static MDagPath makeMesh()
    {
        MPointArray points;
        for (int v = 0; v < kVertices; ++v) points.append(MPoint(std::cos(v * 0.7), 0.1 * v * v, std::sin(v * 1.3)));
        MIntArray counts, connects;
        for (const Ints& face : kFaces) {
            counts.append(static_cast<int>(face.size()));
            for (int v : face) connects.append(v);
        }
        MFnMesh fn;
        return shapePath(fn.create(kVertices, static_cast<int>(kFaces.size()), points, counts, connects));
    }

    bool faceHasEdge(size_t f, const Ints& edge) const
    {
        const Ints& face = kFaces[f];
        for (size_t k = 0; k < face.size(); ++k) {
            const int a = face[k], b = face[(k + 1) % face.size()];
            if ((a == edge[0] && b == edge[1]) || (a == edge[1] && b == edge[0])) return true;
        }
        return false;
    }

    MDagPath path;
    MFnMesh mesh;
    std::vector<Ints> edges;
};

TEST_F(UnevenMeshTest, EdgesAndNeighbourhoodsFollowTheDocumentedRules)
{
    ASSERT_EQ(mesh.numEdges(), static_cast<int>(edges.size()));
    for (size_t e = 0; e < edges.size(); ++e) {
        int2 ends;
        ASSERT_TRUE(mesh.getEdgeVertices(static_cast<int>(e), ends));
        EXPECT_EQ((Ints{ends[0], ends[1]}), edges[e]) << "edge " << e;
    }

    MIntArray list;
    for (MItMeshEdge edge(path); !edge.isDone(); edge.next()) {
        Ints faces;
        for (size_t f = 0; f < kFaces.size(); ++f)
            if (faceHasEdge(f, edges[static_cast<size_t>(edge.index())])) faces.push_back(static_cast<int>(f));
        edge.getConnectedFaces(list);
        EXPECT_EQ(list.items(), faces) << "edge " << edge.index();
    }

    for (MItMeshVertex vertex(path); !vertex.isDone(); vertex.next()) {
        const int v = vertex.index();
        Ints faces, neighbours;
        for (size_t f = 0; f < kFaces.size(); ++f)
            if (std::count(kFaces[f].begin(), kFaces[f].end(), v)) faces.push_back(static_cast<int>(f));
        for (const Ints& e : edges)
            if (e[0] == v || e[1] == v) neighbours.push_back(e[0] == v ? e[1] : e[0]);
        vertex.getConnectedFaces(list);
        EXPECT_EQ(list.items(), faces) << "vertex " << v;
        vertex.getConnectedVertices(list);
        EXPECT_EQ(list.items(), neighbours) << "vertex " << v;
    }
}

// Whatever the walk (whole mesh, each kind of component, jumps with setIndex), the face, vertex
// and corner an iterator reports name the same face-vertex.
TEST_F(UnevenMeshTest, FaceVertexWalksReportTheFaceOfEveryFaceVertex)
{
    auto check = [&](const MItMeshFaceVertex& it, const char* walk) {
        const int f = it.faceId(), corner = it.faceVertId();
        ASSERT_GE(f, 0) << walk;
        ASSERT_LT(corner, static_cast<int>(kFaces[static_cast<size_t>(f)].size())) << walk;
        EXPECT_EQ(kFaces[static_cast<size_t>(f)][static_cast<size_t>(corner)], it.vertId()) << walk << " face " << f;
    };
    MFnDoubleIndexedComponent vf;
    MObject vertexFaces = vf.create(MFn::kMeshVtxFaceComponent);
    for (const auto& pair : {std::make_pair(4, 3), std::make_pair(5, 0), std::make_pair(3, 1), std::make_pair(4, 2)})
        vf.addElement(pair.first, pair.second);
    const std::pair<const char*, MObject> walks[] = {
        {"whole mesh", MObject::kNullObj},
        {"vertices", component(MFn::kMeshVertComponent, {2, 8, 4, 0})},
        {"polygons", component(MFn::kMeshPolygonComponent, {3, 1, 1, 0})},
        {"edges", component(MFn::kMeshEdgeComponent, {1, 0, 5})},
        {"vertex-faces", vertexFaces},
    };
    for (const auto& walk : walks) {
        int visited = 0;
        MItMeshFaceVertex it(path, walk.second);
        for (; !it.isDone(); it.next(), ++visited) check(it, walk.first);
        EXPECT_GT(visited, 0) << walk.first;
        it.reset();
        check(it, walk.first);
    }

    // Jumps back and forth; over the whole mesh the walk then goes on from the face-vertex set.
    MItMeshFaceVertex it(path);
    Ints seen;
    int previousFace = 0, previousCorner = 0;
    for (const auto& to : {std::make_pair(2, 3), std::make_pair(0, 0), std::make_pair(3, 2), std::make_pair(1, 4)}) {
        ASSERT_TRUE(it.setIndex(to.first, to.second, previousFace, previousCorner));
        EXPECT_EQ(it.faceId(), to.first);
        EXPECT_EQ(it.faceVertId(), to.second);
        check(it, "after setIndex");
        it.next();
        if (!it.isDone()) check(it, "after setIndex and next");
        seen.push_back(it.faceId());
        seen.push_back(it.faceVertId());
    }
    // (3, 2) is the last corner: the walk ends there, and a jump starts it again.
    EXPECT_EQ(seen, (Ints{3, 0, 0, 1, -1, -1, 2, 0}));
    EXPECT_FALSE(it.setIndex(4, 0, previousFace, previousCorner));
    EXPECT_EQ(it.faceId(), 2);
}

// A vertex normal is the normalised sum of its polygons' normals in ascending face order, to the
// bit, whichever is read first and however often.
TEST_F(UnevenMeshTest, VertexNormalsAreSumsOfPolygonNormalsWhateverTheReadOrder)
{
    for (bool polygonsFirst : {false, true}) {
        const MDagPath freshPath = makeMesh();  // nothing read from it yet
        MFnMesh fresh(freshPath);
        std::vector<MVector> polygonNormals(kFaces.size());
        auto readPolygons = [&] {
            for (size_t f = 0; f < kFaces.size(); ++f) ASSERT_TRUE(fresh.getPolygonNormal(static_cast<int>(f), polygonNormals[f]));
        };
        if (polygonsFirst) readPolygons();
        std::vector<MVector> vertexNormals(kVertices);
        for (int v = kVertices - 1; v >= 0; --v) ASSERT_TRUE(fresh.getVertexNormal(v, vertexNormals[static_cast<size_t>(v)]));
        if (!polygonsFirst) readPolygons();
        for (int v = 0; v < kVertices; ++v) {
            MVector sum;
            for (size_t f = 0; f < kFaces.size(); ++f)
                if (std::count(kFaces[f].begin(), kFaces[f].end(), v)) sum += polygonNormals[f];
            EXPECT_EQ(vertexNormals[static_cast<size_t>(v)], sum.normal()) << "vertex " << v;
            MVector again;
            MItMeshVertex it(freshPath);
            int previous = 0;
            it.setIndex(v, previous);
            it.getNormal(again);
            EXPECT_EQ(again, vertexNormals[static_cast<size_t>(v)]) << "vertex " << v;
        }
    }
}

}  // namespace
