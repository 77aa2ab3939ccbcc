/*
 * Builds an MColorArray from a braced list by appending each colour in order, so colour lists can
 * be written inline.
 */
#ifndef TINTARA_TESTS_COLOUR_COLOURLISTS_H
#define TINTARA_TESTS_COLOUR_COLOURLISTS_H

#include <maya/MColor.h>
#include <maya/MColorArray.h>

#include <initializer_list>

// A colour list written inline: listOf({MColor(1, 0, 0), MColor(0, 1, 0)}).
inline MColorArray listOf(std::initializer_list<MColor> colours)
{
    MColorArray list;
    for (const MColor& c : colours) list.append(c);
    return list;
}

#endif
