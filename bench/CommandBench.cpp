// Whole invocations of QM_VertexPolyColour through the command language, as a user runs them:
// the plug-in module is loaded as the runner loads it, and every invocation stays in the undo
// queue (the queue is emptied only between benchmarks, never between iterations).
//
// - Planes of 10^4, 10^5 and 10^6 face-vertices (every face-vertex a colour of its own), each
//   operation "cold" (every iteration on a fresh mesh, whose caches such as the adjacency are not
//   built yet) and "warm" (one untimed invocation first, then the timed ones on the same mesh).
// - Unique colours over 10^5 and 10^6 distinct colours (face-vertex items), cold and warm.
// - Fans of 2,000, 8,000 and 20,000 triangles around one vertex (valence 2,000 to 20,000), as
//   imported discs and high-segment caps are.
// - Vertex items read from faces and edges (a fill with -forceComponent 1, sharpen, normal
//   agreement on every face or edge), on the fans and on the 10^5 grid: per face-vertex they
//   should cost on a fan what they cost on a grid.
// - The runner's whole run that selects every vertex-face of a 10^6 face-vertex plane, next to
//   the same run selecting every vertex.
// - Memory, each figure measured in a process of its own (this program started again with
//   --memory), so nothing run before pollutes it: the peak that ten fills of a 10^6 face-vertex
//   plane add, next to what the stand-in's own undo records of ten equal writes through MFnMesh
//   add; what a fill or a sharpen of every face as vertex items keeps per face-vertex; the peak of
//   one such fill on the 20,000-triangle fan next to a whole-mesh fill of it.
//
// After the benchmarks a summary prints every figure as a ratio to a fill of the same mesh in
// the same run (README.md, "Benchmarks", says how to read it).

#include <maya/MColorArray.h>
#include <maya/MDGModifier.h>
#include <maya/MDagPath.h>
#include <maya/MFnMesh.h>
#include <maya/MGlobal.h>
#include <maya/MIntArray.h>
#include <maya/MPoint.h>
#include <maya/MSelectionList.h>
#include <maya/MString.h>

#include "MeshOps.h"

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// ---------------------------------------------------------------------------------------------
// Meshes
// ---------------------------------------------------------------------------------------------

struct MeshShape {
    const char* label;
    int sidesX, sidesY;          // quads per side of a plane; 0 for a fan
    int fanTriangles;            // triangles of a fan around one vertex; 0 for a plane
    int coldIterations, warmIterations;
    int faceVertices() const { return sidesX > 0 ? sidesX * sidesY * 4 : 3 * fanTriangles; }
};

const MeshShape kPlanes[] = {
    {"1e4", 50, 50, 0, 20, 50},
    {"1e5", 125, 200, 0, 5, 10},
    {"1e6", 500, 500, 0, 2, 4},
};
const MeshShape kFan = {"fan", 0, 0, 20000, 2, 2};
const MeshShape kFan2k = {"fan2k", 0, 0, 2000, 10, 10};
const MeshShape kFan8k = {"fan8k", 0, 0, 8000, 3, 3};

// The colour of face-vertex i: distinct for every i below 2^20.
MColor distinctColour(unsigned int i)
{
    return MColor(static_cast<float>(i & 1023u) / 1024.0f, static_cast<float>(i >> 10) / 1024.0f, 0.5f, 1.0f);
}

MDagPath shapeNamed(const MString& name)
{
    MSelectionList list;
    list.add(name);
    MDagPath path;
    list.getDagPath(0, path);
    path.extendToShape();
    return path;
}

// Face and vertex id of every face-vertex, face by face.
void listFaceVertices(const MFnMesh& mesh, MIntArray& faces, MIntArray& vertices)
{
    const int polygons = mesh.numPolygons();
    MIntArray corners;
    for (int f = 0; f < polygons; ++f) {
        mesh.getPolygonVertices(f, corners);
        for (unsigned int k = 0; k < corners.length(); ++k) {
            faces.append(f);
            vertices.append(corners[k]);
        }
    }
}

// Gives the mesh a current colour set "colorSet1" with a colour of its own on every
// face-vertex. Writes through MFnMesh without touching what the mesh caches (the adjacency).
void colourDistinct(const MDagPath& shape)
{
    MFnMesh mesh(shape);
    mesh.createColorSet("colorSet1");
    mesh.setCurrentColorSetName("colorSet1");
    MIntArray faces, vertices;
    listFaceVertices(mesh, faces, vertices);
    MColorArray colours(faces.length());
    for (unsigned int i = 0; i < colours.length(); ++i) colours[i] = distinctColour(i);
    mesh.setFaceVertexColors(colours, faces, vertices);
}

