/*
 * Applies one of fifteen blend mode codes to a whole colour list at once, writing each result over
 * the layer list. blendColours dispatches by code. The RGB modes share blendRgbFrame, which
 * applies one per-channel formula and then mixes from the base toward that result by the opacity.
 * The HSV modes share blendHsvFrame, which swaps whole HSV components between base and layer,
 * while Overlay and Replace have their own loops. Each loop reads base[i] and layer[i] before
 * writing layer[i], so element i depends only on the two inputs at i. Alongside these sit a
 * mask-weighted composite, a soft-light blend that no code reaches, and two vector helpers.
 */
#include "colour/BlendModes.h"

#include <cmath>

namespace {

// A value not below 1 becomes 1, a NaN too.
float capped(float x) { return x < 1.0f ? x : 1.0f; }

// A value not above 0 becomes 0, a NaN too.
float floored(float x) { return x > 0.0f ? x : 0.0f; }

// One channel of a blended colour, from the same channel of base b and layer l.
using ChannelFormula = float (*)(float b, float l);

// Each formula takes base b and layer l on the same channel. Only add, screen and dodge cap at 1
// and only subtract and burn floor at 0, so the others can leave 0..1 when their inputs do.
// Example: add with b = 0.7, l = 0.5 gives 1.2, capped to 1.
float addChannel(float b, float l) { return capped(b + l); }
float subtractChannel(float b, float l) { return floored(b - l); }
float multiplyChannel(float b, float l) { return l * b; }
float screenChannel(float b, float l) { return capped(1.0f - (1.0f - b) * (1.0f - l)); }
// Lighten and darken each return one of their inputs; when the comparison fails on a NaN, both
// return l.
float lightenChannel(float b, float l) { return b > l ? b : l; }
float darkenChannel(float b, float l) { return l > b ? b : l; }
// Dodge at l = 1 divides by zero: a positive b gives infinity, capped to 1, and b = 0 gives NaN,
// which capped also turns into 1. Burn at l = 0 likewise gives 0 for any b up to 1.
float dodgeChannel(float b, float l) { return capped(b / (1.0f - l)); }
float burnChannel(float b, float l) { return floored(1.0f - (1.0f - b) / l); }
float differenceChannel(float b, float l) { return std::fabs(b - l); }

// Computes b * b + 2bl - 2 * b * b * l, which returns b itself at l = 0.5. Example: b = 0.5, l = 1
// gives 0.25 + 1 - 0.5 = 0.75. There is no cap, so inputs above 1 can give results above 1.
float softLightChannel(float b, float l)
{
    const float twiceB = 2.0f * b;
    return (b * b + twiceB * l) - (twiceB * b) * l;
}

// Overlay's two candidates, each doubled and capped at 1; with b = l = 0.5 both give 0.5.
float overlayProduct(float b, float l) { return capped(2.0f * (b * l)); }
float overlayScreen(float b, float l) { return capped(1.0f - 2.0f * ((1.0f - l) * (1.0f - b))); }

// The frame shared by the RGB modes: t takes its r, g and b from the formula and the layer's
// alpha (optionally capped), and the result mixes from the base toward t by the opacity. Inline so that each mode gets its own loop with the formula called directly.
inline void blendRgbFrame(const MColorArray& base, MColorArray& layer, float opacity, ChannelFormula formula,
                          bool capAlpha)
{
    const unsigned int n = base.length();
    for (unsigned int i = 0; i < n; ++i) {
        const MColor b = base[i];
        const MColor l = layer[i];
        // Only Screen and Dodge pass capAlpha. Because t takes the layer's alpha, the result's
        // alpha moves from the base's toward the layer's by the opacity.
        const MColor t(formula(b.r, l.r), formula(b.g, l.g), formula(b.b, l.b), capAlpha ? capped(l.a) : l.a);
        // Example: add at opacity 0.5 with b.r = 0.7 has t.r = 1, so the stored red is (1 - 0.7) *
        // 0.5 + 0.7 = 0.85.
        layer[i] = lerpColour(b, t, opacity);
    }
}

// The frame shared by the HSV modes: hue, saturation and value each come from the base or
// from the layer, the alpha from the base; the result mixes from the base toward the
// converted colour by the opacity.
void blendHsvFrame(const MColorArray& base, MColorArray& layer, float opacity, bool hueFromLayer,
                   bool saturationFromLayer, bool valueFromLayer)
{
    const unsigned int n = base.length();
    for (unsigned int i = 0; i < n; ++i) {
        const MColor b = base[i];
        const HsvColour hb = rgbToHsv(b);
        const HsvColour hl = rgbToHsv(layer[i]);
        HsvColour k;
        k.h = hueFromLayer ? hl.h : hb.h;
        k.s = saturationFromLayer ? hl.s : hb.s;
        k.v = valueFromLayer ? hl.v : hb.v;
        // Unlike the RGB frame, which takes t's alpha from the layer, every HSV mode keeps the
        // base's alpha.
        k.a = b.a;
        // hsvToRgb wraps the hue into 0..360 before converting, so a hue in rgbToHsv's -60..0
        // range converts like its value plus 360.
        layer[i] = lerpColour(b, toMColor(hsvToRgb(k)), opacity);
    }
}

using BlendFunction = void (*)(const MColorArray& base, MColorArray& layer, float opacity);

// Indexed by code; Replace has no entry of its own.
const BlendFunction kModeFunctions[] = {
    nullptr,
    blendAdd,
    blendSubtract,
    blendMultiply,
    blendScreen,
    blendOverlay,
    blendLighten,
    blendDarken,
    blendDodge,
    blendBurn,
    blendDifference,
    blendHueReplace,
    blendSaturationReplace,
    blendColourReplace,
    blendValueReplace,
};

// Names map to codes, and several names may share one code, as the two spellings of Lighten and of
// Darken do.
struct NamedMode {
    const char* name;
    BlendMode mode;
};

// The table is searched front to back and the first match wins, so a repeated name would shadow
// later entries. "replace" is listed even though an unknown name gives Replace too.
const NamedMode kModeNames[] = {
    {"replace", Replace},
    {"add", Add},
    {"subtract", Subtract},
    {"multiply", Multiply},
    {"screen", Screen},
    {"overlay", Overlay},
    {"lighten only", Lighten},
    {"lighten", Lighten},
    {"darken only", Darken},
    {"darken", Darken},
    {"dodge", Dodge},
    {"burn", Burn},
    {"difference", Difference},
    {"hue replace", HueReplace},
    {"saturation replace", SaturationReplace},
    {"colour replace", ColourReplace},
    {"value replace", ValueReplace},
};

}  // namespace

