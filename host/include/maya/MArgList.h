#ifndef MAYAHOST_MARGLIST_H
#define MAYAHOST_MARGLIST_H

#include <maya/MStatus.h>
#include <maya/MString.h>

#include <vector>

class MDoubleArray;

// The words a command was invoked with, after its name: flags, numbers and strings in order.
class MArgList {
public:
    static const unsigned int kInvalidArgIndex;

    MArgList() = default;

    unsigned int length(MStatus* status = nullptr) const;
    // Conversions of the word at a position; a missing or unconvertible word gives a failure
    // status and 0 (or an empty string).
    int asInt(unsigned int index, MStatus* status = nullptr) const;
    double asDouble(unsigned int index, MStatus* status = nullptr) const;
    bool asBool(unsigned int index, MStatus* status = nullptr) const;
    MString asString(unsigned int index, MStatus* status = nullptr) const;

    // Position of the first flag word with either name (given with or without '-'), or kInvalidArgIndex.
    unsigned int flagIndex(const char* shortFlag, const char* longFlag = nullptr) const;

    // An array written as its element count followed by the elements. On success index moves past
    // the last element; on failure index and the array are unchanged.
    MStatus get(unsigned int& index, MDoubleArray& result) const;

    // Appends a word; a string that looks like a flag or a number is taken as one.
    MArgList& addArg(int value);
    MArgList& addArg(double value);
    MArgList& addArg(bool value);
    MArgList& addArg(const MString& value);

    // Host side: appends a word of a known kind (see mel/ScriptParser.h for the kinds).
    void appendWord(int kind, const MString& text);
    // Host side: the kind of the word at a position.
    int wordKind(unsigned int index) const;

private:
    struct Arg {
        int kind;
        MString text;
    };
    std::vector<Arg> args_;
};

#endif
