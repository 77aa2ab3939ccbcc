// The component readers on the 2x2 plane: faces f0 (0,1,4,3), f1 (1,2,5,4), f2 (3,4,7,6),
// f3 (4,5,8,7); edge 0 is (0,1) on the border, edge 1 is (1,4) between f0 and f1, edge 4 is (1,2).

#include "ColourJobFixture.h"

#include <string>

namespace {

class ComponentReadersTest : public ColourJobTest {
protected:
    void SetUp() override
    {
        ColourJobTest::SetUp();
        paintSet("colorSet1", 0.25f);
        paintSet("other", 0.75f);
    }
};

struct Expected {
    ItemKind kind;
    std::vector<int> vertexIndices;
    std::vector<int> faces;      // vfFaceList, or the faces of the expected corner colours
    std::vector<int> vertices;   // vfVertList
    std::vector<int> faceStarts;
    bool vertexColours;          // srcColors are vertex colours of vertexIndices, else corner colours
};

struct ReaderCase {
    const char* name;
    MFn::Type kind;              // MFn::kInvalid: the whole mesh
    std::vector<int> elements;   // single-indexed elements, or (vertex, face) pairs flattened
    int componentMode;
    Expected expected;
};

MObject componentFor(const ReaderCase& c)
{
    if (c.kind == MFn::kInvalid) return MObject::kNullObj;
    if (c.kind == MFn::kMeshVtxFaceComponent) {
        MFnDoubleIndexedComponent fn;
        MObject component = fn.create(c.kind);
        for (size_t i = 0; i + 1 < c.elements.size(); i += 2) fn.addElement(c.elements[i], c.elements[i + 1]);
        return component;
    }
    MFnSingleIndexedComponent fn;
    MObject component = fn.create(c.kind);
    for (int e : c.elements) fn.addElement(e);
    return component;
}

const std::vector<int> kAllVertices{0, 1, 2, 3, 4, 5, 6, 7, 8};
const std::vector<int> kCornerFaces{0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3};
const std::vector<int> kCornerVertices{0, 1, 4, 3, 1, 2, 5, 4, 3, 4, 7, 6, 4, 5, 8, 7};
const std::vector<int> kItemNumbers{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};

const ReaderCase kReaderCases[] = {
    // A border edge gives its two vertices with its one face; an interior edge each vertex with
    // both faces, first vertex first.
    {"edges as face-vertices", MFn::kMeshEdgeComponent, {0, 1}, 0,
     {ItemKindFaceVertex, {0, 1, 1, 1, 4, 4}, {0, 0, 0, 1, 0, 1}, {0, 1, 1, 1, 4, 4}, {}, false}},
    {"edges, mode 3 as 0", MFn::kMeshEdgeComponent, {0}, 3,
     {ItemKindFaceVertex, {0, 1}, {0, 0}, {0, 1}, {}, false}},
    // A vertex shared by two edges is read twice.
    {"edges as vertices", MFn::kMeshEdgeComponent, {1, 4}, 1,
     {ItemKindVertex, {1, 4, 1, 2}, {}, {}, {}, true}},
    {"faces as face-vertices", MFn::kMeshPolygonComponent, {3, 0}, 0,
     {ItemKindFaceVertex, {0, 1, 2, 3, 4, 5, 6, 7}, {3, 3, 3, 3, 0, 0, 0, 0}, {4, 5, 8, 7, 0, 1, 4, 3},
      {1, 0, 0, 0, 1, 0, 0, 0}, false}},
    {"faces as face-vertices, mode 2", MFn::kMeshPolygonComponent, {1}, 2,
     {ItemKindFaceVertex, {0, 1, 2, 3}, {1, 1, 1, 1}, {1, 2, 5, 4}, {1, 0, 0, 0}, false}},
    {"faces as vertices", MFn::kMeshPolygonComponent, {3, 0}, 1,
     {ItemKindVertex, {4, 5, 8, 7, 0, 1, 4, 3}, {}, {}, {1, 0, 0, 0, 1, 0, 0, 0}, true}},
    {"vertices as vertices", MFn::kMeshVertComponent, {4, 0, 4}, 0,
     {ItemKindVertex, {4, 0, 4}, {}, {}, {}, true}},
    {"vertices as vertices, mode 1", MFn::kMeshVertComponent, {8}, 1, {ItemKindVertex, {8}, {}, {}, {}, true}},
    {"vertices as face-vertices", MFn::kMeshVertComponent, {4, 0}, 2,
     {ItemKindFaceVertex, {4, 4, 4, 4, 0}, {0, 1, 2, 3, 0}, {4, 4, 4, 4, 0}, {}, false}},
    {"vertex-faces, mode 0", MFn::kMeshVtxFaceComponent, {4, 3, 0, 0}, 0,
     {ItemKindFaceVertex, {0, 1}, {3, 0}, {4, 0}, {}, false}},
    {"vertex-faces ignore mode 1", MFn::kMeshVtxFaceComponent, {5, 1}, 1,
     {ItemKindFaceVertex, {0}, {1}, {5}, {}, false}},
    {"vertex-faces ignore mode 2", MFn::kMeshVtxFaceComponent, {5, 1}, 2,
     {ItemKindFaceVertex, {0}, {1}, {5}, {}, false}},
    {"whole mesh as vertices", MFn::kInvalid, {}, 0, {ItemKindVertex, kAllVertices, {}, {}, {}, true}},
    {"whole mesh, mode 1", MFn::kInvalid, {}, 1, {ItemKindVertex, kAllVertices, {}, {}, {}, true}},
    {"whole mesh, mode 3", MFn::kInvalid, {}, 3, {ItemKindVertex, kAllVertices, {}, {}, {}, true}},
    {"whole mesh as face-vertices", MFn::kInvalid, {}, 2,
     {ItemKindFaceVertex, kItemNumbers, kCornerFaces, kCornerVertices, {}, false}},
    {"empty vertex component", MFn::kMeshVertComponent, {}, 0, {ItemKindVertex, {}, {}, {}, {}, true}},
    {"empty polygon component", MFn::kMeshPolygonComponent, {}, 0, {ItemKindFaceVertex, {}, {}, {}, {}, false}},
};

// Every reader through readComponentColours, reading the current set and then a named one.
TEST_F(ComponentReadersTest, ReadersFillTheItemListsInTheirOrder)
{
    for (const ReaderCase& c : kReaderCases) {
        for (const char* readSet : {"", "other"}) {
            SCOPED_TRACE(std::string(c.name) + ", readColourSet \"" + readSet + "\"");
            command().componentMode = c.componentMode;
            VertexColourJob& job = addJob(componentFor(c));
            job.mesh->readColourSet = readSet;
            command().readComponentColours(job);

            const Expected& e = c.expected;
            const float tag = *readSet ? 0.75f : 0.25f;
            EXPECT_EQ(job.itemKind, e.kind);
            EXPECT_EQ(toVector(job.vertexIndices), e.vertexIndices);
            if (e.kind == ItemKindFaceVertex) {
                EXPECT_EQ(toVector(job.vfFaceList), e.faces);
                EXPECT_EQ(toVector(job.vfVertList), e.vertices);
                expectSameColours(job.srcColors, cornerColours(e.faces, e.vertices, tag));
            } else {
                EXPECT_EQ(job.vfFaceList.length(), 0u);
                EXPECT_EQ(job.vfVertList.length(), 0u);
                expectSameColours(job.srcColors, vertexColours(e.vertexIndices, *readSet ? readSet : "colorSet1"));
            }
            EXPECT_EQ(toVector(job.faceStartList), e.faceStarts);
            EXPECT_EQ(job.dstColors.length(), 0u);
            EXPECT_EQ(job.positions.length(), 0u);
            EXPECT_EQ(job.uvs.length(), 0u);
        }
    }
    EXPECT_EQ(err.str(), "");
}

TEST_F(ComponentReadersTest, WholeMeshAsFaceVerticesNamesTheReadSetWhenVerbose)
{
    command().componentMode = ItemKindFaceVertex;
    VertexColourJob& job = addJob();

    command().readComponentColours(job);
    EXPECT_EQ(out.str(), "");

    command().verbose = true;
    job.mesh->readColourSet = "other";
    command().readComponentColours(job);
    job.mesh->readColourSet = "";
    command().readComponentColours(job);
    EXPECT_EQ(out.str(), "ReadColorSet: other\nReadColorSet: \n");
}

// A second read of the same job (as compositing does, once per layer) replaces the first.
TEST_F(ComponentReadersTest, ReadingAgainOverwritesTheLists)
{
    command().componentMode = ItemKindFaceVertex;
    VertexColourJob& job = addJob(singleComponent(MFn::kMeshPolygonComponent, {0, 1}));
    command().readComponentColours(job);
    job.mesh->readColourSet = "other";
    command().readComponentColours(job);

    EXPECT_EQ(toVector(job.faceStartList), (std::vector<int>{1, 0, 0, 0, 1, 0, 0, 0}));
    expectSameColours(job.srcColors, cornerColours({0, 0, 0, 0, 1, 1, 1, 1}, {0, 1, 4, 3, 1, 2, 5, 4}, 0.75f));
}

// Corners without a colour come back as the unset marker, for every reader; cleaning them is
// the read stage's business.
TEST_F(ComponentReadersTest, UnsetColoursStayMarked)
{
    MFnMesh fn(shape);
    fn.createColorSet("blank");
    fn.setCurrentColorSetName("blank");
    const MColor unset(-1.0f, -1.0f, -1.0f, -1.0f);
    for (const ReaderCase& c : kReaderCases) {
        SCOPED_TRACE(c.name);
        command().componentMode = c.componentMode;
        VertexColourJob& job = addJob(componentFor(c));
        command().readComponentColours(job);
        ASSERT_EQ(job.srcColors.length(), job.vertexIndices.length());
        for (unsigned int i = 0; i < job.srcColors.length(); ++i) EXPECT_TRUE(sameColour(job.srcColors[i], unset));
    }
}

// Selected face-vertices take the colour index from the current set but the colours from the
// read set. A corner without a colour in the current set has no index: it reads as unset rather
// than from outside the colour list.
TEST_F(ComponentReadersTest, VertexFacesIndexTheCurrentSet)
{
    MFnMesh fn(shape);
    fn.createColorSet("sparse");
    fn.setCurrentColorSetName("sparse");
    fn.setFaceVertexColors(MColorArray(1, MColor(1.0f, 1.0f, 1.0f, 1.0f)), MIntArray(1, 3), MIntArray(1, 4));

    VertexColourJob& job = addJob(vertexFaceComponent({{4, 3}, {0, 0}}));
    job.mesh->readColourSet = "other";
    command().readComponentColours(job);

    ASSERT_EQ(job.srcColors.length(), 2u);
    EXPECT_TRUE(sameColour(job.srcColors[0], cornerColour(3, 4, 0.75f)));
    EXPECT_TRUE(sameColour(job.srcColors[1], MColor(-1.0f, -1.0f, -1.0f, -1.0f)));
}

TEST_F(ComponentReadersTest, UnsupportedComponentKindWarnsAndLeavesTheJobEmpty)
{
    VertexColourJob& job = addJob(singleComponent(MFn::kComponentKind539, {0, 1}));
    command().readComponentColours(job);

    EXPECT_EQ(err.str(), "// Warning: Component selection type not supported\n");
    EXPECT_EQ(job.itemKind, ItemKindNone);
    EXPECT_EQ(job.srcColors.length(), 0u);
    EXPECT_EQ(job.vertexIndices.length(), 0u);
}

// Vertex items read each vertex once and give its colour to every item of it. An id outside the
// mesh (only code makes one) reads at the vertex the iterator was last moved to, vertex 0 before
// any move; a set that cannot be read leaves every item's colour as it was.
TEST_F(ComponentReadersTest, RepeatedAndOutsideVertexItemsReadAsOneReadEachWould)
{
    command().componentMode = ItemKindVertex;
    VertexColourJob& job = addJob(singleComponent(MFn::kMeshVertComponent, {99, 4, 0, 4, 99}));
    command().readComponentColours(job);
    expectSameColours(job.srcColors, vertexColours({0, 4, 0, 4, 4}, "colorSet1"));

    MColorArray kept;
    for (unsigned int i = 0; i < job.srcColors.length(); ++i) kept.append(MColor(static_cast<float>(i), 0.0f, 0.0f, 1.0f));
    job.srcColors = kept;
    job.mesh->readColourSet = "missing";
    command().readComponentColours(job);
    expectSameColours(job.srcColors, kept);
}

// A whole-mesh read of a set the mesh does not have still gives one colour per item.
TEST_F(ComponentReadersTest, FailedWholeMeshReadKeepsTheListsParallel)
{
    for (int mode : {ItemKindVertex, ItemKindFaceVertex}) {
        SCOPED_TRACE(mode);
        command().componentMode = mode;
        VertexColourJob& job = addJob();
        job.mesh->readColourSet = "missing";
        command().readComponentColours(job);
        ASSERT_EQ(job.srcColors.length(), job.vertexIndices.length());
        EXPECT_TRUE(sameColour(job.srcColors[0], MColor(-1.0f, -1.0f, -1.0f, -1.0f)));
    }
}

}  // namespace
