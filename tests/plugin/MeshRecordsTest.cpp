/*
 * Checks the per-mesh record built from a plane's shape path. It covers which colour set the
 * record saves and reads when built and when reloaded, and shows that clearing its layer stack
 * also drops the active layer. It also checks the empty defaults of a new job and layer. Each test
 * makes its own plane through SceneTest.
 */
#include "plugin/MeshRecords.h"

#include "SceneFixture.h"

#include <maya/MFnMesh.h>

namespace {

using MeshRecordsTest = SceneTest;

TEST_F(MeshRecordsTest, NewMeshReadsAndSavesTheCurrentColourSet)
{
    const MDagPath shape = shapePath(makePlane());
    MFnMesh fn(shape);
    fn.createColorSet("dirt");
    fn.createColorSet("paint");
    // The constructor's expectations below rest on this: the record both saves and reads whichever
    // set is current when it is built.
    fn.setCurrentColorSetName("paint");

    MeshData mesh(shape);
    EXPECT_EQ(mesh.path.fullPathName(), shape.fullPathName());
    ASSERT_NE(mesh.meshFn, nullptr);
    // makePlane's 3x3 vertex grid gives nine vertices.
    EXPECT_EQ(mesh.meshFn->numVertices(), 9);
    EXPECT_EQ(mesh.savedColourSet, "paint");
    EXPECT_EQ(mesh.readColourSet, "paint");
    // The write set starts empty; unlike the other two names, it is not filled from the current
    // set.
    EXPECT_EQ(mesh.writeColourSet, "");
    EXPECT_FALSE(mesh.isLayered);
    EXPECT_EQ(mesh.activeLayer, nullptr);
    EXPECT_TRUE(mesh.layers.empty());

    // Reloading reads the current set anew, whatever the read set held.
    fn.setCurrentColorSetName("dirt");
    mesh.readColourSet = "elsewhere";
    mesh.reloadMesh();
    EXPECT_EQ(mesh.savedColourSet, "dirt");
    EXPECT_EQ(mesh.readColourSet, "dirt");
}

TEST_F(MeshRecordsTest, MeshWithoutColourSetsReadsTheCurrentSet)
{
    MeshData mesh(shapePath(makePlane()));
    EXPECT_EQ(mesh.savedColourSet, "");
    EXPECT_EQ(mesh.readColourSet, "");  // empty: the readers read the current set
}

TEST_F(MeshRecordsTest, ClearLayersEmptiesTheStack)
{
    MeshData mesh(shapePath(makePlane()));
    // Clearing a stack that is already empty must leave it empty without failing.
    mesh.clearLayers();  // nothing to clear
    EXPECT_TRUE(mesh.layers.empty());

    for (const char* name : {"base", "dirt", "paint"}) {
        LayerInfo* layer = new LayerInfo;
        layer->name = name;
        mesh.layers.push_back(layer);
    }
    // The active layer points into the stack, so clearing must reset it to null or it would
    // dangle.
    mesh.activeLayer = mesh.layers[1];
    mesh.clearLayers();
    EXPECT_TRUE(mesh.layers.empty());
    EXPECT_EQ(mesh.activeLayer, nullptr);

    // The destructor deletes what is left (the sanitiser build checks for leaks).
    mesh.layers.push_back(new LayerInfo);
}

TEST_F(MeshRecordsTest, NewJobAndLayerDefaults)
{
    MeshData mesh(shapePath(makePlane()));
    VertexColourJob job(&mesh);
    EXPECT_EQ(job.mesh, &mesh);
    EXPECT_TRUE(job.component.isNull());
    EXPECT_EQ(job.itemKind, ItemKindNone);
    // Summing the eight lengths checks in one expectation that every array starts empty.
    EXPECT_EQ(job.srcColors.length() + job.dstColors.length() + job.vertexIndices.length() +
                  job.vfFaceList.length() + job.vfVertList.length() + job.faceStartList.length() +
                  job.positions.length() + job.uvs.length(),
              0u);

    const LayerInfo layer;
    EXPECT_EQ(layer.name, "");
    EXPECT_TRUE(layer.visible);
    EXPECT_EQ(layer.blendMode, Replace);
    EXPECT_EQ(layer.amount, 1.0f);
}

}  // namespace
