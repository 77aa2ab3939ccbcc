/*
 * Tests the host's mesh API through the Maya function sets and iterators: creation checks,
 * topology orders, component iteration, colour sets, face-vertex colours, world-space reads,
 * instancing, UVs, and failure on wrong objects. Most tests use the fixture's plane: nine vertices
 * in a 3x3 grid with the centre at vertex 4, and four quads, face 0 = 0,1,4,3, face 1 = 1,2,5,4,
 * face 2 = 3,4,7,6 and face 3 = 4,5,8,7. That gives 12 edges and 16 face-vertices, numbered face
 * by face, so face f corner c is global 4f+c. A colour set must be created before any colour is
 * written or read.
 */
#include "SceneFixture.h"

#include <maya/MColorArray.h>
#include <maya/MDGModifier.h>
#include <maya/MFloatPointArray.h>
#include <maya/MFnDoubleIndexedComponent.h>
#include <maya/MFnSingleIndexedComponent.h>
#include <maya/MItMeshEdge.h>
#include <maya/MItMeshFaceVertex.h>
#include <maya/MItMeshPolygon.h>
#include <maya/MItMeshVertex.h>
#include <maya/MStringArray.h>

#include "MeshOps.h"

#include <cmath>
#include <limits>

namespace {

using Ints = std::vector<int>;

// Colour that reads return for a face-vertex with no colour, unless a default is passed (see the
// grey read below).
const MColor kUnset(-1, -1, -1, -1);
const MColor kRed(1, 0, 0, 1);
const MColor kBlue(0, 0, 1, 0.5f);

// Copies an MIntArray into a std::vector so EXPECT_EQ can compare it with a braced list and print
// both.
Ints ints(const MIntArray& a) { return a.items(); }

class MeshTest : public SceneTest {
protected:
    // Every MeshTest starts on a fresh scene holding one plane: the transform, the path to its
    // shape, and a function set bound to that path.
    void SetUp() override
    {
        SceneTest::SetUp();
        transform = makePlane();
        path = shapePath(transform);
        mesh.setObject(path);
    }
    // Sets colour set "colorSet1" current on the plane.
    void addColourSet() { ASSERT_TRUE(mesh.createColorSet("colorSet1")); }

    // The plane's transform, read by the transform and null-object tests.
    MObject transform;
    // DAG path to the plane's mesh shape. Iterators are built on it so world-space reads follow
    // the transform.
    MDagPath path;
    // Bound through the path rather than the shape node, so the world-space calls have a matrix to
    // use.
    MFnMesh mesh;
};

TEST_F(SceneTest, MeshCreationRefusesBadDataAndMakesNothing)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* what;
        int numVertices;
        Ints counts;
        Ints connects;
        float x;
    };
    // Each case spoils one thing in an otherwise valid single quad over four points. For example,
    // "vertex count disagrees" claims 5 vertices while only 4 points are given.
    const Case cases[] = {
        {"index out of range", 4, {4}, {0, 1, 2, 4}, 0.0f},
        {"negative index", 4, {4}, {0, 1, 2, -1}, 0.0f},
        {"two-vertex polygon", 4, {2, 2}, {0, 1, 2, 3}, 0.0f},
        {"vertex used twice", 4, {4}, {0, 1, 1, 2}, 0.0f},
        {"connects longer than counts", 4, {3}, {0, 1, 2, 3}, 0.0f},
        {"connects shorter than counts", 4, {4}, {0, 1, 2}, 0.0f},
        {"NaN point", 4, {4}, {0, 1, 2, 3}, nan},
        {"vertex count disagrees with points", 5, {4}, {0, 1, 2, 3}, 0.0f},
    };
    for (const Case& c : cases) {
        MFloatPointArray points;
        points.append(MFloatPoint(c.x, 0, 0));
        // Points 1 to 3 are always finite. Only point 0 takes c.x, so the NaN case differs from
        // the others in that one coordinate.
        for (int i = 1; i < 4; ++i) points.append(MFloatPoint(float(i), 0, 1));
        MStatus status;
        MFnMesh fn;
        MObject result = fn.create(c.numVertices, static_cast<int>(c.counts.size()), points, MIntArray(c.counts.data(), unsigned(c.counts.size())),
                                   MIntArray(c.connects.data(), unsigned(c.connects.size())), MObject::kNullObj, &status);
        EXPECT_FALSE(status) << c.what;
        EXPECT_TRUE(result.isNull()) << c.what;
        // A refused create must leave no half-built transform or shape behind, not even a node
        // that is deleted later.
        EXPECT_TRUE(mayahost::Scene::instance().nodes().empty()) << c.what;
    }
}

