#ifndef TINTARA_FRAMEWORK_FLAGARGUMENTS_H
#define TINTARA_FRAMEWORK_FLAGARGUMENTS_H

#include "colour/ColourValues.h"

#include <maya/MArgDatabase.h>
#include <maya/MString.h>
#include <maya/MStringArray.h>

// Reading a command flag given under either of its names into a plain variable. Each helper
// takes the parsed arguments, the flag's short and long name (with the leading "-") and the
// target. It answers true when the flag was given and its arguments were read into the
// target; otherwise false, with the target unchanged. The arguments are always looked up by
// the long name, and the syntax must give the flag at least as many arguments of the type
// read, so that the reads of one flag succeed or fail together: only the last read decides.

// True when the flag is given under its short or its long name.
bool isFlagSetEither(const MArgDatabase& args, const char* shortName, const char* longName);

bool getFlagUnsigned(const MArgDatabase& args, const char* shortName, const char* longName, unsigned int& target);
bool getFlagInt(const MArgDatabase& args, const char* shortName, const char* longName, int& target);
bool getFlagDouble(const MArgDatabase& args, const char* shortName, const char* longName, double& target);
// The double argument rounded to a float.
bool getFlagFloat(const MArgDatabase& args, const char* shortName, const char* longName, float& target);
// Arguments 0 and 1, rounded to floats, in index order.
bool getFlagFloat2(const MArgDatabase& args, const char* shortName, const char* longName, float (&target)[2]);
// Arguments 0, 1 and 2 (x, y, z), rounded to floats.
bool getFlagFloat3(const MArgDatabase& args, const char* shortName, const char* longName, float (&target)[3]);
bool getFlagDouble3(const MArgDatabase& args, const char* shortName, const char* longName, double (&target)[3]);
bool getFlagString(const MArgDatabase& args, const char* shortName, const char* longName, MString& target);
// Arguments 0 to 3 as r, g, b, a, rounded to floats.
bool getFlagColour4(const MArgDatabase& args, const char* shortName, const char* longName, Rgba& target);

// The strings in order with one blank between neighbours; an empty array gives "".
MString joinStrings(const MStringArray& strings);

#endif
