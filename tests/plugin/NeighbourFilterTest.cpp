/*
 * Tests the command's neighbour filters (smooth, sharpen, erode, dilate, normal agreement), invert
 * and 3D-texture sampling. Each test builds a small mesh with known colours, adds jobs straight to
 * a command, calls the filter and compares each job's dstColors. FilterTest hands a 3x3 grid's
 * MeshData to the command, with the colours in a set that is not current. HighValenceTest builds a
 * 240-spoke fan and checks every item bit for bit against reference versions that read every
 * colour again through iterators. Table cases that need a new mesh call restart first.
 */
#include "SceneFixture.h"

#include "colour/ColourValues.h"
#include "plugin/VertexPolyColourCommand.h"

#include <maya/MFnDependencyNode.h>
#include <maya/MFnDoubleIndexedComponent.h>
#include <maya/MFnSingleIndexedComponent.h>

#include <maya/MItMeshFaceVertex.h>
#include <maya/MItMeshVertex.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

namespace {

// Default colour of every grid vertex, and the result wherever no neighbour joins a mean.
const MColor kGrey(0.5f, 0.5f, 0.5f, 1.0f);
// Fill for each job's source and destination colours, so an item the filter leaves alone, or a
// channel it skips, still shows this value.
const MColor kMarker(0.25f, 0.25f, 0.25f, 0.25f);

struct VertexColour {
    int vertex;
    MColor colour;
};

// Overrides one corner (face, vertex) after the vertex colours are written, which is how a test
// puts a seam on a vertex.
struct FaceVertexColour {
    int face;
    int vertex;
    MColor colour;
};

// A 3x3 grid of vertices (2x2 quads) on XZ, numbered as makePlane numbers it, with the centre
// vertex 4 raised to `centreHeight`. Its colours live in the set "paint", every vertex grey unless
// given; the current set is an empty "decoy", so a filter that ignores readColourSet reads unset
// colours. Vertex neighbours: 0 -> 1, 3; 1 -> 0, 4, 2; 4 -> 1, 3, 5, 7.
class FilterTest : public SceneTest {
protected:
    // Each test starts with a new command; restart does the same within a test.
    void SetUp() override
    {
        SceneTest::SetUp();
        command = std::make_unique<VertexPolyColourCommand>();
    }
    // The command is released before the scene's own teardown, while the shapes its meshes refer
    // to still exist.
    void TearDown() override
    {
        command.reset();
        SceneTest::TearDown();
    }

    void makeGrid(double centreHeight, const std::vector<VertexColour>& vertexColours = {},
                  const std::vector<FaceVertexColour>& faceVertexColours = {})
    {
        // Row j runs along -Z from z = 0.5 and column i along +X from x = -0.5, so vertex j*3 + i;
        // only i = j = 1, vertex 4, gets the height.
        MPointArray points;
        for (int j = 0; j <= 2; ++j)
            for (int i = 0; i <= 2; ++i)
                points.append(MPoint(-0.5 + 0.5 * i, i == 1 && j == 1 ? centreHeight : 0.0, 0.5 - 0.5 * j));
        // Quad (i, j) is face j*2 + i with corners in the order given: face 0 is 0, 1, 4, 3 and
        // face 3 is 4, 5, 8, 7.
        MIntArray counts(4, 4), connects;
        for (int j = 0; j < 2; ++j)
            for (int i = 0; i < 2; ++i)
                for (int v : {j * 3 + i, j * 3 + i + 1, (j + 1) * 3 + i + 1, (j + 1) * 3 + i}) connects.append(v);
        MFnMesh fn;
        shape = shapePath(fn.create(9, 4, points, counts, connects));

        MFnMesh meshFn(shape);
        ASSERT_TRUE(meshFn.createColorSet("paint"));
        MColorArray colours(9, kGrey);
        MIntArray vertices;
        for (int v = 0; v < 9; ++v) vertices.append(v);
        // An override replaces the grey at its vertex number.
        for (const VertexColour& c : vertexColours) colours[static_cast<unsigned int>(c.vertex)] = c.colour;
        // The colours are written before decoy is created and made current, so they land in paint
        // and decoy stays empty.
        ASSERT_TRUE(meshFn.setVertexColors(colours, vertices));
        MColorArray fvColours;
        MIntArray faces, fvVertices;
        for (const FaceVertexColour& c : faceVertexColours) {
            fvColours.append(c.colour);
            faces.append(c.face);
            fvVertices.append(c.vertex);
        }
        ASSERT_TRUE(meshFn.setFaceVertexColors(fvColours, faces, fvVertices));
        ASSERT_TRUE(meshFn.createColorSet("decoy"));
        ASSERT_TRUE(meshFn.setCurrentColorSetName("decoy"));

        // MeshData reads the current set (decoy) when built, so readColourSet is pointed at paint
        // by hand.
        mesh = new MeshData(shape);
        mesh->readColourSet = "paint";
        command->meshes.push_back(mesh);
    }

