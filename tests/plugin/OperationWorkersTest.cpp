/*
 * Tests the colour-operation worker methods of VertexPolyColourCommand against the standalone
 * colour functions they are expected to call. Each test puts one or more VertexColourJob entries,
 * built on the fixture mesh, into the command and sets command fields. It then calls a worker
 * through a member pointer and compares each job's destination list with the reference functions
 * applied to a copy of the same starting colours. The random workers share the global
 * randomGenerator. Those tests copy the generator before the worker runs, rewind to that copy and
 * replay the expected draws, so the colours and the number of draws must both match.
 */
#include "WorkerFixture.h"

#include "colour/FillOperations.h"
#include "colour/MersenneTwister.h"
#include "colour/RandomOperations.h"
#include "colour/ToneAdjustments.h"

#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

using Worker = void (VertexPolyColourCommand::*)();
using Configure = std::function<void(VertexPolyColourCommand&)>;

using OperationWorkersTest = WorkerTest;

// Colours off every quantisation grid, one of them outside 0..1, so that any step that runs
// leaves a mark.
MColorArray jobColoursA() { return listOf({MColor(0.2f, 0.4f, 0.6f, 0.8f), MColor(0.9f, 0.1f, 0.35f, 0.5f)}); }
MColorArray jobColoursB() { return listOf({MColor(0.7f, 0.7f, 0.2f, 1.0f), MColor(1.5f, -0.5f, 0.123f, 2.0f)}); }

