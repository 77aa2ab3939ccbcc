/*
 * Formats and converts the integers, doubles and strings a command returns. Each append adds one
 * typed value; CommandResult::format joins the values' own formats with single blanks, so int 1,
 * double 2.5 and string x give "1 2.5 x".
 */
#include "mel/CommandResult.h"

#include "mel/ScriptParser.h"

#include <cstdio>

namespace mayahost {

std::string ResultValue::format() const
{
    switch (kind) {
    case kInt: return std::to_string(intValue);
    case kDouble: {
        char text[40];
        // %.9g keeps at most nine significant digits and drops trailing zeros, so 0.5 prints as
        // 0.5 and 2.0 as 2.
        std::snprintf(text, sizeof text, "%.9g", doubleValue);
        return text;
    }
    case kString: return text;
    }
    return text;
}

bool ResultValue::asDouble(double& value) const
{
    switch (kind) {
    case kInt: value = intValue; return true;
    case kDouble: value = doubleValue; return true;
    // A string counts as a number only when wordToDouble accepts it.
    case kString: return wordToDouble(text, value);
    }
    return false;
}

void CommandResult::append(int value)
{
    ResultValue v;
    v.kind = ResultValue::kInt;
    v.intValue = value;
    values.push_back(v);
}

void CommandResult::append(double value)
{
    ResultValue v;
    v.kind = ResultValue::kDouble;
    v.doubleValue = value;
    values.push_back(v);
}

void CommandResult::append(const std::string& value)
{
    ResultValue v;
    v.kind = ResultValue::kString;
    v.text = value;
    values.push_back(v);
}

std::string CommandResult::format() const
{
    std::string out;
    for (size_t i = 0; i < values.size(); ++i) {
        if (i > 0) out += ' ';
        out += values[i].format();
    }
    return out;
}

}  // namespace mayahost
