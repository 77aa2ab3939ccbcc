/*
 * Mixes, offsets, noises and randomises colour lists, rewriting every colour in index order. RGBA
 * forms work on the MColor channels directly. HSV forms convert with rgbToHsv, change the
 * components and convert back; most also go through normaliseHsv and clamp01 via
 * normalisedClampedColour. Random forms draw from the shared randomGenerator through drawUnit,
 * drawHue and drawSigned, grouped by drawUnitRgba, drawSignedRgba and drawHsvTarget so the
 * per-channel order is fixed. Per-polygon forms keep a target or offset in a local that persists
 * across items and is replaced only where startsFace is true.
 */
#include "colour/RandomOperations.h"

#include "colour/MersenneTwister.h"

// Every channel step is its own float expression in the order written (the build forbids
// contraction); the draws are separate statements so their order is the order of the lines.

namespace {

float drawUnit() { return randomGenerator.nextUnit(); }
// A draw scaled to [0, 360] degrees; u of exactly 1 gives 360.
float drawHue() { return randomGenerator.nextUnit() * 360.0f; }
// u 0 gives -1, u 0.5 gives 0, and u 1 gives 1.
float drawSigned() { return randomGenerator.nextUnit() * 2.0f - 1.0f; }

// x + (t - x) * w: subtract, multiply, add.
float mixChannel(float x, float t, float w) { return x + (t - x) * w; }

Rgba readRgba(const MColor& c) { return Rgba{c.r, c.g, c.b, c.a}; }

Rgba mixRgba(const Rgba& x, const Rgba& target, const Rgba& weights)
{
    return Rgba{mixChannel(x.r, target.r, weights.r), mixChannel(x.g, target.g, weights.g),
                mixChannel(x.b, target.b, weights.b), mixChannel(x.a, target.a, weights.a)};
}

// Mixes h, s, v; alpha stays.
HsvColour mixHsv(const HsvColour& x, const HsvColour& target, const HsvColour& weights)
{
    return HsvColour{mixChannel(x.h, target.h, weights.h), mixChannel(x.s, target.s, weights.s),
                     mixChannel(x.v, target.v, weights.v), x.a};
}

MColor clampedColour(const Rgba& c) { return MColor(clamp01(c.r), clamp01(c.g), clamp01(c.b), clamp01(c.a)); }

// normaliseHsv, hsvToRgb, then clamp01 on all four channels.
MColor normalisedClampedColour(HsvColour c)
{
    normaliseHsv(c);
    return clampedColour(hsvToRgb(c));
}

// Whether item i begins a polygon. The caller promises one face-start entry per colour; an item
// past the end of a shorter list is read as continuing the current polygon rather than read out
// of bounds.
bool startsFace(const MIntArray& faceStarts, unsigned int faceStartCount, unsigned int i)
{
    return i < faceStartCount && faceStarts[i] == 1;
}

Rgba drawUnitRgba()
{
    Rgba u;
    u.r = drawUnit();
    u.g = drawUnit();
    u.b = drawUnit();
    u.a = drawUnit();
    return u;
}

Rgba drawSignedRgba()
{
    Rgba u;
    u.r = drawSigned();
    u.g = drawSigned();
    u.b = drawSigned();
    u.a = drawSigned();
    return u;
}

// h, s, v drawn in that order; alpha is not drawn and set to 0.
HsvColour drawHsvTarget()
{
    HsvColour t;
    t.h = drawHue();
    t.s = drawUnit();
    t.v = drawUnit();
    // This alpha never acts as a target, because mixHsv keeps the colour's own alpha.
    t.a = 0.0f;
    return t;
}

}  // namespace

void mixTowardRgba(const Rgba& target, const Rgba& weights, MColorArray& colours)
{
    const unsigned int n = colours.length();
    for (unsigned int i = 0; i < n; ++i) colours[i] = toMColor(mixRgba(readRgba(colours[i]), target, weights));
}

void mixTowardHsv(const HsvColour& target, const HsvColour& weights, MColorArray& colours)
{
    const unsigned int n = colours.length();
    for (unsigned int i = 0; i < n; ++i) colours[i] = toMColor(hsvToRgb(mixHsv(rgbToHsv(colours[i]), target, weights)));
}