std::vector<MString>& madeMeshes()
{
    static std::vector<MString> names;
    return names;
}

MString nextMeshName()
{
    static int counter = 0;
    MString name("benchMesh");
    name += ++counter;
    madeMeshes().push_back(name);
    return name;
}

// A plane with history, as polyPlane makes it.
MString makePlane(const MeshShape& shape)
{
    const MString name = nextMeshName();
    MString make("polyPlane -n ");
    make += name;
    make += " -sx ";
    make += shape.sidesX;
    make += " -sy ";
    make += shape.sidesY;
    MGlobal::executeCommand(make, false, false);
    return name;
}

// One centre vertex and a ring of `ring` vertices, a triangle between each two neighbours of the
// ring; given history like a primitive.
MString makeFan(int ring)
{
    const MString name = nextMeshName();
    std::vector<MPoint> points{MPoint(0, 0, 0)};
    for (int i = 0; i < ring; ++i) {
        const double angle = 2.0 * M_PI * i / ring;
        points.push_back(MPoint(std::cos(angle), 0.0, std::sin(angle)));
    }
    std::vector<int> counts(static_cast<size_t>(ring), 3), connects;
    for (int i = 0; i < ring; ++i) {
        connects.push_back(0);
        connects.push_back(1 + (i + 1) % ring);
        connects.push_back(1 + i);
    }
    mayahost::createMesh(points, counts, connects, {}, {}, name.asChar(), std::string(name.asChar()) + "Shape");
    MGlobal::executeCommand("polySmooth -divisions 0 " + name, false, false);
    return name;
}

// A fresh, coloured mesh of the shape, selected whole or as the components named (".f[*]").
void makeSelectedMesh(const MeshShape& shape, const char* components)
{
    const MString name = shape.sidesX > 0 ? makePlane(shape) : makeFan(shape.fanTriangles);
    colourDistinct(shapeNamed(name));
    MGlobal::executeCommand("select -r " + name + components, false, false);
}

void loadPluginOnce()
{
    static const bool loaded = static_cast<bool>(MGlobal::executeCommand("loadPlugin \"" TINTARA_MODULE "\"", false, false));
    if (!loaded) std::fprintf(stderr, "cannot load the plug-in module\n");
}

// Empties the undo queue and deletes the meshes of earlier benchmarks.
void startAfresh()
{
    loadPluginOnce();
    MGlobal::executeCommand("flushUndo", false, false);
    for (const MString& name : madeMeshes()) MGlobal::executeCommand("delete " + name, false, false);
    madeMeshes().clear();
}

// ---------------------------------------------------------------------------------------------
// Invocations
// ---------------------------------------------------------------------------------------------

struct Operation {
    const char* name;
    const char* flags;
    const char* components = "";  // what of the mesh is selected: "" the whole mesh
};

const Operation kFill = {"Fill", "-operation 400 -colorR 0.25 -colorG 0.5 -colorB 0.75"};
const Operation kFillFaceVertices = {"FillFaceVertices", "-operation 400 -forceComponent 2 -colorR 0.25 -colorG 0.5 -colorB 0.75"};
const Operation kPlaneOperations[] = {
    kFill,
    kFillFaceVertices,
    {"Smooth", "-operation 200 -filterStrength 0.5"},
    {"NormalAgreement", "-operation 205 -filterStrength 0.5"},
    {"Gradient", "-operation 402 -gradientType \"X\""},
    {"SampleAtPoint1", "-operation 101 -numSamples 1"},
    {"SampleAtPoint1000", "-operation 101 -numSamples 1000"},
    {"PositionToColour", "-operation 504"},
    {"NormalToColourWorld", "-operation 500 -space \"world\""},
};
const Operation kUniqueColours = {"UniqueColours", "-operation 100 -uniqueColours -forceComponent 2"};
const Operation kFanOperations[] = {
    kFill,
    {"Smooth", "-operation 200 -filterStrength 0.5"},
    {"NormalAgreement", "-operation 205 -filterStrength 0.5"},
};
// Faces and edges worked on as vertex items: each vertex is listed once per face or edge it
// lies on, the centre of a fan once per triangle.
const Operation kFillFacesAsVertices = {"FillFacesAsVertices",
                                        "-operation 400 -forceComponent 1 -colorR 0.25 -colorG 0.5 -colorB 0.75", ".f[*]"};
