/*
 * Tests the update query against an HTTP server on a loopback port. The server records each
 * request and answers with a configurable status, body and location, or with a long chunked
 * stream. A fixture points the endpoint environment variable at the server before each test and
 * clears it afterwards. Further cases cover endpoints that never answer, refuse the connection or
 * are not HTTP, the plug-in command that wraps the query, the bounded response buffer and how the
 * endpoint URL is chosen.
 */
#include "framework/NewVersionCheck.h"

#include <maya/MGlobal.h>
#include <maya/MStringArray.h>

#include <httplib.h>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

// The reply format the tests treat as valid: the prefix with its blank, a version, then " , " and
// a second part.
const char kValidReply[] = "QM_UPDATE: 1.7.0 , http://updates.example.com/tintara";

std::string endpointOn(int port)
{
    return "http://127.0.0.1:" + std::to_string(port) + "/getLatestVersion.php";
}

struct ReceivedRequest {
    std::string method;
    std::string path;
    std::string body;
    std::string userAgent;
};

// An update server on loopback and an ephemeral port, answering with the reply it is given.
class UpdateServer {
public:
    // Binds first and starts listening on its own thread only when that worked. The fixture then
    // checks port, so a failed bind ends the test. The second route answers validly, so a redirect
    // that was followed would turn into a success.
    UpdateServer()
    {
        server.Post("/getLatestVersion.php", [this](const httplib::Request& request, httplib::Response& response) {
            answer(request, response);
        });
        server.Post("/elsewhere.php", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(kValidReply, "text/plain");
        });
        port = server.bind_to_any_port("127.0.0.1");
        if (port > 0) listener = std::thread([this] { server.listen_after_bind(); });
    }

    ~UpdateServer() { stop(); }

    // Stops the server and waits for every request in progress to end.
    void stop()
    {
        // A server that never started has nothing to stop. Waiting until it runs keeps stop from
        // coming before the listen loop begins, which could leave join waiting on a loop that was
        // never told to end.
        if (!listener.joinable()) return;
        while (!server.is_running()) std::this_thread::yield();
        server.stop();
        listener.join();
    }

    std::string url() const { return endpointOn(port); }

    // Runs on the test thread while answer runs on the server thread, hence the lock around the
    // shared reply fields.
    void reply(int status, const std::string& body, const std::string& location = "")
    {
        std::lock_guard<std::mutex> lock(mutex);
        replyStatus = status;
        replyBody = body;
        replyLocation = location;
    }

    // Answers with a chunked body of this many bytes, written as long as the client reads.
    void stream(std::size_t bytes) { streamTotal = bytes; }
    std::size_t bytesStreamed() const { return streamed; }

    // Returns a copy made under the lock; if no request has arrived, every field is empty.
    ReceivedRequest lastRequest()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return received;
    }

    // Stays -1 when binding failed; the fixture refuses to run with that value.
    int port = -1;

private:
    void answer(const httplib::Request& request, httplib::Response& response)
    {
        std::lock_guard<std::mutex> lock(mutex);
        received = {request.method, request.path, request.body, request.get_header_value("User-Agent")};
        if (streamTotal > 0) {
            // The offset counts the bytes already sent. Each call writes 64 KiB, so 64 MiB takes
            // 1024 calls. A failed write means the client is gone, and returning false ends the
            // response.
            response.set_chunked_content_provider("text/plain", [this](std::size_t offset, httplib::DataSink& sink) {
                if (offset >= streamTotal) {
                    sink.done();
                    return true;
                }
                const std::string chunk(64 * 1024, 'x');
                if (!sink.write(chunk.data(), chunk.size())) return false;
                streamed += chunk.size();
                return true;
            });
            return;
        }
        response.status = replyStatus;
        // Sets Location only when one is given, which only the redirect case does.
        if (!replyLocation.empty()) response.set_header("Location", replyLocation);
        response.set_content(replyBody, "text/plain");
    }

    httplib::Server server;
    std::thread listener;
    std::mutex mutex;
    ReceivedRequest received;
    int replyStatus = 200;
    std::string replyBody;
    std::string replyLocation;
    std::size_t streamTotal = 0;
    // Atomic because the provider adds to it on the server thread while the test reads it.
    std::atomic<std::size_t> streamed{0};
};

