/*
 * Runs command text through the interpreter and checks the scene it leaves. It covers plane
 * points, faces, normals and UVs, and the outward faces and Euler counts of closed primitives. It
 * checks every vertex-face range name against corners read back from the mesh. It also checks
 * executeCommand's typed result forms, that refused commands change nothing, and how OBJ text
 * splits into named meshes. The fixture adds run, which executes with result display off, and
 * meshOf, which resolves a node name to a function set on its mesh shape.
 */
#include "mel/Interpreter.h"
#include "mel/MeshFiles.h"
#include "mel/SceneNames.h"

#include "MeshData.h"
#include "Node.h"
#include "SceneFixture.h"

#include <maya/MFnDoubleIndexedComponent.h>
#include <maya/MFnMesh.h>
#include <maya/MGlobal.h>
#include <maya/MIntArray.h>
#include <maya/MPointArray.h>
#include <maya/MStringArray.h>
#include <maya/MVector.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

class HostCommandsTest : public SceneTest {
protected:
    // Display is off, so results print nothing, and later tests expect out to stay empty.
    static MStatus run(const std::string& text)
    {
        mayahost::Interpreter::Options options;
        options.display = false;
        return mayahost::Interpreter::instance().executeText(text, options);
    }
    // extendToShape lets a transform name such as "p" reach its mesh shape.
    static MFnMesh meshOf(const char* name)
    {
        MSelectionList list;
        list.add(name);
        MDagPath path;
        list.getDagPath(0, path);
        path.extendToShape();
        return MFnMesh(path);
    }
};

TEST_F(HostCommandsTest, PlaneVerticesFacesAndUVsFollowTheGrid)
{
    ASSERT_TRUE(run("polyPlane -w 2 -h 3 -sx 2 -sy 1 -n p"));
    MFnMesh mesh = meshOf("p");
    MPointArray points;
    mesh.getPoints(points);
    // Width 2 spans x from −1 to 1 in two steps, and height 3 spans z from 1.5 to −1.5 in one. The
    // z = 1.5 row comes first, and y is 0 throughout.
    const double expected[6][3] = {{-1, 0, 1.5}, {0, 0, 1.5}, {1, 0, 1.5}, {-1, 0, -1.5}, {0, 0, -1.5}, {1, 0, -1.5}};
    ASSERT_EQ(points.length(), 6u);
    for (unsigned int v = 0; v < 6; ++v) {
        EXPECT_EQ(points[v].x, expected[v][0]) << v;
        EXPECT_EQ(points[v].y, expected[v][1]) << v;
        EXPECT_EQ(points[v].z, expected[v][2]) << v;
    }
    MIntArray face;
    mesh.getPolygonVertices(1, face);
    // Face 1 is the right-hand cell, with vertices 1, 2 on the first row and 5, 4 on the second.
    EXPECT_EQ(face.items(), (std::vector<int>{1, 2, 5, 4}));
    MVector normal;
    mesh.getPolygonNormal(0, normal);
    EXPECT_GT(normal.y, 0.99);

    const mayahost::MeshData& data = *mayahost::Scene::instance().findNode("pShape")->mesh;
    ASSERT_TRUE(data.hasUVs);
    // There are eight entries, four per face in corner order. Face 0 runs (0,0), (½,0), (½,1),
    // (0,1), and face 1 is the same shifted by ½ in u.
    EXPECT_EQ(data.us, (std::vector<float>{0, 0.5f, 0.5f, 0, 0.5f, 1, 1, 0.5f}));
    EXPECT_EQ(data.vs, (std::vector<float>{0, 0, 1, 1, 0, 0, 1, 1}));
}

