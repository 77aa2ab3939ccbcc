#ifndef TINTARA_FRAMEWORK_NEWVERSIONCHECK_H
#define TINTARA_FRAMEWORK_NEWVERSIONCHECK_H

#include <cstddef>
#include <cstdint>
#include <string>

// The update query: asks the update server for the latest version of a product over plain
// HTTP and hands back its reply "QM_UPDATE: <first part> , <second part>".

// The platform text sent with every query.
constexpr const char* kUpdatePlatform = "Windows";

// Longest reply body that can be valid; a transfer is ended as soon as more arrives.
constexpr std::uint64_t kMaxUpdateReplySize = 2047;

// The reply being received: the bytes so far followed by one zero byte (null before the first
// chunk) and their count, the zero byte not counted. Released with the C allocator's free.
struct ResponseBuffer {
    char* data;
    std::uint64_t size;
};

// The block reallocated to byteCount bytes, or a new block of that size when block is null;
// null when the allocation fails (the old block is then still valid).
void* resizeBlock(void* block, std::size_t byteCount);

// libcurl write callback; buffer is the ResponseBuffer. Appends the chunk and returns its byte
// count. Returns 0, which makes libcurl end the transfer with a write error, and leaves the
// buffer as it was when the chunk would take the reply past kMaxUpdateReplySize bytes or the
// buffer cannot grow.
std::size_t appendResponseChunk(char* bytes, std::size_t itemSize, std::size_t itemCount, void* buffer);

// The endpoint's URL: the environment variable TINTARA_UPDATE_URL when set and not empty, else
// the URL compiled in from the CMake cache variable of the same name.
const char* updateEndpointUrl();

// POSTs "name=<name>&version=<version>&platform=<platform>" (no percent-encoding) to the
// endpoint. True when a valid reply arrived: 5 to 2047 bytes beginning "QM_UPDATE: "; it is
// then in reply, prefix included. False otherwise, with reply unchanged. Blocks the calling
// thread at most for the time-outs set below.
bool queryLatestVersion(const char* name, const char* version, const char* platform, std::string& reply);

// Shortens or restores the query's connect and total time-outs (milliseconds). Only tests call
// it, to keep waits on silent servers short; the defaults are 3000 and 5000.
void setUpdateQueryTimeouts(long connectMs, long totalMs);

// Splits a valid reply at the first " , " after the prefix into its two parts. False, with the
// parts unchanged, when the text after the prefix holds no " , " or begins with it.
bool splitVersionReply(const std::string& reply, std::string& first, std::string& second);

#endif
