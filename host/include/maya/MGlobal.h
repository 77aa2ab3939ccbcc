#ifndef MAYAHOST_MGLOBAL_H
#define MAYAHOST_MGLOBAL_H

#include <maya/MStatus.h>
#include <maya/MString.h>

class MSelectionList;
class MStringArray;

// Host-wide services: messages, selection, option variables.
class MGlobal {
public:
    enum ListAdjustment { kReplaceList, kXORWithList, kAddToList, kRemoveFromList, kAddToHeadOfList };
    enum MSelectionMode {
        kSelectTemplateMode,
        kSelectObjectMode,
        kSelectComponentMode,
        kSelectRootMode,
        kSelectLeafMode,
        kSelectPivotMode,
        kSelectEditMode,
        kSelectTemplateModeDummy
    };

    // Info text goes to the standard output as is, with a line break; warnings and errors to
    // the error stream as "// Warning: text" and "// Error: text".
    static void displayInfo(const MString& text);
    static void displayWarning(const MString& text);
    static void displayError(const MString& text);
    // Appends the text to the host's error log (not shown).
    static bool doErrorLogEntry(const MString& text);

    static MStatus getActiveSelectionList(MSelectionList& dest, bool orderedSelectionIfAvailable = false);
    static MStatus setActiveSelectionList(const MSelectionList& src, ListAdjustment mode = kReplaceList);
    static MStatus clearSelectionList();
    static MStatus getHiliteList(MSelectionList& dest);
    static MStatus setHiliteList(const MSelectionList& src);
    static MSelectionMode selectionMode(MStatus* status = nullptr);
    static MStatus setSelectionMode(MSelectionMode mode);
    // Fills the list with the node (or DAG path) of that name.
    static MStatus getSelectionListByName(const MString& name, MSelectionList& list);

    // Option variables. A getter answers false (value unchanged) when the variable does not
    // exist or holds a different kind (a number read as a string is given as its text).
    static bool getOptionVarValue(const MString& name, MString& value);
    static bool getOptionVarValue(const MString& name, int& value);
    static bool getOptionVarValue(const MString& name, double& value);
    static bool setOptionVarValue(const MString& name, const MString& value);
    static bool setOptionVarValue(const MString& name, int value);
    static bool setOptionVarValue(const MString& name, double value);
    static bool optionVarExists(const MString& name);
    static void removeOptionVar(const MString& name);
    static MString optionVarStringValue(const MString& name, bool* exists = nullptr);
    static int optionVarIntValue(const MString& name, bool* exists = nullptr);
    static double optionVarDoubleValue(const MString& name, bool* exists = nullptr);

    // Command execution: see the declarations added by the command-language side below.

    // ---- Command execution (implemented in host/mel/ExecuteCommand.cpp) ----
    // Runs command-language text. displayEnabled prints each command's result; undoEnabled
    // records undoable plug-in commands in the undo queue. The result forms take the result of
    // the last command: one number for int and double (a failure status otherwise), the values
    // joined by blanks for a string, each value for a string array.
    static MStatus executeCommand(const MString& command, bool displayEnabled = false, bool undoEnabled = false);
    static MStatus executeCommand(const MString& command, int& result, bool displayEnabled = false,
                                  bool undoEnabled = false);
    static MStatus executeCommand(const MString& command, double& result, bool displayEnabled = false,
                                  bool undoEnabled = false);
    static MStatus executeCommand(const MString& command, MString& result, bool displayEnabled = false,
                                  bool undoEnabled = false);
    static MStatus executeCommand(const MString& command, MStringArray& result, bool displayEnabled = false,
                                  bool undoEnabled = false);
    // ---- end of command execution ----
};

#endif
