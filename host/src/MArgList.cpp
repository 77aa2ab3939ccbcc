/*
 * Implements the argument list handed to commands. Each argument is kept as its text plus a word
 * kind from the script parser's classifier, and the typed readers convert the text on each call.
 * Every reader reports an out-of-range index or text it cannot convert through the optional
 * status, and returns 0, false or an empty string. The addArg overloads turn numbers and booleans
 * into text and classify it like a parsed word, so flag detection here and in the parser goes by
 * that stored kind.
 */
#include <maya/MArgList.h>
#include <maya/MDoubleArray.h>

#include "mel/ScriptParser.h"

#include <cstdio>
#include <string>

// The largest unsigned value, returned by flagIndex when no flag word matches.
const unsigned int MArgList::kInvalidArgIndex = 0xffffffffu;

namespace {

// Removes at most one leading dash; a null name gives an empty MString, which flagIndex treats as
// no name to compare.
MString stripDash(const char* name)
{
    if (!name) return MString();
    return MString(name[0] == '-' ? name + 1 : name);
}

void setStatus(MStatus* status, bool ok)
{
    if (status) *status = ok ? MStatus::kSuccess : MStatus::kFailure;
}

}  // namespace

unsigned int MArgList::length(MStatus* status) const
{
    setStatus(status, true);
    return static_cast<unsigned int>(args_.size());
}

int MArgList::asInt(unsigned int index, MStatus* status) const
{
    int value = 0;
    const bool ok = index < args_.size() && mayahost::wordToInt(args_[index].text.asChar(), value);
    setStatus(status, ok);
    return ok ? value : 0;
}

double MArgList::asDouble(unsigned int index, MStatus* status) const
{
    double value = 0.0;
    const bool ok = index < args_.size() && mayahost::wordToDouble(args_[index].text.asChar(), value);
    setStatus(status, ok);
    return ok ? value : 0.0;
}

// Case-insensitive. Any other word, or an out-of-range index, sets a failure status and returns
// false.
bool MArgList::asBool(unsigned int index, MStatus* status) const
{
    const MString text = index < args_.size() ? args_[index].text.toLowerCase() : MString();
    const bool isTrue = text == "1" || text == "true" || text == "on" || text == "yes";
    const bool isFalse = text == "0" || text == "false" || text == "off" || text == "no";
    setStatus(status, isTrue || isFalse);
    return isTrue;
}

MString MArgList::asString(unsigned int index, MStatus* status) const
{
    setStatus(status, index < args_.size());
    return index < args_.size() ? args_[index].text : MString();
}

// Only words classified as flags are compared, with their first character dropped. Either name may
// be null or empty to leave it out. Example: flagIndex("-n", "name") matches the flag word "-n" or
// "-name" and returns its position.
unsigned int MArgList::flagIndex(const char* shortFlag, const char* longFlag) const
{
    const MString shortName = stripDash(shortFlag);
    const MString longName = stripDash(longFlag);
    for (size_t i = 0; i < args_.size(); ++i) {
        if (args_[i].kind != mayahost::Word::kFlag) continue;
        const MString name(args_[i].text.asChar() + 1);
        if ((shortName.length() > 0 && name == shortName) || (longName.length() > 0 && name == longName))
            return static_cast<unsigned int>(i);
    }
    return kInvalidArgIndex;
}

// Reads a count word followed by that many numbers; on success index moves past all of them.
// Example: words "3 1 2 4" at index 0 give [1, 2, 4] and index becomes 4. On any failure neither
// index nor result changes.
MStatus MArgList::get(unsigned int& index, MDoubleArray& result) const
{
    int count = 0;
    if (index >= args_.size() || !mayahost::wordToInt(args_[index].text.asChar(), count) || count < 0)
        return MStatus::kFailure;
    // The count is checked against the words left after it before anything is allocated, so a
    // count larger than the list fails.
    if (static_cast<size_t>(count) > args_.size() - index - 1) return MStatus::kFailure;
    MDoubleArray values(static_cast<unsigned int>(count));
    for (int i = 0; i < count; ++i) {
        if (!mayahost::wordToDouble(args_[index + 1 + i].text.asChar(), values[static_cast<unsigned int>(i)]))
            return MStatus::kFailure;
    }
    result = values;
    index += static_cast<unsigned int>(count) + 1;
    return MStatus::kSuccess;
}

MArgList& MArgList::addArg(int value) { return addArg(MString(std::to_string(value).c_str())); }

MArgList& MArgList::addArg(double value)
{
    // %.17g gives enough significant digits to round-trip a double, and 40 characters hold the
    // longest such text.
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", value);
    return addArg(MString(text));
}

MArgList& MArgList::addArg(bool value) { return addArg(MString(value ? "true" : "false")); }

MArgList& MArgList::addArg(const MString& value)
{
    // Classified the same way parsed script words are, so a value added here counts as a flag or
    // not by the same rule.
    appendWord(mayahost::classifyWord(value.asChar()), value);
    return *this;
}

void MArgList::appendWord(int kind, const MString& text) { args_.push_back(Arg{kind, text}); }

int MArgList::wordKind(unsigned int index) const
{
    // An out-of-range index reads as a bare word, so asking whether a missing argument is a flag
    // gives no.
    return index < args_.size() ? args_[index].kind : mayahost::Word::kBare;
}
