/*
 * Turns a status code into fixed descriptive text and sends that text to stderr or to an output
 * stream. The error string, both perror forms and the stream operator share one lookup, so they
 * print the same words for a code.
 */
#include <maya/MStatus.h>
#include <maya/MString.h>

#include <cstdio>

namespace {

const char* codeText(MStatus::MStatusCode code)
{
    switch (code) {
    case MStatus::kSuccess: return "(kSuccess): No error";
    case MStatus::kFailure: return "(kFailure): Unexpected Internal Failure";
    case MStatus::kInsufficientMemory: return "(kInsufficientMemory): Insufficient Memory";
    case MStatus::kInvalidParameter: return "(kInvalidParameter): Invalid Parameter";
    case MStatus::kLicenseFailure: return "(kLicenseFailure): License Failure";
    case MStatus::kUnknownParameter: return "(kUnknownParameter): Unknown Parameter";
    case MStatus::kNotImplemented: return "(kNotImplemented): Not Implemented";
    case MStatus::kNotFound: return "(kNotFound): Not Found";
    case MStatus::kEndOfFile: return "(kEndOfFile): End of File";
    }
    // A code outside the listed cases falls back to the kFailure text, so callers never get a null
    // pointer.
    return "(kFailure): Unexpected Internal Failure";
}

}  // namespace

MString MStatus::errorString() const { return MString(codeText(code_)); }

void MStatus::perror(const char* message) const
{
    // A null or empty message prints only the code text, without a leading colon and space.
    if (message && *message)
        std::fprintf(stderr, "%s: %s\n", message, codeText(code_));
    else
        std::fprintf(stderr, "%s\n", codeText(code_));
    std::fflush(stderr);
}

void MStatus::perror(const MString& message) const { perror(message.asChar()); }

std::ostream& operator<<(std::ostream& os, const MStatus& status) { return os << codeText(status.statusCode()); }
