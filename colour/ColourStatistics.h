#ifndef TINTARA_COLOUR_COLOURSTATISTICS_H
#define TINTARA_COLOUR_COLOURSTATISTICS_H

// Measuring a colour list and taking one channel of it apart. Each function makes one pass over
// the list (length read once at the start). Accumulators belong to the caller: nothing here
// resets them, so several lists fold into one result.
//
// Hue is rgbToHsv's: degrees, -60..300, not wrapped (divided by 360 in extractChannel).

#include "colour/ColourValues.h"

#include <maya/MColorArray.h>
#include <maya/MDoubleArray.h>
#include <maya/MFloatArray.h>

#include <cstdint>

// Per component: the accumulator keeps its value only when the colour's is greater (so a tie or
// a NaN component is taken).
void minColour(const MColorArray& colours, Rgba& minimum);
// Per component: the accumulator keeps its value only when it is greater than the colour's.
void maxColour(const MColorArray& colours, Rgba& maximum);
// The same rules on h, s, v and a of each colour's HSV form.
void minColourHsv(const MColorArray& colours, HsvColour& minimum);
void maxColourHsv(const MColorArray& colours, HsvColour& maximum);

// The accumulator takes the colour's alpha only when that is strictly smaller (larger), so a
// NaN alpha is never taken.
void minAlpha(const MColorArray& colours, float& minimum);
void maxAlpha(const MColorArray& colours, float& maximum);

// Adds r, g, b, a (as doubles) to sums[0..3] and the list length to count.
void sumColours(const MColorArray& colours, double (&sums)[4], std::uint32_t& count);

// Appends each colour not yet in distinct (MColor::operator==, so a NaN colour is always new),
// keeping first-seen order. Indexes distinct anew on every call: to fold many lists into one
// distinct list, collect them through one UniqueColours instead.
void collectUniqueColours(const MColorArray& colours, MColorArray& distinct);

// For each colour: r, g, b, a in that order, each one whose bit is in mask.
void appendRgbaChannels(const MColorArray& colours, ChannelMask mask, MDoubleArray& output);
// For each colour's HSV form: h (degrees), s, v, a in that order, each one whose bit is in mask.
void appendHsvChannels(const MColorArray& colours, ChannelMask mask, MDoubleArray& output);

// Resizes output to the list's length, then fills it with one channel (Red, Green, Blue, Alpha,
// Hue as h / 360, Saturation, Value) of every colour. A code naming no single channel fills it
// with 0.
void extractChannel(const MColorArray& colours, ChannelMask channel, MFloatArray& output);

// Sets one channel of every colour from values. An RGBA channel takes the value unclamped; Hue
// (value * 360), Saturation and Value go through rgbToHsv, normaliseHsv and hsvToRgb, which brings
// the colour's other HSV components and alpha into normaliseHsv's limits too. A code naming no
// single channel changes nothing; colours past the end of values stay as they are.
void insertChannel(MColorArray& colours, ChannelMask channel, const MFloatArray& values);

#endif
