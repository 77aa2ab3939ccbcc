/*
 * Starts timing in the constructor and on each later start by storing the tick rate and a first
 * reading. elapsedMs then reads the same clock again and converts the tick difference through
 * ticksToMilliseconds. On Windows, start chooses between the performance counter and timeGetTime,
 * and highResolution sends elapsedMs to the matching reading. Elsewhere the steady clock always
 * takes the counter path.
 */
#include "framework/Stopwatch.h"

#ifdef _WIN32
#include <windows.h>
#include <mmsystem.h>
#else
#include <chrono>
#endif

Stopwatch::Stopwatch()
{
    start();
}

#ifdef _WIN32

void Stopwatch::start()
{
    LARGE_INTEGER value;
    value.QuadPart = 0;
    const BOOL counterAvailable = QueryPerformanceFrequency(&value);
    frequency = value.QuadPart;
    if (counterAvailable) {
        highResolution = true;
        QueryPerformanceCounter(&value);
        startCount = value.QuadPart;
        // The rate is inverted in double and then narrowed to float, so a 10 MHz counter gives
        // 1e-7 seconds per tick.
        secondsPerTick = static_cast<float>(1.0 / static_cast<double>(frequency));
    } else {
        highResolution = false;
        startMs = timeGetTime();
        secondsPerTick = 0.001f;
        // frequency is overwritten with 1000 to match the timer's millisecond ticks, replacing
        // whatever the failed frequency query left.
        frequency = 1000;
    }
}

float Stopwatch::elapsedMs() const
{
    if (highResolution) {
        LARGE_INTEGER now;
        QueryPerformanceCounter(&now);
        const std::int64_t ticks = now.QuadPart - startCount;
        return ticksToMilliseconds(static_cast<float>(ticks), secondsPerTick);
    }
    return millisecondTimerElapsed(startMs, timeGetTime(), secondsPerTick);
}

#else

namespace {
std::int64_t steadyClockCount()
{
    return static_cast<std::int64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}
}  // namespace

// The steady clock always exists, so this branch has no fallback clock.
void Stopwatch::start()
{
    using Period = std::chrono::steady_clock::period;
    // Period is seconds per tick as a ratio, so den/num gives ticks per second; nanosecond ticks
    // give 1000000000.
    frequency = static_cast<std::int64_t>(Period::den / Period::num);
    highResolution = true;
    startCount = steadyClockCount();
    secondsPerTick = static_cast<float>(1.0 / static_cast<double>(frequency));
}

float Stopwatch::elapsedMs() const
{
    const std::int64_t ticks = steadyClockCount() - startCount;
    return ticksToMilliseconds(static_cast<float>(ticks), secondsPerTick);
}

#endif

float ticksToMilliseconds(float ticks, float secondsPerTick)
{
    const float seconds = ticks * secondsPerTick;
    return seconds * 1000.0f;
}

float millisecondTimerElapsed(std::uint32_t startMs, std::uint32_t nowMs, float secondsPerTick)
{
    const std::uint32_t difference = static_cast<std::uint32_t>(nowMs - startMs);
    return ticksToMilliseconds(static_cast<float>(difference), secondsPerTick);
}
