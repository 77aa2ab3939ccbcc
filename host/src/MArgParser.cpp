/*
 * Parses a command's argument list against its syntax. A first pass looks only for the query flag;
 * a second pass walks the words, collecting non-flag words as objects, recording each known flag
 * with its type-checked arguments and switching on edit mode. An unknown flag or bad argument
 * stops parsing with a message in error_, and the constructor then clears the flags, objects and
 * modes gathered so far, so a failed parser reports none of them. The getters find a flag by short
 * or long name, with or without the dash, and convert its stored text on each call.
 */
#include <maya/MArgParser.h>

#include "mel/ScriptParser.h"

#include <climits>

namespace {

// Strips one leading dash; a null name is passed on to MString unchanged.
MString withoutDash(const char* name) { return MString(name && name[0] == '-' ? name + 1 : name); }

bool isWordFlag(const MArgList& args, unsigned int index)
{
    return args.wordKind(index) == mayahost::Word::kFlag;
}

// Accepts the same words, case-insensitively, as MArgList::asBool; value is written only when the
// word is recognised.
bool boolWord(const MString& text, bool& value)
{
    const MString lower = text.toLowerCase();
    if (lower == "1" || lower == "true" || lower == "on" || lower == "yes") {
        value = true;
        return true;
    }
    if (lower == "0" || lower == "false" || lower == "off" || lower == "no") {
        value = false;
        return true;
    }
    return false;
}

// What an argument of the type must be, or null when the word fits.
const char* typeMismatch(MSyntax::MArgType type, const MString& text)
{
    int i = 0;
    double d = 0.0;
    bool b = false;
    switch (type) {
    case MSyntax::kLong: return mayahost::wordToInt(text.asChar(), i) ? nullptr : "an integer";
    case MSyntax::kDouble: return mayahost::wordToDouble(text.asChar(), d) ? nullptr : "a number";
    case MSyntax::kBoolean: return boolWord(text, b) ? nullptr : "a boolean (true, false, on, off, 1, 0)";
    default: return nullptr;
    }
}

void setStatus(MStatus* status, bool ok)
{
    if (status) *status = ok ? MStatus::kSuccess : MStatus::kFailure;
}

}  // namespace

MArgParser::MArgParser(const MSyntax& syntax, const MArgList& argList, MStatus* status)
{
    const bool ok = parse(syntax, argList);
    if (!ok) {
        used_.clear();
        objects_.clear();
        query_ = edit_ = false;
    }
    setStatus(status, ok);
}

bool MArgParser::parse(const MSyntax& syntax, const MArgList& argList)
{
    const unsigned int count = argList.length();
    // Query mode changes how every flag reads, so look for it first.
    for (unsigned int i = 0; i < count; ++i) {
        const MString name = withoutDash(argList.asString(i).asChar());
        // A syntax flag literally named q or query takes priority and does not switch on query
        // mode. This pass runs over the whole list first because query mode changes how many
        // arguments every flag takes, even flags written before -q.
        if (syntax.queryEnabled() && isWordFlag(argList, i) && !syntax.findFlag(name) && (name == "q" || name == "query"))
            query_ = true;
    }
    for (unsigned int i = 0; i < count; ++i) {
        const MString word = argList.asString(i);
        if (!isWordFlag(argList, i)) {
            objects_.append(word);
            continue;
        }
        const MString name = withoutDash(word.asChar());
        const MSyntax::Flag* flag = syntax.findFlag(name);
        // Query mode was already set by the first pass, so the word is just skipped.
        if (!flag && syntax.queryEnabled() && (name == "q" || name == "query")) continue;
        if (!flag && syntax.editEnabled() && (name == "e" || name == "edit")) {
            edit_ = true;
            continue;
        }
        if (!flag) {
            error_ = MString("Invalid flag \"") + word + "\".";
            return false;
        }
        UsedFlag used{flag->shortName, flag->longName, {}};
        // In query mode a flag takes no arguments, so for "-q -name foo" the flag name is recorded
        // and foo becomes an object.
        const size_t wanted = query_ ? 0 : flag->argTypes.size();
        for (size_t a = 0; a < wanted; ++a) {
            // Arguments come from the words right after the flag; i is moved onto each one so the
            // outer loop resumes after the last.
            const unsigned int at = i + 1;
            // Running out of words or meeting another flag word means too few arguments. Example:
            // a flag wanting 2 arguments followed by "-x" fails with "needs 2 arguments."
            if (at >= count || isWordFlag(argList, at)) {
                error_ = MString("Flag \"") + word + "\" needs " + static_cast<int>(wanted) +
                         (wanted == 1 ? " argument." : " arguments.");
                return false;
            }
            const MString text = argList.asString(at);
            if (const char* expected = typeMismatch(flag->argTypes[a], text)) {
                error_ = MString("Flag \"") + word + "\" expects " + expected + ", got \"" + text + "\".";
                return false;
            }
            used.args.push_back(text);
            i = at;
        }
        // A flag given twice is recorded twice; the lookups below stop at the first use.
        used_.push_back(used);
    }
    return true;
}

bool MArgParser::isFlagSet(const char* flag, MStatus* status) const
{
    // Status is success whether or not the flag was found.
    setStatus(status, true);
    const MString name = withoutDash(flag);
    for (const UsedFlag& used : used_) {
        if (used.shortName == name || used.longName == name) return true;
    }
    return false;
}

bool MArgParser::isQuery(MStatus* status) const
{
    setStatus(status, true);
    return query_;
}

bool MArgParser::isEdit(MStatus* status) const
{
    setStatus(status, true);
    return edit_;
}

// The first recorded use of the flag wins; an index past its arguments gives null, as does a flag
// that was never given.
const MString* MArgParser::flagArgument(const char* flag, unsigned int index) const
{
    const MString name = withoutDash(flag);
    for (const UsedFlag& used : used_) {
        if (used.shortName != name && used.longName != name) continue;
        return index < used.args.size() ? &used.args[index] : nullptr;
    }
    return nullptr;
}

MStatus MArgParser::getFlagArgument(const char* flag, unsigned int index, bool& result) const
{
    const MString* text = flagArgument(flag, index);
    return text && boolWord(*text, result) ? MStatus::kSuccess : MStatus::kFailure;
}

MStatus MArgParser::getFlagArgument(const char* flag, unsigned int index, int& result) const
{
    const MString* text = flagArgument(flag, index);
    return text && mayahost::wordToInt(text->asChar(), result) ? MStatus::kSuccess : MStatus::kFailure;
}

// Goes through the int overload, so result is set only when that conversion succeeds.
MStatus MArgParser::getFlagArgument(const char* flag, unsigned int index, unsigned int& result) const
{
    int value = 0;
    const MStatus status = getFlagArgument(flag, index, value);
    if (status) result = static_cast<unsigned int>(value);
    return status;
}

MStatus MArgParser::getFlagArgument(const char* flag, unsigned int index, double& result) const
{
    const MString* text = flagArgument(flag, index);
    return text && mayahost::wordToDouble(text->asChar(), result) ? MStatus::kSuccess : MStatus::kFailure;
}

MStatus MArgParser::getFlagArgument(const char* flag, unsigned int index, MString& result) const
{
    const MString* text = flagArgument(flag, index);
    if (!text) return MStatus::kFailure;
    result = *text;
    return MStatus::kSuccess;
}

// Objects are in command-line order; this never fails.
MStatus MArgParser::getObjects(MStringArray& result) const
{
    result = objects_;
    return MStatus::kSuccess;
}
