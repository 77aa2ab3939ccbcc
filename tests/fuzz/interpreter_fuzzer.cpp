// Runs arbitrary text through the command interpreter on a fresh scene. Texts that could reach
// the file system or load modules (file, source, loadPlugin) are passed over.

#include "mel/Interpreter.h"

#include "Scene.h"

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>

namespace {

// Discards the host's messages.
struct NullBuffer : std::streambuf {
    int overflow(int c) override { return c; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static NullBuffer buffer;
    static std::ostream quiet(&buffer);
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (const char* risky : {"file", "source", "loadPlugin"}) {
        if (text.find(risky) != std::string::npos) return 0;
    }
    mayahost::Scene& scene = mayahost::Scene::instance();
    scene.reset();
    scene.out = &quiet;
    scene.err = &quiet;
    mayahost::Interpreter::Options options;
    options.keepGoing = true;
    mayahost::Interpreter::instance().executeText(text, options);
    mayahost::Interpreter::instance().flushUndo();
    return 0;
}
