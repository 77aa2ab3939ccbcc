// Colour-list operations over 10^6 colours. BM_Copy is the yardstick: read every figure as a
// ratio to it, within one run (the machines are shared and noisy).

#include "colour/BlendModes.h"
#include "colour/ColourStatistics.h"
#include "colour/ColourValues.h"
#include "colour/FillOperations.h"
#include "colour/RandomOperations.h"
#include "colour/ToneAdjustments.h"

#include <maya/MColorArray.h>
#include <maya/MIntArray.h>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>

namespace {

constexpr unsigned int kColours = 1000000;

const MColorArray& sourceColours()
{
    // The list is built on the first call and then shared by every benchmark. Operations get it
    // only through copies, so no benchmark sees another's changes.
    static const MColorArray colours = [] {
        MColorArray list(kColours);
        // The fixed seed gives every run the same colours, so ratios taken within a run compare
        // equal input. Each channel is drawn uniformly from [0, 1).
        std::mt19937 random(12345u);
        std::uniform_real_distribution<float> unit(0.0f, 1.0f);
        for (unsigned int i = 0; i < kColours; ++i) list[i] = MColor(unit(random), unit(random), unit(random), unit(random));
        return list;
    }();
    return colours;
}

const MColorArray& otherColours()
{
    static const MColorArray colours = [] {
        // This is a second operand as long as the source list. Passing the source through
        // addOffsetRgba makes it differ from the working list that blends combine it with.
        MColorArray list(sourceColours());
        addOffsetRgba(Rgba{0.3f, -0.2f, 0.1f, 0.0f}, list);
        return list;
    }();
    return colours;
}

// Runs op on a fresh copy of the source list per iteration; only op is timed.
template <typename Op>
void runOnCopy(benchmark::State& state, Op op)
{
    // The working list is declared outside the loop, so each assignment can reuse its storage
    // instead of allocating a new list every iteration.
    MColorArray working;
    for (auto _ : state) {
        state.PauseTiming();
        // Each op works on the list in place. Restoring the source before every iteration means
        // every timed call starts from the same input rather than from the previous result.
        working = sourceColours();
        state.ResumeTiming();
        op(working);
        // Without these two calls, the compiler could drop writes to working as unused and time
        // nothing.
        benchmark::DoNotOptimize(working.items().data());
        benchmark::ClobberMemory();
    }
    // Items are counted as input colours, kColours per iteration, so items per second can be
    // compared across all the benchmarks here.
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kColours);
}