BlendMode blendModeFromName(const MString& name)
{
    // Linear scan over all 17 names with equalsIgnoringCase, which folds only ASCII A-Z; "LIGHTEN
    // ONLY" and "lighten" both return Lighten.
    for (const NamedMode& named : kModeNames)
        if (equalsIgnoringCase(name.asChar(), named.name)) return named.mode;
    return Replace;
}

void blendColours(BlendMode mode, const MColorArray& base, MColorArray& layer, float opacity)
{
    // This check comes first so that opacity 0 returns a copy of base for every code. Without it,
    // Overlay's own loop would start from the doubled product rather than from the base.
    if (opacity == 0.0f) {
        layer = base;
        return;
    }
    // Only codes 1..14 index kModeFunctions, so its null entry 0 is never called. A negative or
    // too-large code read from a stored integer falls through to the Replace path.
    if (mode >= Add && mode <= ValueReplace) {
        kModeFunctions[mode](base, layer, opacity);
        return;
    }
    // At full opacity Replace keeps the layer as it is without walking the list. Any other
    // opacity, a NaN one included, goes through blendReplace.
    if (opacity == 1.0f) return;
    blendReplace(base, layer, opacity);
}

void blendAdd(const MColorArray& base, MColorArray& layer, float opacity)
{
    blendRgbFrame(base, layer, opacity, addChannel, false);
}

void blendSubtract(const MColorArray& base, MColorArray& layer, float opacity)
{
    blendRgbFrame(base, layer, opacity, subtractChannel, false);
}

void blendMultiply(const MColorArray& base, MColorArray& layer, float opacity)
{
    blendRgbFrame(base, layer, opacity, multiplyChannel, false);
}

