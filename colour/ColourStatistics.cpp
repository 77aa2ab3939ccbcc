/*
 * Gathers statistics over colour lists and moves a single channel between a colour list and a
 * float list. The min/max functions fold each component into a caller-held accumulator through
 * keepMinimum and keepMaximum. sumColours adds into caller-held sums and a count, so calls on
 * several lists build one result from starting values the caller chooses. extractChannel and
 * insertChannel dispatch on the channel code either to a pointer-to-member loop for r, g, b and a,
 * or to a loop through each colour's HSV form, where kFullTurn scales the hue. The append
 * functions interleave each colour's chosen channels onto the end of a double list.
 */
#include "colour/ColourStatistics.h"

#include "colour/UniqueColours.h"

namespace {

// Hue is held in degrees but passed in and out as a fraction of a turn. Extracting divides by this
// and inserting multiplies, so 180 degrees reads as 0.5 and rgbToHsv's -60 as about -0.167.
constexpr float kFullTurn = 360.0f;

// The running minimum keeps its value only when the new one is greater; the maximum only when
// it is itself greater. Either way a NaN newcomer replaces it.
float keepMinimum(float current, float value) { return value > current ? current : value; }
// Ties go to the newcomer in both, which shows only with signed zeros: an accumulator of 0 given
// -0 becomes -0. A NaN accumulator is replaced by the next value too, since every comparison with
// it fails.
float keepMaximum(float current, float value) { return current > value ? current : value; }

// Colour i becomes toMColor(hsvToRgb(c)) after normaliseHsv, c being its HSV form with one
// component set by set(c, value).
template <typename Set>
void insertHsvComponent(MColorArray& colours, unsigned int count, const MFloatArray& values, Set set)
{
    for (unsigned int i = 0; i < count; ++i) {
        // Every component makes the round trip, not just the one being set. Because normaliseHsv
        // clamps s and v into 0.001..0.999, setting saturation 0.5 on pure red (1, 0, 0) gives
        // about (0.999, 0.4995, 0.4995).
        HsvColour hsv = rgbToHsv(colours[i]);
        set(hsv, values[i]);
        // normaliseHsv raises a negative hue by whole turns, so an inserted hue value of -0.25
        // becomes -90 and then 270 degrees.
        normaliseHsv(hsv);
        colours[i] = toMColor(hsvToRgb(hsv));
    }
}

template <typename Get>
void extractHsvComponent(const MColorArray& colours, unsigned int count, MFloatArray& output, Get get)
{
    // output must already hold count entries; extractChannel sizes it before calling this.
    for (unsigned int i = 0; i < count; ++i) output[i] = get(rgbToHsv(colours[i]));
}

// The member pointer selects r, g, b or a, so one loop serves all four RGBA channels.
void extractComponent(const MColorArray& colours, unsigned int count, float MColor::*component,
                      MFloatArray& output)
{
    for (unsigned int i = 0; i < count; ++i) output[i] = colours[i].*component;
}

void insertComponent(MColorArray& colours, unsigned int count, float MColor::*component,
                     const MFloatArray& values)
{
    for (unsigned int i = 0; i < count; ++i) colours[i].*component = values[i];
}

}  // namespace

void minColour(const MColorArray& colours, Rgba& minimum)
{
    // An empty list leaves the accumulator untouched, so its starting value is then the result.
    const unsigned int count = colours.length();
    for (unsigned int i = 0; i < count; ++i) {
        const MColor& c = colours[i];
        minimum.r = keepMinimum(minimum.r, c.r);
        minimum.g = keepMinimum(minimum.g, c.g);
        minimum.b = keepMinimum(minimum.b, c.b);
        minimum.a = keepMinimum(minimum.a, c.a);
    }
}

void maxColour(const MColorArray& colours, Rgba& maximum)
{
    const unsigned int count = colours.length();
    for (unsigned int i = 0; i < count; ++i) {
        const MColor& c = colours[i];
        maximum.r = keepMaximum(maximum.r, c.r);
        maximum.g = keepMaximum(maximum.g, c.g);
        maximum.b = keepMaximum(maximum.b, c.b);
        maximum.a = keepMaximum(maximum.a, c.a);
    }
}

void minColourHsv(const MColorArray& colours, HsvColour& minimum)
{
    const unsigned int count = colours.length();
    for (unsigned int i = 0; i < count; ++i) {
        // The hue compared is rgbToHsv's raw degrees, so a minimum over reddish colours can be
        // negative, between -60 and 0.
        const HsvColour c = rgbToHsv(colours[i]);
        minimum.h = keepMinimum(minimum.h, c.h);
        minimum.s = keepMinimum(minimum.s, c.s);
        minimum.v = keepMinimum(minimum.v, c.v);
        minimum.a = keepMinimum(minimum.a, c.a);
    }
}

void maxColourHsv(const MColorArray& colours, HsvColour& maximum)
{
    const unsigned int count = colours.length();
    for (unsigned int i = 0; i < count; ++i) {
        const HsvColour c = rgbToHsv(colours[i]);
        maximum.h = keepMaximum(maximum.h, c.h);
        maximum.s = keepMaximum(maximum.s, c.s);
        maximum.v = keepMaximum(maximum.v, c.v);
        maximum.a = keepMaximum(maximum.a, c.a);
    }
}

