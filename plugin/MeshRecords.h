#ifndef TINTARA_PLUGIN_MESHRECORDS_H
#define TINTARA_PLUGIN_MESHRECORDS_H

// The records one invocation of QM_VertexPolyColour works on: a MeshData per mesh shape the
// selection reaches, a VertexColourJob per selected component list or whole mesh, and a
// LayerInfo per colour layer of a layered mesh.

#include "colour/BlendModes.h"

#include <maya/MColorArray.h>
#include <maya/MDagPath.h>
#include <maya/MFloatVectorArray.h>
#include <maya/MIntArray.h>
#include <maya/MObject.h>
#include <maya/MPointArray.h>
#include <maya/MString.h>

#include <cstdint>
#include <vector>

class MFnMesh;

// What one item of a job is. As a -forceComponent value, ItemKindNone (and 3) means: choose
// by the component's kind.
enum ItemKind : std::int32_t {
    ItemKindNone = 0,        // not read yet, or a component kind without a reader
    ItemKindVertex = 1,      // one item per vertex, written with MFnMesh::setVertexColors
    ItemKindFaceVertex = 2   // one item per face-vertex, written with MFnMesh::setFaceVertexColors
};

// One colour layer of a mesh: a colour set of the mesh plus its blend settings, read from
// attributes on the mesh's transform. Owned by MeshData::layers.
struct LayerInfo {
    MString name;               // the layer's colour set
    bool visible = true;        // hidden layers are left out of the composite
    BlendMode blendMode = Replace;
    float amount = 1.0f;        // opacity: the _BlendAmount percent * 0.01
};

// One mesh shape. Owns its function set and its layer records.
class MeshData {
public:
    // Copies the path, then reloadMesh.
    explicit MeshData(const MDagPath& shapePath);
    // Deletes meshFn, then clearLayers.
    virtual ~MeshData();

    MeshData(const MeshData&) = delete;
    MeshData& operator=(const MeshData&) = delete;

    // A new function set on path; savedColourSet and readColourSet := the current colour set.
    void reloadMesh();
    // Deletes the layer records, last first; no active layer.
    void clearLayers();

    MDagPath path;
    MFnMesh* meshFn = nullptr;
    MString savedColourSet;   // current colour set when (re)loaded; made current again after writes
    MString readColourSet;    // set the readers read; empty means the current set
    MString writeColourSet;   // -forceWriteColourSet, empty when none
    bool isLayered = false;   // has the master-composite colour set
    LayerInfo* activeLayer = nullptr;  // an entry of layers, or null; not owned
    std::vector<LayerInfo*> layers;    // bottom layer first; owned
};

// One selected component list (or whole mesh) of a mesh. The lists are parallel: entry i of
// each belongs to item i.
class VertexColourJob {
public:
    explicit VertexColourJob(MeshData* mesh);
    virtual ~VertexColourJob();

    // Empties every per-item list and gives its memory back; component, mesh and itemKind stay.
    void releaseItemLists();

    MObject component;             // null for a whole mesh
    MeshData* mesh;                // not owned; outlives the job
    ItemKind itemKind = ItemKindNone;
    MColorArray srcColors;         // colours read, one per item
    MColorArray dstColors;         // colours to write, one per item
    MIntArray vertexIndices;       // vertex id (vertex items) or the reader's index per item
    MIntArray vfFaceList;          // face id per face-vertex item
    MIntArray vfVertList;          // vertex id per face-vertex item
    MIntArray faceStartList;       // polygon readers: 1 on the first item of each polygon
    MPointArray positions;         // world-space position per item, when asked for
    MFloatVectorArray uvs;         // (u, v) per item in x and y, when asked for
};

#endif