// A TCP socket on loopback: listening (connections are accepted by the kernel and never
// answered) or only bound (connections are refused).
class LoopbackSocket {
public:
    // Port 0 in the zeroed address lets the kernel choose one, and getsockname reads it back. Any
    // failed step leaves port at -1. With listen, the kernel completes connections that are never
    // accepted, so a client waits until its timeout; without it, connections are refused.
    explicit LoopbackSocket(bool listening)
    {
        descriptor = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address = {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        if (descriptor < 0 || bind(descriptor, reinterpret_cast<sockaddr*>(&address), length) != 0) return;
        if (listening && listen(descriptor, 4) != 0) return;
        if (getsockname(descriptor, reinterpret_cast<sockaddr*>(&address), &length) == 0) port = ntohs(address.sin_port);
    }
    ~LoopbackSocket()
    {
        if (descriptor >= 0) close(descriptor);
    }
    // Not copyable, so only one object ever closes the descriptor.
    LoopbackSocket(const LoopbackSocket&) = delete;
    LoopbackSocket& operator=(const LoopbackSocket&) = delete;

    int port = -1;

private:
    int descriptor = -1;
};

class UpdateQuery : public testing::Test {
protected:
    void SetUp() override
    {
        // Loopback only: no proxy from the environment may take the requests elsewhere.
        setenv("no_proxy", "*", 1);
        // Set again before each test because one test lowers both limits.
        setUpdateQueryTimeouts(2000, 2000);
        // server is a member, so it is already bound by the time SetUp runs.
        ASSERT_GT(server.port, 0);
        pointAt(server.url());
    }
    // Clearing the variable restores the built-in endpoint for tests that do not use this fixture.
    void TearDown() override { unsetenv("TINTARA_UPDATE_URL"); }

    static void pointAt(const std::string& url) { setenv("TINTARA_UPDATE_URL", url.c_str(), 1); }

    // Queries and expects failure with the reply left as it was.
    static void expectNoReply(const char* what)
    {
        // A sentinel that shows whether a failed query wrote to its output.
        std::string reply = "untouched";
        EXPECT_FALSE(queryLatestVersion("Tintara 1.x", "1.6.9", kUpdatePlatform, reply)) << what;
        EXPECT_EQ(reply, "untouched") << what;
    }

    UpdateServer server;
};

TEST_F(UpdateQuery, PostsTheUnencodedFormWithTheAgent)
{
    server.reply(200, kValidReply);
    std::string reply;
    // The '&' and '=' in the name and the blank in the version must reach the server unencoded,
    // and kUpdatePlatform must be sent as "Windows".
    ASSERT_TRUE(queryLatestVersion("Tintara 1.x & more=yes", "1.6.9 beta", kUpdatePlatform, reply));
    const ReceivedRequest request = server.lastRequest();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.path, "/getLatestVersion.php");
    EXPECT_EQ(request.body, "name=Tintara 1.x & more=yes&version=1.6.9 beta&platform=Windows");
    EXPECT_EQ(request.userAgent, "libcurl-agent/1.0");
}

