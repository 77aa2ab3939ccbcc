// Whole invocations of QM_VertexPolyColour through the command language, with the plug-in module
// loaded as the runner loads it, on planes of 10^4, 10^5 and 10^6 face-vertices. Each invocation
// reads every vertex colour of the selected plane, runs the operation, blends, masks and writes
// the colours back with undo recorded. BM_CopyColourList copies a list with as many colours as
// the plane has face-vertices: read the figures as ratios to it, within one run.

#include <maya/MColorArray.h>
#include <maya/MGlobal.h>
#include <maya/MString.h>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

// Quads per side for about 10^4, 10^5 and 10^6 face-vertices (4 per quad).
const int kSides[] = {50, 158, 500};

void loadPluginOnce()
{
    static const bool loaded = static_cast<bool>(MGlobal::executeCommand("loadPlugin \"" TINTARA_MODULE "\"", false, false));
    if (!loaded) std::fprintf(stderr, "cannot load the plug-in module\n");
}

// A fresh plane of side x side quads, coloured once and selected.
void makePlane(int side)
{
    static bool planeMade = false;
    MGlobal::executeCommand("flushUndo", false, false);
    if (planeMade) MGlobal::executeCommand("delete benchPlane", false, false);
    planeMade = true;
    MString make("polyPlane -n benchPlane -sx ");
    make += side;
    make += " -sy ";
    make += side;
    MGlobal::executeCommand(make, false, false);
    MGlobal::executeCommand("select -r benchPlane", false, false);
    MGlobal::executeCommand("QM_VertexPolyColour -noUndo -operation 402 -gradientType \"X\"", false, false);
}

void runCommand(benchmark::State& state, const char* command)
{
    loadPluginOnce();
    const int side = kSides[state.range(0)];
    makePlane(side);
    for (auto _ : state) {
        MGlobal::executeCommand(command, false, false);
        state.PauseTiming();
        MGlobal::executeCommand("flushUndo", false, false);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * side * side * 4);
}

void BM_CopyColourList(benchmark::State& state)
{
    const int side = kSides[state.range(0)];
    const MColorArray source(static_cast<unsigned int>(side * side * 4), MColor(0.5f, 0.25f, 0.125f, 1.0f));
    MColorArray copy;
    for (auto _ : state) {
        copy = source;
        benchmark::DoNotOptimize(copy.items().data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * side * side * 4);
}
BENCHMARK(BM_CopyColourList)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void BM_Refresh(benchmark::State& state) { runCommand(state, "QM_VertexPolyColour -operation 0"); }
BENCHMARK(BM_Refresh)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void BM_OffsetRgba(benchmark::State& state)
{
    runCommand(state, "QM_VertexPolyColour -operation 300 -colorR 0.01 -colorB -0.01");
}
BENCHMARK(BM_OffsetRgba)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void BM_OffsetHsvWithBlend(benchmark::State& state)
{
    runCommand(state, "QM_VertexPolyColour -operation 301 -colorH 10 -blendMode \"overlay\" -blend 0.5");
}
BENCHMARK(BM_OffsetHsvWithBlend)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void BM_Smooth(benchmark::State& state) { runCommand(state, "QM_VertexPolyColour -operation 200 -filterStrength 0.5"); }
BENCHMARK(BM_Smooth)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

}  // namespace