// Every case runs on two jobs: one whole-mesh job and one with an empty vertex component. The same
// expected transform is applied to copies of both starting lists, so a worker must apply identical
// operations whichever kind of job it receives.
TEST_F(OperationWorkersTest, EachWorkerRunsItsColourOperationsWithTheCommandSettings)
{
    // One table row: a label for the failure trace, the worker to call, the settings to put on a
    // fresh command, and the reference operations to run on a copy of each starting list.
    struct Case {
        const char* what;
        Worker worker;
        Configure configure;
        std::function<void(MColorArray&)> expected;
    };
    const std::vector<Case> cases = {
        {"offset rgba", &VertexPolyColourCommand::offsetRgba,
         [](VertexPolyColourCommand& c) { c.colourRgba = Rgba{0.1f, -0.2f, 0.3f, -0.4f}; },
         [](MColorArray& l) { addOffsetRgba(Rgba{0.1f, -0.2f, 0.3f, -0.4f}, l); }},
        {"offset hsv", &VertexPolyColourCommand::offsetHsv,
         [](VertexPolyColourCommand& c) { c.colourHsv = HsvColour{30.0f, 0.1f, -0.2f, 0.1f}; },
         [](MColorArray& l) { addOffsetHsv(HsvColour{30.0f, 0.1f, -0.2f, 0.1f}, l); }},
        {"levels", &VertexPolyColourCommand::levelsColours,
         [](VertexPolyColourCommand& c) {
             // The five values go to the command in the same order as the five numeric arguments
             // of applyLevels in the expected call.
             const float levels[5] = {0.1f, 0.9f, 2.0f, 0.2f, 0.8f};
             std::copy(levels, levels + 5, c.levels);
         },
         [](MColorArray& l) { applyLevels(l, 0.1f, 0.9f, 2.0f, 0.2f, 0.8f); }},
        {"brightness alone runs the rgba contrast", &VertexPolyColourCommand::brightnessContrast,
         [](VertexPolyColourCommand& c) { c.brightness = 0.1f; },
         [](MColorArray& l) { applyContrastRgba(l, 0.0f, 0.0f, 0.0f, 0.0f, 0.1f); }},
        {"alpha contrast alone runs the rgba contrast", &VertexPolyColourCommand::brightnessContrast,
         [](VertexPolyColourCommand& c) { c.contrastRgba.a = 0.5f; },
         [](MColorArray& l) { applyContrastRgba(l, 0.0f, 0.0f, 0.0f, 0.5f, 0.0f); }},
        {"saturation contrast alone runs only the hsv contrast", &VertexPolyColourCommand::brightnessContrast,
         [](VertexPolyColourCommand& c) { c.contrastHsv[1] = 0.5f; },
         [](MColorArray& l) { applyContrastHsv(l, 0.0f, 0.5f, 0.0f); }},
        {"rgba contrast before hsv contrast", &VertexPolyColourCommand::brightnessContrast,
         [](VertexPolyColourCommand& c) {
             // With both rgba and hsv contrast set, the rgba contrast, with brightness as its last
             // argument, must run before the hsv contrast on the same list.
             c.contrastRgba = Rgba{0.3f, 0.2f, -0.1f, 0.0f};
             c.brightness = -0.05f;
             c.contrastHsv[0] = 0.2f;
             c.contrastHsv[2] = -0.3f;
         },
         [](MColorArray& l) {
             applyContrastRgba(l, 0.3f, 0.2f, -0.1f, 0.0f, -0.05f);
             applyContrastHsv(l, 0.2f, 0.0f, -0.3f);
         }},
        {"posterize red only", &VertexPolyColourCommand::posterizeColours,
         [](VertexPolyColourCommand& c) {
             // With only the Red letter set, the amount goes in the red slot and the other three
             // slots get 0.
             c.posterizeRgba = Red;
             c.posterizeAmount = 0.9f;
         },
         [](MColorArray& l) { applyPosterizeRgba(l, 0.9f, 0.0f, 0.0f, 0.0f); }},
        {"posterize hsv letters before rgba letters", &VertexPolyColourCommand::posterizeColours,
         [](VertexPolyColourCommand& c) {
             // Hue and Value letters give the amount in the first and third hsv slots (0.5, 0,
             // 0.5). The hsv call comes before the rgba call, which gets the amount in green and
             // alpha.
             c.posterizeHsv = Hue | Value;
             c.posterizeRgba = Green | Alpha;
             c.posterizeAmount = 0.5f;
         },
         [](MColorArray& l) {
             applyPosterizeHsv(l, 0.5f, 0.0f, 0.5f);
             applyPosterizeRgba(l, 0.0f, 0.5f, 0.0f, 0.5f);
         }},
        {"clamp: given rgba channels, then hsv with the default ranges of the others",
         &VertexPolyColourCommand::clampColours,
         [](VertexPolyColourCommand& c) {
             // clampRanges is indexed by channel: rows 0 to 3 for red, green, blue and alpha, row
             // 4 for hue. Only hue is set among the hsv letters, so the expected clampHsv gets
             // 100..200 for hue and 0..1 for saturation and value.
             c.clampChannels = Red | Alpha | Hue;
             c.clampRanges[0][0] = 0.3f;
             c.clampRanges[0][1] = 0.5f;
             c.clampRanges[3][0] = 0.6f;
             c.clampRanges[3][1] = 0.7f;
             c.clampRanges[4][0] = 100.0f;
             c.clampRanges[4][1] = 200.0f;
         },
         [](MColorArray& l) {
             clampChannel(l, Red, 0.3f, 0.5f);
             clampChannel(l, Alpha, 0.6f, 0.7f);
             clampHsv(l, 100.0f, 200.0f, 0.0f, 1.0f, 0.0f, 1.0f);
         }},
        {"clamp without hsv channels", &VertexPolyColourCommand::clampColours,
         [](VertexPolyColourCommand& c) {
             // With no hsv letter in clampChannels, no clampHsv call is expected at all, only the
             // blue clamp.
             c.clampChannels = Blue;
             c.clampRanges[2][0] = 0.25f;
             c.clampRanges[2][1] = 0.5f;
         },
         [](MColorArray& l) { clampChannel(l, Blue, 0.25f, 0.5f); }},
        {"threshold", &VertexPolyColourCommand::thresholdColours,
         [](VertexPolyColourCommand& c) {
             // Threshold reads the same clampChannels and clampRanges as clamp; row 6 is value.
             // The unset hue and saturation fall back to 0..360 and 0..1.
             c.clampChannels = Green | Value;
             c.clampRanges[1][0] = 0.3f;
             c.clampRanges[1][1] = 0.6f;
             c.clampRanges[6][0] = 0.4f;
             c.clampRanges[6][1] = 0.5f;
         },
         [](MColorArray& l) {
             thresholdChannel(l, Green, 0.3f, 0.6f);
             thresholdHsv(l, 0.0f, 360.0f, 0.0f, 1.0f, 0.4f, 0.5f);
         }},
        {"set rgba, all four given", &VertexPolyColourCommand::setRgba,
         [](VertexPolyColourCommand& c) {
             // With all four rgba channels given, the expected result is the whole-colour fill.
             c.colourRgba = Rgba{0.1f, 0.2f, 0.3f, 0.4f};
             c.rgbaGiven = AllRgba;
         },
         [](MColorArray& l) { fillRgba(Rgba{0.1f, 0.2f, 0.3f, 0.4f}, l); }},
        {"set rgba, red and alpha given", &VertexPolyColourCommand::setRgba,
         [](VertexPolyColourCommand& c) {
             // With only some channels given, only those channels are filled, so green and blue
             // keep their starting values.
             c.colourRgba = Rgba{0.1f, 0.0f, 0.0f, 0.4f};
             c.rgbaGiven = Red | Alpha;
         },
         [](MColorArray& l) { fillRgbaChannels(Rgba{0.1f, 0.0f, 0.0f, 0.4f}, Red | Alpha, l); }},
        {"set hsv, all four given", &VertexPolyColourCommand::setHsv,
         [](VertexPolyColourCommand& c) {
             c.colourHsv = HsvColour{120.0f, 0.5f, 0.25f, 0.75f};
             c.hsvGiven = AllHsvAlpha;
         },
         [](MColorArray& l) { fillHsv(HsvColour{120.0f, 0.5f, 0.25f, 0.75f}, l); }},
        {"set hsv without alpha fills channel by channel", &VertexPolyColourCommand::setHsv,
         [](VertexPolyColourCommand& c) {
             // Without the alpha flag, the expected result is the per-channel hsv fill rather than
             // fillHsv.
             c.colourHsv = HsvColour{120.0f, 0.5f, 0.25f, 0.0f};
             c.hsvGiven = AllHsv;
         },
         [](MColorArray& l) { fillHsvChannels(HsvColour{120.0f, 0.5f, 0.25f, 0.0f}, AllHsv, l); }},
    };
    // cmd.jobs holds raw pointers to loop-local jobs, so the list is emptied after the worker
    // runs, before those jobs go out of scope.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VertexPolyColourCommand cmd;
        VertexColourJob a(mesh);
        VertexColourJob b(mesh);
        a.srcColors = a.dstColors = jobColoursA();
        b.srcColors = b.dstColors = jobColoursB();
        // The component is created with no elements added, giving job b a non-null but empty
        // vertex component.
        b.component = MFnSingleIndexedComponent().create(MFn::kMeshVertComponent);
        cmd.jobs = {&a, &b};
        c.configure(cmd);
        (cmd.*c.worker)();
        cmd.jobs.clear();

        MColorArray expectedA = jobColoursA();
        MColorArray expectedB = jobColoursB();
        c.expected(expectedA);
        c.expected(expectedB);
        EXPECT_EQ(a.dstColors, expectedA);
        EXPECT_EQ(b.dstColors, expectedB);
        // The worker must write only to dstColors; the source list keeps its starting colours.
        EXPECT_EQ(a.srcColors, jobColoursA());
    }
}

