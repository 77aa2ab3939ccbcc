/*
 * Applies contrast, posterize, levels, invert, clamp and threshold adjustments to colour lists in
 * place. Three templates carry the loops. changeEachColour rewrites whole colours, and
 * changeEachHsv applies its change between rgbToHsv and hsvToRgb. changeEachComponent rewrites one
 * MColor member chosen by rgbaComponent. Contrast maps its parameter through pow(20, contrast) and
 * scales around a pivot of 0.5. Posterize turns an amount into a level count and truncates. Only
 * applyRandomContrast draws from randomGenerator, one draw per colour.
 */
#include "colour/ToneAdjustments.h"

#include "colour/MersenneTwister.h"

#include <cmath>
#include <cstdint>

namespace {

constexpr float kPivot = 0.5f;
constexpr float kFullTurn = 360.0f;
constexpr float kMinimumLevelCount = 0.0001f;

// Contrast 0 gives factor 1 (no change), 1 gives 20, and -1 gives 0.05.
float contrastFactor(float contrast) { return std::pow(20.0f, contrast); }

// The component a per-channel operation works on, or null for a value naming none of them.
float MColor::*rgbaComponent(ChannelMask channel)
{
    // Only the four single-bit values match. A combined mask such as AllRgba (15) returns null,
    // and the caller leaves the list untouched.
    switch (channel) {
    case Red: return &MColor::r;
    case Green: return &MColor::g;
    case Blue: return &MColor::b;
    case Alpha: return &MColor::a;
    default: return nullptr;
    }
}

// Every colour becomes toMColor(change(colour)).
template <typename Change>
void changeEachColour(MColorArray& colours, Change change)
{
    const unsigned int count = colours.length();
    for (unsigned int i = 0; i < count; ++i) colours[i] = toMColor(change(colours[i]));
}

// Every colour goes through rgbToHsv, change (in place) and hsvToRgb.
template <typename Change>
void changeEachHsv(MColorArray& colours, Change change)
{
    const unsigned int count = colours.length();
    for (unsigned int i = 0; i < count; ++i) {
        HsvColour hsv = rgbToHsv(colours[i]);
        change(hsv);
        colours[i] = toMColor(hsvToRgb(hsv));
    }
}

// One component of every colour becomes change(component); the others are not written.
template <typename Change>
void changeEachComponent(MColorArray& colours, ChannelMask channel, Change change)
{
    float MColor::*component = rgbaComponent(channel);
    if (component == nullptr) return;
    const unsigned int count = colours.length();
    for (unsigned int i = 0; i < count; ++i) {
        float& x = colours[i].*component;
        x = change(x);
    }
}

Rgba clampEach(const Rgba& c) { return {clamp01(c.r), clamp01(c.g), clamp01(c.b), clamp01(c.a)}; }

float posterizeLevelCount(float amount)
{
    // Amount 0 gives 256 levels and 0.5 gives 128. Amount 1 gives 0, which is raised to 0.0001 so
    // quantise never divides by zero.
    const float levels = 256.0f - amount * 256.0f;
    return levels > kMinimumLevelCount ? levels : kMinimumLevelCount;  // NaN too
}

// trunc(x * levels) / levels, truncating toward zero through a signed 32-bit integer.
// Where x * levels lies outside the 32-bit range (or is NaN) no integer can hold it, and the
// conversion would be undefined. Such a product is kept as it is: every float of magnitude
// 2^24 or more is already whole, so this is the exact truncation the integer would give if it
// were wide enough, and infinities and NaN pass through like any other value (clamp01, where
// it follows, makes NaN 1 and an infinity 0 or 1).
float quantise(float x, float levels)
{
    float scaled = x * levels;
    // Example: x 0.3 with 128 levels gives 38.4, which truncates to 38, and 38 / 128 = 0.296875.
    // Negative products truncate toward zero, so -0.3 gives -0.296875.
    if (std::fabs(scaled) < 2147483648.0f) scaled = static_cast<float>(static_cast<std::int32_t>(scaled));
    return scaled / levels;
}

// The maximum first, then the minimum.
float clampToRange(float x, float minimum, float maximum)
{
    // If minimum exceeds maximum, the minimum wins: minimum 0.8, maximum 0.2 and x 0.5 give 0.2,
    // then 0.8.
    const float capped = maximum > x ? x : maximum;
    return capped > minimum ? capped : minimum;
}

float thresholdToRange(float x, float minimum, float maximum)
{
    // Values inside the range pass unchanged; only values outside it jump to 0 or 1.
    if (minimum > x) return 0.0f;
    if (x > maximum) return 1.0f;
    return x;
}

}  // namespace

