#include "framework/NewVersionCheck.h"

#include <curl/curl.h>

#include <cstdlib>
#include <cstring>

// The build sets the default endpoint from the CMake cache variable TINTARA_UPDATE_URL.
#ifndef TINTARA_DEFAULT_UPDATE_URL
#error "TINTARA_DEFAULT_UPDATE_URL is not defined"
#endif

namespace {

const char kReplyPrefix[] = "QM_UPDATE: ";
constexpr std::size_t kReplyPrefixLength = 11;
const char kReplySeparator[] = " , ";
constexpr std::size_t kReplySeparatorLength = 3;
constexpr std::uint64_t kMinUpdateReplySize = 5;

// The query runs on the host's main thread, which freezes until the transfer ends, so it is
// bounded in time:
// - connect time-out 3 s: a reachable server connects well within a second; beyond 3 s the
//   server or the network is down, and the user should not wait longer for an optional check;
// - total time-out 5 s: the whole exchange is under 2 KB each way, so 5 s covers slow links and
//   still ends the wait on a server that accepts and never answers;
// - low-speed limit, under 1 byte/s for 3 s: ends a transfer that has stalled after
//   connecting, before the total time-out where that is set longer;
// - no signals: libcurl must not install signal handlers or raise SIGALRM inside the host;
// - the reply size: appendResponseChunk ends the transfer once more than 2047 bytes arrive.
long connectTimeoutMs = 3000;
long totalTimeoutMs = 5000;
constexpr long kLowSpeedBytesPerSecond = 1;
constexpr long kLowSpeedSeconds = 3;

std::string requestBody(const char* name, const char* version, const char* platform)
{
    std::string body = "name=";
    body += name;
    body += "&version=";
    body += version;
    body += "&platform=";
    body += platform;
    return body;
}

// Plain HTTP only, for the request and for any redirect, and no redirect is followed.
void restrictToPlainHttp(CURL* curl)
{
#if LIBCURL_VERSION_NUM >= 0x075500
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http");
#else
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS, static_cast<long>(CURLPROTO_HTTP));
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS, static_cast<long>(CURLPROTO_HTTP));
#endif
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
}

void limitTransferTime(CURL* curl)
{
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, connectTimeoutMs);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, totalTimeoutMs);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, kLowSpeedBytesPerSecond);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, kLowSpeedSeconds);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
}

bool isValidReply(CURLcode performed, const ResponseBuffer& buffer)
{
    // One unsigned comparison: sizes under 5 wrap round to huge values.
    return performed == CURLE_OK && buffer.size - kMinUpdateReplySize <= kMaxUpdateReplySize - kMinUpdateReplySize &&
           std::strncmp(buffer.data, kReplyPrefix, kReplyPrefixLength) == 0;
}

}  // namespace

void* resizeBlock(void* block, std::size_t byteCount)
{
    if (block == nullptr) return std::malloc(byteCount);
    return std::realloc(block, byteCount);
}

std::size_t appendResponseChunk(char* bytes, std::size_t itemSize, std::size_t itemCount, void* buffer)
{
    ResponseBuffer* response = static_cast<ResponseBuffer*>(buffer);
    const std::size_t n = itemSize * itemCount;
    // Past the longest valid reply the query fails anyway: stop before keeping any more.
    if (n > kMaxUpdateReplySize - response->size) return 0;

    char* grown = static_cast<char*>(resizeBlock(response->data, response->size + n + 1));
    if (grown == nullptr) return 0;
    response->data = grown;
    std::memcpy(grown + response->size, bytes, n);
    response->size += n;
    grown[response->size] = '\0';
    return n;
}

const char* updateEndpointUrl()
{
    const char* fromEnvironment = std::getenv("TINTARA_UPDATE_URL");
    if (fromEnvironment != nullptr && fromEnvironment[0] != '\0') return fromEnvironment;
    return TINTARA_DEFAULT_UPDATE_URL;
}

void setUpdateQueryTimeouts(long connectMs, long totalMs)
{
    connectTimeoutMs = connectMs;
    totalTimeoutMs = totalMs;
}

bool queryLatestVersion(const char* name, const char* version, const char* platform, std::string& reply)
{
    curl_global_init(CURL_GLOBAL_WIN32);
    CURL* curl = curl_easy_init();
    const std::string body = requestBody(name, version, platform);
    ResponseBuffer buffer = {nullptr, 0};
    bool valid = false;

    if (curl != nullptr) {
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.c_str());
        curl_easy_setopt(curl, CURLOPT_URL, updateEndpointUrl());
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, appendResponseChunk);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &buffer);
        curl_easy_setopt(curl, CURLOPT_USERAGENT, "libcurl-agent/1.0");
        restrictToPlainHttp(curl);
        limitTransferTime(curl);

        const CURLcode performed = curl_easy_perform(curl);
        if (isValidReply(performed, buffer)) {
            reply.assign(buffer.data, buffer.size);
            valid = true;
        }
        curl_easy_cleanup(curl);
    }
    std::free(buffer.data);
    curl_global_cleanup();
    return valid;
}

bool splitVersionReply(const std::string& reply, std::string& first, std::string& second)
{
    if (reply.size() < kReplyPrefixLength) return false;
    const std::string remainder = reply.substr(kReplyPrefixLength);
    const std::size_t separator = remainder.find(kReplySeparator);
    if (separator == std::string::npos || separator == 0) return false;
    first = remainder.substr(0, separator);
    second = remainder.substr(separator + kReplySeparatorLength);
    return true;
}
