/*
 * Reads a name and a version, passes them with kUpdatePlatform to queryLatestVersion, and appends
 * the two parts from splitVersionReply to the command result only when both calls return true.
 */
#include "framework/NewVersionCheckCommand.h"

#include "framework/NewVersionCheck.h"

#include <maya/MString.h>

#include <string>

void* NewVersionCheckCommand::creator() { return new NewVersionCheckCommand; }

MStatus NewVersionCheckCommand::doIt(const MArgList& args)
{
    // Both words are needed. A failed query below also returns quietly, so callers see an empty
    // result, never an error.
    if (args.length() <= 1) return MStatus::kSuccess;
    const MString name = args.asString(0);
    const MString version = args.asString(1);

    std::string reply;
    if (!queryLatestVersion(name.asChar(), version.asChar(), kUpdatePlatform, reply)) return MStatus::kSuccess;

    std::string first;
    std::string second;
    if (splitVersionReply(reply, first, second)) {
        appendToResult(MString(first.c_str(), static_cast<int>(first.size())));
        appendToResult(MString(second.c_str(), static_cast<int>(second.size())));
    }
    return MStatus::kSuccess;
}

bool NewVersionCheckCommand::isUndoable() const { return false; }

bool NewVersionCheckCommand::hasSyntax() const { return false; }
