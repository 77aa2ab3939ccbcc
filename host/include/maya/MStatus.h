#ifndef MAYAHOST_MSTATUS_H
#define MAYAHOST_MSTATUS_H

#include <ostream>

class MString;

// Result of an API call. Converts to true on success, so `if (!status)` reads naturally.
class MStatus {
public:
    enum MStatusCode {
        kSuccess = 0,
        kFailure,
        kInsufficientMemory,
        kInvalidParameter,
        kLicenseFailure,
        kUnknownParameter,
        kNotImplemented,
        kNotFound,
        kEndOfFile
    };

    MStatus() = default;
    MStatus(MStatusCode code) : code_(code) {}

    bool error() const { return code_ != kSuccess; }
    explicit operator bool() const { return code_ == kSuccess; }
    MStatusCode statusCode() const { return code_; }
    void clear() { code_ = kSuccess; }

    // "(kName): description", the text perror appends to the caller's message.
    MString errorString() const;
    // Writes "message: (kName): description" and a newline to the error stream.
    void perror(const char* message = nullptr) const;
    void perror(const MString& message) const;

    bool operator==(const MStatus& other) const { return code_ == other.code_; }
    bool operator!=(const MStatus& other) const { return code_ != other.code_; }
    bool operator==(MStatusCode code) const { return code_ == code; }
    bool operator!=(MStatusCode code) const { return code_ != code; }

private:
    MStatusCode code_ = kSuccess;
};

// The SDK also spells the codes MS::kSuccess.
using MS = MStatus;

std::ostream& operator<<(std::ostream& os, const MStatus& status);

#endif
