#ifndef TINTARA_FRAMEWORK_STOPWATCH_H
#define TINTARA_FRAMEWORK_STOPWATCH_H

#include <cstdint>

// Measures elapsed milliseconds. On Windows it uses the performance counter, or the
// multimedia timer (1 ms resolution) where there is none; elsewhere the steady clock, read
// like the performance counter.
class Stopwatch {
public:
    // Starts at once.
    Stopwatch();

    // Chooses the clock and records the start; a second call restarts.
    void start();

    // Milliseconds since the last start.
    float elapsedMs() const;

private:
    std::int64_t frequency = 0;  // ticks per second of the clock in use
    float secondsPerTick = 0.0f;
    std::uint32_t startMs = 0;  // multimedia timer only
    bool highResolution = false;
    std::int64_t startCount = 0;  // performance counter or steady clock only
};

// ticks * secondsPerTick * 1000, in 32-bit floats in that order.
float ticksToMilliseconds(float ticks, float secondsPerTick);

// Milliseconds between two readings of a 32-bit millisecond timer; the unsigned difference
// stays right across the timer's wrap-around.
float millisecondTimerElapsed(std::uint32_t startMs, std::uint32_t nowMs, float secondsPerTick);

#endif