TEST_F(UpdateQuery, ReplyCases)
{
    const std::string prefix = "QM_UPDATE: ";
    // The prefix is 11 bytes and "1.7.0 , " is 8, so 2047 - 11 - 8 = 2028 fillers bring the body
    // to exactly 2047 bytes; one more makes the 2048-byte case.
    const std::string longest = prefix + "1.7.0 , " + std::string(2047 - prefix.size() - 8, 'n');
    struct Case {
        const char* what;
        int status;
        std::string body;
        std::string location;
        bool valid;
        bool split;
        std::string first;
        std::string second;
    };
    // Validity depends only on the body: it needs the prefix with its blank, must not be empty and
    // may be at most 2047 bytes, so status 500 still counts. Splitting needs " , " after a
    // non-empty first part and splits at the first one.
    const Case cases[] = {
        {"valid", 200, kValidReply, "", true, true, "1.7.0", "http://updates.example.com/tintara"},
        {"separator twice", 200, prefix + "1.7.0 , notes , more", "", true, true, "1.7.0", "notes , more"},
        {"empty second part", 200, prefix + "1.7.0 , ", "", true, true, "1.7.0", ""},
        {"no separator", 200, prefix + "1.7.0", "", true, false, "", ""},
        {"separator first", 200, prefix + " , 1.7.0", "", true, false, "", ""},
        {"2047 bytes", 200, longest, "", true, true, "1.7.0", longest.substr(prefix.size() + 8)},
        {"2048 bytes", 200, longest + "n", "", false, false, "", ""},
        {"prefix without its blank", 200, "QM_UPDATE:1.7.0 , x", "", false, false, "", ""},
        {"error status", 500, kValidReply, "", true, true, "1.7.0", "http://updates.example.com/tintara"},
        {"empty body", 200, "", "", false, false, "", ""},
        {"redirect not followed", 307, "", "/elsewhere.php", false, false, "", ""},
    };
    for (const Case& c : cases) {
        server.reply(c.status, c.body, c.location);
        std::string reply = "untouched";
        EXPECT_EQ(queryLatestVersion("Tintara 1.x", "1.6.9", kUpdatePlatform, reply), c.valid) << c.what;
        // A valid reply is passed on whole, prefix included; only splitting strips it.
        EXPECT_EQ(reply, c.valid ? c.body : "untouched") << c.what;
        if (!c.valid) continue;

        std::string first = "untouched";
        std::string second = "untouched";
        EXPECT_EQ(splitVersionReply(reply, first, second), c.split) << c.what;
        EXPECT_EQ(first, c.split ? c.first : "untouched") << c.what;
        EXPECT_EQ(second, c.split ? c.second : "untouched") << c.what;
    }
}

TEST_F(UpdateQuery, EndsOnSilentRefusedAndNonHttpEndpoints)
{
    // Lower limits keep the silent-server case short.
    setUpdateQueryTimeouts(300, 300);
    LoopbackSocket silent(true);
    ASSERT_GT(silent.port, 0);
    pointAt(endpointOn(silent.port));
    expectNoReply("silent server");

    LoopbackSocket closed(false);
    ASSERT_GT(closed.port, 0);
    pointAt(endpointOn(closed.port));
    expectNoReply("refused connection");

    // A local file holding a valid reply: only the protocol restriction keeps it out.
    char path[] = "/tmp/tintara-update-XXXXXX";
    // mkstemp replaces the X's with a unique name and opens the file.
    const int file = mkstemp(path);
    ASSERT_GE(file, 0);
    ASSERT_EQ(write(file, kValidReply, std::strlen(kValidReply)), static_cast<ssize_t>(std::strlen(kValidReply)));
    close(file);
    pointAt(std::string("file://") + path);
    expectNoReply("file URL");
    std::remove(path);
}

TEST_F(UpdateQuery, StopsReadingAMegabyteReply)
{
    const std::size_t total = 64u * 1024u * 1024u;
    server.stream(total);
    // 64 MiB is far beyond the 2047-byte limit, so the query must fail, ideally before the stream
    // ends.
    expectNoReply("chunked reply of 64 MB");
    // Stopping joins the listener first, so the count read below is final.
    server.stop();
    // The client hung up long before the end: only what the socket buffers took was written.
    EXPECT_LT(server.bytesStreamed(), total);
}

// QM_NewVersionCheck as registered by a plug-in on the MayaPlugin base class, run through the
// host's command language against the loopback server.
class VersionCheckCommand : public UpdateQuery {
protected:
    void SetUp() override
    {
        UpdateQuery::SetUp();
        // Loading the plug-in is what registers the command under test.
        ASSERT_TRUE(MGlobal::executeCommand("loadPlugin \"" FRAMEWORK_PLUGIN_A "\""));
    }
    void TearDown() override
    {
        MGlobal::executeCommand("unloadPlugin fwPluginA");
        UpdateQuery::TearDown();
    }

    static std::vector<std::string> run(const char* arguments)
    {
        MStringArray result;
        // The result is copied out as plain strings so cases can compare whole vectors.
        EXPECT_TRUE(MGlobal::executeCommand(MString("QM_NewVersionCheck ") + arguments, result)) << arguments;
        std::vector<std::string> values;
        for (unsigned int i = 0; i < result.length(); ++i) values.push_back(result[i].asChar());
        return values;
    }
};