// Every range word of vertex-faces names the face-vertices where its vertex and face ranges meet,
// by vertex, then face: on a fresh mesh (the faces' corners are walked) and once its adjacency is
// built (each vertex's faces are walked when they are the fewer).
TEST_F(HostCommandsTest, VertexFaceRangesNameTheCornersWhereTheRangesMeet)
{
    ASSERT_TRUE(run("polyPlane -sx 3 -sy 2 -n p"));
    MFnMesh mesh = meshOf("p");
    const int vertices = mesh.numVertices(), faces = mesh.numPolygons();
    std::vector<std::vector<int>> corners(static_cast<size_t>(faces));
    for (int f = 0; f < faces; ++f) {
        MIntArray face;
        mesh.getPolygonVertices(f, face);
        corners[static_cast<size_t>(f)] = face.items();
    }
    for (const bool adjacencyBuilt : {false, true}) {
        // numEdges is called only to make the mesh build its adjacency, which the next assertion
        // confirms.
        if (adjacencyBuilt) mesh.numEdges();
        ASSERT_EQ(mayahost::Scene::instance().findNode("pShape")->mesh->topo().hasAdjacency(), adjacencyBuilt);
        for (int v0 = 0; v0 < vertices; ++v0)
            for (int v1 = v0; v1 < vertices; ++v1)
                for (int f0 = 0; f0 < faces; ++f0)
                    for (int f1 = f0; f1 < faces; ++f1) {
                        const std::string word = "p.vtxFace[" + std::to_string(v0) + ":" + std::to_string(v1) + "][" +
                                                 std::to_string(f0) + ":" + std::to_string(f1) + "]";
                        SCOPED_TRACE(word + (adjacencyBuilt ? ", adjacency built" : ""));
                        std::vector<int> expected;
                        // Expected pairs go vertex by vertex, then face by face, and keep only
                        // pairs where the face uses that vertex.
                        for (int v = v0; v <= v1; ++v)
                            for (int f = f0; f <= f1; ++f) {
                                const auto& c = corners[static_cast<size_t>(f)];
                                if (std::find(c.begin(), c.end(), v) == c.end()) continue;
                                expected.push_back(v);
                                expected.push_back(f);
                            }
                        MSelectionList::Item item;
                        std::string error;
                        // A word whose ranges share no corner must fail to resolve.
                        ASSERT_EQ(mayahost::findSelectionItem(word, item, error), !expected.empty()) << error;
                        if (expected.empty()) continue;
                        MFnDoubleIndexedComponent fn(item.component);
                        std::vector<int> named;
                        for (int i = 0, v = 0, f = 0; i < fn.elementCount(); ++i) {
                            fn.getElement(i, v, f);
                            named.push_back(v);
                            named.push_back(f);
                        }
                        ASSERT_EQ(named, expected);
                    }
    }
}

TEST_F(HostCommandsTest, ClosedPrimitivesFaceOutwards)
{
    ASSERT_TRUE(run("polyCube -w 2 -h 4 -d 6; polySphere -r 2 -sx 5 -sy 4"));
    struct Case {
        const char* name;
        int vertices, faces;
    } cases[] = {{"pCube1", 8, 6}, {"pSphere1", 5 * 3 + 2, 5 * 2 + 2 * 5}};
    for (const Case& c : cases) {
        MFnMesh mesh = meshOf(c.name);
        EXPECT_EQ(mesh.numVertices(), c.vertices) << c.name;
        ASSERT_EQ(mesh.numPolygons(), c.faces) << c.name;
        // V − E + F = 2 gives 8 + 6 − 2 = 12 edges for the cube and 17 + 20 − 2 = 35 for the
        // sphere.
        EXPECT_EQ(mesh.numEdges(), c.vertices + c.faces - 2) << c.name;  // a closed surface of genus 0
        for (int f = 0; f < c.faces; ++f) {
            MIntArray vertices;
            mesh.getPolygonVertices(f, vertices);
            MVector centre;
            for (unsigned int i = 0; i < vertices.length(); ++i) {
                MPoint p;
                mesh.getPoint(vertices[i], p);
                centre += MVector(p.x, p.y, p.z);
            }
            MVector normal;
            mesh.getPolygonNormal(f, normal);
            // The vertices are summed, not averaged, since only the direction matters. For a
            // primitive about the origin that sum points out of the face, and a positive dot
            // product means the normal does too.
            EXPECT_GT(normal * centre, 0.0) << c.name << " face " << f;
        }
    }
}

TEST_F(HostCommandsTest, ExecuteCommandReturnsEachResultForm)
{
    ASSERT_TRUE(run("polyPlane -n a; polyPlane -n b; optionVar -fv f 0.25; optionVar -sv s \"x y\""));
    int exists = 0;
    EXPECT_TRUE(MGlobal::executeCommand("exists polyPlane", exists));
    EXPECT_EQ(exists, 1);
    double value = 0.0;
    EXPECT_TRUE(MGlobal::executeCommand("optionVar -q f", value));
    EXPECT_EQ(value, 0.25);
    MString text;
    EXPECT_TRUE(MGlobal::executeCommand("optionVar -q s", text));
    EXPECT_EQ(text, "x y");
    MStringArray names;
    EXPECT_TRUE(MGlobal::executeCommand("ls -type transform", names));
    ASSERT_EQ(names.length(), 2u);
    // Transforms list in creation order, so "b" comes second.
    EXPECT_EQ(names[1], "b");

    // A result that is no single number, or a failing command, leaves the target alone.
    int untouched = 7;
    // A two-name list and a string both fail to fill an int, as the unknown command does.
    EXPECT_FALSE(MGlobal::executeCommand("ls -type transform", untouched));
    EXPECT_FALSE(MGlobal::executeCommand("optionVar -q s", untouched));
    EXPECT_FALSE(MGlobal::executeCommand("noSuchCommand", untouched));
    EXPECT_EQ(untouched, 7);
    EXPECT_EQ(out.str(), "");  // display off: no result lines
    // An unknown command writes an error line to err even with display off.
    EXPECT_EQ(err.str(), "// Error: Unknown command \"noSuchCommand\".\n");
}

