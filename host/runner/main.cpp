// tintara-host: runs command-language text and scripts against the stand-in host.
//
//   tintara-host [-p PLUGIN]... [-c "MEL"]... [--keep-going] [SCRIPT.mel]...
//
// Loads each -p plug-in, then runs every -c text and script in the order given. A failing
// command stops the run with exit status 1 unless --keep-going is given; then the run goes on
// and the exit status is 1 if anything failed.

#include "mel/Interpreter.h"
#include "mel/Plugins.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct Step {
    enum Kind { kText, kScript } kind;
    std::string value;
};

void printUsage()
{
    std::fputs("usage: tintara-host [-p PLUGIN]... [-c \"MEL\"]... [--keep-going] [SCRIPT.mel]...\n", stderr);
}

}  // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> plugins;
    std::vector<Step> steps;
    mayahost::Interpreter::Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if ((arg == "-p" || arg == "-c") && i + 1 < argc) {
            if (arg == "-p")
                plugins.push_back(argv[++i]);
            else
                steps.push_back(Step{Step::kText, argv[++i]});
        } else if (arg == "--keep-going") {
            options.keepGoing = true;
        } else if (arg == "-h" || arg == "--help") {
            printUsage();
            return 0;
        } else if (!arg.empty() && arg[0] == '-') {
            std::fprintf(stderr, "tintara-host: unknown or incomplete option \"%s\"\n", arg.c_str());
            printUsage();
            return 2;
        } else {
            steps.push_back(Step{Step::kScript, arg});
        }
    }

    mayahost::Interpreter& interpreter = mayahost::Interpreter::instance();
    bool failed = false;
    bool stop = false;
    for (const std::string& plugin : plugins) {
        if (mayahost::loadPlugin(plugin).empty()) {
            failed = true;
            stop = !options.keepGoing;
            if (stop) break;
        }
    }
    for (size_t i = 0; i < steps.size() && !stop; ++i) {
        const MStatus status = steps[i].kind == Step::kText
                                   ? interpreter.executeText(steps[i].value, options)
                                   : interpreter.executeFile(steps[i].value, options);
        if (!status) {
            failed = true;
            stop = !options.keepGoing;
        }
    }
    mayahost::shutdownHost();
    return failed ? 1 : 0;
}