void BM_Copy(benchmark::State& state)
{
    // This is the same copy that runOnCopy leaves untimed, here timed alone as the yardstick.
    MColorArray working;
    for (auto _ : state) {
        working = sourceColours();
        benchmark::DoNotOptimize(working.items().data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kColours);
}
BENCHMARK(BM_Copy)->Unit(benchmark::kMillisecond);

void BM_FillRgba(benchmark::State& state)
{
    runOnCopy(state, [](MColorArray& c) { fillRgba(Rgba{0.2f, 0.4f, 0.6f, 1.0f}, c); });
}
BENCHMARK(BM_FillRgba)->Unit(benchmark::kMillisecond);

void BM_AddOffsetRgba(benchmark::State& state)
{
    runOnCopy(state, [](MColorArray& c) { addOffsetRgba(Rgba{0.1f, -0.1f, 0.05f, 0.0f}, c); });
}
BENCHMARK(BM_AddOffsetRgba)->Unit(benchmark::kMillisecond);

void BM_AddOffsetHsv(benchmark::State& state)
{
    runOnCopy(state, [](MColorArray& c) { addOffsetHsv(HsvColour{30.0f, 0.1f, -0.1f, 0.0f}, c); });
}
BENCHMARK(BM_AddOffsetHsv)->Unit(benchmark::kMillisecond);

void BM_NoisePerItemRgba(benchmark::State& state)
{
    runOnCopy(state, [](MColorArray& c) { noisePerItemRgba(Rgba{0, 0, 0, 0}, Rgba{0.1f, 0.1f, 0.1f, 0.0f}, c); });
}
BENCHMARK(BM_NoisePerItemRgba)->Unit(benchmark::kMillisecond);

// One blend mode of each family: per-channel RGB, Overlay, HSV, and the alpha composite.
void BM_BlendAdd(benchmark::State& state)
{
    runOnCopy(state, [](MColorArray& c) { blendColours(Add, otherColours(), c, 0.5f); });
}
BENCHMARK(BM_BlendAdd)->Unit(benchmark::kMillisecond);

void BM_BlendOverlay(benchmark::State& state)
{
    runOnCopy(state, [](MColorArray& c) { blendColours(Overlay, otherColours(), c, 0.5f); });
}
BENCHMARK(BM_BlendOverlay)->Unit(benchmark::kMillisecond);

void BM_BlendHueReplace(benchmark::State& state)
{
    runOnCopy(state, [](MColorArray& c) { blendColours(HueReplace, otherColours(), c, 0.5f); });
}
BENCHMARK(BM_BlendHueReplace)->Unit(benchmark::kMillisecond);

void BM_CompositeOver(benchmark::State& state)
{
    // The same list is passed as both the first and the third argument.
    runOnCopy(state, [](MColorArray& c) { compositeOver(otherColours(), c, otherColours()); });
}
BENCHMARK(BM_CompositeOver)->Unit(benchmark::kMillisecond);

void BM_ContrastRgba(benchmark::State& state)
{
    runOnCopy(state, [](MColorArray& c) { applyContrastRgba(c, 0.2f, 0.2f, 0.2f, 0.0f, 0.05f); });
}
BENCHMARK(BM_ContrastRgba)->Unit(benchmark::kMillisecond);

void BM_PosterizeRgba(benchmark::State& state)
{
    runOnCopy(state, [](MColorArray& c) { applyPosterizeRgba(c, 0.9f, 0.9f, 0.9f, 0.0f); });
}
BENCHMARK(BM_PosterizeRgba)->Unit(benchmark::kMillisecond);

void BM_Levels(benchmark::State& state)
{
    runOnCopy(state, [](MColorArray& c) { applyLevels(c, 0.1f, 0.9f, 1.5f, 0.0f, 1.0f); });
}
BENCHMARK(BM_Levels)->Unit(benchmark::kMillisecond);

// The statistics read the list without changing it, so they need no fresh copy.
void BM_MinMaxColour(benchmark::State& state)
{
    for (auto _ : state) {
        // The bounds are reset in every iteration, so no iteration starts from the previous one's
        // result.
        Rgba low{1, 1, 1, 1};
        Rgba high{0, 0, 0, 0};
        minColour(sourceColours(), low);
        maxColour(sourceColours(), high);
        benchmark::DoNotOptimize(low);
        benchmark::DoNotOptimize(high);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kColours);
}
BENCHMARK(BM_MinMaxColour)->Unit(benchmark::kMillisecond);

void BM_SumColours(benchmark::State& state)
{
    for (auto _ : state) {
        // The sums are kept in double and cleared in each iteration; count is also reset, though
        // it is not passed to DoNotOptimize.
        double sums[4] = {0, 0, 0, 0};
        std::uint32_t count = 0;
        sumColours(sourceColours(), sums, count);
        benchmark::DoNotOptimize(sums);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kColours);
}
BENCHMARK(BM_SumColours)->Unit(benchmark::kMillisecond);

// The distinct colours of a list of kColours colours, collected into an empty list.
void collectFrom(benchmark::State& state, const MColorArray& colours)
{
    for (auto _ : state) {
        // The output list is constructed and destroyed inside the timed loop, so its allocation is
        // part of each figure.
        MColorArray distinct;
        collectUniqueColours(colours, distinct);
        benchmark::DoNotOptimize(distinct.items().data());
    }
    // Items are counted as input colours, not as distinct ones found, so the eight-colour and
    // all-distinct lists report the same item count.
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kColours);
}

// A list of 10^6 colours drawn from eight distinct ones.
void BM_CollectUniqueColours(benchmark::State& state)
{
    static const MColorArray fewColours = [] {
        MColorArray list(kColours);
        for (unsigned int i = 0; i < kColours; ++i)
            list[i] = MColor(static_cast<float>(i % 2), static_cast<float>((i / 2) % 2), static_cast<float>((i / 4) % 2));
        return list;
    }();
    collectFrom(state, fewColours);
}
BENCHMARK(BM_CollectUniqueColours)->Unit(benchmark::kMillisecond);

// A list of 10^6 colours, every one distinct.
void BM_CollectDistinctColours(benchmark::State& state)
{
    static const MColorArray distinctColours = [] {
        MColorArray list(kColours);
        for (unsigned int i = 0; i < kColours; ++i)
            list[i] = MColor(static_cast<float>(i & 1023u) / 1024.0f, static_cast<float>(i >> 10) / 1024.0f, 0.5f);
        return list;
    }();
    collectFrom(state, distinctColours);
}
BENCHMARK(BM_CollectDistinctColours)->Unit(benchmark::kMillisecond);

}  // namespace
