#include "plugin/MeshRecords.h"

#include <maya/MFnMesh.h>

MeshData::MeshData(const MDagPath& shapePath) : path(shapePath) { reloadMesh(); }

MeshData::~MeshData()
{
    delete meshFn;
    meshFn = nullptr;
    clearLayers();
}

void MeshData::reloadMesh()
{
    delete meshFn;
    meshFn = new MFnMesh(path);
    meshFn->getCurrentColorSetName(savedColourSet);
    readColourSet = savedColourSet;
}

void MeshData::clearLayers()
{
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) delete *layer;
    layers.clear();
    activeLayer = nullptr;
}

VertexColourJob::VertexColourJob(MeshData* mesh) : mesh(mesh) {}

VertexColourJob::~VertexColourJob() = default;

// Assigning a new, empty list (rather than clear or setLength(0), which may keep the storage)
// frees what the list held.
void VertexColourJob::releaseItemLists()
{
    srcColors = MColorArray();
    dstColors = MColorArray();
    vertexIndices = MIntArray();
    vfFaceList = MIntArray();
    vfVertList = MIntArray();
    faceStartList = MIntArray();
    positions = MPointArray();
    uvs = MFloatVectorArray();
}
