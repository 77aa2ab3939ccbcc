/*
 * Writes fixed, per-channel or random values into every colour of a list, in place. The RGBA
 * setters share setChannel, which writes one member through a pointer-to-member. The HSV setters
 * share setHsvComponent, which rebuilds each colour through rgbToHsv and hsvToRgb. The masked
 * fills call these setters one after another. The noise and random-walk fills take four draws per
 * colour from the shared randomGenerator, which changes what later random operations receive.
 */
#include "colour/FillOperations.h"

#include "colour/MersenneTwister.h"

namespace {

// The pointer-to-member lets one loop serve setRed, setGreen, setBlue and setAlpha; only the named
// member is written, so the other three channels keep their values.
void setChannel(float MColor::*channel, float x, MColorArray& colours)
{
    const unsigned int n = colours.length();
    for (unsigned int i = 0; i < n; ++i) colours[i].*channel = x;
}

// Each colour takes the given HSV component and keeps the other two as the colour's own.
void setHsvComponent(float HsvColour::*component, float x, MColorArray& colours)
{
    const unsigned int n = colours.length();
    for (unsigned int i = 0; i < n; ++i) {
        HsvColour k = rgbToHsv(colours[i]);
        k.*component = x;
        // The whole colour is rewritten from the converted HSV, not just one channel, so all of r,
        // g, b pass through both conversions.
        colours[i] = toMColor(hsvToRgb(k));
    }
}

// One draw scaled to [-1, 1].
float signedDraw() { return randomGenerator.nextUnit() * 2.0f - 1.0f; }

// centre + (2u - 1) * range with a fresh draw.
float noisyComponent(float centre, float range) { return signedDraw() * range + centre; }

}  // namespace

void fillRgba(const Rgba& colour, MColorArray& colours)
{
    const MColor fill = toMColor(colour);
    const unsigned int n = colours.length();
    for (unsigned int i = 0; i < n; ++i) colours[i] = fill;
}

void fillRgbaChannels(const Rgba& colour, ChannelMask mask, MColorArray& colours)
{
    // Each set bit is a full pass over the list: mask AllRgba (15) makes four passes, and a bit
    // such as Hue (16) matches none of these tests and changes nothing.
    if (mask & Red) setRed(colour.r, colours);
    if (mask & Green) setGreen(colour.g, colours);
    if (mask & Blue) setBlue(colour.b, colours);
    if (mask & Alpha) setAlpha(colour.a, colours);
}

void fillHsv(const HsvColour& colour, MColorArray& colours) { fillRgba(hsvToRgb(colour), colours); }

void fillHsvChannels(const HsvColour& colour, ChannelMask mask, MColorArray& colours)
{
    if (mask & Hue) setHue(colour.h, colours);
    if (mask & Saturation) setSaturation(colour.s, colours);
    if (mask & Value) setValue(colour.v, colours);
    if (mask & Alpha) setAlpha(colour.a, colours);
}

void setHue(float hue, MColorArray& colours) { setHsvComponent(&HsvColour::h, hue, colours); }

void setSaturation(float saturation, MColorArray& colours) { setHsvComponent(&HsvColour::s, saturation, colours); }

void setValue(float value, MColorArray& colours) { setHsvComponent(&HsvColour::v, value, colours); }

void setRed(float x, MColorArray& colours) { setChannel(&MColor::r, x, colours); }

void setGreen(float x, MColorArray& colours) { setChannel(&MColor::g, x, colours); }

void setBlue(float x, MColorArray& colours) { setChannel(&MColor::b, x, colours); }

void setAlpha(float x, MColorArray& colours) { setChannel(&MColor::a, x, colours); }

void gatherColours(const MIntArray& indices, const MColorArray& source, MColorArray& destination)
{
    for (unsigned int i = 0; i < indices.length(); ++i)
        destination.set(source[static_cast<unsigned int>(indices[i])], i);
}

void fillNoiseHsv(const HsvColour& centre, const HsvColour& range, MColorArray& colours)
{
    const unsigned int n = colours.length();
    for (unsigned int i = 0; i < n; ++i) {
        HsvColour k;
        // Draws are taken h, s, v, a in that order for each colour. Example: centre.h 180, range.h
        // 30 and u 0.75 give 0.5 * 30 + 180 = 195 degrees.
        k.h = noisyComponent(centre.h, range.h);
        k.s = noisyComponent(centre.s, range.s);
        k.v = noisyComponent(centre.v, range.v);
        k.a = noisyComponent(centre.a, range.a);
        Rgba t = hsvToRgb(k);
        t.r = clamp01(t.r);
        t.g = clamp01(t.g);
        t.b = clamp01(t.b);
        t.a = clamp01(t.a);
        colours[i] = toMColor(t);
    }
}

void fillNoiseHsv(const HsvColour& centre, const HsvColour& range, ChannelMask /*mask*/, MColorArray& colours)
{
    fillNoiseHsv(centre, range, colours);
}

void fillRandomWalkRgba(const Rgba& offset, const Rgba& range, MColorArray& colours)
{
    MColor w;
    const unsigned int n = colours.length();
    for (unsigned int i = 0; i < n; ++i) {
        // w holds the running sum, and each new sum is stored. With range 0 and offset.r 0.1, the
        // red channel of colours 0, 1 and 2 becomes w's starting red plus 0.1, 0.2 and 0.3.
        w.r = w.r + noisyComponent(offset.r, range.r);
        w.g = w.g + noisyComponent(offset.g, range.g);
        w.b = w.b + noisyComponent(offset.b, range.b);
        w.a = w.a + noisyComponent(offset.a, range.a);
        colours[i] = w;
    }
}
