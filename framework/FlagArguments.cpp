/*
 * Each public getter checks the flag under either name, reads its arguments by long name into
 * locals and copies them into the target only when that read succeeded, so a failed read never
 * touches the target. The float forms read doubles and narrow them afterwards. joinStrings is a
 * separate helper that builds blank-separated text.
 */
#include "framework/FlagArguments.h"

namespace {

// The flag counts as given under either name; the short name is asked first.
bool flagGiven(const MArgDatabase& args, const char* shortName, const char* longName)
{
    // The || short-circuits, so the long name is queried only when the short name is not set.
    return args.isFlagSet(shortName) || args.isFlagSet(longName);
}

// Reads arguments 0 .. count-1 of the flag by its long name. Every read assigns the one
// status, so only the last read's status is returned.
template <typename Value>
MStatus readArguments(const MArgDatabase& args, const char* longName, Value* values, unsigned int count)
{
    MStatus status;
    for (unsigned int i = 0; i < count; ++i) status = args.getFlagArgument(longName, i, values[i]);
    return status;
}

// Given and read: the count values of the flag, or false.
template <typename Value>
bool readFlag(const MArgDatabase& args, const char* shortName, const char* longName, Value* values,
              unsigned int count)
{
    if (!flagGiven(args, shortName, longName)) return false;
    return readArguments(args, longName, values, count) == MStatus::kSuccess;
}

}  // namespace

bool isFlagSetEither(const MArgDatabase& args, const char* shortName, const char* longName)
{
    return flagGiven(args, shortName, longName);
}

bool getFlagUnsigned(const MArgDatabase& args, const char* shortName, const char* longName, unsigned int& target)
{
    unsigned int value = 0;
    // Reading into a local rather than into target is what keeps target unchanged when readFlag
    // fails.
    if (!readFlag(args, shortName, longName, &value, 1)) return false;
    target = value;
    return true;
}

bool getFlagInt(const MArgDatabase& args, const char* shortName, const char* longName, int& target)
{
    int value = 0;
    if (!readFlag(args, shortName, longName, &value, 1)) return false;
    target = value;
    return true;
}

bool getFlagDouble(const MArgDatabase& args, const char* shortName, const char* longName, double& target)
{
    double value = 0.0;
    if (!readFlag(args, shortName, longName, &value, 1)) return false;
    target = value;
    return true;
}

bool getFlagFloat(const MArgDatabase& args, const char* shortName, const char* longName, float& target)
{
    // The argument is read as a double and only then narrowed; for example, 0.1 becomes the
    // nearest float, 0.100000001490116.
    double value = 0.0;
    if (!readFlag(args, shortName, longName, &value, 1)) return false;
    target = static_cast<float>(value);
    return true;
}

bool getFlagFloat2(const MArgDatabase& args, const char* shortName, const char* longName, float (&target)[2])
{
    // A failed read may already have filled earlier elements of this local array, but none of them
    // reaches target.
    double values[2] = {0.0, 0.0};
    if (!readFlag(args, shortName, longName, values, 2)) return false;
    target[0] = static_cast<float>(values[0]);
    target[1] = static_cast<float>(values[1]);
    return true;
}

bool getFlagFloat3(const MArgDatabase& args, const char* shortName, const char* longName, float (&target)[3])
{
    double values[3] = {0.0, 0.0, 0.0};
    if (!readFlag(args, shortName, longName, values, 3)) return false;
    target[0] = static_cast<float>(values[0]);
    target[1] = static_cast<float>(values[1]);
    target[2] = static_cast<float>(values[2]);
    return true;
}

bool getFlagDouble3(const MArgDatabase& args, const char* shortName, const char* longName, double (&target)[3])
{
    double values[3] = {0.0, 0.0, 0.0};
    if (!readFlag(args, shortName, longName, values, 3)) return false;
    target[0] = values[0];
    target[1] = values[1];
    target[2] = values[2];
    return true;
}

bool getFlagString(const MArgDatabase& args, const char* shortName, const char* longName, MString& target)
{
    MString value;
    if (!readFlag(args, shortName, longName, &value, 1)) return false;
    target = value;
    return true;
}

bool getFlagColour4(const MArgDatabase& args, const char* shortName, const char* longName, Rgba& target)
{
    // These are the same steps readFlag takes, written out inline with the same outcome: absent
    // flag or unsuccessful last read returns false before target changes.
    if (!isFlagSetEither(args, shortName, longName)) return false;
    double values[4] = {0.0, 0.0, 0.0, 0.0};
    if (readArguments(args, longName, values, 4) != MStatus::kSuccess) return false;
    target.r = static_cast<float>(values[0]);
    target.g = static_cast<float>(values[1]);
    target.b = static_cast<float>(values[2]);
    target.a = static_cast<float>(values[3]);
    return true;
}

MString joinStrings(const MStringArray& strings)
{
    MString joined;
    for (unsigned int i = 0; i < strings.length(); ++i) {
        // The blank goes before every string but the first, so {"a", "b", "c"} gives "a b c" with
        // no trailing blank.
        if (i > 0) joined += " ";
        joined += strings[i];
    }
    return joined;
}
