#ifndef MAYAHOST_MSYNTAX_H
#define MAYAHOST_MSYNTAX_H

#include <maya/MStatus.h>
#include <maya/MString.h>

#include <vector>

// The flags a command accepts and the types of each flag's arguments.
class MSyntax {
public:
    enum MArgType { kNoArg, kBoolean, kLong, kDouble, kString };

    MSyntax() = default;

    // Declares a flag with up to six arguments; the list ends at the first kNoArg. Fails on a
    // missing name or a name another flag already has.
    MStatus addFlag(const char* shortName, const char* longName, MArgType argType1 = kNoArg,
                    MArgType argType2 = kNoArg, MArgType argType3 = kNoArg, MArgType argType4 = kNoArg,
                    MArgType argType5 = kNoArg, MArgType argType6 = kNoArg);
    void useSelectionAsDefault(bool useSelection);
    // Query mode adds -q/-query: flags given with it take no arguments. Edit mode adds -e/-edit.
    MStatus enableQuery(bool supportsQuery = true);
    MStatus enableEdit(bool supportsEdit = true);

    // Host side.
    struct Flag {
        MString shortName;  // without '-'
        MString longName;
        std::vector<MArgType> argTypes;
    };
    // The flag with this short or long name (with or without '-'), or null.
    const Flag* findFlag(const MString& name) const;
    bool queryEnabled() const { return query_; }
    bool editEnabled() const { return edit_; }
    bool usesSelectionAsDefault() const { return useSelection_; }

private:
    std::vector<Flag> flags_;
    bool query_ = false;
    bool edit_ = false;
    bool useSelection_ = false;
};

#endif