const Operation kSharpenFaces = {"SharpenFaces", "-operation 201 -filterStrength 0.5", ".f[*]"};
const Operation kVertexItemOperations[] = {
    kFillFacesAsVertices,
    {"FillEdgesAsVertices", "-operation 400 -forceComponent 1 -colorR 0.25 -colorG 0.5 -colorB 0.75", ".e[*]"},
    kSharpenFaces,
    {"NormalAgreementFaces", "-operation 205 -filterStrength 0.5", ".f[*]"},
};
const MeshShape* const kVertexItemMeshes[] = {&kFan2k, &kFan8k, &kPlanes[1]};

MString commandText(const Operation& operation) { return MString("QM_VertexPolyColour ") + operation.flags; }

// Runs the invocation with undo enabled, so that it stays in the undo queue; the unique-colour
// count must be the mesh's number of face-vertices.
bool invoke(const MString& command, const Operation& operation, const MeshShape& shape)
{
    if (&operation != &kUniqueColours) return static_cast<bool>(MGlobal::executeCommand(command, false, true));
    int distinct = -1;
    MGlobal::executeCommand(command, distinct, false, true);
    return distinct == shape.faceVertices();
}

void runInvocations(benchmark::State& state, const MeshShape& shape, const Operation& operation, bool warm)
{
    startAfresh();
    const MString command = commandText(operation);
    if (warm) {
        makeSelectedMesh(shape, operation.components);
        invoke(command, operation, shape);
    }
    for (auto _ : state) {
        if (!warm) {
            state.PauseTiming();
            makeSelectedMesh(shape, operation.components);
            state.ResumeTiming();
        }
        if (!invoke(command, operation, shape)) {
            state.SkipWithError("the invocation failed or gave an unexpected result");
            break;
        }
    }
    state.counters["faceVertices"] = shape.faceVertices();
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * shape.faceVertices());
}

std::string benchmarkName(const Operation& operation, bool warm, const MeshShape& shape)
{
    return std::string(operation.name) + (warm ? "/warm/" : "/cold/") + shape.label;
}

void registerInvocation(const MeshShape& shape, const Operation& operation, bool warm)
{
    benchmark::RegisterBenchmark(benchmarkName(operation, warm, shape).c_str(),
                                 [&shape, &operation, warm](benchmark::State& state) {
                                     runInvocations(state, shape, operation, warm);
                                 })
        ->Iterations(warm ? shape.warmIterations : shape.coldIterations)
        ->Unit(benchmark::kMillisecond);
}

void registerInvocations()
{
    for (const MeshShape& shape : kPlanes) {
        for (const Operation& operation : kPlaneOperations) {
            registerInvocation(shape, operation, false);
            registerInvocation(shape, operation, true);
        }
    }
    for (const MeshShape* shape : {&kPlanes[1], &kPlanes[2]}) {
        registerInvocation(*shape, kUniqueColours, false);
        registerInvocation(*shape, kUniqueColours, true);
    }
    for (const Operation& operation : kFanOperations) registerInvocation(kFan, operation, false);
    for (const MeshShape* shape : kVertexItemMeshes) {
        for (const Operation& operation : kVertexItemOperations) registerInvocation(*shape, operation, false);
    }
}

// ---------------------------------------------------------------------------------------------
// Selecting in the runner
// ---------------------------------------------------------------------------------------------

const char* const kSelectionWords[] = {"p.vtx[*]", "p.vtxFace[*][*]"};

std::string selectionName(const char* word) { return std::string("SelectInRunner/") + word; }

// The runner's whole run: start, make a 10^6 face-vertex plane, select `word`.
void BM_SelectInRunner(benchmark::State& state, const char* word)
{
    const std::string command = std::string("'" TINTARA_RUNNER "' -c 'polyPlane -n p -sx 500 -sy 500; select -r ") +
                                word + ";' > /dev/null";
    for (auto _ : state) {
        if (std::system(command.c_str()) != 0) {
            state.SkipWithError("the runner failed");
            break;
        }
    }
}

void registerSelections()
{
    for (const char* word : kSelectionWords) {
        benchmark::RegisterBenchmark(selectionName(word).c_str(), BM_SelectInRunner, word)
            ->Iterations(3)
            ->UseRealTime()
            ->Unit(benchmark::kMillisecond);
    }
}

// ---------------------------------------------------------------------------------------------
// Peak memory
// ---------------------------------------------------------------------------------------------

const char* const kMemoryFlag = "--memory";