void randomisePerItemRgba(ChannelMask mask, const Rgba& weights, MColorArray& colours)
{
    const bool drawR = (mask & Red) != 0;
    const bool drawG = (mask & Green) != 0;
    const bool drawB = (mask & Blue) != 0;
    const bool drawA = (mask & Alpha) != 0;
    // target keeps its values across items, so unmasked channels stay 0 for the whole call. A
    // nonzero weight pulls them toward 0: with mask Red only, weights.g 0.5 and g 0.8, g becomes
    // 0.4.
    Rgba target{0.0f, 0.0f, 0.0f, 0.0f};
    const unsigned int n = colours.length();
    for (unsigned int i = 0; i < n; ++i) {
        if (drawR) target.r = drawUnit();
        if (drawG) target.g = drawUnit();
        if (drawB) target.b = drawUnit();
        if (drawA) target.a = drawUnit();
        colours[i] = toMColor(mixRgba(readRgba(colours[i]), target, weights));
    }
}

void randomisePerItemHsv(ChannelMask mask, const HsvColour& weights, MColorArray& colours)
{
    const bool drawH = (mask & Hue) != 0;
    const bool drawS = (mask & Saturation) != 0;
    const bool drawV = (mask & Value) != 0;
    // The Alpha bit is not tested here. An unmasked hue keeps target 0, so with a nonzero
    // weights.h the hue mixes toward 0 degrees.
    HsvColour target{0.0f, 0.0f, 0.0f, 0.0f};
    const unsigned int n = colours.length();
    for (unsigned int i = 0; i < n; ++i) {
        if (drawH) target.h = drawHue();
        if (drawS) target.s = drawUnit();
        if (drawV) target.v = drawUnit();
        colours[i] = toMColor(hsvToRgb(mixHsv(rgbToHsv(colours[i]), target, weights)));
    }
}

void randomisePerFaceRgba(const Rgba& weights, MColorArray& colours, const MIntArray& faceStarts)
{
    // This target serves the items before the first face start. If item 0 starts a face, this draw
    // is replaced at once, but it has still advanced the generator by four draws.
    Rgba target = drawUnitRgba();
    const unsigned int n = colours.length();
    const unsigned int faceStartCount = faceStarts.length();
    for (unsigned int i = 0; i < n; ++i) {
        if (startsFace(faceStarts, faceStartCount, i)) target = drawUnitRgba();
        colours[i] = toMColor(mixRgba(readRgba(colours[i]), target, weights));
    }
}

void randomisePerFaceHsv(const HsvColour& weights, MColorArray& colours, const MIntArray& faceStarts)
{
    HsvColour target = drawHsvTarget();
    const unsigned int n = colours.length();
    const unsigned int faceStartCount = faceStarts.length();
    for (unsigned int i = 0; i < n; ++i) {
        if (startsFace(faceStarts, faceStartCount, i)) target = drawHsvTarget();
        colours[i] = toMColor(hsvToRgb(mixHsv(rgbToHsv(colours[i]), target, weights)));
    }
}

void addOffsetRgba(const Rgba& offset, MColorArray& colours)
{
    const unsigned int n = colours.length();
    for (unsigned int i = 0; i < n; ++i) {
        const MColor& c = colours[i];
        // The four sums are read through c before colours[i] is assigned, so every channel uses
        // the old colour.
        colours[i] = clampedColour(Rgba{c.r + offset.r, c.g + offset.g, c.b + offset.b, c.a + offset.a});
    }
}

void addOffsetHsv(const HsvColour& offset, MColorArray& colours)
{
    const unsigned int n = colours.length();
    for (unsigned int i = 0; i < n; ++i) {
        const HsvColour x = rgbToHsv(colours[i]);
        // Example: h 350 plus offset.h 20 gives 370, and hsvToRgb reduces it by a whole turn, so
        // it acts as 10 degrees.
        colours[i] = normalisedClampedColour(HsvColour{x.h + offset.h, x.s + offset.s, x.v + offset.v, x.a + offset.a});
    }
}