void applyContrastRgba(MColorArray& colours, float contrastRed, float contrastGreen, float contrastBlue,
                       float contrastAlpha, float brightness)
{
    const float kR = contrastFactor(contrastRed);
    const float kG = contrastFactor(contrastGreen);
    const float kB = contrastFactor(contrastBlue);
    const float kA = contrastFactor(contrastAlpha);
    // Example: r 0.6, contrastRed 1 (factor 20) and brightness 0 give 0.1 * 20 + 0.5 = 2.5, which
    // clamps to 1. Alpha is scaled around the pivot without brightness.
    const float offset = brightness + kPivot;
    changeEachColour(colours, [=](const MColor& c) {
        return clampEach({(c.r - kPivot) * kR + offset, (c.g - kPivot) * kG + offset, (c.b - kPivot) * kB + offset,
                          (c.a - kPivot) * kA + kPivot});
    });
}

void applyContrastRgb(MColorArray& colours, float contrast, float brightness)
{
    const float k = contrastFactor(contrast);
    const float offset = brightness + kPivot;
    changeEachColour(colours, [=](const MColor& c) {
        return clampEach({(c.r - kPivot) * k + offset, (c.g - kPivot) * k + offset, (c.b - kPivot) * k + offset, c.a});
    });
}

void applyRandomContrast(MColorArray& colours, float baseContrast, float spread)
{
    changeEachColour(colours, [=](const MColor& c) {
        // One draw per colour in list order, shared by r, g and b; alpha is kept. A spread of 0
        // still takes the draw.
        const float u = randomGenerator.nextUnit();
        const float k = contrastFactor(baseContrast + spread * (u * 2.0f - 1.0f));
        return clampEach({(c.r - kPivot) * k + kPivot, (c.g - kPivot) * k + kPivot, (c.b - kPivot) * k + kPivot, c.a});
    });
}

void applyContrastHsv(MColorArray& colours, float contrastHue, float contrastSaturation, float contrastValue)
{
    const float kH = contrastFactor(contrastHue);
    const float kS = contrastFactor(contrastSaturation);
    const float kV = contrastFactor(contrastValue);
    changeEachHsv(colours, [=](HsvColour& c) {
        // Hue is scaled as a fraction of a turn around 180 degrees. Example: h 90 with factor 2
        // gives (0.25 - 0.5) * 2 + 0.5 = 0, so 0 degrees. normaliseHsv then brings all four
        // components into its ranges before conversion.
        c.h = ((c.h / kFullTurn - kPivot) * kH + kPivot) * kFullTurn;
        c.s = (c.s - kPivot) * kS + kPivot;
        c.v = (c.v - kPivot) * kV + kPivot;
        normaliseHsv(c);
    });
}

void applyPosterizeRgba(MColorArray& colours, float amountRed, float amountGreen, float amountBlue,
                        float amountAlpha)
{
    const float levelsR = posterizeLevelCount(amountRed);
    const float levelsG = posterizeLevelCount(amountGreen);
    const float levelsB = posterizeLevelCount(amountBlue);
    const float levelsA = posterizeLevelCount(amountAlpha);
    changeEachColour(colours, [=](const MColor& c) {
        return clampEach({quantise(c.r, levelsR), quantise(c.g, levelsG), quantise(c.b, levelsB),
                          quantise(c.a, levelsA)});
    });
}

