#ifndef TINTARA_COLOUR_FILLOPERATIONS_H
#define TINTARA_COLOUR_FILLOPERATIONS_H

// Operations that give every colour of a list a value independent of its neighbours. Each
// changes the list in place, colour by colour in index order, and keeps its length.

#include "colour/ColourValues.h"

#include <maya/MColorArray.h>
#include <maya/MIntArray.h>

// Every colour := the fill colour.
void fillRgba(const Rgba& colour, MColorArray& colours);

// One pass per set bit, Red, Green, Blue, Alpha in that order, writing that channel of the
// fill colour; other bits are ignored.
void fillRgbaChannels(const Rgba& colour, ChannelMask mask, MColorArray& colours);

// Every colour := the fill colour converted to RGBA once (no normalising, no clamp).
void fillHsv(const HsvColour& colour, MColorArray& colours);

// The Hue, Saturation, Value and Alpha bits in that order, each step working on the colours
// the previous one left; a colour made grey or black by one step loses its hue for the next.
void fillHsvChannels(const HsvColour& colour, ChannelMask mask, MColorArray& colours);

// Every colour takes the given component and keeps its other two and its alpha.
void setHue(float hue, MColorArray& colours);
void setSaturation(float saturation, MColorArray& colours);
void setValue(float value, MColorArray& colours);

// That one channel of every colour := x.
void setRed(float x, MColorArray& colours);
void setGreen(float x, MColorArray& colours);
void setBlue(float x, MColorArray& colours);
void setAlpha(float x, MColorArray& colours);

// destination[i] := source[indices[i]] for every i of indices. The caller passes indices that
// name entries of source and a destination at least as long as indices.
void gatherColours(const MIntArray& indices, const MColorArray& source, MColorArray& destination);

// Every colour := a random colour around the centre, each of h, s, v and a moved by
// (2u - 1) * range, then converted and clamped to 0..1. Four draws per colour.
void fillNoiseHsv(const HsvColour& centre, const HsvColour& range, MColorArray& colours);
// The same; the mask is accepted and ignored.
void fillNoiseHsv(const HsvColour& centre, const HsvColour& range, ChannelMask mask, MColorArray& colours);

// The colours become the steps of one random walk starting from the default colour: each
// step adds (2u - 1) * range + offset to every channel. Four draws per colour, no clamp.
void fillRandomWalkRgba(const Rgba& offset, const Rgba& range, MColorArray& colours);

#endif
