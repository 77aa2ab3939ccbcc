#ifndef TINTARA_COLOUR_COLOURVALUES_H
#define TINTARA_COLOUR_COLOURVALUES_H

// The values colour operations compute in, and the conversions between them.
// All arithmetic is in 32-bit floats, step by step in the order written; results elsewhere
// depend on that order, so keep it when editing.

#include <maya/MColor.h>
#include <maya/MColorArray.h>

#include <cstdint>

// A colour as the operations compute it; channels nominally 0..1, nothing enforced.
struct Rgba {
    float r;
    float g;
    float b;
    float a;
};

// Hue in degrees, saturation and value nominally 0..1, alpha carried through.
struct HsvColour {
    float h;
    float s;
    float v;
    float a;
};

// A set of channel bits. Operations test only the bits they name.
using ChannelMask = std::int32_t;

enum ChannelBit : ChannelMask {
    Red = 1,
    Green = 2,
    Blue = 4,
    Alpha = 8,
    Hue = 16,
    Saturation = 32,
    Value = 64,
    AllRgba = Red | Green | Blue | Alpha,         // 15
    AllHsv = Hue | Saturation | Value,            // 112
    AllHsvAlpha = Hue | Saturation | Value | Alpha  // 120
};

MColor toMColor(const Rgba& c);

// a + (b - a) * t on all four channels; t is not limited, so it extrapolates outside 0..1.
MColor lerpColour(const MColor& a, const MColor& b, float t);

// Hue from -60 to 300 degrees, not wrapped.
HsvColour rgbToHsv(const MColor& c);

// Accepts any hue and reduces it by whole turns; saturation and value are not clamped.
Rgba hsvToRgb(const HsvColour& c);

// Hue raised above 0 by whole turns, alpha clamped to 0..1, saturation and value kept inside
// [0.001, 0.999].
void normaliseHsv(HsvColour& c);

// Not below 1 gives 1 (NaN too), else not above 0 gives 0, else x.
inline float clamp01(float x)
{
    if (!(x < 1.0f)) return 1.0f;
    if (!(x > 0.0f)) return 0.0f;
    return x;
}

// Turns the unset marker's negative channels into opaque black: r, g, b below 0 become 0,
// an alpha below 0 becomes 1.
void cleanUnsetColours(MColorArray& colours);

// The bit of "red", "green", "blue", "alpha", "hue", "saturation" or "value" (ASCII case
// ignored), or 0 for any other text.
ChannelMask channelMaskFromName(const char* name);

// ASCII case-insensitive equality of two zero-terminated texts.
bool equalsIgnoringCase(const char* a, const char* b);

#endif