// Each configuration leaves the settings that drive its worker at values that should change
// nothing. The colours must come back as read, and the shared generator must not advance.
TEST_F(OperationWorkersTest, NeutralSettingsLeaveTheColoursAsRead)
{
    struct Case {
        const char* what;
        Worker worker;
        Configure configure;
    };
    const std::vector<Case> cases = {
        {"brightness and every contrast 0", &VertexPolyColourCommand::brightnessContrast,
         [](VertexPolyColourCommand&) {}},
        {"posterize without letters", &VertexPolyColourCommand::posterizeColours,
         [](VertexPolyColourCommand& c) { c.posterizeAmount = 0.5f; }},
        {"clamp without channels", &VertexPolyColourCommand::clampColours,
         [](VertexPolyColourCommand& c) { c.clampRanges[0][1] = 0.5f; }},
        {"threshold without channels", &VertexPolyColourCommand::thresholdColours,
         [](VertexPolyColourCommand& c) { c.clampRanges[0][1] = 0.5f; }},
        {"swap red with red", &VertexPolyColourCommand::swapChannels,
         [](VertexPolyColourCommand& c) { c.channelSrc = c.channelDst = Red; }},
        {"swap alpha with alpha", &VertexPolyColourCommand::swapChannels,
         [](VertexPolyColourCommand& c) { c.channelSrc = c.channelDst = Alpha; }},
        {"random without colour flags", &VertexPolyColourCommand::randomColours, [](VertexPolyColourCommand&) {}},
        {"noise without colour flags", &VertexPolyColourCommand::noiseColours, [](VertexPolyColourCommand&) {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VertexPolyColourCommand cmd;
        VertexColourJob job(mesh);
        job.dstColors = jobColoursB();
        cmd.jobs.push_back(&job);
        // Snapshot of the shared generator taken before the worker runs, to detect any draw.
        const MersenneTwister before = randomGenerator;
        c.configure(cmd);
        (cmd.*c.worker)();
        cmd.jobs.clear();
        EXPECT_EQ(job.dstColors, jobColoursB());
        // nextUnit advances a generator, so it is called on a copy of the snapshot, and the two
        // next values must agree.
        MersenneTwister untouched = before;
        EXPECT_EQ(randomGenerator.nextUnit(), untouched.nextUnit()) << "no draws";
    }
}

// Copy and swap pick channels by mask code. Copying Value from (0.25, 0.5, 0.75) puts the largest
// component, 0.75, into green. A source code of 0 writes 0 into the target, and a target code of 0
// leaves the colour unchanged. Swapping with code 0 zeroes the named channel.
TEST_F(OperationWorkersTest, CopyAndSwapChannelsByCode)
{
    const MColor source(0.25f, 0.5f, 0.75f, 1.0f);
    const MColor dest(0.1f, 0.2f, 0.3f, 0.4f);
    struct Case {
        Worker worker;
        ChannelMask from;
        ChannelMask to;
        MColor expected;
    };
    const Case cases[] = {
        // Copy reads the source list and writes the destination list.
        {&VertexPolyColourCommand::copyChannel, Red, Alpha, MColor(0.1f, 0.2f, 0.3f, 0.25f)},
        {&VertexPolyColourCommand::copyChannel, Value, Green, MColor(0.1f, 0.75f, 0.3f, 0.4f)},
        {&VertexPolyColourCommand::copyChannel, 0, Blue, MColor(0.1f, 0.2f, 0.0f, 0.4f)},
        {&VertexPolyColourCommand::copyChannel, Red, 0, dest},
        // Swap works on the destination list only.
        {&VertexPolyColourCommand::swapChannels, Red, Alpha, MColor(0.4f, 0.2f, 0.3f, 0.1f)},
        {&VertexPolyColourCommand::swapChannels, Blue, Green, MColor(0.1f, 0.3f, 0.2f, 0.4f)},
        {&VertexPolyColourCommand::swapChannels, Red, 0, MColor(0.0f, 0.2f, 0.3f, 0.4f)},
    };
    for (const Case& c : cases) {
        // The trace label shows the two mask codes as numbers.
        SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
        VertexPolyColourCommand cmd;
        VertexColourJob job(mesh);
        job.srcColors = MColorArray(2, source);
        job.dstColors = MColorArray(2, dest);
        cmd.jobs.push_back(&job);
        cmd.channelSrc = c.from;
        cmd.channelDst = c.to;
        (cmd.*c.worker)();
        cmd.jobs.clear();
        EXPECT_EQ(job.dstColors, MColorArray(2, c.expected));
        EXPECT_EQ(job.srcColors, MColorArray(2, source));
    }
}

// Each rgb triple is divided by its length and alpha is kept: (3, 4, 0) has length 5 and becomes
// (0.6, 0.8, 0), and (0, 0, -2) becomes (0, 0, -1) with alpha 7 kept. A zero vector stays zero. A
// NaN component comes out as NaN in red.
TEST_F(OperationWorkersTest, NormaliseScalesRgbToUnitLengthAndKeepsAlpha)
{
    const float kNaN = std::numeric_limits<float>::quiet_NaN();
    addJob(listOf({MColor(3.0f, 4.0f, 0.0f, 0.5f), MColor(0.0f, 0.0f, 0.0f, 0.3f), MColor(0.0f, 0.0f, -2.0f, 7.0f)}));
    VertexColourJob& second = addJob(listOf({MColor(kNaN, 0.0f, 0.0f, 1.0f)}));
    command.normaliseColours();
    EXPECT_EQ(command.jobs[0]->dstColors,
              listOf({MColor(0.6f, 0.8f, 0.0f, 0.5f), MColor(0.0f, 0.0f, 0.0f, 0.3f), MColor(0.0f, 0.0f, -1.0f, 7.0f)}));
    EXPECT_TRUE(std::isnan(second.dstColors[0].r));
}

// colorArray must hold exactly four numbers for every item across all jobs. Here there are three
// items, so 12 numbers. With 11, a warning is written and no job changes.
TEST_F(OperationWorkersTest, SetFromColourArrayNeedsFourNumbersPerItem)
{
    const MColorArray before[2] = {listOf({MColor(0.1f, 0.1f, 0.1f, 1.0f), MColor(0.2f, 0.2f, 0.2f, 1.0f)}),
                                   listOf({MColor(0.3f, 0.3f, 0.3f, 1.0f)})};
    VertexColourJob& a = addJob(before[0], MFn::kMeshVertComponent);
    VertexColourJob& b = addJob(before[1], MFn::kMeshVertComponent);

    // With 12 numbers the values are split job by job in order: job a takes the first eight, job b
    // the last four. Values outside 0..1, such as 1.5 and -0.25, are kept as given.
    const double numbers[12] = {1, 0, 0, 1, 0.1, 1.5, -0.25, 0.5, 0, 0, 1, 0};
    command.colorArray = MDoubleArray(numbers, 11);
    command.setFromColourArray();
    EXPECT_EQ(err.str(), "// Warning: Number of colours didn't match up\n");
    EXPECT_EQ(a.dstColors, before[0]);
    EXPECT_EQ(b.dstColors, before[1]);

    // The error stream is emptied so that the second call can be checked for writing no warning.
    err.str("");
    command.colorArray = MDoubleArray(numbers, 12);
    command.setFromColourArray();
    EXPECT_EQ(err.str(), "");
    EXPECT_EQ(a.dstColors, listOf({MColor(1, 0, 0, 1), MColor(static_cast<float>(0.1), 1.5f, -0.25f, 0.5f)}));
    EXPECT_EQ(b.dstColors, listOf({MColor(0, 0, 1, 0)}));
}

// Reference sequences for the random workers, run on copies of the jobs' lists from the
// generator state the worker started with: the draws must come job by job, RGBA before HSV.
class RandomWorkersTest : public WorkerTest {
protected:
    // Five jobs cover each branch of the workers: a whole mesh, polygons with a face start list,
    // vertices, an empty whole mesh and edges. Blue is not among the given rgba channels and value
    // is not among the given hsv channels.
    void SetUp() override
    {
        WorkerTest::SetUp();
        command.colourRgba = Rgba{0.5f, 0.25f, 0.0f, 1.0f};
        command.rgbaGiven = Red | Green | Alpha;
        command.colourHsv = HsvColour{0.5f, 0.75f, 0.0f, 0.0f};
        command.hsvGiven = Hue | Saturation;
        const MColorArray colours = listOf({MColor(0.2f, 0.4f, 0.6f, 0.8f), MColor(0.9f, 0.1f, 0.35f, 0.5f),
                                            MColor(0.7f, 0.7f, 0.2f, 1.0f), MColor(0.3f, 0.6f, 0.9f, 0.0f)});
        addJob(colours);
        addJob(colours, MFn::kMeshPolygonComponent).faceStartList = MIntArray(std::vector<int>{1, 0, 0, 1}.data(), 4);
        addJob(colours, MFn::kMeshVertComponent);
        addJob(MColorArray());  // whole mesh without items: still draws
        addJob(colours, MFn::kMeshEdgeComponent);
    }

    // Runs the worker, then the reference from the same generator state; both must give the
    // same colours and leave the generator at the same place.
    void expectSameAsReference(Worker worker, const std::function<void(const VertexColourJob&, MColorArray&)>& reference)
    {
        // The worker runs from this state; the reference later restarts from the same state.
        const MersenneTwister start = randomGenerator;
        (command.*worker)();
        MersenneTwister afterWorker = randomGenerator;

        // The reference draws job by job in the same order as command.jobs. Any difference in draw
        // order or draw count between worker and reference changes the colours or the final
        // generator position.
        randomGenerator = start;
        for (size_t j = 0; j < command.jobs.size(); ++j) {
            SCOPED_TRACE("job " + std::to_string(j));
            // The reference starts from the source list, so the worker is expected to read
            // srcColors and write dstColors.
            MColorArray expected = command.jobs[j]->srcColors;
            reference(*command.jobs[j], expected);
            EXPECT_EQ(command.jobs[j]->dstColors, expected);
        }
        EXPECT_EQ(randomGenerator.nextUnit(), afterWorker.nextUnit()) << "same number of draws";
    }
};

// Takes the next unit value from the shared generator and advances it.
float draw() { return randomGenerator.nextUnit(); }

// A whole-mesh job takes seven draws: four rgba values, then hue, saturation and value, with hue
// scaled by 360. Polygon jobs go per face, and every other component type, edges included, goes
// per item.
TEST_F(RandomWorkersTest, RandomTargetsPerMeshPerFaceOrPerItem)
{
    const Rgba weights = command.colourRgba;
    const HsvColour hsvWeights = command.colourHsv;
    expectSameAsReference(&VertexPolyColourCommand::randomColours, [&](const VertexColourJob& job, MColorArray& l) {
        if (job.component.isNull()) {
            const float r = draw(), g = draw(), b = draw(), a = draw();
            mixTowardRgba(Rgba{r, g, b, a}, weights, l);
            const float h = draw(), s = draw(), v = draw();
            mixTowardHsv(HsvColour{h * 360.0f, s, v, 0.0f}, hsvWeights, l);
        } else if (job.component.apiType() == MFn::kMeshPolygonComponent) {
            randomisePerFaceRgba(weights, l, job.faceStartList);
            randomisePerFaceHsv(hsvWeights, l, job.faceStartList);
        } else {
            // The per-item reference gets the given-channel flags set in SetUp, while the
            // whole-mesh branch draws all components and relies on the weights.
            randomisePerItemRgba(Red | Green | Alpha, weights, l);
            randomisePerItemHsv(Hue | Saturation, hsvWeights, l);
        }
    });
}

// Each whole-mesh draw is mapped from 0..1 to -1..1 and scaled by its range. For example, a red
// draw of 0.75 gives (0.5 * 2 - ... ) = 0.5, times the 0.5 range, an offset of 0.25. Channels with
// range 0 still take a draw.
TEST_F(RandomWorkersTest, NoiseOffsetsPerMeshPerFaceOrPerItem)
{
    const Rgba ranges = command.colourRgba;
    const HsvColour hsvRanges = command.colourHsv;
    expectSameAsReference(&VertexPolyColourCommand::noiseColours, [&](const VertexColourJob& job, MColorArray& l) {
        if (job.component.isNull()) {
            const float r = draw(), g = draw(), b = draw(), a = draw();
            addOffsetRgba(Rgba{(r * 2.0f - 1.0f) * 0.5f, (g * 2.0f - 1.0f) * 0.25f, (b * 2.0f - 1.0f) * 0.0f,
                               (a * 2.0f - 1.0f) * 1.0f},
                          l);
            const float h = draw(), s = draw(), v = draw();
            addOffsetHsv(HsvColour{(h * 2.0f - 1.0f) * 0.5f, (s * 2.0f - 1.0f) * 0.75f, (v * 2.0f - 1.0f) * 0.0f, 0.0f},
                         l);
        } else if (job.component.apiType() == MFn::kMeshPolygonComponent) {
            noisePerFaceRgba(ranges, l, job.faceStartList);
            noisePerFaceHsv(hsvRanges, l, job.faceStartList);
        } else {
            // The per-item noise references get an all-zero first argument together with the
            // command's ranges.
            noisePerItemRgba(Rgba{0.0f, 0.0f, 0.0f, 0.0f}, ranges, l);
            noisePerItemHsv(HsvColour{0.0f, 0.0f, 0.0f, 0.0f}, hsvRanges, l);
        }
    });
}

// Two whole-mesh jobs of black with every rgba weight at 1. Each mesh takes four consecutive draws
// as its one target: the first mesh gets u0 to u3, the second u4 to u7. u8 must be the next value
// left, so no hsv draws occur.
TEST_F(OperationWorkersTest, RandomDrawsOneTargetPerWholeMesh)
{
    // Weights 1 from black: every colour becomes its mesh's target exactly.
    const MColorArray black(3, MColor(0.0f, 0.0f, 0.0f, 0.0f));
    VertexColourJob& first = addJob(black);
    VertexColourJob& second = addJob(black);
    command.colourRgba = Rgba{1.0f, 1.0f, 1.0f, 1.0f};
    command.rgbaGiven = AllRgba;

    // A copy of the generator previews the upcoming values without moving the shared one.
    MersenneTwister upcoming = randomGenerator;
    float u[9];
    for (float& x : u) x = upcoming.nextUnit();
    command.randomColours();
    EXPECT_EQ(first.dstColors, MColorArray(3, MColor(u[0], u[1], u[2], u[3])));
    EXPECT_EQ(second.dstColors, MColorArray(3, MColor(u[4], u[5], u[6], u[7])));
    EXPECT_EQ(randomGenerator.nextUnit(), u[8]) << "four draws per mesh";
}

// Only red has weight 1, so every item's red becomes the first draw u0 while green, blue and alpha
// stay unchanged. The next value left must still be u4, so all four components are drawn.
TEST_F(OperationWorkersTest, RandomWithRedAloneStillDrawsAllFourComponents)
{
    VertexColourJob& job = addJob(listOf({MColor(0.0f, 0.5f, 0.5f, 0.5f), MColor(0.0f, 0.0f, 1.0f, 1.0f)}));
    command.colourRgba = Rgba{1.0f, 0.0f, 0.0f, 0.0f};
    command.rgbaGiven = Red;

    MersenneTwister upcoming = randomGenerator;
    float u[5];
    for (float& x : u) x = upcoming.nextUnit();
    command.randomColours();
    EXPECT_EQ(job.dstColors, listOf({MColor(u[0], 0.5f, 0.5f, 0.5f), MColor(u[0], 0.0f, 1.0f, 1.0f)}));
    EXPECT_EQ(randomGenerator.nextUnit(), u[4]);
}

}  // namespace
