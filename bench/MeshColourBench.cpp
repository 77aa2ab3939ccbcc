// Reading and writing every vertex and face-vertex colour of a mesh of 10^6 face-vertices
// (a grid of 500 x 500 quads), through MFnMesh and through MItMeshVertex::setIndex/getColor.
// BM_CopyColourList, copying a list of 10^6 colours, is the yardstick the others compare with.

#include <maya/MColorArray.h>
#include <maya/MDGModifier.h>
#include <maya/MFnMesh.h>
#include <maya/MIntArray.h>
#include <maya/MItMeshVertex.h>
#include <maya/MPointArray.h>

#include "Scene.h"

#include <benchmark/benchmark.h>

namespace {

const int kCells = 500;  // 500 x 500 quads: 10^6 face-vertices

// grid() builds this once and every benchmark shares it. It holds the index and colour lists
// handed to MFnMesh and MItMeshVertex, so no benchmark builds them inside its timed loop.
struct Grid {
    MDagPath path;
    MIntArray vertices;                    // every vertex id
    // Entry k of faces and of faceVertices together name one face-vertex. Both lists hold four
    // entries per quad, 10^6 in all, in the order the quads are created.
    MIntArray faces, faceVertices;         // every (face, vertex) pair, face by face
    MColorArray vertexColours, faceVertexColours;
};

Grid& grid()
{
    // A function-local static, so the scene and mesh are built on the first call and reused
    // afterwards. Each benchmark calls grid() before its timed loop, so building never counts in a
    // timing. All benchmarks share the mesh's colour state, which the set benchmarks write into.
    static Grid g = [] {
        Grid made;
        mayahost::Scene::instance().reset();
        // 501 points per side for 500 cells: point (i, 0, j) gets id j * 501 + i, laid out row by
        // row in the x-z plane.
        const int side = kCells + 1;
        MPointArray points;
        for (int j = 0; j < side; ++j)
            for (int i = 0; i < side; ++i) points.append(MPoint(i, 0, j));
        MIntArray counts(kCells * kCells, 4), connects;
        for (int j = 0; j < kCells; ++j)
            for (int i = 0; i < kCells; ++i) {
                const int corner = j * side + i;
                // The quad's corners in winding order; for i = j = 0 these are 0, 1, 502, 501.
                for (int v : {corner, corner + 1, corner + side + 1, corner + side}) {
                    connects.append(v);
                    // Face ids follow creation order, j * 500 + i, so entry k / 4 of the quad loop
                    // names face k / 4.
                    made.faces.append(j * kCells + i);
                    made.faceVertices.append(v);
                }
            }
        MFnMesh mesh;
        mesh.create(side * side, kCells * kCells, points, counts, connects);
        mesh.getPath(made.path);
        mesh.createColorSet("colorSet1");
        for (int v = 0; v < side * side; ++v) made.vertices.append(v);
        // 251001 vertex colours and 10^6 face-vertex colours, each list a single uniform colour;
        // only the face-vertex list is written to the mesh here.
        made.vertexColours = MColorArray(made.vertices.length(), MColor(0.25f, 0.5f, 0.75f, 1.0f));
        made.faceVertexColours = MColorArray(made.faces.length(), MColor(0.5f, 0.25f, 0.125f, 1.0f));
        mesh.setFaceVertexColors(made.faceVertexColours, made.faces, made.faceVertices);  // builds the adjacency
        return made;
    }();
    return g;
}

// Copies the face-vertex list built by grid(). Each copy is destroyed at the end of its iteration,
// so both allocation and release are timed.
void BM_CopyColourList(benchmark::State& state)
{
    const MColorArray& source = grid().faceVertexColours;
    for (auto _ : state) {
        MColorArray copy(source);
        // Passing copy[0] to DoNotOptimize keeps the compiler from dropping the copy as unused.
        benchmark::DoNotOptimize(copy[0]);
    }
    // Items are colours, so every benchmark reports colours per second and the rates compare
    // directly.
    state.SetItemsProcessed(state.iterations() * source.length());
}
BENCHMARK(BM_CopyColourList)->Unit(benchmark::kMillisecond);

void BM_MeshGetFaceVertexColors(benchmark::State& state)
{
    MFnMesh mesh(grid().path);
    MColorArray colours;
    for (auto _ : state) {
        mesh.getFaceVertexColors(colours);
        benchmark::DoNotOptimize(colours[0]);
    }
    // After the loop, colours.length() is the length the last call left, the mesh's face-vertex
    // count.
    state.SetItemsProcessed(state.iterations() * colours.length());
}
BENCHMARK(BM_MeshGetFaceVertexColors)->Unit(benchmark::kMillisecond);

void BM_MeshSetFaceVertexColors(benchmark::State& state)
{
    Grid& g = grid();
    MFnMesh mesh(g.path);
    for (auto _ : state) mesh.setFaceVertexColors(g.faceVertexColours, g.faces, g.faceVertices);
    state.SetItemsProcessed(state.iterations() * g.faces.length());
}
BENCHMARK(BM_MeshSetFaceVertexColors)->Unit(benchmark::kMillisecond);

void BM_MeshSetFaceVertexColorsRecorded(benchmark::State& state)
{
    Grid& g = grid();
    MFnMesh mesh(g.path);
    for (auto _ : state) {
        // Each iteration gets a fresh modifier, so constructing it, recording the edit in it and
        // destroying it all fall inside the timed region.
        MDGModifier modifier;
        mesh.setFaceVertexColors(g.faceVertexColours, g.faces, g.faceVertices, &modifier);
    }
    state.SetItemsProcessed(state.iterations() * g.faces.length());
}
BENCHMARK(BM_MeshSetFaceVertexColorsRecorded)->Unit(benchmark::kMillisecond);

void BM_MeshGetVertexColors(benchmark::State& state)
{
    MFnMesh mesh(grid().path);
    MColorArray colours;
    for (auto _ : state) {
        mesh.getVertexColors(colours);
        benchmark::DoNotOptimize(colours[0]);
    }
    state.SetItemsProcessed(state.iterations() * colours.length());
}
BENCHMARK(BM_MeshGetVertexColors)->Unit(benchmark::kMillisecond);

void BM_MeshSetVertexColors(benchmark::State& state)
{
    Grid& g = grid();
    MFnMesh mesh(g.path);
    // Writes the same uniform colour to every vertex on each iteration; the values never change
    // between iterations.
    for (auto _ : state) mesh.setVertexColors(g.vertexColours, g.vertices);
    state.SetItemsProcessed(state.iterations() * g.vertices.length());
}
BENCHMARK(BM_MeshSetVertexColors)->Unit(benchmark::kMillisecond);

void BM_IteratorVertexColours(benchmark::State& state)
{
    Grid& g = grid();
    // One iterator serves every lookup, with setIndex jumping it straight to each vertex instead
    // of stepping through the mesh.
    MItMeshVertex it(g.path);
    MColorArray colours(g.vertices.length());
    for (auto _ : state) {
        int previous = 0;
        for (unsigned int i = 0; i < g.vertices.length(); ++i) {
            // setIndex's second argument is an output: previous receives the index the iterator
            // was on before the jump.
            it.setIndex(g.vertices[i], previous);
            it.getColor(colours[i]);
        }
        benchmark::DoNotOptimize(colours[0]);
    }
    state.SetItemsProcessed(state.iterations() * g.vertices.length());
}
BENCHMARK(BM_IteratorVertexColours)->Unit(benchmark::kMillisecond);

void BM_IteratorFaceVertexColours(benchmark::State& state)
{
    Grid& g = grid();
    MItMeshVertex it(g.path);
    MColorArray colours(g.faces.length());
    for (auto _ : state) {
        int previous = 0;
        for (unsigned int i = 0; i < g.faces.length(); ++i) {
            it.setIndex(g.faceVertices[i], previous);
            // The face id picks which of the vertex's face-vertex colours is read, so each vertex
            // is visited once per quad around it, up to four times per pass.
            it.getColor(colours[i], g.faces[i]);
        }
        benchmark::DoNotOptimize(colours[0]);
    }
    state.SetItemsProcessed(state.iterations() * g.faces.length());
}
BENCHMARK(BM_IteratorFaceVertexColours)->Unit(benchmark::kMillisecond);

}  // namespace