// A field of /proc/self/status in bytes (its value is in kB), 0 when missing.
double statusBytes(const char* field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    const size_t length = std::strlen(field);
    while (std::getline(status, line)) {
        if (line.compare(0, length, field) == 0 && line.size() > length && line[length] == ':')
            return std::atof(line.c_str() + length + 1) * 1024.0;
    }
    return 0.0;
}

// Resets the peak resident size to the present one; false when the system does not allow it.
bool resetPeakMemory()
{
    std::ofstream clearRefs("/proc/self/clear_refs");
    clearRefs << "5";
    clearRefs.flush();
    return clearRefs.good();
}

// What one measuring process runs: `invocations` runs of the operation with undo on a mesh of the
// shape, or, without an operation, as many writes of the fill's colours to every vertex through
// MFnMesh::setVertexColors, each recorded in a modifier that is kept (the stand-in's own undo
// records of a fill).
struct MemoryMode {
    const char* name;
    const MeshShape& shape;
    const Operation* operation;
    int invocations;
};

const MemoryMode kMemoryModes[] = {
    {"fills", kPlanes[2], &kFill, 10},
    {"direct", kPlanes[2], nullptr, 10},
    {"faceFills", kPlanes[2], &kFillFacesAsVertices, 10},
    {"faceSharpens", kPlanes[2], &kSharpenFaces, 10},
    {"fanFill", kFan, &kFill, 1},
    {"fanFaceFill", kFan, &kFillFacesAsVertices, 1},
};

// In a process of its own: makes the coloured, selected mesh, runs the operation once without
// undo (so what the mesh and the plug-in cache is built), then measures how far the mode's
// invocations raise the peak resident size, and how much more is resident after them (what the
// undo queue keeps). Prints both in bytes.
int measureMemory(const std::string& modeName)
{
    const MemoryMode* mode = nullptr;
    for (const MemoryMode& m : kMemoryModes)
        if (modeName == m.name) mode = &m;
    if (mode == nullptr) return 2;
    // A fixed threshold: large lists are mapped and unmapped, so the resident size follows the
    // memory in use instead of what the allocator keeps for reuse.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    loadPluginOnce();
    const Operation& warmUp = mode->operation ? *mode->operation : kFill;
    makeSelectedMesh(mode->shape, warmUp.components);
    const MString command = commandText(warmUp);
    MGlobal::executeCommand(command + " -noUndo", false, false);
    MGlobal::executeCommand("flushUndo", false, false);
    const MDagPath path = shapeNamed(madeMeshes().back());

    const double before = resetPeakMemory() ? statusBytes("VmRSS") : statusBytes("VmHWM");
    std::vector<std::unique_ptr<MDGModifier>> kept;
    if (mode->operation) {
        for (int i = 0; i < mode->invocations; ++i) MGlobal::executeCommand(command, false, true);
    } else {
        MFnMesh mesh(path);
        MIntArray vertices;
        for (int v = 0; v < mesh.numVertices(); ++v) vertices.append(v);
        const MColorArray colours(vertices.length(), MColor(0.25f, 0.5f, 0.75f, 1.0f));
        for (int i = 0; i < mode->invocations; ++i) {
            kept.push_back(std::make_unique<MDGModifier>());
            mesh.setVertexColors(colours, vertices, kept.back().get());
        }
    }
    std::printf("%.0f %.0f\n", statusBytes("VmHWM") - before, statusBytes("VmRSS") - before);
    return 0;
}

// Runs this program again to measure one mode: the peak rise and what stays, in bytes; false
// when that fails.
bool memoryInChild(const char* mode, double& peak, double& kept)
{
    char self[4096];
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0) return false;
    self[length] = '\0';
    const std::string command = std::string("'") + self + "' " + kMemoryFlag + " " + mode;
    FILE* child = popen(command.c_str(), "r");
    if (child == nullptr) return false;
    const bool read = std::fscanf(child, "%lf %lf", &peak, &kept) == 2;
    return pclose(child) == 0 && read;
}

const double kMB = 1048576.0;

// Measures each mode in a child; false (and the benchmark skipped) when one fails.
bool measureModes(benchmark::State& state, std::initializer_list<const char*> modes, std::map<std::string, double>& peaks,
                  std::map<std::string, double>& kept)
{
    for (auto _ : state) {
        for (const char* mode : modes) {
            if (!memoryInChild(mode, peaks[mode], kept[mode])) {
                state.SkipWithError("the measuring process failed");
                return false;
            }
        }
    }
    return true;
}

