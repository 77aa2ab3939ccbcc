/*
 * Checks the blend functions over MColorArray lists: mode lookup by name, blendColours for every
 * mode code, the soft-light and composite-over variants, and two vector helpers. blendColours
 * writes its result into the layer list in place, so each case builds a fresh layer with listOf
 * and reads the result back from it. Many cases use NaN, negative zero, out-of-range channels,
 * opacities past 1 and codes outside the named modes to fix behaviour at the edges. sameBits
 * compares whole lists byte for byte, so NaN channels and signed zeros count.
 */
#include "colour/BlendModes.h"
#include "tests/colour/ColourLists.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <initializer_list>
#include <limits>

namespace {

// Quiet NaN, used as a channel or an opacity; since NaN never equals itself, cases holding it
// compare bits or use std::isnan instead of operator==.
const float kNaN = std::numeric_limits<float>::quiet_NaN();

// True when both lists have the same length and identical bytes, so unlike MColor equality an
// identical NaN matches and -0 differs from +0.
bool sameBits(const MColorArray& a, const MColorArray& b)
{
    if (a.length() != b.length()) return false;
    // The length test comes first so &a[0] is never taken on an empty list.
    return a.length() == 0 || std::memcmp(&a[0], &b[0], a.length() * sizeof(MColor)) == 0;
}

// Runs one mode through blendColours on a single colour and returns the result.
MColor blendOne(BlendMode mode, const MColor& base, const MColor& layer, float opacity)
{
    // The layer list is the in-out argument: blendColours overwrites it, which is why the result
    // is read from layerList[0] after the call.
    MColorArray layerList = listOf({layer});
    blendColours(mode, listOf({base}), layerList, opacity);
    return layerList[0];
}

// Case is ignored, as the mixed-case rows show, but spelling and spacing must match exactly: a
// trailing space, a doubled space, the empty name and other spellings such as "color replace" or
// "normal" all come back as Replace. Both "lighten" and "lighten only" give Lighten.
TEST(BlendModes, ModeFromName)
{
    struct Case {
        const char* name;
        BlendMode mode;
    };
    const Case cases[] = {
        {"replace", Replace},
        {"add", Add},
        {"Subtract", Subtract},
        {"multiply", Multiply},
        {"screen", Screen},
        {"overlay", Overlay},
        {"LIGHTEN ONLY", Lighten},
        {"Lighten", Lighten},
        {"lighten", Lighten},
        {"darken only", Darken},
        {"Darken", Darken},
        {"dodge", Dodge},
        {"burn", Burn},
        {"difference", Difference},
        {"Hue Replace", HueReplace},
        {"saturation replace", SaturationReplace},
        {"colour replace", ColourReplace},
        {"VALUE REPLACE", ValueReplace},
        {"color replace", Replace},
        {"normal", Replace},
        {"", Replace},
        {"add ", Replace},
        {"lighten  only", Replace},
    };
    // The failure message puts quotes around the name so trailing and doubled spaces are visible.
    for (const Case& c : cases) EXPECT_EQ(blendModeFromName(MString(c.name)), c.mode) << '"' << c.name << '"';
}

// At opacity 0 or -0 the layer becomes an exact copy of the base for every code from -1 to 15,
// including codes outside the named modes, a NaN channel and a base shorter than the layer: the
// three-colour layer ends with the base's two colours.
TEST(BlendModes, ZeroOpacityCopiesBaseWhateverTheMode)
{
    const MColorArray base = listOf({MColor(0.1f, 2, -3, 0.4f), MColor(kNaN, 0, 1, 0)});
    for (int code = -1; code <= 15; ++code) {
        for (float opacity : {0.0f, -0.0f}) {
            SCOPED_TRACE(testing::Message() << "code " << code << " opacity " << opacity);
            MColorArray layer = listOf({MColor(0.9f, 0.5f, 0.5f, 1), MColor(0, 0, 0, 1), MColor(1, 1, 1, 1)});
            // The cast lets codes outside the enum reach blendColours.
            blendColours(static_cast<BlendMode>(code), base, layer, opacity);
            EXPECT_TRUE(sameBits(layer, base));  // the base's length too
        }
    }
}

TEST(BlendModes, ReplaceAndUnknownCodesCrossFade)
{
    // (1e-8 - 1) * 1 + 1 rounds to 0, so a cross-fade at opacity 1 would not keep the layer.
    const MColorArray base = listOf({MColor(1, 0, 1, 0)});
    // Red is 1e-8 and green is NaN; at opacity 1 the layer must come back bit for bit, so the
    // layer itself is kept instead of a computed mix.
    const MColorArray original = listOf({MColor(1e-8f, kNaN, 0.5f, 1)});
    for (int code : {0, 15, -1}) {
        SCOPED_TRACE(code);
        const BlendMode mode = static_cast<BlendMode>(code);
        MColorArray layer = original;
        blendColours(mode, base, layer, 1.0f);
        EXPECT_TRUE(sameBits(layer, original));

        // At opacity 0.5 each channel is the midpoint: (0 + 1) / 2, (1 + 0) / 2, (0.25 + 0.75) / 2
        // and alpha (0 + 1) / 2 all give 0.5.
        EXPECT_EQ(blendOne(mode, MColor(0, 1, 0.25f, 0), MColor(1, 0, 0.75f, 1), 0.5f), MColor(0.5f, 0.5f, 0.5f, 0.5f));
    }
}

// A NaN opacity does not take the zero-opacity path: the mix runs and the NaN reaches every
// channel, alpha included, in RGB, overlay and HSV modes alike.
TEST(BlendModes, NaNOpacityIsNotZero)
{
    for (BlendMode mode : {Replace, Add, Overlay, HueReplace}) {
        SCOPED_TRACE(mode);
        const MColor c = blendOne(mode, MColor(0.5f, 0.5f, 0.5f, 1), MColor(0.25f, 0.25f, 0.25f, 1), kNaN);
        EXPECT_TRUE(std::isnan(c.r) && std::isnan(c.g) && std::isnan(c.b) && std::isnan(c.a)) << c;
    }
}

// Worked rows: Add caps at 1 (0.7 + 0.6 = 1.3 gives 1) but not below 0 (-0.5 + 0.25 = -0.25) and
// keeps the layer's alpha 2; Subtract floors at 0 (0.3 - 0.5 gives 0); Multiply is uncapped (2 *
// 0.25 = 0.5); Screen caps at 1 (1 - 0.5 * -1 = 1.5 gives 1, alpha 2 gives 1); Dodge and Burn give
// 1 and 0 where the layer's channel makes a zero divisor.
TEST(BlendModes, RgbModesAtFullOpacity)
{
    struct Case {
        BlendMode mode;
        MColor base;
        MColor layer;
        MColor expected;
    };
    const Case cases[] = {
        {Add, MColor(0.7f, 0.2f, 0, 0.5f), MColor(0.6f, 0.2f, 0, 1), MColor(1, 0.4f, 0, 1)},
        {Add, MColor(kNaN, -0.5f, 1.5f, 0.5f), MColor(0, 0.25f, 0, 2), MColor(kNaN, -0.25f, 1, 2)},
        {Subtract, MColor(0.3f, 0.75f, kNaN, 0), MColor(0.5f, 0.25f, 0, 0.25f), MColor(0, 0.5f, kNaN, 0.25f)},
        {Multiply, MColor(0.5f, 2, -1, 1), MColor(0.5f, 0.25f, 0.5f, 0.5f), MColor(0.25f, 0.5f, -0.5f, 0.5f)},
        {Screen, MColor(0.5f, 0.5f, 0, 0.5f), MColor(0.5f, 2, 0, 2), MColor(0.75f, 1, 0, 1)},
        {Lighten, MColor(0.25f, 0.75f, 0.5f, 1), MColor(0.75f, 0.25f, 0.5f, 0), MColor(0.75f, 0.75f, 0.5f, 0)},
        {Darken, MColor(0.25f, 0.75f, 0.5f, 1), MColor(0.75f, 0.25f, 0.5f, 0), MColor(0.25f, 0.25f, 0.5f, 0)},
        {Dodge, MColor(0.25f, 0, 0.5f, 0.5f), MColor(0.5f, 1, 1, 2), MColor(0.5f, 1, 1, 1)},
        {Burn, MColor(0.75f, 1, 0.5f, 1), MColor(0.5f, 0, 0, 0.5f), MColor(0.5f, 0, 0, 0.5f)},
        {Difference, MColor(0.25f, 0.75f, -0.5f, 1), MColor(0.75f, 0.25f, 0.5f, 0.5f), MColor(0.5f, 0.5f, 1, 0.5f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " base " << c.base << " layer " << c.layer);
        const MColor& expected = c.expected;
        const MColor result = blendOne(c.mode, c.base, c.layer, 1.0f);
        for (unsigned int channel = 0; channel < 4; ++channel) {
            // NaN in an expected channel is checked with isnan, since EXPECT_EQ would fail on NaN
            // == NaN.
            if (std::isnan(expected[channel]))
                EXPECT_TRUE(std::isnan(result[channel])) << "channel " << channel;
            else
                EXPECT_EQ(result[channel], expected[channel]) << "channel " << channel;
        }
    }
}

TEST(BlendModes, RgbModesMixByUnlimitedOpacity)
{
    // Add gives t = 0.75 and alpha 1 from the layer; the result mixes from the base toward it.
    EXPECT_EQ(blendOne(Add, MColor(0.25f, 0.25f, 0.25f, 0), MColor(0.5f, 0.5f, 0.5f, 1), 0.5f),
              MColor(0.5f, 0.5f, 0.5f, 0.5f));
    // Opacity is not limited to 1: at 2 the mix extrapolates, 0.25 + 2 * (0.75 - 0.25) = 1.25 and
    // alpha 0 + 2 * (1 - 0) = 2.
    EXPECT_EQ(blendOne(Add, MColor(0.25f, 0.25f, 0.25f, 0), MColor(0.5f, 0.5f, 0.5f, 1), 2.0f),
              MColor(1.25f, 1.25f, 1.25f, 2));
}

TEST(BlendModes, OverlayCrossFadesFromProductToScreen)
{
    // r: P = 0.375, S = 0.625. g: P = 1.125 capped to 1, S = 0.875. b: P = 0, S = 3 capped to 1.
    const MColor base(0.25f, 0.75f, 2, 0.5f);
    const MColor layer(0.75f, 0.75f, 0, 1);
    // At opacity 1 the result is S, with the layer's alpha.
    EXPECT_EQ(blendOne(Overlay, base, layer, 1.0f), MColor(0.625f, 0.875f, 1, 1));
    // Halfway between P and S: r (0.375 + 0.625) / 2 = 0.5, g (1 + 0.875) / 2 = 0.9375, b (0 + 1)
    // / 2 = 0.5; alpha runs from the base's 0.5 to the layer's 1, giving 0.75.
    EXPECT_EQ(blendOne(Overlay, base, layer, 0.5f), MColor(0.5f, 0.9375f, 0.5f, 0.75f));
    const float tiny = std::ldexp(1.0f, -30);
    // At 2^-30 the colour is already P, not the base (r is 0.375, not 0.25), and b is 0 + tiny *
    // 1; only an exact 0 returns the base.
    EXPECT_EQ(blendOne(Overlay, base, layer, tiny), MColor(0.375f, 1, tiny, 0.5f));
    EXPECT_EQ(blendOne(Overlay, base, layer, 0.0f), base);

    // P = 2 * 0.2 * 0.6 = 0.24 and S = 1 - 2 * 0.8 * 0.4 = 0.36, so halfway is 0.30;
    // EXPECT_FLOAT_EQ allows for 0.2 and 0.6 not being exact in binary.
    const MColor c = blendOne(Overlay, MColor(0.2f, 0.2f, 0.2f), MColor(0.6f, 0.6f, 0.6f), 0.5f);
    EXPECT_FLOAT_EQ(c.r, 0.30f);
}

// Each row keeps the base's alpha whatever the layer's. The half-opacity row mixes in RGB: red
// with the hue replaced by blue's is (0, 0, 1), and halfway back to red is (0.5, 0, 0.5).
// ValueReplace takes the layer's largest channel, 0.5 from (0.2, 0.5, 0.1), and 2 passes
// unclamped.
TEST(BlendModes, HsvModesTakeComponentsAndKeepBaseAlpha)
{
    struct Case {
        BlendMode mode;
        MColor base;
        MColor layer;
        float opacity;
        MColor expected;
    };
    const Case cases[] = {
        {HueReplace, MColor(1, 0, 0, 0.3f), MColor(0, 1, 0, 0.9f), 1, MColor(0, 1, 0, 0.3f)},
        {HueReplace, MColor(0, 0.5f, 0, 1), MColor(0.5f, 0.5f, 0.5f, 0), 1, MColor(0.5f, 0, 0, 1)},  // grey: hue 0
        {HueReplace, MColor(1, 0, 0, 0.25f), MColor(0, 0, 1, 1), 0.5f, MColor(0.5f, 0, 0.5f, 0.25f)},
        {SaturationReplace, MColor(1, 0.5f, 0.5f, 0.25f), MColor(0, 0, 1, 1), 1, MColor(1, 0, 0, 0.25f)},
        {ColourReplace, MColor(0.5f, 0.5f, 0.5f, 1), MColor(0, 0, 1, 0), 1, MColor(0, 0, 0.5f, 1)},
        {ValueReplace, MColor(1, 0, 0, 1), MColor(0.2f, 0.5f, 0.1f, 1), 1, MColor(0.5f, 0, 0, 1)},
        {ValueReplace, MColor(0, 1, 0, 0.5f), MColor(2, 0, 0, 1), 1, MColor(0, 2, 0, 0.5f)},  // no clamp
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " base " << c.base << " layer " << c.layer);
        EXPECT_EQ(blendOne(c.mode, c.base, c.layer, c.opacity), c.expected);
    }
}

TEST(BlendModes, SoftLightIsUncapped)
{
    // (b * b + 2b * l) - (2b * b) * l per channel; alpha mixes toward the layer's.
    MColorArray layer = listOf({MColor(0.25f, 0, 1, 0.5f)});
    blendSoftLight(listOf({MColor(0.5f, 1.5f, 1, 1)}), layer, 1.0f);
    // r: 0.25 + 0.25 - 1 * 0.25 = 0.375; g: b 1.5 with l 0 leaves 2.25, above 1; b: 1 + 2 - 2 = 1;
    // alpha is the layer's 0.5 at opacity 1.
    EXPECT_EQ(layer[0], MColor(0.375f, 2.25f, 1, 0.5f));
}

// Only the mask's alpha weighs the mix (its RGB of 9 has no effect): first row r 0 + 0.25 * 1 =
// 0.25 and b 1 + 0.25 * -1 = 0.75 with alpha max(0.4, 0.8); mask alpha 1 takes the source's colour
// and mask alpha 0 keeps the destination's.
TEST(BlendModes, CompositeOverMixesByMaskAlphaAndKeepsLargerAlpha)
{
    const MColorArray source = listOf({MColor(1, 0, 0, 0.4f), MColor(0, 1, 0, 0.75f), MColor(0, 0, 0, 0.5f)});
    MColorArray destination = listOf({MColor(0, 0, 1, 0.8f), MColor(1, 0, 0, 0.5f), MColor(1, 1, 1, kNaN)});
    const MColorArray mask = listOf({MColor(9, 9, 9, 0.25f), MColor(0, 0, 0, 1), MColor(0, 0, 0, 0)});
    compositeOver(source, destination, mask);
    EXPECT_EQ(destination[0], MColor(0.25f, 0, 0.75f, 0.8f));
    EXPECT_EQ(destination[1], MColor(0, 1, 0, 0.75f));
    EXPECT_EQ(destination[2], MColor(1, 1, 1, 0.5f));  // a NaN alpha loses to the source's
}

TEST(BlendModes, EmptyListsStayEmpty)
{
    const MColorArray empty;
    // Codes 0 to 14 cover every named mode.
    for (int code = 0; code <= 14; ++code) {
        MColorArray layer;
        blendColours(static_cast<BlendMode>(code), empty, layer, 0.5f);
        EXPECT_EQ(layer.length(), 0u) << code;
    }
    MColorArray destination;
    compositeOver(empty, destination, empty);
    EXPECT_EQ(destination.length(), 0u);
}

TEST(BlendModes, VectorHelpers)
{
    // Component by component, not a dot product: 1 * 3, -2 * 4, 0.5 * 0.5.
    EXPECT_EQ(multiplyComponents(MFloatVector(1, -2, 0.5f), MFloatVector(3, 4, 0.5f)), MFloatVector(3, -8, 0.25f));
    // 4 + 10 + 18 = 32.
    EXPECT_EQ(dotProduct(MFloatVector(1, 2, 3), MFloatVector(4, 5, 6)), 32.0f);
    // y * y + x * x = 2^24 + 1 rounds to 2^24 before z * z is added; adding x * x and z * z
    // first would give 2^24 + 2.
    EXPECT_EQ(dotProduct(MFloatVector(1, 4096, 1), MFloatVector(1, 4096, 1)), 16777216.0f);
}

}  // namespace