TEST_F(SceneTest, MeshCreationMakesTransformAndShapeOrAShapeBelowAParent)
{
    MObject t = makePlane();
    EXPECT_TRUE(t.hasFn(MFn::kTransform));
    // Without a parent, create makes a new transform and shape with default names and returns the
    // transform.
    EXPECT_EQ(shapePath(t).fullPathName(), "|polySurface1|polySurfaceShape1");
    MObject parent = create("transform", "holder");
    // With a parent, only the shape is made and returned. Its number continues from the first
    // plane's (2 after 1).
    MObject shape = makePlane(parent);
    EXPECT_TRUE(shape.hasFn(MFn::kMesh));
    EXPECT_EQ(MFnMesh(shape).fullPathName(), "|holder|polySurfaceShape2");
    // 4 quads times 4 corners gives 16 face-vertices.
    EXPECT_EQ(MFnMesh(shape).numFaceVertices(), 16);
}

TEST_F(MeshTest, EdgesAndNeighboursFollowTheDocumentedOrders)
{
    EXPECT_EQ(mesh.numEdges(), 12);
    // Edges in order of first appearance, walking faces and their vertex pairs.
    const Ints expectedEdges = {0, 1, 1, 4, 4, 3, 3, 0, 1, 2, 2, 5, 5, 4, 4, 7, 7, 6, 6, 3, 5, 8, 8, 7};
    Ints edges;
    for (int e = 0; e < 12; ++e) {
        int2 ends;
        ASSERT_TRUE(mesh.getEdgeVertices(e, ends));
        edges.push_back(ends[0]);
        edges.push_back(ends[1]);
    }
    EXPECT_EQ(edges, expectedEdges);
    int2 untouched = {7, 7};
    // Index 12 is one past the last edge, so the call fails and must not write into the output.
    EXPECT_FALSE(mesh.getEdgeVertices(12, untouched));
    EXPECT_EQ(untouched[0], 7);

    MItMeshVertex centre(path);
    int previous = 0;
    // setIndex reports the old index through previous, and fails without moving on a bad index
    // (the check at 394).
    ASSERT_TRUE(centre.setIndex(4, previous));
    MIntArray list;
    centre.getConnectedFaces(list);
    EXPECT_EQ(ints(list), (Ints{0, 1, 2, 3}));
    centre.getConnectedVertices(list);
    EXPECT_EQ(ints(list), (Ints{1, 3, 5, 7}));  // edges 1, 2, 6, 7
    EXPECT_FALSE(centre.setIndex(9, previous));
    EXPECT_EQ(centre.index(), 4);

    // The component lists edge 6 (5-4) before edge 0 (0-1), and the iterator keeps that order
    // rather than sorting.
    MItMeshEdge edge(path, component(MFn::kMeshEdgeComponent, {6, 0}));
    EXPECT_EQ(edge.count(), 2);
    int faces = 0;
    edge.numConnectedFaces(faces);
    EXPECT_EQ(faces, 2);
    edge.getConnectedFaces(list);
    // Edge 6 is shared by faces 1 and 3. Edge 0 lies on the border, so it has only face 0.
    EXPECT_EQ(ints(list), (Ints{1, 3}));
    edge.next();
    edge.getConnectedFaces(list);
    EXPECT_EQ(ints(list), (Ints{0}));
}