    // A job over `component` (null: the whole mesh) with `items` marker colours.
    VertexColourJob& addJob(const MObject& component, unsigned int items)
    {
        // The job points at the latest grid's MeshData; source and destination both hold `items`
        // markers, which is the number of items a filter may write.
        auto* job = new VertexColourJob(mesh);
        job->component = component;
        job->srcColors = MColorArray(items, kMarker);
        job->dstColors = MColorArray(items, kMarker);
        // The command's jobs list holds the job; a test that adds one job per case pops and
        // deletes it itself.
        command->jobs.push_back(job);
        return *job;
    }

    static MObject vertexComponent(const std::vector<int>& vertices)
    {
        MFnSingleIndexedComponent fn;
        MObject component = fn.create(MFn::kMeshVertComponent);
        for (int v : vertices) fn.addElement(v);
        return component;
    }

    // Arguments are (vertex, face), the reverse of the face-vertex structs above.
    static MObject vertexFaceComponent(int vertex, int face)
    {
        MFnDoubleIndexedComponent fn;
        MObject component = fn.create(MFn::kMeshVtxFaceComponent);
        fn.addElement(vertex, face);
        return component;
    }

    // A fresh scene and command for the next case of a table.
    void restart()
    {
        // As in TearDown, the command goes before the scene is reset.
        command.reset();
        mayahost::Scene::instance().reset();
        command = std::make_unique<VertexPolyColourCommand>();
    }

