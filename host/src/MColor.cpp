/*
 * Prints a colour as [r, g, b, a] for stream output.
 */
#include <maya/MColor.h>

std::ostream& operator<<(std::ostream& os, const MColor& colour)
{
    return os << '[' << colour.r << ", " << colour.g << ", " << colour.b << ", " << colour.a << ']';
}