void noisePerItemRgba(const Rgba& base, const Rgba& range, MColorArray& colours)
{
    const unsigned int n = colours.length();
    for (unsigned int i = 0; i < n; ++i) {
        const Rgba u = drawSignedRgba();
        const MColor& c = colours[i];
        // All four draws were taken before the colour was read, always in the order r, g, b, a.
        // base shifts the centre of the noise: base.r 0.1, range.r 0.2 and u.r 0.25 give -0.5 *
        // 0.2 + 0.1 = 0, no change.
        const float dr = u.r * range.r + base.r;
        const float dg = u.g * range.g + base.g;
        const float db = u.b * range.b + base.b;
        const float da = u.a * range.a + base.a;
        colours[i] = clampedColour(Rgba{c.r + dr, c.g + dg, c.b + db, c.a + da});
    }
}

void noisePerItemHsv(const HsvColour& base, const HsvColour& range, MColorArray& colours)
{
    const unsigned int n = colours.length();
    for (unsigned int i = 0; i < n; ++i) {
        // Each draw is its own statement, so they are taken h, s, v, a however the expressions
        // below are evaluated.
        const float uh = drawSigned();
        const float us = drawSigned();
        const float uv = drawSigned();
        const float ua = drawSigned();
        const HsvColour x = rgbToHsv(colours[i]);
        const float dh = uh * range.h + base.h;
        const float ds = us * range.s + base.s;
        const float dv = uv * range.v + base.v;
        const float da = ua * range.a + base.a;
        colours[i] = normalisedClampedColour(HsvColour{x.h + dh, x.s + ds, x.v + dv, x.a + da});
    }
}

void noisePerFaceRgba(const Rgba& range, MColorArray& colours, const MIntArray& faceStarts)
{
    // d starts at 0, so items before the first face start only pass through clamp01.
    Rgba d{0.0f, 0.0f, 0.0f, 0.0f};
    const unsigned int n = colours.length();
    const unsigned int faceStartCount = faceStarts.length();
    for (unsigned int i = 0; i < n; ++i) {
        if (startsFace(faceStarts, faceStartCount, i)) {
            const Rgba u = drawSignedRgba();
            // d holds until the next face start, so every corner of one polygon moves by the same
            // amount.
            d = Rgba{u.r * range.r, u.g * range.g, u.b * range.b, u.a * range.a};
        }
        const MColor& c = colours[i];
        colours[i] = clampedColour(Rgba{c.r + d.r, c.g + d.g, c.b + d.b, c.a + d.a});
    }
}

void noisePerFaceHsv(const HsvColour& range, MColorArray& colours, const MIntArray& faceStarts)
{
    float dh = 0.0f, ds = 0.0f, dv = 0.0f;
    const unsigned int n = colours.length();
    const unsigned int faceStartCount = faceStarts.length();
    for (unsigned int i = 0; i < n; ++i) {
        if (startsFace(faceStarts, faceStartCount, i)) {
            dh = drawSigned() * range.h;
            ds = drawSigned() * range.s;
            dv = drawSigned() * range.v;
        }
        const HsvColour x = rgbToHsv(colours[i]);
        // Alpha gets no noise; x.a goes to normaliseHsv, which clamps it to 0..1.
        colours[i] = normalisedClampedColour(HsvColour{x.h + dh, x.s + ds, x.v + dv, x.a});
    }
}

void randomRangePerItemRgba(const Rgba& low, const Rgba& range, ChannelMask mask, MColorArray& colours)
{
    const bool setR = (mask & Red) != 0;
    const bool setG = (mask & Green) != 0;
    const bool setB = (mask & Blue) != 0;
    const bool setA = (mask & Alpha) != 0;
    const unsigned int n = colours.length();
    for (unsigned int i = 0; i < n; ++i) {
        const Rgba u = drawUnitRgba();  // all four, whatever the mask
        Rgba x = readRgba(colours[i]);
        // Example: u.r 0.5, range.r 0.4 and low.r 0.3 give 0.5. Unmasked channels keep their value
        // but still pass through clamp01.
        if (setR) x.r = u.r * range.r + low.r;
        if (setG) x.g = u.g * range.g + low.g;
        if (setB) x.b = u.b * range.b + low.b;
        if (setA) x.a = u.a * range.a + low.a;
        colours[i] = clampedColour(x);
    }
}

