#include "framework/FlagArguments.h"

MString joinStrings(const MStringArray& strings)
{
    MString joined;
    for (unsigned int i = 0; i < strings.length(); ++i) {
        if (i > 0) joined += " ";
        joined += strings[i];
    }
    return joined;
}