void minAlpha(const MColorArray& colours, float& minimum)
{
    // A NaN starting value stays NaN here, since no comparison with it succeeds; minColour would
    // replace it instead.
    const unsigned int count = colours.length();
    for (unsigned int i = 0; i < count; ++i)
        if (minimum > colours[i].a) minimum = colours[i].a;
}

void maxAlpha(const MColorArray& colours, float& maximum)
{
    const unsigned int count = colours.length();
    for (unsigned int i = 0; i < count; ++i)
        if (colours[i].a > maximum) maximum = colours[i].a;
}

void sumColours(const MColorArray& colours, double (&sums)[4], std::uint32_t& count)
{
    const unsigned int length = colours.length();
    for (unsigned int i = 0; i < length; ++i) {
        const MColor& c = colours[i];
        // Summing in double keeps a total over millions of colours from rounding away small
        // additions the way a float total would.
        sums[0] += static_cast<double>(c.r);
        sums[1] += static_cast<double>(c.g);
        sums[2] += static_cast<double>(c.b);
        sums[3] += static_cast<double>(c.a);
    }
    // Once every list has been added, sums[k] / count is the mean of component k. The 32-bit
    // unsigned count wraps past 2^32 - 1 colours.
    count += length;
}

void collectUniqueColours(const MColorArray& colours, MColorArray& distinct)
{
    // The UniqueColours made here lasts only for this call, so its index is rebuilt from distinct
    // every time.
    UniqueColours unique(distinct);
    unique.collect(colours);
}

void appendRgbaChannels(const MColorArray& colours, ChannelMask mask, MDoubleArray& output)
{
    // Mask bits are tested once, outside the loop. Output grows by up to four interleaved values
    // per colour: Red | Alpha on two colours appends r0, a0, r1, a1. Nothing already in output is
    // removed.
    const bool red = (mask & Red) != 0, green = (mask & Green) != 0;
    const bool blue = (mask & Blue) != 0, alpha = (mask & Alpha) != 0;
    const unsigned int count = colours.length();
    for (unsigned int i = 0; i < count; ++i) {
        const MColor& c = colours[i];
        if (red) output.append(c.r);
        if (green) output.append(c.g);
        if (blue) output.append(c.b);
        if (alpha) output.append(c.a);
    }
}

void appendHsvChannels(const MColorArray& colours, ChannelMask mask, MDoubleArray& output)
{
    const bool hue = (mask & Hue) != 0, saturation = (mask & Saturation) != 0;
    const bool value = (mask & Value) != 0, alpha = (mask & Alpha) != 0;
    const unsigned int count = colours.length();
    for (unsigned int i = 0; i < count; ++i) {
        const HsvColour c = rgbToHsv(colours[i]);
        // Hue is appended here in degrees, not divided by kFullTurn as in extractChannel.
        if (hue) output.append(c.h);
        if (saturation) output.append(c.s);
        if (value) output.append(c.v);
        if (alpha) output.append(c.a);
    }
}

void extractChannel(const MColorArray& colours, ChannelMask channel, MFloatArray& output)
{
    const unsigned int count = colours.length();
    output.setLength(count);
    // The switch matches the code exactly, so a mask with two or more bits set, such as Red |
    // Green, takes the default branch.
    switch (channel) {
    case Red: extractComponent(colours, count, &MColor::r, output); break;
    case Green: extractComponent(colours, count, &MColor::g, output); break;
    case Blue: extractComponent(colours, count, &MColor::b, output); break;
    case Alpha: extractComponent(colours, count, &MColor::a, output); break;
    case Hue: extractHsvComponent(colours, count, output, [](const HsvColour& c) { return c.h / kFullTurn; }); break;
    case Saturation: extractHsvComponent(colours, count, output, [](const HsvColour& c) { return c.s; }); break;
    case Value: extractHsvComponent(colours, count, output, [](const HsvColour& c) { return c.v; }); break;
    default:
        // No channel to read: every entry is 0 rather than whatever the list held before, so
        // inserting the result sets a defined value whatever list the caller passed in.
        for (unsigned int i = 0; i < count; ++i) output[i] = 0.0f;
        break;
    }
}

void insertChannel(MColorArray& colours, ChannelMask channel, const MFloatArray& values)
{
    // One value per colour; a shorter values list leaves the colours past its end unchanged
    // instead of reading beyond it.
    const unsigned int colourCount = colours.length();
    const unsigned int valueCount = values.length();
    const unsigned int count = valueCount < colourCount ? valueCount : colourCount;
    // This switch also matches exactly, so a combined mask leaves every colour unchanged.
    switch (channel) {
    case Red: insertComponent(colours, count, &MColor::r, values); break;
    case Green: insertComponent(colours, count, &MColor::g, values); break;
    case Blue: insertComponent(colours, count, &MColor::b, values); break;
    case Alpha: insertComponent(colours, count, &MColor::a, values); break;
    // Hue arrives as a fraction of a turn and is stored in degrees, so 0.5 sets 180.
    case Hue: insertHsvComponent(colours, count, values, [](HsvColour& c, float x) { c.h = x * kFullTurn; }); break;
    case Saturation: insertHsvComponent(colours, count, values, [](HsvColour& c, float x) { c.s = x; }); break;
    case Value: insertHsvComponent(colours, count, values, [](HsvColour& c, float x) { c.v = x; }); break;
    default: break;
    }
}