TEST_F(MeshTest, IteratorsOverComponentsVisitTheirElementsInOrder)
{
    auto vertices = [&](const MObject& c) {
        Ints ids;
        for (MItMeshVertex it(path, c); !it.isDone(); it.next()) ids.push_back(it.index());
        return ids;
    };
    auto faceVertices = [&](const MObject& c) {
        Ints pairs;
        for (MItMeshFaceVertex it(path, c); !it.isDone(); it.next()) {
            pairs.push_back(it.vertId());
            pairs.push_back(it.faceId());
        }
        return pairs;
    };
    MFnDoubleIndexedComponent vf;
    MObject vtxFace = vf.create(MFn::kMeshVtxFaceComponent);
    // Elements are (vertex, face) pairs: vertex 4 in face 3, then vertex 0 in face 0, added in
    // that order.
    vf.addElement(4, 3);
    vf.addElement(0, 0);

    EXPECT_EQ(vertices(MObject::kNullObj), (Ints{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    // Vertex components keep duplicates and order, so 5 is visited twice.
    EXPECT_EQ(vertices(component(MFn::kMeshVertComponent, {5, 1, 5})), (Ints{5, 1, 5}));
    // An edge component yields each edge's two ends in turn: edge 2 is 4-3 and edge 0 is 0-1.
    EXPECT_EQ(vertices(component(MFn::kMeshEdgeComponent, {2, 0})), (Ints{4, 3, 0, 1}));
    EXPECT_EQ(vertices(component(MFn::kMeshPolygonComponent, {3})), (Ints{4, 5, 8, 7}));
    EXPECT_EQ(vertices(vtxFace), (Ints{4, 0}));

    EXPECT_EQ(faceVertices(vtxFace), (Ints{4, 3, 0, 0}));
    // One vertex expands to every face that uses it. Vertex 1 lies in faces 0 and 1.
    EXPECT_EQ(faceVertices(component(MFn::kMeshVertComponent, {1})), (Ints{1, 0, 1, 1}));
    EXPECT_EQ(faceVertices(component(MFn::kMeshPolygonComponent, {1})), (Ints{1, 1, 2, 1, 5, 1, 4, 1}));
    // Edge 1 (1-4) lies on faces 0 and 1: first vertex with both, then second vertex with both.
    EXPECT_EQ(faceVertices(component(MFn::kMeshEdgeComponent, {1})), (Ints{1, 0, 1, 1, 4, 0, 4, 1}));
    Ints all = faceVertices(MObject::kNullObj);
    EXPECT_EQ(all.size(), 32u);
    // Pair 4 is global face-vertex 4, which is face 1 corner 0, vertex 1.
    EXPECT_EQ(Ints(all.begin() + 8, all.begin() + 10), (Ints{1, 1}));

    // Out-of-range elements and kinds an iterator cannot walk give a failed, finished iterator.
    for (const MObject& bad : {component(MFn::kMeshVertComponent, {9}), component(MFn::kComponentKind539, {0})}) {
        MStatus status;
        MItMeshVertex it(path, bad, &status);
        EXPECT_FALSE(status);
        EXPECT_TRUE(it.isDone());
    }
    MStatus status;
    // A polygon iterator cannot walk a vertex component, so construction fails.
    MItMeshPolygon polygons(path, component(MFn::kMeshVertComponent, {0}), &status);
    EXPECT_FALSE(status);

    // Polygons 2 then 0. Corner 3 of face 2 is vertex 6. reset goes back to the first listed
    // element, not to face 0.
    MItMeshPolygon polygon(path, component(MFn::kMeshPolygonComponent, {2, 0}));
    EXPECT_EQ(polygon.count(), 2u);
    EXPECT_EQ(polygon.index(), 2);
    EXPECT_EQ(polygon.vertexIndex(3), 6);
    polygon.next();
    EXPECT_EQ(polygon.index(), 0);
    polygon.next();
    EXPECT_TRUE(polygon.isDone());
    polygon.reset();
    EXPECT_EQ(polygon.index(), 2);
}

TEST_F(MeshTest, ColourSetsAndTheCurrentSet)
{
    EXPECT_EQ(mesh.numColorSets(), 0);
    MColorArray colours(3, kRed);
    // A failed read must not resize or fill the caller's array, so it keeps its 3 reds.
    EXPECT_FALSE(mesh.getVertexColors(colours));  // no set at all
    EXPECT_EQ(colours.length(), 3u);

    addColourSet();
    ASSERT_TRUE(mesh.createColorSet("second"));
    // Creating the first set makes it current. Creating a later one leaves the current set alone.
    EXPECT_EQ(mesh.currentColorSetName(), "colorSet1");  // the first set becomes current
    // Duplicate and empty names are refused, and so is making an unknown set current.
    EXPECT_FALSE(mesh.createColorSet("second"));
    EXPECT_FALSE(mesh.createColorSet(""));
    EXPECT_FALSE(mesh.setCurrentColorSetName("third"));
    EXPECT_TRUE(mesh.setCurrentColorSetName("second"));

    MStringArray names;
    mesh.getColorSetNames(names);
    EXPECT_EQ(names.length(), 2u);
    EXPECT_EQ(names[1], "second");

    ASSERT_TRUE(mesh.deleteColorSet("second"));
    // Deleting the current set makes a remaining set current.
    EXPECT_EQ(mesh.currentColorSetName(), "colorSet1");
    ASSERT_TRUE(mesh.renameColorSet("colorSet1", "layer"));
    // Renaming the current set keeps it current under its new name.
    EXPECT_EQ(mesh.currentColorSetName(), "layer");
    ASSERT_TRUE(mesh.deleteColorSet("layer"));
    // With no sets left, the current name is empty, and deleting the old name again fails.
    EXPECT_EQ(mesh.currentColorSetName(), "");
    EXPECT_FALSE(mesh.deleteColorSet("layer"));
}

TEST_F(MeshTest, VertexColourIsTheAverageOfItsSetFaceVertices)
{
    addColourSet();
    MColorArray all;
    ASSERT_TRUE(mesh.getVertexColors(all));
    EXPECT_EQ(all.length(), 9u);
    // Every face-vertex of a new set is unset, so every vertex reads kUnset.
    EXPECT_EQ(all[4], kUnset);
    const MColor grey(0.5f, 0.5f, 0.5f, 1.0f);
    // The default colour stands in for vertices with no colour set. It fills the output only and
    // writes nothing.
    EXPECT_EQ(mesh.getVertexColors(all, nullptr, &grey), MStatus::kSuccess);
    EXPECT_EQ(all[4], grey);

    // Centre vertex 4: set in faces 0 and 3 only.
    const MColor c0(0.2f, 0.4f, 0.6f, 1.0f), c3(0.4f, 0.0f, 0.2f, 0.0f);
    // Colours go to face-vertices (face 0, vertex 4) and (face 3, vertex 4). MIntArray(2, 4) is
    // the vertex list {4, 4}.
    ASSERT_TRUE(mesh.setFaceVertexColors(MColorArray(std::vector<MColor>{c0, c3}.data(), 2), MIntArray(std::vector<int>{0, 3}.data(), 2),
                                         MIntArray(2, 4)));
    mesh.getVertexColors(all);
    // Only set face-vertices count toward the average, so faces 1 and 2 are ignored. Alpha
    // averages too: (1 + 0) / 2 = 0.5.
    const MColor expected((0.2f + 0.4f) / 2.0f, (0.4f + 0.0f) / 2.0f, (0.6f + 0.2f) / 2.0f, 0.5f);
    EXPECT_EQ(all[4], expected);

    MItMeshVertex it(path);
    int previous = 0;
    it.setIndex(4, previous);
    MColor colour;
    ASSERT_TRUE(it.getColor(colour));
    EXPECT_EQ(colour, expected);
    // The int argument is a face id: face 3 gives c3, and face 1 has vertex 4 but no colour, so it
    // gives kUnset.
    ASSERT_TRUE(it.getColor(colour, 3));
    EXPECT_EQ(colour, c3);
    ASSERT_TRUE(it.getColor(colour, 1));
    EXPECT_EQ(colour, kUnset);
    colour = kRed;
    // Face 99 and an unknown set name both fail and leave the output as it was.
    EXPECT_FALSE(it.getColor(colour, 99));
    const MString unknown("nope");
    EXPECT_FALSE(it.getColor(colour, &unknown));
    EXPECT_EQ(colour, kRed);
    MColorArray perFace;
    // One colour per connected face, in the order of getConnectedFaces (0, 1, 2, 3).
    it.getColors(perFace);
    ASSERT_EQ(perFace.length(), 4u);
    EXPECT_EQ(perFace[0], c0);
    EXPECT_EQ(perFace[1], kUnset);
    EXPECT_EQ(perFace[3], c3);

    // Colour indices are global face-vertex numbers, -1 when unset. Face 3's corner 0 is vertex 4.
    int index = 99;
    ASSERT_TRUE(mesh.getFaceVertexColorIndex(3, 0, index));
    EXPECT_EQ(index, 12);
    // Face 1 corner 3 is vertex 4, which has no colour in face 1, so the index is -1.
    ASSERT_TRUE(mesh.getFaceVertexColorIndex(1, 3, index));
    EXPECT_EQ(index, -1);
    index = 99;
    // Quads have corners 0 to 3, so corner 4 fails and the index keeps its 99.
    EXPECT_FALSE(mesh.getFaceVertexColorIndex(1, 4, index));
    EXPECT_EQ(index, 99);
    MColorArray faceVertexColours;
    mesh.getFaceVertexColors(faceVertexColours);
    EXPECT_EQ(faceVertexColours.length(), 16u);
    EXPECT_EQ(faceVertexColours[12], c3);
}

TEST_F(MeshTest, SetThenGetRoundTripsAndBadWritesChangeNothing)
{
    addColourSet();
    // A vertex colour goes to every face-vertex of that vertex, here vertices 8 and 0.
    ASSERT_TRUE(mesh.setVertexColors(MColorArray(2, kBlue), MIntArray(std::vector<int>{8, 0}.data(), 2)));
    MColorArray vertexColours, faceVertexColours;
    mesh.getVertexColors(vertexColours);
    EXPECT_EQ(vertexColours[8], kBlue);
    EXPECT_EQ(vertexColours[0], kBlue);
    EXPECT_EQ(vertexColours[1], kUnset);

    MItMeshPolygon polygon(path);
    MColorArray corners;
    polygon.getColors(corners);
    // Face 0 corner 0 is vertex 0, which is blue. Corner 1 is vertex 1, which has no colour.
    EXPECT_EQ(corners[0], kBlue);
    EXPECT_EQ(corners[1], kUnset);

    // Each failing write leaves every colour as it was.
    mesh.getFaceVertexColors(faceVertexColours);
    struct Bad {
        const char* what;
        MStatus status;
    };
    // Each call runs while the array is initialised, in order. Checking that the colours are
    // unchanged afterwards shows that no failing call wrote anything.
    const Bad bad[] = {
        {"lengths differ", mesh.setVertexColors(MColorArray(2, kRed), MIntArray(1, 0))},
        {"vertex out of range", mesh.setVertexColors(MColorArray(2, kRed), MIntArray(std::vector<int>{0, 9}.data(), 2))},
        {"vertex not in face", mesh.setFaceVertexColors(MColorArray(1, kRed), MIntArray(1, 0), MIntArray(1, 8))},
        {"face lists differ", mesh.setFaceVertexColors(MColorArray(1, kRed), MIntArray(2, 0), MIntArray(1, 0))},
    };
    for (const Bad& b : bad) EXPECT_FALSE(b.status) << b.what;
    MColorArray after;
    mesh.getFaceVertexColors(after);
    EXPECT_EQ(after, faceVertexColours);
    // Empty lists are a valid no-op write, not an error.
    EXPECT_TRUE(mesh.setVertexColors(MColorArray(), MIntArray()));
}

// A vertex listed again takes its last colour, as writing the list in order would leave it,
// and undo gives back what was there before.
TEST_F(MeshTest, RepeatedVerticesTakeTheirLastColour)
{
    addColourSet();
    ASSERT_TRUE(mesh.setVertexColors(MColorArray(1, kBlue), MIntArray(1, 4)));
    MColorArray before;
    mesh.getFaceVertexColors(before);

    const MColor green(0, 1, 0, 1);
    MColorArray colours;
    for (const MColor& c : {kRed, kBlue, green, kRed}) colours.append(c);
    MDGModifier modifier;
    // Vertex 4 gets red then green, and vertex 0 gets blue then red. The last entry wins for each.
    // Passing the modifier records the change so it can be undone and redone.
    ASSERT_TRUE(mesh.setVertexColors(colours, MIntArray(std::vector<int>{4, 0, 4, 0}.data(), 4), &modifier));
    MColorArray vertexColours;
    mesh.getVertexColors(vertexColours);
    EXPECT_EQ(vertexColours[4], green);
    EXPECT_EQ(vertexColours[0], kRed);

    MColorArray after;
    mesh.getFaceVertexColors(after);
    ASSERT_TRUE(modifier.undoIt());
    MColorArray undone;
    mesh.getFaceVertexColors(undone);
    // Undo restores every face-vertex, including vertex 4's blue from before.
    EXPECT_EQ(undone, before);
    ASSERT_TRUE(modifier.doIt());
    MColorArray redone;
    mesh.getFaceVertexColors(redone);
    EXPECT_EQ(redone, after);
}

TEST_F(MeshTest, WorldPositionsAndNormalsFollowTheTransform)
{
    MFnDependencyNode fn(transform);
    fn.findPlug("translateY").setValue(5.0);
    fn.findPlug("scaleX").setValue(2.0);
    // Vertex 2 (0.5, 0, 0.5): scaleX gives (1, 0, 0.5), rotateX 90 gives (1, -0.5, 0), and
    // translateY 5 gives (1, 4.5, 0).
    fn.findPlug("rotateX").setValue(90.0);  // +Y normal turns to +Z

    MItMeshVertex it(path);
    int previous = 0;
    it.setIndex(2, previous);  // (0.5, 0, 0.5)
    const MPoint world = it.position(MSpace::kWorld);
    EXPECT_NEAR(world.x, 1.0, 1e-12);
    EXPECT_NEAR(world.y, 4.5, 1e-12);
    EXPECT_NEAR(world.z, 0.0, 1e-12);
    // With no space given, the position is in object space and untouched by the transform.
    EXPECT_EQ(it.position(), MPoint(0.5, 0, 0.5));

    MVector normal;
    it.getNormal(normal);
    EXPECT_EQ(normal, MVector(0, 1, 0));
    // Corner normal of vertex 2 in face 1, in world space. rotateX turns the plane's +Y normal to
    // +Z.
    mesh.getFaceVertexNormal(1, 2, normal, MSpace::kWorld);
    EXPECT_NEAR(normal.x, 0.0, 1e-12);
    EXPECT_NEAR(normal.y, 0.0, 1e-12);
    EXPECT_NEAR(normal.z, 1.0, 1e-12);
    // Vertex 2 is not a corner of face 0, so the call fails.
    EXPECT_FALSE(mesh.getFaceVertexNormal(0, 2, normal));

    MItMeshFaceVertex corner(path);
    int f = 0, c = 0;
    // Face 1's local corner 1 is vertex 2, the same vertex as world above.
    ASSERT_TRUE(corner.setIndex(1, 1, f, c));
    EXPECT_EQ(corner.vertId(), 2);
    EXPECT_EQ(corner.position(MSpace::kWorld), world);
}

// Iterators and function sets keep the world matrices between calls: a transform changed while
// one lives must still show, and every way of reading world points and normals must give the
// same doubles.
TEST_F(MeshTest, WorldReadsFollowATransformChangedWhileTheReaderLives)
{
    MFnDependencyNode fn(transform);
    MItMeshVertex vertexIt(path);
    MItMeshFaceVertex cornerIt(path);
    int previous = 0, previousCorner = 0;
    const struct {
        const char* plug;
        double value;
    } changes[] = {{"translateX", 0.3}, {"rotateY", 33.0}, {"scaleZ", 1.7}, {"rotateX", -12.5}};
    for (const auto& change : changes) {
        SCOPED_TRACE(change.plug);
        ASSERT_TRUE(fn.findPlug(change.plug).setValue(change.value));
        const MMatrix world = path.inclusiveMatrix();
        MPointArray points;
        ASSERT_TRUE(mesh.getPoints(points, MSpace::kWorld));
        for (int v = 0; v < 9; ++v) {
            ASSERT_TRUE(vertexIt.setIndex(v, previous));
            MPoint objectPoint;
            mesh.getPoint(v, objectPoint);
            const MPoint expected = objectPoint * world;
            // EXPECT_EQ, not EXPECT_NEAR: every path must multiply by the same inclusive matrix in
            // the same way, giving identical doubles.
            EXPECT_EQ(vertexIt.position(MSpace::kWorld), expected) << "vertex " << v;
            EXPECT_EQ(points[static_cast<unsigned int>(v)], expected) << "vertex " << v;
            MPoint fnPoint;
            mesh.getPoint(v, fnPoint, MSpace::kWorld);
            EXPECT_EQ(fnPoint, expected) << "vertex " << v;
            MVector objectNormal, itNormal, fnNormal;
            mesh.getVertexNormal(v, objectNormal);
            vertexIt.getNormal(itNormal, MSpace::kWorld);
            mesh.getVertexNormal(v, fnNormal, MSpace::kWorld);
            // Normals use the inverse transpose so non-uniform scale keeps them perpendicular,
            // then are normalised.
            EXPECT_EQ(fnNormal, (objectNormal * world.inverse().transpose()).normal()) << "vertex " << v;
            EXPECT_EQ(itNormal, fnNormal) << "vertex " << v;
        }
        // Face 3 corner 2 is vertex 8.
        ASSERT_TRUE(cornerIt.setIndex(3, 2, previous, previousCorner));
        MPoint objectPoint;
        mesh.getPoint(cornerIt.vertId(), objectPoint);
        EXPECT_EQ(cornerIt.position(MSpace::kWorld), objectPoint * world);
    }
}

TEST_F(SceneTest, InstancesShareColoursButNotWorldPositions)
{
    MObject first = makePlane();
    MObject second = create("transform", "second");
    MObject shape = shapePath(first).node();
    // The final true adds the shape as an instance, so the same mesh has two DAG paths, under
    // first and under second.
    MFnDagNode(second).addChild(shape, MFnDagNode::kNextPos, true);
    MFnDependencyNode(second).findPlug("translateX").setValue(10.0);
    MDagPath a = shapePath(first), b = shapePath(second);

    MFnMesh(a).createColorSet("colorSet1");
    MFnMesh(a).setVertexColors(MColorArray(1, kRed), MIntArray(1, 0));
    MColorArray colours;
    // Colours belong to the shared shape, so a write through one path reads back through the
    // other.
    MFnMesh(b).getVertexColors(colours);
    EXPECT_EQ(colours[0], kRed);

    // One function set moved from one instance to the other reads along the path it is on.
    MFnMesh fn(a);
    MPoint pa, pb;
    fn.getPoint(0, pa, MSpace::kWorld);
    fn.setObject(b);
    fn.getPoint(0, pb, MSpace::kWorld);
    // Both instances share object-space points, so the world difference is second's translateX of
    // 10.
    EXPECT_EQ(pb.x - pa.x, 10.0);
}

TEST_F(SceneTest, UVsOfMap1ArePerFaceVertex)
{
    const std::vector<MPoint> points = {MPoint(0, 0, 0), MPoint(1, 0, 0), MPoint(1, 1, 0)};
    // The u and v lists give one value per face-vertex: corner 2 has UV (1, 1).
    MObject t = mayahost::createMesh(points, {3}, {0, 1, 2}, {0.0f, 1.0f, 1.0f}, {0.0f, 0.0f, 1.0f}, "tri", "triShape");
    ASSERT_FALSE(t.isNull());
    MDagPath path = shapePath(t);
    EXPECT_EQ(path.fullPathName(), "|tri|triShape");
    MItMeshVertex it(path);
    // Two steps move the iterator to vertex 2, whose single corner in map1 has UV (1, 1).
    it.next();
    it.next();
    float2 uv = {0, 0};
    ASSERT_TRUE(it.getUV(uv));
    EXPECT_EQ(uv[0], 1.0f);
    EXPECT_EQ(uv[1], 1.0f);
    const MString other("other");
    // A UV set other than map1 does not exist, so the read fails.
    EXPECT_FALSE(it.getUV(uv, &other));

    MObject noUVs = makePlane();
    MItMeshFaceVertex corner(shapePath(noUVs));
    // makePlane gives a mesh without UVs, so a UV read fails.
    EXPECT_FALSE(corner.getUV(uv));
    // Only one u and one v for a triangle's three corners, and empty names. The test expects a
    // null object, not a mesh.
    EXPECT_TRUE(mayahost::createMesh(points, {3}, {0, 1, 2}, {0.0f}, {0.0f}, "", "").isNull());
}

}  // namespace

namespace {

TEST_F(MeshTest, NullAndWrongKindObjectsFailAndLeaveOutputsAlone)
{
    addColourSet();
    MObject vertex = component(MFn::kMeshVertComponent, {0});
    // A null object, a transform and a component are each the wrong kind for MFnMesh.
    for (const MObject& bad : {MObject(), transform, vertex}) {
        MStatus status;
        MFnMesh fn(bad, &status);
        EXPECT_FALSE(status);
        MColorArray colours(2, kRed);
        EXPECT_FALSE(fn.getVertexColors(colours));
        // Failed calls on an unbound function set leave their outputs untouched and report
        // failure. numVertices also returns 0.
        EXPECT_EQ(colours, MColorArray(2, kRed));
        EXPECT_FALSE(fn.setVertexColors(MColorArray(1, kBlue), MIntArray(1, 0)));
        EXPECT_FALSE(fn.createColorSet("other"));
        EXPECT_EQ(fn.numVertices(&status), 0);
        EXPECT_FALSE(status);
    }
    MStatus status;
    // A vertex iterator on a transform's path fails and starts finished, so later reads fail
    // without writing.
    MItMeshVertex onTransform(pathTo(transform), MObject::kNullObj, &status);
    EXPECT_FALSE(status);
    EXPECT_TRUE(onTransform.isDone());
    MColor colour = kRed;
    EXPECT_FALSE(onTransform.getColor(colour));
    EXPECT_EQ(colour, kRed);
    MItMeshFaceVertex onNothing{MDagPath()};
    EXPECT_TRUE(onNothing.isDone());
    // A face-vertex iterator on an empty path is finished, and its face id is -1.
    EXPECT_EQ(onNothing.faceId(), -1);
    MFnSingleIndexedComponent notAComponent(transform, &status);
    EXPECT_FALSE(status);
    EXPECT_FALSE(notAComponent.addElement(1));
    EXPECT_EQ(MFnDependencyNode(MObject()).name(&status), "");
    EXPECT_FALSE(status);
}

}  // namespace

namespace {

TEST_F(SceneTest, ClosedCubeHasTwoFacesPerEdgeAndCornerNormals)
{
    MPointArray points;
    // Bits 0, 1 and 2 of i choose -0.5 or +0.5 for x, y and z, so vertex 7 is (0.5, 0.5, 0.5).
    for (int i = 0; i < 8; ++i) points.append(MPoint(i & 1 ? 0.5 : -0.5, i & 2 ? 0.5 : -0.5, i & 4 ? 0.5 : -0.5));
    // Outward-facing quads (counter-clockwise seen from outside).
    const Ints connects = {0, 2, 3, 1, 4, 5, 7, 6, 0, 1, 5, 4, 2, 6, 7, 3, 0, 4, 6, 2, 1, 3, 7, 5};
    MFnMesh fn;
    MObject t = fn.create(8, 6, points, MIntArray(6, 4), MIntArray(connects.data(), unsigned(connects.size())));
    MDagPath path = shapePath(t);
    MFnMesh mesh(path);
    // A closed cube has 12 edges, each shared by exactly two of the six faces.
    EXPECT_EQ(mesh.numEdges(), 12);
    for (MItMeshEdge edge(path); !edge.isDone(); edge.next()) {
        int faces = 0;
        edge.numConnectedFaces(faces);
        EXPECT_EQ(faces, 2) << "edge " << edge.index();
    }
    MVector normal;
    // The false selects an unweighted average of the three faces at vertex 7 (+X, +Y, +Z), which
    // gives (1, 1, 1) over sqrt 3.
    ASSERT_TRUE(mesh.getVertexNormal(7, false, normal));
    const double k = 1.0 / std::sqrt(3.0);
    EXPECT_NEAR(normal.x, k, 1e-12);
    EXPECT_NEAR(normal.y, k, 1e-12);
    EXPECT_NEAR(normal.z, k, 1e-12);
    // Face 1 (4, 5, 7, 6) lies at z = 0.5 and faces outward, so its normal is +Z.
    ASSERT_TRUE(mesh.getPolygonNormal(1, normal));
    EXPECT_EQ(normal, MVector(0, 0, 1));

    MItMeshVertex corner(path);
    int connected = 0;
    // A new iterator starts on vertex 0, which lies on faces 0, 2 and 4.
    corner.numConnectedFaces(connected);
    EXPECT_EQ(connected, 3);
    MIntArray neighbours;
    corner.getConnectedVertices(neighbours);
    EXPECT_EQ(ints(neighbours), (Ints{2, 1, 4}));  // edges 0 (0-2), 3 (1-0), 9 (4-0)
}

}  // namespace