TEST_F(HostCommandsTest, RefusedCommandsLeaveTheSceneAsItWas)
{
    // Vertex 0 is coloured red, the other vertices stay unset and read (−1, −1, −1, −1), and
    // vertex 1 is selected. The scene then holds three nodes, the count each refused command must
    // keep.
    ASSERT_TRUE(run("polyPlane -sx 1 -sy 1 -n p; polyColorPerVertex -rgb 1 0 0 p.vtx[0]; select p.vtx[1]"));
    const std::vector<std::string> refused = {
        "polyColorPerVertex -g 1 p.vtx[0] p.vtx[4]", "polyColorPerVertex -g 1 p.vtx[0] nobody",
        "select p.vtx[0] p.f[1]",  "delete p nobody", "polyColorSet -delete -colorSet none p",
        "file -import missing.obj", "rename p \"bad name\"", "addAttr -ln x -at vector p",
    };
    for (const std::string& text : refused) {
        EXPECT_FALSE(run(text)) << text;
        EXPECT_EQ(meshOf("p").numColorSets(), 1) << text;
        MColorArray colours;
        meshOf("p").getVertexColors(colours);
        EXPECT_EQ(colours[0], MColor(1, 0, 0, 1)) << text;
        EXPECT_EQ(colours[1], MColor(-1, -1, -1, -1)) << text;
        EXPECT_EQ(mayahost::Scene::instance().activeList.length(), 1u) << text;
        EXPECT_TRUE(mayahost::Scene::instance().findNode("p")) << text;
        EXPECT_EQ(mayahost::Scene::instance().nodes().size(), 3u) << text;
    }
}

TEST_F(HostCommandsTest, ObjGroupsGetTheirOwnVerticesInFileOrder)
{
    const std::string text =
        "v 0 0 0 1 0 0\nv 1 0 0 0 1 0\nv 1 1 0 0 0 1\nv 0 1 0 1 1 1\n"
        "g first\nf 4 1 2\ng second\nf -1 -2 -3\n";
    std::vector<mayahost::NamedGeometry> meshes;
    std::string error;
    ASSERT_TRUE(mayahost::parseObj(text, "file", meshes, error)) << error;
    ASSERT_EQ(meshes.size(), 2u);
    EXPECT_EQ(meshes[0].name, "first");
    // A group numbers its vertices in file order, so "first" maps 1, 2, 4 to 0, 1, 2, and face 4 1
    // 2 becomes 2, 0, 1. The last colour is file vertex 4's.
    EXPECT_EQ(meshes[0].geometry.connects, (std::vector<int>{2, 0, 1}));
    EXPECT_EQ(meshes[0].geometry.vertexColours.back(), MColor(1, 1, 1, 1));
    EXPECT_EQ(meshes[1].geometry.points.size(), 3u);  // vertices 2, 3, 4 of the file
    EXPECT_EQ(meshes[1].geometry.points[0].x, 1.0);
    // "second" maps file vertices 2, 3, 4 to 0, 1, 2, so face 4 3 2 becomes 2, 1, 0.
    EXPECT_EQ(meshes[1].geometry.connects, (std::vector<int>{2, 1, 0}));
    EXPECT_TRUE(meshes[1].geometry.us.empty());

    // Colours count only when every vertex line has them; a nameless group takes the file's name.
    ASSERT_TRUE(mayahost::parseObj("v 0 0 0 1 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n", "9 lives", meshes, error));
    // The space becomes an underscore, and the leading digit gets an underscore in front.
    EXPECT_EQ(meshes[0].name, "_9_lives");
    EXPECT_TRUE(meshes[0].geometry.vertexColours.empty());
}

}  // namespace
