#include "framework/Stopwatch.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

TEST(Stopwatch, MeasuresFromTheLastStart)
{
    Stopwatch stopwatch;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const float slept = stopwatch.elapsedMs();
    EXPECT_GE(slept, 19.9f);  // 1e-9 s per tick rounds to just below it as a float

    stopwatch.start();
    const float restarted = stopwatch.elapsedMs();
    EXPECT_GE(restarted, 0.0f);
    EXPECT_LT(restarted, slept);
}

// Ticks times seconds per tick, then times 1000, each product rounded to a float. Both other
// orders, and the same steps in doubles, give 1 and 1.23450005 here.
TEST(Stopwatch, TicksBecomeMillisecondsInFloatsInOrder)
{
    struct Case {
        float ticks;
        double frequency;
        float elapsed;
    };
    const Case cases[] = {
        {1000000.0f, 1e9, 0x1.fffffep-1f},  // steady clock, 1 ns per tick
        {12345.0f, 1e7, 0x1.3c083p+0f},     // a 10 MHz performance counter
    };
    for (const Case& c : cases) {
        const float secondsPerTick = static_cast<float>(1.0 / c.frequency);
        EXPECT_EQ(ticksToMilliseconds(c.ticks, secondsPerTick), c.elapsed) << c.ticks << " at " << c.frequency;
    }
}

TEST(Stopwatch, MillisecondTimerDifferenceSurvivesTheWrap)
{
    struct Case {
        std::uint32_t startMs;
        std::uint32_t nowMs;
        float elapsed;
    };
    const Case cases[] = {
        {1000u, 1250u, 250.0f},
        {7u, 7u, 0.0f},
        {0xFFFFFFF0u, 0x10u, 32.0f},
        {0xFFFFFFFFu, 0u, 1.0f},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(millisecondTimerElapsed(c.startMs, c.nowMs, 0.001f), c.elapsed) << c.startMs << " " << c.nowMs;
    }
}

}  // namespace