    std::unique_ptr<VertexPolyColourCommand> command;
    MDagPath shape;
    // The latest grid's record, also held in command->meshes.
    MeshData* mesh = nullptr;
};

// Vertex 1's two face-vertices (faces 0 and 1) against the smoothed face-vertex (vertex 0, face 0).
// Vertex 3 sits on a seam (green 0.5 / 1.0), so only vertex 1 can join the mean.
TEST_F(FilterTest, SmoothingTakesOnlySeamFreeNeighboursWithinTheTolerance)
{
    // Vertex 1's colour is the mean of its two corners, and it joins only if both corners lie
    // within 0.1 of that mean. For example, 0.5 and 0.625 give 0.5625, each 0.0625 away, so red is
    // (0.5 + 0.5625) / 2 = 0.53125. 0.5 and 0.75 give 0.625, each 0.125 away, so only the item's
    // own grey is left.
    const struct {
        const char* name;
        MColor inFace0;
        MColor inFace1;
        MColor expected;
    } cases[] = {
        {"red off by 0.0625 counts", MColor(0.5f, 0.5f, 0.5f, 1.0f), MColor(0.625f, 0.5f, 0.5f, 1.0f),
         MColor(0.53125f, 0.5f, 0.5f, 1.0f)},
        {"red off by 0.125 is excluded", MColor(0.5f, 0.5f, 0.5f, 1.0f), MColor(0.75f, 0.5f, 0.5f, 1.0f), kGrey},
        {"red off by exactly 0.1f counts", MColor(0.0f, 0.5f, 0.5f, 1.0f), MColor(0.2f, 0.5f, 0.5f, 1.0f),
         MColor((0.5f + 0.1f) * 0.5f, 0.5f, 0.5f, 1.0f)},
        {"alpha off by 0.125 is excluded", MColor(0.5f, 0.5f, 0.5f, 1.0f), MColor(0.5f, 0.5f, 0.5f, 0.75f), kGrey},
        {"alpha off by 0.0625 counts and is averaged", MColor(0.5f, 0.5f, 0.5f, 1.0f),
         MColor(0.5f, 0.5f, 0.5f, 0.875f), MColor(0.5f, 0.5f, 0.5f, 0.96875f)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        // Vertex 3's corners in faces 0 and 2 differ by 0.5 in green, which puts it on a seam.
        makeGrid(0.0, {},
                 {{0, 1, c.inFace0}, {1, 1, c.inFace1}, {0, 3, kGrey}, {2, 3, MColor(0.5f, 1.0f, 0.5f, 1.0f)}});
        VertexColourJob& job = addJob(vertexFaceComponent(0, 0), 1);
        command->smoothColours(job);
        EXPECT_EQ(job.dstColors[0], c.expected);
    }
}

TEST_F(FilterTest, SmoothingAFaceVertexOnASeamKeepsItsColour)
{
    // Vertex 1's corners average 0.625 in red, each 0.125 away, so the item fails its own uniform
    // test, no neighbour is summed, and the mean is its own colour.
    const MColor own(0.75f, 0.5f, 0.5f, 1.0f);
    makeGrid(0.0, {}, {{0, 1, own}, {1, 1, kGrey}});
    VertexColourJob& job = addJob(vertexFaceComponent(1, 0), 1);
    command->smoothColours(job);
    EXPECT_EQ(job.dstColors[0], own);
}

TEST_F(FilterTest, SharpenPushesAwayFromTheNeighbourMeanAndClamps)
{
    // Vertex 4's neighbours average (0.5, 0.5, 0.5, 0.5); so do vertex 0's (vertices 1 and 3).
    const MColor bluish(0.5f, 0.5f, 0.25f, 0.5f);
    const MColor yellowish(0.5f, 0.5f, 0.75f, 0.5f);
    makeGrid(0.0, {{4, MColor(0.875f, 0.125f, 0.5f, 0.625f)}, {1, bluish}, {5, bluish}, {3, yellowish}, {7, yellowish}});
    // For vertex 4, red 2 * 0.875 - 0.5 = 1.25 and green 2 * 0.125 - 0.5 = -0.25 fall outside [0,
    // 1], while alpha 2 * 0.625 - 0.5 = 0.75 stays.
    VertexColourJob& job = addJob(vertexComponent({4, 0}), 2);
    command->sharpenColours(job);
    // Red above 1 and green below 0 are clamped, blue equals the mean and stays.
    EXPECT_EQ(job.dstColors[0], MColor(1.0f, 0.0f, 0.5f, 0.75f));
    // Alpha 2 * 1 - 0.5 is clamped too.
    EXPECT_EQ(job.dstColors[1], MColor(0.5f, 0.5f, 0.5f, 1.0f));
}

TEST_F(FilterTest, ErodeAndDilateKeepTheFirstExtremeAndTakeAlphaApart)
{
    // Keys (r + g + b): vertex 0 0.375, 1 0.375, 3 0.375, 4 1.5, 5 2.25, 7 2.25.
    makeGrid(0.0, {{0, MColor(0.125f, 0.125f, 0.125f, 0.5f)},
                   {1, MColor(0.25f, 0.125f, 0.0f, 1.0f)},
                   {3, MColor(0.0f, 0.375f, 0.0f, 0.75f)},
                   {4, MColor(0.5f, 0.5f, 0.5f, 0.5f)},
                   {5, MColor(0.75f, 0.75f, 0.75f, 0.125f)},
                   {7, MColor(1.0f, 0.5f, 0.75f, 0.25f)}});
    // Only a strictly smaller key (erode) or larger key (dilate) replaces the rgb, so on a tie the
    // earlier colour wins, and alpha is a separate min or max. Vertex 4 erodes to vertex 1's rgb
    // with vertex 5's alpha 0.125, and dilates to vertex 5's rgb with vertex 1's alpha 1.
    const struct {
        std::int32_t operation;
        MColor vertex0;  // ties with both neighbours: keeps its own colour
        MColor vertex4;  // two neighbours tie for the extreme: the first is taken
    } cases[] = {
        {OpErode, MColor(0.125f, 0.125f, 0.125f, 0.5f), MColor(0.25f, 0.125f, 0.0f, 0.125f)},
        {OpDilate, MColor(0.125f, 0.125f, 0.125f, 1.0f), MColor(0.75f, 0.75f, 0.75f, 1.0f)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.operation);
        // A null component covers the whole mesh, and item n is vertex n.
        VertexColourJob& job = addJob(MObject::kNullObj, 9);
        command->operation = c.operation;
        command->applyFilterOperation();
        EXPECT_EQ(job.dstColors[0], c.vertex0);
        EXPECT_EQ(job.dstColors[4], c.vertex4);
        // Each case's job is removed and deleted, so the next applyFilterOperation sees only one
        // job.
        command->jobs.pop_back();
        delete &job;
    }
}

TEST_F(FilterTest, NormalAgreementSpreadsEachJobFromBlackToWhite)
{
    // With the centre raised, vertex 4 agrees least with its neighbours and corner 0 most;
    // vertex 1 lies two thirds of the way. On a flat grid every item agrees equally: all white.
    const struct {
        double centreHeight;
        float expected[3];
    } cases[] = {{0.5, {0.0f, 2.0f / 3.0f, 1.0f}}, {0.0, {1.0f, 1.0f, 1.0f}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.centreHeight);
        restart();
        makeGrid(c.centreHeight);
        VertexColourJob& job = addJob(vertexComponent({4, 1, 0}), 3);
        // The filter gets the items' vertices through vertexIndices, filled here in the
        // component's order.
        for (int v : {4, 1, 0}) job.vertexIndices.append(v);
        command->normalAgreementToGrey(job);
        for (unsigned int i = 0; i < 3; ++i) {
            const MColor& grey = job.dstColors[i];
            EXPECT_NEAR(grey.r, c.expected[i], 1e-6) << "item " << i;
            EXPECT_EQ(grey.g, grey.r);
            EXPECT_EQ(grey.b, grey.r);
            EXPECT_EQ(grey.a, kMarker.a);
        }
    }
}

// Vertex 3 belongs to no polygon: it has no neighbours, and its vertex colour is the unset marker.
// Sharpening takes its own colour as the mean (2x - x, then clamped); erode and dilate keep it.
TEST_F(FilterTest, AVertexWithoutNeighboursKeepsItsOwnColour)
{
    MPointArray points;
    for (const MPoint& p : {MPoint(0, 0, 0), MPoint(1, 0, 0), MPoint(0, 0, 1), MPoint(5, 0, 5)}) points.append(p);
    MIntArray counts(1, 3), connects;
    for (int v : {0, 1, 2}) connects.append(v);
    MFnMesh fn;
    const MObject transform = fn.create(4, 1, points, counts, connects);
    ASSERT_FALSE(transform.isNull());
    shape = shapePath(transform);
    // The record is built before paint exists, so readColourSet stays empty and the filters read
    // whatever set is current.
    mesh = new MeshData(shape);
    command->meshes.push_back(mesh);
    ASSERT_TRUE(MFnMesh(shape).createColorSet("paint"));

    const MColor unset(-1.0f, -1.0f, -1.0f, -1.0f);
    const struct {
        std::int32_t operation;
        MColor expected;
    } cases[] = {{OpSharpen, MColor(0.0f, 0.0f, 0.0f, 0.0f)}, {OpErode, unset}, {OpDilate, unset}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.operation);
        VertexColourJob& job = addJob(vertexComponent({3}), 1);
        command->operation = c.operation;
        command->applyFilterOperation();
        EXPECT_EQ(job.dstColors[0], c.expected);
        command->jobs.pop_back();
        delete &job;
    }
}

// A job with fewer items than its iterator visits (here one item for the whole mesh) gets only
// its own items written.
TEST_F(FilterTest, FiltersWriteNoMoreItemsThanTheJobHas)
{
    makeGrid(0.0);
    const struct {
        std::int32_t operation;
        MColor expected;
    } cases[] = {
        {OpSmooth, kGrey},
        {OpSharpen, kGrey},
        {OpErode, kGrey},
        {OpDilate, kGrey},
        {OpNormalAgreement, MColor(1.0f, 1.0f, 1.0f, kMarker.a)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.operation);
        // One item for a nine-vertex mesh: the filters must stop at dstColors' length. Item 0's
        // neighbours are all grey, which gives kGrey, and a single agreement value is both lowest
        // and highest, which gives white.
        VertexColourJob& job = addJob(MObject::kNullObj, 1);
        job.vertexIndices.append(0);
        command->operation = c.operation;
        command->applyFilterOperation();
        // A length of 1 shows that nothing was appended for the iterator's other items.
        ASSERT_EQ(job.dstColors.length(), 1u);
        EXPECT_EQ(job.dstColors[0], c.expected);
        command->jobs.pop_back();
        delete &job;
    }
}

// ---- a vertex of high valence against the filters' definitions, item by item ----

// The filters written as plainly as they are defined: every neighbour's colours read again for
// every item through iterators.
bool referenceUniform(MItMeshVertex& probe, const MString& set, const MColor& reference)
{
    // Uniform means every corner colour of the probe's current vertex lies within 0.1 of the
    // reference on all four channels; a NaN difference compares false, so it never breaks
    // uniformity.
    MColorArray faceColours;
    probe.getColors(faceColours, &set);
    for (unsigned int i = 0; i < faceColours.length(); ++i) {
        const MColor& c = faceColours[i];
        if (std::fabs(c.r - reference.r) > 0.1f || std::fabs(c.g - reference.g) > 0.1f ||
            std::fabs(c.b - reference.b) > 0.1f || std::fabs(c.a - reference.a) > 0.1f)
            return false;
    }
    return true;
}

// Moves the shared probe to `vertex` and leaves it there, which a following referenceUniform call
// on the same probe relies on.
MColor referenceVertexColour(MItMeshVertex& probe, int vertex, const MString& set)
{
    // setIndex needs an out parameter for the previous index; its value is not used.
    int previous = 0;
    probe.setIndex(vertex, previous);
    MColor colour;
    probe.getColor(colour, &set);
    return colour;
}

// The item's own corner colour is always counted. Each neighbour's vertex colour is added only if
// the item's own vertex is uniform around that own colour and the neighbour's corners are uniform
// around its vertex colour. Channels are summed one at a time in neighbour order because the test
// compares bits, and another order could round differently.
MColor referenceSmooth(const MDagPath& shape, const MString& set, int faceVertexFace, int vertex)
{
    MItMeshVertex probe(shape);
    int previous = 0;
    probe.setIndex(vertex, previous);
    MColor own;
    probe.getColor(own, faceVertexFace, &set);
    float sum[4] = {own.r, own.g, own.b, own.a};
    int count = 1;
    if (referenceUniform(probe, set, own)) {
        MIntArray neighbours;
        // The neighbours are fetched before the loop moves the probe off the item's vertex.
        probe.getConnectedVertices(neighbours);
        for (unsigned int n = 0; n < neighbours.length(); ++n) {
            const MColor other = referenceVertexColour(probe, neighbours[n], set);
            if (!referenceUniform(probe, set, other)) continue;
            sum[0] = sum[0] + other.r;
            sum[1] = sum[1] + other.g;
            sum[2] = sum[2] + other.b;
            sum[3] = sum[3] + other.a;
            ++count;
        }
    }
    // The sum is multiplied by the reciprocal rather than divided, and is kept as written, since
    // the bitwise comparison depends on the last bit.
    const float scale = 1.0f / static_cast<float>(count);
    return MColor(sum[0] * scale, sum[1] * scale, sum[2] * scale, sum[3] * scale);
}

// Sharpen, erode or dilate for one vertex item, from its own colour and each neighbour's vertex
// colour read afresh. Sharpen pushes away from the neighbour mean (its own colour when there are
// no neighbours) and clamps to [0, 1]. Erode and dilate take the rgb of a strictly darker or
// brighter r + g + b key, and track alpha as a separate running min or max.
MColor referenceVertexFilter(const MDagPath& shape, const MString& set, int vertex, std::int32_t operation)
{
    MItMeshVertex probe(shape);
    const MColor own = referenceVertexColour(probe, vertex, set);
    MIntArray neighbours;
    probe.getConnectedVertices(neighbours);
    std::vector<MColor> others;
    for (unsigned int n = 0; n < neighbours.length(); ++n) others.push_back(referenceVertexColour(probe, neighbours[n], set));
    if (operation == OpSharpen) {
        MColor mean = own;
        if (!others.empty()) {
            float sum[4] = {0.0f, 0.0f, 0.0f, 0.0f};
            for (const MColor& o : others) {
                sum[0] = sum[0] + o.r;
                sum[1] = sum[1] + o.g;
                sum[2] = sum[2] + o.b;
                sum[3] = sum[3] + o.a;
            }
            const float scale = 1.0f / static_cast<float>(others.size());
            mean = MColor(sum[0] * scale, sum[1] * scale, sum[2] * scale, sum[3] * scale);
        }
        const auto push = [](float x, float m) { return clamp01(2.0f * x - m); };
        return MColor(push(own.r, mean.r), push(own.g, mean.g), push(own.b, mean.b), push(own.a, mean.a));
    }
    const bool darkest = operation == OpErode;
    MColor best = own;
    // The key's grouping is kept as written: ties are decided on exact floats, and another order
    // could round two equal keys apart.
    float bestKey = (best.g + best.r) + best.b;
    for (const MColor& o : others) {
        const float key = (o.g + o.r) + o.b;
        if (darkest ? bestKey > key : key > bestKey) {
            // The new rgb keeps the running alpha, which the next step compares on its own.
            best = MColor(o.r, o.g, o.b, best.a);
            bestKey = key;
        }
        if (darkest ? o.a < best.a : o.a > best.a) best.a = o.a;
    }
    return best;
}

// Mean dot product of the vertex's unit normal with each neighbour's unit normal, or 1.0 with no
// neighbours; on a flat mesh every dot is 1.
double referenceAgreement(const MDagPath& shape, int vertex)
{
    MItMeshVertex probe(shape);
    int previous = 0;
    probe.setIndex(vertex, previous);
    MVector normal;
    probe.getNormal(normal);
    normal.normalize();
    MIntArray neighbours;
    probe.getConnectedVertices(neighbours);
    if (neighbours.length() == 0) return 1.0;
    double sum = 0.0;
    for (unsigned int n = 0; n < neighbours.length(); ++n) {
        // The probe moves on, but `normal` was already read.
        probe.setIndex(neighbours[n], previous);
        MVector other;
        probe.getNormal(other);
        other.normalize();
        sum = sum + ((normal.y * other.y + normal.x * other.x) + normal.z * other.z);
    }
    return sum / static_cast<double>(neighbours.length());
}

// Compares bytes, so a NaN equals a NaN with the same bits and 0 differs from -0, the reverse of
// what == gives.
bool sameBits(const MColor& a, const MColor& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// A bumpy fan: centre vertex 0 joined to a ring of kRing vertices (the last gap left open), so
// the centre has kRing neighbours and kRing - 1 face-vertices. The centre's face-vertex colours
// spread over little more than the tolerance (some items see a seam, others do not, and one
// holds a NaN), ring vertices alternate between uniform and seamed.
class HighValenceTest : public FilterTest {
protected:
    static const int kRing = 240;

    void makeFan()
    {
        MPointArray points;
        points.append(MPoint(0.0, 0.3, 0.0));
        for (int i = 0; i < kRing; ++i) {
            // Ring heights repeat every five vertices, from 0 to 0.2, so normals differ and
            // agreement has a spread.
            const double angle = 2.0 * M_PI * i / kRing;
            points.append(MPoint(std::cos(angle), 0.05 * (i % 5), std::sin(angle)));
        }
        // Triangle i is (0, i + 2, i + 1); the last gap is left open, so ring vertices 1 and kRing
        // each lie in one face only.
        MIntArray counts(kRing - 1, 3), connects;
        for (int i = 0; i + 1 < kRing; ++i)
            for (int v : {0, 2 + i, 1 + i}) connects.append(v);
        MFnMesh fn;
        shape = shapePath(fn.create(kRing + 1, kRing - 1, points, counts, connects));
        MFnMesh meshFn(shape);
        ASSERT_TRUE(meshFn.createColorSet("paint"));
        ASSERT_TRUE(meshFn.setCurrentColorSetName("paint"));
        MColorArray colours;
        MIntArray faces, vertices;
        for (int f = 0; f + 1 < kRing; ++f) {
            for (int corner = 0; corner < 3; ++corner) {
                const int v = connects[static_cast<unsigned int>(3 * f + corner)];
                // shade takes eleven steps of 1/64, up to 0.15625, so the centre's red runs from
                // 0.4 to about 0.556 and some of its corners fall more than 0.1 from their mean.
                const float shade = static_cast<float>((v * 7 + f * 3) % 11) / 64.0f;
                MColor c = v == 0 ? MColor(0.4f + shade, 0.5f, 0.25f + shade * 0.5f, 1.0f)
                                  : MColor(0.1f * static_cast<float>(v % 9), 0.5f, 0.75f, 0.5f);
                if (v != 0 && v % 2 == 1) c.g = c.g + shade;  // a seam on odd ring vertices
                if (v == 0 && f == 17) c.b = std::numeric_limits<float>::quiet_NaN();
                colours.append(c);
                faces.append(f);
                vertices.append(v);
            }
        }
        ASSERT_TRUE(meshFn.setFaceVertexColors(colours, faces, vertices));
        mesh = new MeshData(shape);
        mesh->readColourSet = "paint";
        command->meshes.push_back(mesh);
    }

    // Faces 0 to count - 1; read as vertex items, each triangle gives its three corners, so the
    // centre recurs once per face.
    static MObject polygonComponent(int count)
    {
        MFnSingleIndexedComponent fn;
        MObject component = fn.create(MFn::kMeshPolygonComponent);
        for (int f = 0; f < count; ++f) fn.addElement(f);
        return component;
    }
};

TEST_F(HighValenceTest, SmoothingEveryFaceVertexGivesTheDefinedColours)
{
    makeFan();
    // A null component means every face-vertex, three per triangle.
    const unsigned int items = 3u * (kRing - 1);
    VertexColourJob& job = addJob(MObject::kNullObj, items);
    command->smoothColours(job);
    MItMeshFaceVertex faceVertices(shape);
    // Item k must be the k-th face-vertex in the mesh iterator's order.
    for (unsigned int k = 0; k < items; ++k, faceVertices.next()) {
        const MColor expected = referenceSmooth(shape, "paint", faceVertices.faceId(), faceVertices.vertId());
        ASSERT_TRUE(sameBits(job.dstColors[k], expected)) << "item " << k;
    }
}

// Every polygon's corners as vertex items: the centre comes up once per polygon.
TEST_F(HighValenceTest, VertexFiltersOnRepeatedItemsGiveTheDefinedColours)
{
    makeFan();
    const unsigned int items = 3u * (kRing - 1);
    for (std::int32_t operation : {OpSharpen, OpErode, OpDilate}) {
        SCOPED_TRACE(operation);
        VertexColourJob& job = addJob(polygonComponent(kRing - 1), items);
        command->operation = operation;
        command->applyFilterOperation();
        // Walks the same component, so it visits the repeated vertices in the job's item order.
        MItMeshVertex vertices(shape, job.component);
        for (unsigned int k = 0; k < items; ++k, vertices.next()) {
            const MColor expected = referenceVertexFilter(shape, "paint", vertices.index(), operation);
            ASSERT_TRUE(sameBits(job.dstColors[k], expected)) << "item " << k;
        }
        command->jobs.pop_back();
        delete &job;
    }
}

TEST_F(HighValenceTest, NormalAgreementGivesTheDefinedGreys)
{
    makeFan();
    const unsigned int items = 3u * (kRing - 1);
    VertexColourJob& job = addJob(polygonComponent(kRing - 1), items);
    std::vector<double> agreements;
    // The job's vertexIndices and the reference agreements are filled in the same pass, so index i
    // matches in both.
    for (MItMeshVertex vertices(shape, job.component); !vertices.isDone(); vertices.next()) {
        job.vertexIndices.append(vertices.index());
        agreements.push_back(referenceAgreement(shape, vertices.index()));
    }
    command->normalAgreementToGrey(job);
    const double minimum = *std::min_element(agreements.begin(), agreements.end());
    const double maximum = *std::max_element(agreements.begin(), agreements.end());
    // The fan's uneven heights must give a spread; otherwise the mapping below divides by zero.
    ASSERT_GT(maximum, minimum);
    for (unsigned int i = 0; i < items; ++i) {
        // Maps (a - min) / (max - min) in double, then converts to float; the command must
        // reproduce this value exactly.
        const float grey = static_cast<float>((agreements[i] - minimum) / (maximum - minimum));
        ASSERT_EQ(job.dstColors[i].r, grey) << "item " << i;
        ASSERT_EQ(job.dstColors[i].b, grey) << "item " << i;
    }
}

TEST_F(FilterTest, InvertRunsTheRgbaChannelsBeforeHsvOnEveryJob)
{
    // Saturation example: (1, 0.75, 0.75) has saturation 0.25, which inverts to 0.75 and gives (1,
    // 0.25, 0.25); green 0.5 inverts to itself. An operation code other than invert leaves the
    // colours as they were.
    const struct {
        const char* name;
        std::int32_t operation;
        ChannelMask rgba;
        ChannelMask hsv;
        MColor input;
        MColor expected;
    } cases[] = {
        // Red first gives (0.75, 0.5, 1): hue 270 becomes 90.
        {"red then hue", OpInvert, Red, Hue, MColor(0.25f, 0.5f, 1.0f, 1.0f), MColor(0.75f, 1.0f, 0.5f, 1.0f)},
        // Value first would give black, then red (1, 0, 0).
        {"red then value", OpInvert, Red, Value, MColor(0.25f, 0.5f, 1.0f, 1.0f), MColor(0.0f, 0.0f, 0.0f, 1.0f)},
        {"green and alpha", OpInvert, Green | Alpha, 0, MColor(0.25f, 0.5f, 1.0f, 0.25f),
         MColor(0.25f, 0.5f, 1.0f, 0.75f)},
        {"saturation", OpInvert, 0, Saturation, MColor(1.0f, 0.75f, 0.75f, 1.0f), MColor(1.0f, 0.25f, 0.25f, 1.0f)},
        {"another code", OpGradient, Red, Hue, MColor(0.25f, 0.5f, 1.0f, 1.0f), MColor(0.25f, 0.5f, 1.0f, 1.0f)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        VertexPolyColourCommand invert;
        invert.operation = c.operation;
        invert.invertRgba = c.rgba;
        invert.invertHsv = c.hsv;
        for (int i = 0; i < 2; ++i) {
            // Jobs with no mesh and one colour each; using two of them checks that every job is
            // inverted.
            invert.jobs.push_back(new VertexColourJob(nullptr));
            invert.jobs.back()->dstColors = MColorArray(1, c.input);
        }
        invert.applyFilterOperation();
        for (VertexColourJob* job : invert.jobs) {
            const MColor& result = job->dstColors[0];
            EXPECT_NEAR(result.r, c.expected.r, 1e-6);
            EXPECT_NEAR(result.g, c.expected.g, 1e-6);
            EXPECT_NEAR(result.b, c.expected.b, 1e-6);
            EXPECT_EQ(result.a, c.expected.a);
        }
    }
}

TEST_F(FilterTest, Texture3DSamplesAtScaledThenOffsetPositions)
{
    MFnDependencyNode checker(create("checker3d", "checker"));
    const MColor first(1.0f, 0.5f, 0.25f, 1.0f);
    const MColor second(0.0f, 0.125f, 0.75f, 1.0f);
    for (const auto& [name, colour] : {std::pair{"color1", first}, std::pair{"color2", second}}) {
        MPlug plug = checker.findPlug(name);
        plug.child(0).setValue(double(colour.r));
        plug.child(1).setValue(double(colour.g));
        plug.child(2).setValue(double(colour.b));
    }
    // Scale 2 on every axis, offset on x only.
    command->noiseScale[0] = command->noiseScale[1] = command->noiseScale[2] = 2.0f;
    command->texture3DOffset[0] = 0.5f;

    // Each coordinate is scaled, then offset: (1, 1, 1) samples (2.5, 2, 2), an even cell; (0.3, 0, 0)
    // samples 1.1 (odd, 0.6 without the offset); (0.1, 0, 0) samples 0.7 (even, 1.2 when offset
    // before scaling); y and z are scaled too.
    const struct {
        MPoint position;
        MColor expected;
    } items[] = {
        {MPoint(1, 1, 1), first},      {MPoint(0.3, 0, 0), second},   {MPoint(0.1, 0, 0), first},
        {MPoint(0, 0.75, 0), second},  {MPoint(0, 0, 0.75), second},
    };
    const struct {
        const char* node;
        bool sampled;
    } cases[] = {{"checker", true}, {"noSuchNode", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.node);
        // A node name that finds no node leaves every item's marker colour as it was.
        command->texture3DNode = c.node;
        VertexColourJob job(nullptr);
        for (const auto& item : items) {
            job.positions.append(item.position);
            job.dstColors.append(kMarker);
        }
        command->sampleTexture3D(job);
        for (unsigned int i = 0; i < job.dstColors.length(); ++i) {
            // A sampled item takes the texture's rgb but keeps its own alpha.
            const MColor expected = c.sampled ? MColor(items[i].expected.r, items[i].expected.g,
                                                       items[i].expected.b, kMarker.a)
                                              : kMarker;
            EXPECT_EQ(job.dstColors[i], expected) << "item " << i;
        }
    }
}

}  // namespace