void BM_PeakMemoryOfTenFills(benchmark::State& state)
{
    std::map<std::string, double> peaks, kept;
    if (!measureModes(state, {"fills", "direct"}, peaks, kept) || peaks["direct"] <= 0.0) return;
    state.counters["fillsMB"] = peaks["fills"] / kMB;
    state.counters["directMB"] = peaks["direct"] / kMB;
    state.counters["ratio"] = peaks["fills"] / peaks["direct"];
}

// What one invocation keeps per face-vertex of the 10^6 plane: a fill of the whole mesh, and a
// fill and a sharpen of every face as vertex items; and the peak of ten face fills against ten
// whole-mesh fills.
void BM_KeptMemoryOfVertexItems(benchmark::State& state)
{
    std::map<std::string, double> peaks, kept;
    if (!measureModes(state, {"fills", "faceFills", "faceSharpens"}, peaks, kept) || peaks["fills"] <= 0.0) return;
    const double perFaceVertex = 10.0 * kPlanes[2].faceVertices();
    state.counters["fillB/fv"] = kept["fills"] / perFaceVertex;
    state.counters["faceFillB/fv"] = kept["faceFills"] / perFaceVertex;
    state.counters["faceSharpenB/fv"] = kept["faceSharpens"] / perFaceVertex;
    state.counters["faceFillsPeak/fillsPeak"] = peaks["faceFills"] / peaks["fills"];
}

// The peak of one fill of every face of the 20,000-triangle fan as vertex items, against one
// whole-mesh fill of it.
void BM_PeakMemoryOnTheFan(benchmark::State& state)
{
    std::map<std::string, double> peaks, kept;
    if (!measureModes(state, {"fanFill", "fanFaceFill"}, peaks, kept)) return;
    state.counters["fillMB"] = peaks["fanFill"] / kMB;
    state.counters["faceFillMB"] = peaks["fanFaceFill"] / kMB;
    state.counters["aboveMB"] = (peaks["fanFaceFill"] - peaks["fanFill"]) / kMB;
}

void registerMemory()
{
    benchmark::RegisterBenchmark("PeakMemoryOfTenFills", BM_PeakMemoryOfTenFills)->Iterations(1)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("KeptMemoryOfVertexItems", BM_KeptMemoryOfVertexItems)->Iterations(1)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("PeakMemoryOnTheFan", BM_PeakMemoryOnTheFan)->Iterations(1)->Unit(benchmark::kMillisecond);
}

// ---------------------------------------------------------------------------------------------
// Summary
// ---------------------------------------------------------------------------------------------

