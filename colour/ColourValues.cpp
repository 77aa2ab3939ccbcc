#include "colour/ColourValues.h"

#include <cmath>

namespace {

// Hue reduction by whole turns of 360, one turn at a time. A turn no longer changes a hue
// once the hue is so large that adding 360 rounds back to it, and infinities never change,
// and short of that a huge hue would take millions of turns per colour. So past kMaxHueTurns
// turns the exact remainder (std::fmod) takes the hue to within one turn first. Below 2^27 in
// magnitude every turn towards zero is exact (360 is a multiple of the hue's spacing), so the
// result is the same as turning all the way; above that it may differ by the rounding the
// turns would have made. An infinite hue becomes NaN and converts like a NaN hue.
constexpr float kTurn = 360.0f;
constexpr float kMaxHueTurns = 1024.0f;
constexpr float kStepwiseLimit = kTurn * kMaxHueTurns;

void raiseHueToNonNegative(float& h)
{
    if (h < -kStepwiseLimit) h = std::fmod(h, kTurn);
    while (h < 0.0f) h = h + kTurn;
}

void lowerHueTo360(float& h)
{
    if (h > kStepwiseLimit) h = std::fmod(h, kTurn);
    while (h > kTurn) h = h - kTurn;
}

float capAtOne(float w) { return w < 1.0f ? w : 1.0f; }

float clampSaturationOrValue(float x)
{
    if (!(x < 0.999f)) x = 0.999f;
    if (!(x > 0.001f)) x = 0.001f;
    return x;
}

}  // namespace

HsvColour rgbToHsv(const MColor& c)
{
    const float r = c.r, g = c.g, b = c.b;
    float mx = r;
    if (g > mx) mx = g;
    if (b > mx) mx = b;
    float mn = r;
    if (g < mn) mn = g;
    if (b < mn) mn = b;

    HsvColour out;
    out.v = mx;
    out.s = mx > 0.0f ? (mx - mn) / mx : 0.0f;
    const float d = mx - mn;
    out.h = 0.0f;
    if (d > 0.0f) {
        if (r == mx && g != mx)
            out.h = ((g - b) / d) * 60.0f;
        else if (g == mx && b != mx)
            out.h = ((b - r) / d + 2.0f) * 60.0f;
        else if (b == mx && r != mx)
            out.h = ((r - g) / d + 4.0f) * 60.0f;
    }
    out.a = c.a;
    return out;
}

Rgba hsvToRgb(const HsvColour& c)
{
    float h = c.h;
    raiseHueToNonNegative(h);
    lowerHueTo360(h);

    float wr, wg, wb;
    if (h < 120.0f) {
        wr = (120.0f - h) / 60.0f;
        wg = h / 60.0f;
        wb = 0.0f;
    } else if (h < 240.0f) {
        wr = 0.0f;
        wg = (240.0f - h) / 60.0f;
        wb = (h - 120.0f) / 60.0f;
    } else {  // also a NaN hue
        wr = (h - 240.0f) / 60.0f;
        wg = 0.0f;
        wb = (360.0f - h) / 60.0f;
    }
    wr = capAtOne(wr);
    wg = capAtOne(wg);
    wb = capAtOne(wb);

    const float oneMinusS = 1.0f - c.s;
    Rgba out;
    out.r = (c.s * wr + oneMinusS) * c.v;
    out.g = (c.s * wg + oneMinusS) * c.v;
    out.b = (c.s * wb + oneMinusS) * c.v;
    out.a = c.a;
    return out;
}

void normaliseHsv(HsvColour& c)
{
    raiseHueToNonNegative(c.h);
    c.a = clamp01(c.a);
    c.s = clampSaturationOrValue(c.s);
    c.v = clampSaturationOrValue(c.v);
}

void cleanUnsetColours(MColorArray& colours)
{
    const unsigned int n = colours.length();
    for (unsigned int i = 0; i < n; ++i) {
        MColor& c = colours[i];
        if (c.r < 0.0f) c.r = 0.0f;
        if (c.g < 0.0f) c.g = 0.0f;
        if (c.b < 0.0f) c.b = 0.0f;
        if (c.a < 0.0f) c.a = 1.0f;
    }
}

bool equalsIgnoringCase(const char* a, const char* b)
{
    for (;; ++a, ++b) {
        char x = *a, y = *b;
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
        if (x == '\0') return true;
    }
}

ChannelMask channelMaskFromName(const char* name)
{
    struct NamedChannel {
        const char* name;
        ChannelMask bit;
    };
    static const NamedChannel kChannels[] = {
        {"red", Red}, {"green", Green}, {"blue", Blue}, {"hue", Hue},
        {"saturation", Saturation}, {"value", Value}, {"alpha", Alpha},
    };
    if (!name) return 0;
    for (const NamedChannel& channel : kChannels)
        if (equalsIgnoringCase(name, channel.name)) return channel.bit;
    return 0;
}
