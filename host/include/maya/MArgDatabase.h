#ifndef MAYAHOST_MARGDATABASE_H
#define MAYAHOST_MARGDATABASE_H

#include <maya/MArgParser.h>

// The parser a command's doIt builds from its syntax and argument list.
class MArgDatabase : public MArgParser {
public:
    MArgDatabase() = default;
    MArgDatabase(const MSyntax& syntax, const MArgList& argList, MStatus* status = nullptr)
        : MArgParser(syntax, argList, status)
    {
    }
};

#endif
