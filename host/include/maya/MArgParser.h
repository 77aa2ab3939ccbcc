#ifndef MAYAHOST_MARGPARSER_H
#define MAYAHOST_MARGPARSER_H

#include <maya/MArgList.h>
#include <maya/MStatus.h>
#include <maya/MString.h>
#include <maya/MStringArray.h>
#include <maya/MSyntax.h>

#include <vector>

// An argument list parsed against a command's syntax: which flags were given with which
// arguments, and the words that belong to no flag (the objects).
class MArgParser {
public:
    MArgParser() = default;
    // Fails (and describes why in parseError) on an unknown flag, a flag with too few
    // arguments, or an argument of the wrong type.
    MArgParser(const MSyntax& syntax, const MArgList& argList, MStatus* status = nullptr);

    // Flag names with or without '-', short or long.
    bool isFlagSet(const char* flag, MStatus* status = nullptr) const;
    bool isQuery(MStatus* status = nullptr) const;
    bool isEdit(MStatus* status = nullptr) const;
    unsigned int numberOfFlagsUsed() const { return static_cast<unsigned int>(used_.size()); }

    // Argument `index` of the flag's first use. A flag not given, a missing argument or one that
    // does not convert gives a failure status and leaves result unchanged.
    MStatus getFlagArgument(const char* flag, unsigned int index, bool& result) const;
    MStatus getFlagArgument(const char* flag, unsigned int index, int& result) const;
    MStatus getFlagArgument(const char* flag, unsigned int index, unsigned int& result) const;
    MStatus getFlagArgument(const char* flag, unsigned int index, double& result) const;
    MStatus getFlagArgument(const char* flag, unsigned int index, MString& result) const;

    // The words that belong to no flag, in order.
    MStatus getObjects(MStringArray& result) const;

    // Host side: why parsing failed (empty after success).
    const MString& parseError() const { return error_; }

private:
    struct UsedFlag {
        MString shortName;  // without '-'
        MString longName;
        std::vector<MString> args;
    };
    const MString* flagArgument(const char* flag, unsigned int index) const;
    bool parse(const MSyntax& syntax, const MArgList& argList);

    std::vector<UsedFlag> used_;
    MStringArray objects_;
    bool query_ = false;
    bool edit_ = false;
    MString error_;
};

#endif