void blendScreen(const MColorArray& base, MColorArray& layer, float opacity)
{
    blendRgbFrame(base, layer, opacity, screenChannel, true);
}

void blendOverlay(const MColorArray& base, MColorArray& layer, float opacity)
{
    const unsigned int n = base.length();
    for (unsigned int i = 0; i < n; ++i) {
        const MColor b = base[i];
        const MColor l = layer[i];
        // The product carries the base's alpha and the screen carries the layer's, so alpha also
        // fades from base to layer. Example: b.r = 0.25, l.r = 0.75, opacity 0.5 gives product
        // 0.375, screen 1 - 2 * 0.25 * 0.75 = 0.625, and result 0.5.
        const MColor product(overlayProduct(b.r, l.r), overlayProduct(b.g, l.g), overlayProduct(b.b, l.b), b.a);
        const MColor screen(overlayScreen(b.r, l.r), overlayScreen(b.g, l.g), overlayScreen(b.b, l.b), l.a);
        layer[i] = lerpColour(product, screen, opacity);
    }
}

void blendLighten(const MColorArray& base, MColorArray& layer, float opacity)
{
    blendRgbFrame(base, layer, opacity, lightenChannel, false);
}

void blendDarken(const MColorArray& base, MColorArray& layer, float opacity)
{
    blendRgbFrame(base, layer, opacity, darkenChannel, false);
}

void blendDodge(const MColorArray& base, MColorArray& layer, float opacity)
{
    blendRgbFrame(base, layer, opacity, dodgeChannel, true);
}

void blendBurn(const MColorArray& base, MColorArray& layer, float opacity)
{
    blendRgbFrame(base, layer, opacity, burnChannel, false);
}

void blendDifference(const MColorArray& base, MColorArray& layer, float opacity)
{
    blendRgbFrame(base, layer, opacity, differenceChannel, false);
}

void blendHueReplace(const MColorArray& base, MColorArray& layer, float opacity)
{
    blendHsvFrame(base, layer, opacity, true, false, false);
}

void blendSaturationReplace(const MColorArray& base, MColorArray& layer, float opacity)
{
    blendHsvFrame(base, layer, opacity, false, true, false);
}

void blendColourReplace(const MColorArray& base, MColorArray& layer, float opacity)
{
    blendHsvFrame(base, layer, opacity, true, true, false);
}

void blendValueReplace(const MColorArray& base, MColorArray& layer, float opacity)
{
    blendHsvFrame(base, layer, opacity, false, false, true);
}

void blendReplace(const MColorArray& base, MColorArray& layer, float opacity)
{
    const unsigned int n = base.length();
    // Mixes all four channels, alpha included; blendColours never calls this at opacity 0 or 1.
    for (unsigned int i = 0; i < n; ++i) layer[i] = lerpColour(base[i], layer[i], opacity);
}

void compositeOver(const MColorArray& source, MColorArray& destination, const MColorArray& mask)
{
    const unsigned int n = source.length();
    // Each colour moves toward the source by its mask alpha: 0 keeps the destination and 1 takes
    // the source. The loop runs over the source's length, so destination and mask must hold at
    // least that many colours.
    for (unsigned int i = 0; i < n; ++i) {
        const MColor old = destination[i];
        const MColor s = source[i];
        MColor result = lerpColour(old, s, mask[i].a);
        // Alpha is not mixed; the larger one wins, and a NaN on either side makes the source's
        // alpha the result.
        result.a = old.a > s.a ? old.a : s.a;
        destination[i] = result;
    }
}

void blendSoftLight(const MColorArray& base, MColorArray& layer, float opacity)
{
    // No mode code reaches this blend, so only a direct call applies it.
    blendRgbFrame(base, layer, opacity, softLightChannel, false);
}

MFloatVector multiplyComponents(const MFloatVector& a, const MFloatVector& b)
{
    return MFloatVector(a.x * b.x, a.y * b.y, a.z * b.z);
}

float dotProduct(const MFloatVector& a, const MFloatVector& b)
{
    // Float addition is not associative, so summing the products in another order can change the
    // last bits of the result.
    const float yy = a.y * b.y;
    const float xx = a.x * b.x;
    const float zz = a.z * b.z;
    return (yy + xx) + zz;
}
