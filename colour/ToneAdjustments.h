#ifndef TINTARA_COLOUR_TONEADJUSTMENTS_H
#define TINTARA_COLOUR_TONEADJUSTMENTS_H

// Tone adjustments of a colour list, in place: brightness and contrast, posterize, levels,
// invert, clamp and threshold. Each runs once over the list, from the first colour to the
// last, with the list length read once at the start. Any float parameter is accepted; NaN and
// infinities run through the arithmetic (and become 1 wherever clamp01 follows).
//
// The HSV forms convert each colour with rgbToHsv (hue in degrees, -60..300, not wrapped),
// change h, s and v, and convert back with hsvToRgb; alpha is carried through.
//
// The per-channel forms take the channel as a ChannelMask bit: Red, Green, Blue or Alpha.
// They change that one component and leave the other three alone; any other value changes
// nothing.

#include "colour/ColourValues.h"

#include <maya/MColorArray.h>

// Contrast factors are 20^contrast (0 keeps, 1 gives 20, -1 gives 0.05), pivoting on 0.5.
// x' = (x - 0.5) * k + (brightness + 0.5) on r, g, b; a' = (a - 0.5) * kA + 0.5; then clamp01 on
// all four.
void applyContrastRgba(MColorArray& colours, float contrastRed, float contrastGreen, float contrastBlue,
                       float contrastAlpha, float brightness);

// One contrast for r, g and b; alpha is only clamped.
void applyContrastRgb(MColorArray& colours, float contrast, float brightness);

// One draw of randomGenerator per colour, in list order (none for an empty list): the colour's
// contrast is base + spread * (2u - 1). r, g, b scaled about 0.5; then clamp01 on all four.
void applyRandomContrast(MColorArray& colours, float baseContrast, float spread);

// Hue contrast pivots on 180 degrees, saturation and value on 0.5; then normaliseHsv.
void applyContrastHsv(MColorArray& colours, float contrastHue, float contrastSaturation, float contrastValue);

// Quantises each channel to L = 256 - amount * 256 levels (at least 0.0001; amount 0 still
// gives 256 levels): trunc(x * L) / L, truncated toward zero. Then clamp01 on all four.
void applyPosterizeRgba(MColorArray& colours, float amountRed, float amountGreen, float amountBlue,
                        float amountAlpha);

// As applyPosterizeRgba on hue / 360 (scaled back to degrees), saturation and value; alpha
// kept; no normaliseHsv and no clamp.
void applyPosterizeHsv(MColorArray& colours, float amountHue, float amountSaturation, float amountValue);

// On r, g, b: t = (x - inputLow) / (inputHigh - inputLow), x' = (outputHigh - outputLow) * t^exponent +
// outputLow; then clamp01 on all four. Equal input bounds are not guarded: the infinities and NaN
// they give end in clamp01.
void applyLevels(MColorArray& colours, float inputLow, float inputHigh, float exponent, float outputLow,
                 float outputHigh);

// x' = 1 - x on one of Red, Green, Blue, Alpha; no clamp.
void invertChannel(MColorArray& colours, ChannelMask channel);

// h' = 360 - h, s' = 1 - s, v' = 1 - v respectively; no normaliseHsv, no clamp.
void invertHue(MColorArray& colours);
void invertSaturation(MColorArray& colours);
void invertValue(MColorArray& colours);

// The maximum first, then the minimum: a minimum above the maximum wins, NaN becomes the
// maximum (then the minimum, when the maximum is not above it).
void clampChannel(MColorArray& colours, ChannelMask channel, float minimum, float maximum);

// The clamp of clampChannel on h (degrees), s and v, all three on every call; no normaliseHsv.
void clampHsv(MColorArray& colours, float hueMinimum, float hueMaximum, float saturationMinimum,
              float saturationMaximum, float valueMinimum, float valueMaximum);

// Below the minimum gives 0, else above the maximum gives 1, else unchanged (bounds and NaN
// stay).
void thresholdChannel(MColorArray& colours, ChannelMask channel, float minimum, float maximum);

// The threshold of thresholdChannel on h, s and v. A hue outside its range becomes 0 or 1
// degree (not 360); no normaliseHsv.
void thresholdHsv(MColorArray& colours, float hueMinimum, float hueMaximum, float saturationMinimum,
                  float saturationMaximum, float valueMinimum, float valueMaximum);

#endif