void applyPosterizeHsv(MColorArray& colours, float amountHue, float amountSaturation, float amountValue)
{
    const float levelsH = posterizeLevelCount(amountHue);
    const float levelsS = posterizeLevelCount(amountSaturation);
    const float levelsV = posterizeLevelCount(amountValue);
    changeEachHsv(colours, [=](HsvColour& c) {
        // Hue is quantised as a fraction of a turn, so 256 levels give steps of 360 / 256 =
        // 1.40625 degrees. Unlike the RGBA form, nothing is clamped here.
        c.h = quantise(c.h / kFullTurn, levelsH) * kFullTurn;
        c.s = quantise(c.s, levelsS);
        c.v = quantise(c.v, levelsV);
    });
}

void applyLevels(MColorArray& colours, float inputLow, float inputHigh, float exponent, float outputLow,
                 float outputHigh)
{
    const float inputRange = inputHigh - inputLow;
    const float outputRange = outputHigh - outputLow;
    const auto level = [=](float x) {
        // Example: input 0.2..0.8, exponent 2 and output 0..1 turn x 0.5 into t 0.5, then 0.25.
        // Alpha passes through unchanged.
        const float t = (x - inputLow) / inputRange;
        return outputRange * std::pow(t, exponent) + outputLow;
    };
    changeEachColour(colours, [=](const MColor& c) { return clampEach({level(c.r), level(c.g), level(c.b), c.a}); });
}

void invertChannel(MColorArray& colours, ChannelMask channel)
{
    changeEachComponent(colours, channel, [](float x) { return 1.0f - x; });
}

void invertHue(MColorArray& colours)
{
    // rgbToHsv gives -60..300, so 360 - h lies in 60..420, which hsvToRgb reduces by whole turns.
    changeEachHsv(colours, [](HsvColour& c) { c.h = kFullTurn - c.h; });
}

void invertSaturation(MColorArray& colours)
{
    changeEachHsv(colours, [](HsvColour& c) { c.s = 1.0f - c.s; });
}

void invertValue(MColorArray& colours)
{
    changeEachHsv(colours, [](HsvColour& c) { c.v = 1.0f - c.v; });
}

void clampChannel(MColorArray& colours, ChannelMask channel, float minimum, float maximum)
{
    changeEachComponent(colours, channel, [=](float x) { return clampToRange(x, minimum, maximum); });
}

void clampHsv(MColorArray& colours, float hueMinimum, float hueMaximum, float saturationMinimum,
              float saturationMaximum, float valueMinimum, float valueMaximum)
{
    changeEachHsv(colours, [=](HsvColour& c) {
        // Hue is compared in plain degrees as rgbToHsv gives them, -60 to 300, with no
        // wrap-around.
        c.h = clampToRange(c.h, hueMinimum, hueMaximum);
        c.s = clampToRange(c.s, saturationMinimum, saturationMaximum);
        c.v = clampToRange(c.v, valueMinimum, valueMaximum);
    });
}

void thresholdChannel(MColorArray& colours, ChannelMask channel, float minimum, float maximum)
{
    changeEachComponent(colours, channel, [=](float x) { return thresholdToRange(x, minimum, maximum); });
}

void thresholdHsv(MColorArray& colours, float hueMinimum, float hueMaximum, float saturationMinimum,
                  float saturationMaximum, float valueMinimum, float valueMaximum)
{
    changeEachHsv(colours, [=](HsvColour& c) {
        c.h = thresholdToRange(c.h, hueMinimum, hueMaximum);
        c.s = thresholdToRange(c.s, saturationMinimum, saturationMaximum);
        c.v = thresholdToRange(c.v, valueMinimum, valueMaximum);
    });
}
