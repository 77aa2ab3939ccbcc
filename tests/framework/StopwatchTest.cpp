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
