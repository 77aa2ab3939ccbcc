#ifndef TINTARA_COLOUR_BLENDMODES_H
#define TINTARA_COLOUR_BLENDMODES_H

// Blending one colour list over another, and laying a list over another by a mask's alpha.
// Every function walks the lists colour by colour in index order and changes one list in
// place; the loops run over the length of the first list, and the caller passes lists of
// equal length.

#include "colour/ColourValues.h"

#include <maya/MColorArray.h>
#include <maya/MFloatVector.h>
#include <maya/MString.h>

#include <cstdint>

// Blend mode codes. A code outside 0..14 (from a stored integer) acts like Replace.
enum BlendMode : std::int32_t {
    Replace = 0,
    Add = 1,
    Subtract = 2,
    Multiply = 3,
    Screen = 4,
    Overlay = 5,
    Lighten = 6,
    Darken = 7,
    Dodge = 8,
    Burn = 9,
    Difference = 10,
    HueReplace = 11,
    SaturationReplace = 12,
    ColourReplace = 13,
    ValueReplace = 14
};

// The code of a mode name (ASCII case ignored); any other name, the empty one included,
// gives Replace.
BlendMode blendModeFromName(const MString& name);

// layer := the blend of base and layer by the mode, mixed in by the opacity. An opacity of
// 0 makes layer a copy of base whatever the mode; Replace (or an unknown code) at an
// opacity of exactly 1 leaves layer untouched.
void blendColours(BlendMode mode, const MColorArray& base, MColorArray& layer, float opacity);

// The modes, codes 1..14. Each computes a blended colour t from base b and layer l and
// stores (t - b) * opacity + b on all four channels (Overlay: see blendOverlay).
void blendAdd(const MColorArray& base, MColorArray& layer, float opacity);
void blendSubtract(const MColorArray& base, MColorArray& layer, float opacity);
void blendMultiply(const MColorArray& base, MColorArray& layer, float opacity);
void blendScreen(const MColorArray& base, MColorArray& layer, float opacity);
// Cross-fades from the doubled product to the doubled screen by the opacity; the base enters
// only through those two.
void blendOverlay(const MColorArray& base, MColorArray& layer, float opacity);
void blendLighten(const MColorArray& base, MColorArray& layer, float opacity);
void blendDarken(const MColorArray& base, MColorArray& layer, float opacity);
void blendDodge(const MColorArray& base, MColorArray& layer, float opacity);
void blendBurn(const MColorArray& base, MColorArray& layer, float opacity);
void blendDifference(const MColorArray& base, MColorArray& layer, float opacity);
// The HSV modes take hue, saturation and value from base or layer and keep the base's alpha.
void blendHueReplace(const MColorArray& base, MColorArray& layer, float opacity);
void blendSaturationReplace(const MColorArray& base, MColorArray& layer, float opacity);
void blendColourReplace(const MColorArray& base, MColorArray& layer, float opacity);
void blendValueReplace(const MColorArray& base, MColorArray& layer, float opacity);

// layer := cross-fade from base to layer by the opacity, all four channels.
void blendReplace(const MColorArray& base, MColorArray& layer, float opacity);

// destination := source laid over destination by each mask colour's alpha; the result's alpha
// is the larger of the two alphas.
void compositeOver(const MColorArray& source, MColorArray& destination, const MColorArray& mask);

// A soft-light blend without a mode code and without a cap.
void blendSoftLight(const MColorArray& base, MColorArray& layer, float opacity);

// (a.x * b.x, a.y * b.y, a.z * b.z).
MFloatVector multiplyComponents(const MFloatVector& a, const MFloatVector& b);

// (a.y * b.y + a.x * b.x) + a.z * b.z, summed in that order.
float dotProduct(const MFloatVector& a, const MFloatVector& b);

#endif