void randomRangePerItemHsv(const HsvColour& low, const HsvColour& range, ChannelMask mask, MColorArray& colours)
{
    const bool setH = (mask & Hue) != 0;
    const bool setS = (mask & Saturation) != 0;
    const bool setV = (mask & Value) != 0;
    const bool setA = (mask & Alpha) != 0;
    const unsigned int n = colours.length();
    for (unsigned int i = 0; i < n; ++i) {
        const float uh = drawUnit();  // all four, whatever the mask
        const float us = drawUnit();
        const float uv = drawUnit();
        const float ua = drawUnit();
        HsvColour x = rgbToHsv(colours[i]);
        if (setH) x.h = uh * range.h + low.h;
        if (setS) x.s = us * range.s + low.s;
        if (setV) x.v = uv * range.v + low.v;
        if (setA) x.a = ua * range.a + low.a;
        // normaliseHsv is the only bound here: it holds alpha in 0..1 and s, v in [0.001, 0.999].
        // The converted colour is stored without clamp01.
        normaliseHsv(x);
        colours[i] = toMColor(hsvToRgb(x));  // no clamp in this form
    }
}

void randomRangePerFaceRgba(const Rgba& low, const Rgba& range, ChannelMask mask, MColorArray& colours,
                            const MIntArray& faceStarts)
{
    const bool setR = (mask & Red) != 0;
    const bool setG = (mask & Green) != 0;
    const bool setB = (mask & Blue) != 0;
    const bool setA = (mask & Alpha) != 0;
    // offset stays 0 until the first face start, so the masked channels of leading items become
    // exactly low.
    Rgba offset{0.0f, 0.0f, 0.0f, 0.0f};
    const unsigned int n = colours.length();
    const unsigned int faceStartCount = faceStarts.length();
    for (unsigned int i = 0; i < n; ++i) {
        if (startsFace(faceStarts, faceStartCount, i)) {
            const Rgba u = drawUnitRgba();  // all four, whatever the mask
            offset = Rgba{u.r * range.r, u.g * range.g, u.b * range.b, u.a * range.a};
        }
        Rgba x = readRgba(colours[i]);
        // Example: a face draw u.r 0.5 with range.r 0.4 gives offset.r 0.2; with low.r 0.1, every
        // item of that face gets red 0.3.
        if (setR) x.r = offset.r + low.r;
        if (setG) x.g = offset.g + low.g;
        if (setB) x.b = offset.b + low.b;
        if (setA) x.a = offset.a + low.a;
        colours[i] = clampedColour(x);
    }
}

void randomRangePerFaceHsv(const HsvColour& low, const HsvColour& range, ChannelMask mask, MColorArray& colours,
                           const MIntArray& faceStarts)
{
    const bool setH = (mask & Hue) != 0;
    const bool setS = (mask & Saturation) != 0;
    const bool setV = (mask & Value) != 0;
    // Only three offsets exist, so the Alpha bit has no effect and x.a passes unchanged into
    // normaliseHsv.
    float offsetH = 0.0f, offsetS = 0.0f, offsetV = 0.0f;
    const unsigned int n = colours.length();
    const unsigned int faceStartCount = faceStarts.length();
    for (unsigned int i = 0; i < n; ++i) {
        if (startsFace(faceStarts, faceStartCount, i)) {  // all three, whatever the mask
            offsetH = drawUnit() * range.h;
            offsetS = drawUnit() * range.s;
            offsetV = drawUnit() * range.v;
        }
        HsvColour x = rgbToHsv(colours[i]);
        // Example: offsetH 90 and low.h 30 set every item of the face to hue 120, whatever its own
        // hue was.
        if (setH) x.h = offsetH + low.h;
        if (setS) x.s = offsetS + low.s;
        if (setV) x.v = offsetV + low.v;
        colours[i] = normalisedClampedColour(x);
    }
}
