#ifndef TINTARA_FRAMEWORK_NEWVERSIONCHECKCOMMAND_H
#define TINTARA_FRAMEWORK_NEWVERSIONCHECKCOMMAND_H

#include <maya/MArgList.h>
#include <maya/MPxCommand.h>
#include <maya/MStatus.h>

// QM_NewVersionCheck NAME VERSION: asks the update server for the latest version of the
// product and returns the two parts of a valid reply as two strings; otherwise no result.
// Further arguments are ignored. Always succeeds and prints nothing.
class NewVersionCheckCommand : public MPxCommand {
public:
    static void* creator();

    MStatus doIt(const MArgList& args) override;
    bool isUndoable() const override;
    // The arguments are read from the raw argument list.
    bool hasSyntax() const override;
};

#endif
