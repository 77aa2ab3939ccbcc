#ifndef MAYAHOST_MPXCOMMAND_H
#define MAYAHOST_MPXCOMMAND_H

#include <maya/MArgList.h>
#include <maya/MDoubleArray.h>
#include <maya/MIntArray.h>
#include <maya/MStatus.h>
#include <maya/MString.h>
#include <maya/MStringArray.h>
#include <maya/MSyntax.h>

namespace mayahost {
class Interpreter;
}

// Base class of a plug-in command. The host makes one object per invocation with the creator
// the plug-in registered, calls doIt once, and keeps the object for undo and redo when
// isUndoable answers true (see the undo queue of the interpreter).
class MPxCommand {
public:
    MPxCommand() = default;
    virtual ~MPxCommand();

    virtual MStatus doIt(const MArgList& args);
    virtual MStatus undoIt();
    virtual MStatus redoIt();
    virtual bool isUndoable() const;
    virtual bool hasSyntax() const;

    // The syntax the command was registered with (empty when it has none).
    MSyntax syntax(MStatus* status = nullptr) const;

    static void displayInfo(const MString& text);
    static void displayWarning(const MString& text);
    static void displayError(const MString& text);

    // The result of the running command, printed as "// Result: ... //".
    static void clearResult();
    static void setResult(int value);
    static void setResult(bool value);
    static void setResult(double value);
    static void setResult(const MString& value);
    static void setResult(const char* value);
    static void setResult(const MIntArray& values);
    static void setResult(const MDoubleArray& values);
    static void setResult(const MStringArray& values);
    static void appendToResult(int value);
    static void appendToResult(double value);
    static void appendToResult(const MString& value);
    static void appendToResult(const char* value);

private:
    friend class mayahost::Interpreter;
    MSyntax syntax_;
};

#endif
