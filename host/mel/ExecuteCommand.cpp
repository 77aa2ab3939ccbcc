// MGlobal::executeCommand: runs command-language text through the interpreter.

#include "mel/Interpreter.h"

#include <maya/MGlobal.h>
#include <maya/MStringArray.h>

namespace {

MStatus run(const MString& command, bool displayEnabled, bool undoEnabled)
{
    // Every overload runs the text here, then reads the interpreter's lastResult for its typed
    // result.
    mayahost::Interpreter::Options options;
    options.display = displayEnabled;
    options.undoEnabled = undoEnabled;
    return mayahost::Interpreter::instance().executeText(command.asChar(), options);
}

const mayahost::CommandResult& lastResult() { return mayahost::Interpreter::instance().lastResult(); }

// The one number a command returned.
bool singleNumber(double& value)
{
    // True only for exactly one value that converts to a number; two values or none fail even when
    // the command succeeded.
    return lastResult().values.size() == 1 && lastResult().values[0].asDouble(value);
}

}  // namespace

MStatus MGlobal::executeCommand(const MString& command, bool displayEnabled, bool undoEnabled)
{
    return run(command, displayEnabled, undoEnabled);
}

MStatus MGlobal::executeCommand(const MString& command, int& result, bool displayEnabled, bool undoEnabled)
{
    const MStatus status = run(command, displayEnabled, undoEnabled);
    double value = 0.0;
    // The range check also rejects NaN, since both comparisons are then false. A value in range is
    // truncated toward zero: 2.7 gives 2, -2.7 gives -2.
    if (!status || !singleNumber(value) || !(value >= -2147483648.0 && value <= 2147483647.0)) return MStatus::kFailure;
    result = static_cast<int>(value);
    return status;
}

MStatus MGlobal::executeCommand(const MString& command, double& result, bool displayEnabled, bool undoEnabled)
{
    const MStatus status = run(command, displayEnabled, undoEnabled);
    double value = 0.0;
    if (!status || !singleNumber(value)) return MStatus::kFailure;
    result = value;
    return status;
}

MStatus MGlobal::executeCommand(const MString& command, MString& result, bool displayEnabled, bool undoEnabled)
{
    const MStatus status = run(command, displayEnabled, undoEnabled);
    // All values are joined with blanks into one string; result is left untouched on failure.
    if (status) result = lastResult().format().c_str();
    return status;
}

MStatus MGlobal::executeCommand(const MString& command, MStringArray& result, bool displayEnabled, bool undoEnabled)
{
    const MStatus status = run(command, displayEnabled, undoEnabled);
    if (!status) return status;
    MStringArray values;
    // Each value becomes one array element, doubles formatted with %.9g.
    for (const mayahost::ResultValue& value : lastResult().values) values.append(value.format().c_str());
    result = values;
    return status;
}