// Shows the runs as the console reporter does and keeps each run's time per iteration (ms) and
// counters by benchmark name.
class SummaryReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.error_occurred || run.run_type != Run::RT_Iteration) continue;
            milliseconds_[run.run_name.function_name] = run.GetAdjustedRealTime();
            for (const auto& counter : run.counters) counters_[run.run_name.function_name][counter.first] = counter.second;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void printSummary() const
    {
        std::printf("\nSummary: milliseconds per invocation, and as ratios to fills of the same mesh in this run\n"
                    "(x fill: the whole mesh as vertex items, as a plain fill; x fvfill: as face-vertex items)\n");
        std::printf("%-20s %-5s %10s %8s %8s %10s %8s %8s\n", "operation", "mesh", "cold ms", "x fill", "x fvfill",
                    "warm ms", "x fill", "x fvfill");
        for (const MeshShape& shape : kPlanes) {
            for (const Operation& operation : kPlaneOperations) printRow(operation, shape);
        }
        printRow(kUniqueColours, kPlanes[1]);
        printRow(kUniqueColours, kPlanes[2]);
        for (const Operation& operation : kFanOperations) printRow(operation, kFan);
        for (const MeshShape* shape : kVertexItemMeshes) {
            for (const Operation& operation : kVertexItemOperations) printRow(operation, *shape);
        }

        std::printf("\n");
        for (const bool warm : {false, true}) {
            const char* kind = warm ? "warm" : "cold";
            const double unique5 = time(kUniqueColours, warm, kPlanes[1]);
            const double unique6 = time(kUniqueColours, warm, kPlanes[2]);
            std::printf("unique colours, 1e6 distinct / 1e5 distinct (%s):            %s  (linear: 10)\n", kind,
                        ratioText(unique6, unique5).c_str());
            std::printf("unique colours, 1e6 distinct / fill of 1e6 face-vertex items (%s):    %s\n", kind,
                        ratioText(unique6, time(kFillFaceVertices, warm, kPlanes[2])).c_str());
        }
        for (const Operation& operation : kFanOperations) {
            if (&operation == &kFanOperations[0]) continue;
            const double fan = time(operation, false, kFan) / kFan.faceVertices();
            const double grid = time(operation, false, kPlanes[1]) / kPlanes[1].faceVertices();
            std::printf("%-16s on the fan, per face-vertex / 1e5 grid's (cold):    %s\n", operation.name,
                        ratioText(fan, grid).c_str());
        }
        for (const Operation& operation : kVertexItemOperations) {
            const double fan8k = time(operation, false, kFan8k);
            const double grid = time(operation, false, kPlanes[1]) / kPlanes[1].faceVertices();
            std::printf("%-20s (cold) fan8k per face-vertex / 1e5 grid's: %s;   fan8k / fan2k: %s  (linear: 4)\n",
                        operation.name, ratioText(fan8k / kFan8k.faceVertices(), grid).c_str(),
                        ratioText(fan8k, time(operation, false, kFan2k)).c_str());
        }
        std::printf("runner selecting %s / selecting %s on a 1e6 face-vertex plane:    %s\n", kSelectionWords[1],
                    kSelectionWords[0],
                    ratioText(milliseconds(selectionName(kSelectionWords[1])), milliseconds(selectionName(kSelectionWords[0])))
                        .c_str());
        if (const auto* c = counters("PeakMemoryOfTenFills"))
            std::printf("peak memory of ten fills of 1e6 face-vertices: %.1f MB; of ten recorded direct writes: %.1f MB;"
                        " ratio %.3f\n",
                        c->at("fillsMB"), c->at("directMB"), c->at("ratio"));
        if (const auto* c = counters("KeptMemoryOfVertexItems"))
            std::printf("kept per face-vertex and invocation on 1e6 face-vertices: fill %.1f B, fill of faces as vertices"
                        " %.1f B, sharpen of faces %.1f B; peak of ten face fills / ten fills: %.3f\n",
                        c->at("fillB/fv"), c->at("faceFillB/fv"), c->at("faceSharpenB/fv"), c->at("faceFillsPeak/fillsPeak"));
        if (const auto* c = counters("PeakMemoryOnTheFan"))
            std::printf("peak memory on the fan: fill %.1f MB, fill of faces as vertices %.1f MB (%.1f MB above)\n",
                        c->at("fillMB"), c->at("faceFillMB"), c->at("aboveMB"));
    }

private:
    // Milliseconds per iteration, or -1 when the benchmark did not run.
    double milliseconds(const std::string& name) const
    {
        const auto found = milliseconds_.find(name);
        return found == milliseconds_.end() ? -1.0 : found->second;
    }
    double time(const Operation& operation, bool warm, const MeshShape& shape) const
    {
        return milliseconds(benchmarkName(operation, warm, shape));
    }
    // A benchmark's counters, or null when it did not run.
    const std::map<std::string, double>* counters(const std::string& name) const
    {
        const auto found = counters_.find(name);
        return found == counters_.end() ? nullptr : &found->second;
    }

    static std::string ratioText(double value, double reference)
    {
        if (value < 0.0 || reference <= 0.0) return "    -";
        char text[32];
        std::snprintf(text, sizeof text, "%5.2f", value / reference);
        return text;
    }

    static std::string msText(double value)
    {
        if (value < 0.0) return "-";
        char text[32];
        std::snprintf(text, sizeof text, "%.2f", value);
        return text;
    }

    void printRow(const Operation& operation, const MeshShape& shape) const
    {
        const double cold = time(operation, false, shape), warm = time(operation, true, shape);
        if (cold < 0.0 && warm < 0.0) return;
        std::printf("%-20s %-5s %10s %8s %8s %10s %8s %8s\n", operation.name, shape.label, msText(cold).c_str(),
                    ratioText(cold, time(kFill, false, shape)).c_str(),
                    ratioText(cold, time(kFillFaceVertices, false, shape)).c_str(), msText(warm).c_str(),
                    ratioText(warm, time(kFill, true, shape)).c_str(),
                    ratioText(warm, time(kFillFaceVertices, true, shape)).c_str());
    }

    std::map<std::string, double> milliseconds_;
    std::map<std::string, std::map<std::string, double>> counters_;
};

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], kMemoryFlag) == 0) return measureMemory(argv[2]);
    registerInvocations();
    registerSelections();
    registerMemory();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printSummary();
    benchmark::Shutdown();
    return 0;
}