// Extra arguments after the first two are ignored. A reply that fails validation or splitting
// gives an empty result, yet the request is still sent with the first two words as name and
// version.
TEST_F(VersionCheckCommand, ResultIsTheTwoPartsOfAValidReply)
{
    using Values = std::vector<std::string>;
    struct Case {
        const char* arguments;
        std::string reply;
        Values result;
        const char* body;
    };
    const Case cases[] = {
        {"\"Tintara 1.x\" \"1.6.9\"", kValidReply, {"1.7.0", "http://updates.example.com/tintara"},
         "name=Tintara 1.x&version=1.6.9&platform=Windows"},
        {"\"Tintara 1.x\" \"1.6.9\" ignored 3", kValidReply, {"1.7.0", "http://updates.example.com/tintara"},
         "name=Tintara 1.x&version=1.6.9&platform=Windows"},
        {"a b", "QM_UPDATE: 1.7.0", {}, "name=a&version=b&platform=Windows"},
        {"a b", "QM_UPDATE:  , 1.7.0", {}, "name=a&version=b&platform=Windows"},
        {"a b", "QM_UPDATE:1.7.0 , x", {}, "name=a&version=b&platform=Windows"},
    };
    for (const Case& c : cases) {
        server.reply(200, c.reply);
        EXPECT_EQ(run(c.arguments), c.result) << c.arguments << " / " << c.reply;
        EXPECT_EQ(server.lastRequest().body, c.body) << c.arguments;
    }
}

TEST_F(VersionCheckCommand, FewerThanTwoArgumentsSendNoRequest)
{
    server.reply(200, kValidReply);
    EXPECT_TRUE(run("").empty());
    EXPECT_TRUE(run("\"Tintara 1.x\"").empty());
    // Each test gets a new server, so an empty method means no request reached it.
    EXPECT_EQ(server.lastRequest().method, "");
}

// The limit is 2047 bytes plus a terminating NUL. 4×500 = 2000 bytes are all kept, 47 more reach
// 2047, and a further byte returns 0 with the size and terminator unchanged.
TEST(ResponseBuffer, KeepsAtMostTheLongestValidReply)
{
    const std::string bytes(3000, 'q');
    ResponseBuffer buffer = {nullptr, 0};
    EXPECT_EQ(appendResponseChunk(const_cast<char*>(bytes.data()), 4, 500, &buffer), 2000u);
    EXPECT_EQ(appendResponseChunk(const_cast<char*>(bytes.data()), 1, 47, &buffer), 47u);
    ASSERT_EQ(buffer.size, 2047u);
    EXPECT_EQ(buffer.data[2047], '\0');
    EXPECT_EQ(std::string(buffer.data), std::string(2047, 'q'));

    EXPECT_EQ(appendResponseChunk(const_cast<char*>(bytes.data()), 1, 1, &buffer), 0u);
    EXPECT_EQ(buffer.size, 2047u);
    EXPECT_EQ(buffer.data[2047], '\0');
    // The buffer grows on the caller's record and is released with free.
    std::free(buffer.data);
}

TEST(UpdateEndpoint, EnvironmentOverridesWhenNotEmpty)
{
    unsetenv("TINTARA_UPDATE_URL");
    const std::string compiledIn = updateEndpointUrl();
    EXPECT_EQ(compiledIn.rfind("http://", 0), 0u) << compiledIn;
    // "/getLatestVersion.php" is 21 characters, which is why the suffix is taken at size - 21.
    EXPECT_EQ(compiledIn.substr(compiledIn.size() - 21), "/getLatestVersion.php") << compiledIn;

    // An empty variable is ignored and the built-in URL is used instead.
    setenv("TINTARA_UPDATE_URL", "", 1);
    EXPECT_EQ(updateEndpointUrl(), compiledIn);
    setenv("TINTARA_UPDATE_URL", "http://127.0.0.1:1/getLatestVersion.php", 1);
    EXPECT_STREQ(updateEndpointUrl(), "http://127.0.0.1:1/getLatestVersion.php");
    unsetenv("TINTARA_UPDATE_URL");
}

}  // namespace
