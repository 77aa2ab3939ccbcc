/*
 * Base class for plug-in commands. The default doIt, undoIt and redoIt fail and the command is not
 * undoable, so a working command overrides them. Results go into the interpreter singleton's
 * current result: each setResult clears it and then appends, while appendToResult adds to it, so
 * repeated appends build a list. The display calls forward text to the host's print functions.
 */
#include <maya/MPxCommand.h>

#include "mel/Interpreter.h"

namespace {

// Looked up on every call, so writes go to whatever result the interpreter holds at that moment.
mayahost::CommandResult& result() { return mayahost::Interpreter::instance().currentResult(); }

}  // namespace

MPxCommand::~MPxCommand() = default;

MStatus MPxCommand::doIt(const MArgList&) { return MStatus::kFailure; }
MStatus MPxCommand::undoIt() { return MStatus::kFailure; }
MStatus MPxCommand::redoIt() { return MStatus::kFailure; }
bool MPxCommand::isUndoable() const { return false; }
bool MPxCommand::hasSyntax() const { return true; }

MSyntax MPxCommand::syntax(MStatus* status) const
{
    if (status) *status = MStatus::kSuccess;
    return syntax_;
}

void MPxCommand::displayInfo(const MString& text) { mayahost::printInfo(text.asChar()); }
void MPxCommand::displayWarning(const MString& text) { mayahost::printWarning(text.asChar()); }
void MPxCommand::displayError(const MString& text) { mayahost::printError(text.asChar()); }

void MPxCommand::clearResult() { result().clear(); }

void MPxCommand::setResult(int value)
{
    clearResult();
    appendToResult(value);
}

// A bool is stored as the int 1 or 0.
void MPxCommand::setResult(bool value) { setResult(value ? 1 : 0); }

void MPxCommand::setResult(double value)
{
    clearResult();
    appendToResult(value);
}

void MPxCommand::setResult(const MString& value)
{
    clearResult();
    appendToResult(value);
}

void MPxCommand::setResult(const char* value) { setResult(MString(value)); }

void MPxCommand::setResult(const MIntArray& values)
{
    clearResult();
    // Array elements are appended in order; an empty array leaves the result cleared.
    for (unsigned int i = 0; i < values.length(); ++i) appendToResult(values[i]);
}

void MPxCommand::setResult(const MDoubleArray& values)
{
    clearResult();
    for (unsigned int i = 0; i < values.length(); ++i) appendToResult(values[i]);
}

void MPxCommand::setResult(const MStringArray& values)
{
    clearResult();
    for (unsigned int i = 0; i < values.length(); ++i) appendToResult(values[i]);
}

void MPxCommand::appendToResult(int value) { result().append(value); }
void MPxCommand::appendToResult(double value) { result().append(value); }
// The text is appended as a std::string copy of the MString's characters.
void MPxCommand::appendToResult(const MString& value) { result().append(std::string(value.asChar())); }
void MPxCommand::appendToResult(const char* value) { appendToResult(MString(value)); }
