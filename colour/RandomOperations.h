#ifndef TINTARA_COLOUR_RANDOMOPERATIONS_H
#define TINTARA_COLOUR_RANDOMOPERATIONS_H

// Mixing toward targets, offsets, noise and random values over a colour list, in place and in
// list order. Each operation has an RGBA form and an HSV form; the HSV form converts every
// colour with rgbToHsv, works on hue (degrees), saturation, value and alpha, and converts back
// with hsvToRgb.
//
// The random forms draw from randomGenerator. How many draws a call takes depends only on the
// list length, the mask and the face starts, never on the colours, and which draw feeds which
// channel is fixed per function below: later random operations depend on it.
//
// Face starts: one entry per colour; an entry exactly 1 begins a new polygon, any other value
// continues the current one. The per-polygon forms take that entry's draws before computing the
// item.

#include "colour/ColourValues.h"

#include <maya/MColorArray.h>
#include <maya/MIntArray.h>

// Each channel x becomes x + (target - x) * weight; stored as computed (no clamp).
void mixTowardRgba(const Rgba& target, const Rgba& weights, MColorArray& colours);
// Mixes h, s and v (hue as plain degrees, no wrap-around), keeps alpha; no normalising, no clamp.
void mixTowardHsv(const HsvColour& target, const HsvColour& weights, MColorArray& colours);

// Per item, one draw u per masked channel in the order r, g, b, a becomes that channel's target;
// unmasked channels mix toward 0.
void randomisePerItemRgba(ChannelMask mask, const Rgba& weights, MColorArray& colours);
// Per item, one draw per masked component in the order h (u * 360), s (u), v (u); the Alpha bit
// draws nothing. Unmasked components mix toward 0; alpha is kept.
void randomisePerItemHsv(ChannelMask mask, const HsvColour& weights, MColorArray& colours);

// Targets r, g, b, a = four draws taken before the first item (even for an empty list) and
// redrawn at every face start.
void randomisePerFaceRgba(const Rgba& weights, MColorArray& colours, const MIntArray& faceStarts);
// Targets h = u * 360, s = u, v = u: three draws before the first item (even for an empty list)
// and at every face start.
void randomisePerFaceHsv(const HsvColour& weights, MColorArray& colours, const MIntArray& faceStarts);

// x + offset on r, g, b, a, then clamp01.
void addOffsetRgba(const Rgba& offset, MColorArray& colours);
// x + offset on h, s, v, a, then normaliseHsv, hsvToRgb and clamp01.
void addOffsetHsv(const HsvColour& offset, MColorArray& colours);

// Per item four draws for r, g, b, a: x + ((2u - 1) * range + base), then clamp01.
void noisePerItemRgba(const Rgba& base, const Rgba& range, MColorArray& colours);
// Per item four draws for h, s, v, a (alpha is noised too), then normaliseHsv, hsvToRgb, clamp01.
void noisePerItemHsv(const HsvColour& base, const HsvColour& range, MColorArray& colours);

// Offsets (2u - 1) * range for r, g, b, a, 0 until the first face start and redrawn (four draws)
// at each face start; then clamp01.
void noisePerFaceRgba(const Rgba& range, MColorArray& colours, const MIntArray& faceStarts);
// As noisePerFaceRgba for h, s, v (three draws per face start), alpha kept; then normaliseHsv,
// hsvToRgb, clamp01.
void noisePerFaceHsv(const HsvColour& range, MColorArray& colours, const MIntArray& faceStarts);

// Per item four draws for r, g, b, a whatever the mask; a masked channel becomes u * range + low.
// Then clamp01.
void randomRangePerItemRgba(const Rgba& low, const Rgba& range, ChannelMask mask, MColorArray& colours);
// Per item four draws for h, s, v, a whatever the mask (Hue, Saturation, Value, Alpha bits), then
// normaliseHsv and hsvToRgb, no clamp.
void randomRangePerItemHsv(const HsvColour& low, const HsvColour& range, ChannelMask mask, MColorArray& colours);

// Offsets u * range for r, g, b, a, 0 until the first face start and redrawn (four draws whatever
// the mask) at each face start; a masked channel becomes offset + low. Then clamp01.
void randomRangePerFaceRgba(const Rgba& low, const Rgba& range, ChannelMask mask, MColorArray& colours,
                            const MIntArray& faceStarts);
// As randomRangePerFaceRgba for h, s, v (three draws per face start; only the Hue, Saturation and
// Value bits count), alpha kept; then normaliseHsv, hsvToRgb, clamp01.
void randomRangePerFaceHsv(const HsvColour& low, const HsvColour& range, ChannelMask mask, MColorArray& colours,
                           const MIntArray& faceStarts);

#endif
