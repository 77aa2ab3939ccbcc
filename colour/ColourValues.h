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

// Inline: every colour operation stores its results through these two.
inline MColor toMColor(const Rgba& c) { return MColor(c.r, c.g, c.b, c.a); }

// (b - a) * t + a on all four channels; t is not limited, so it extrapolates outside 0..1.
inline MColor lerpColour(const MColor& a, const MColor& b, float t)
{
    return MColor((b.r - a.r) * t + a.r, (b.g - a.g) * t + a.g, (b.b - a.b) * t + a.b, (b.a - a.a) * t + a.a);
}

// Hue from -60 to 300 degrees, not wrapped.
HsvColour rgbToHsv(const MColor& c);

// Accepts any hue and reduces it by whole turns; saturation and value are not clamped.
Rgba hsvToRgb(const HsvColour& c);

// Hue raised above 0 by whole turns, alpha clamped to 0..1, saturation and value kept inside
// [0.001, 0.999].
void normaliseHsv(HsvColour& c);

// Not below 1 gives 1 (NaN too), else not above 0 gives 0, else x.
// Written as two selects so the compiler can use branch-free min/max instructions.
inline float clamp01(float x)
{
    const float capped = x < 1.0f ? x : 1.0f;
    return capped > 0.0f ? capped : 0.0f;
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
