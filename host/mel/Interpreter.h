#ifndef MAYAHOST_MEL_INTERPRETER_H
#define MAYAHOST_MEL_INTERPRETER_H

// The command-language interpreter: the registry of commands (the host's own and those of
// plug-ins), running statements, printing results, and the undo queue.

#include "mel/CommandResult.h"
#include "mel/ScriptParser.h"

#include <maya/MArgDatabase.h>
#include <maya/MStatus.h>
#include <maya/MSyntax.h>

#include <map>
#include <string>
#include <vector>

class MPxCommand;

namespace mayahost {

using HostCommandFunction = MStatus (*)(const MArgDatabase& args);
using SyntaxFunction = MSyntax (*)();
using CommandCreator = void* (*)();

// Output of the host: info to stdout as is, "// Warning: " and "// Error: " lines to stderr.
void printInfo(const std::string& text);
void printWarning(const std::string& text);
void printError(const std::string& text);
// Number of error lines printed so far.
unsigned long errorLinesPrinted();

class Interpreter {
public:
    static Interpreter& instance();

    struct Options {
        bool display = true;       // print each command's result
        bool undoEnabled = true;   // record undoable plug-in commands in the undo queue
        bool keepGoing = false;    // a failing statement does not stop the text
    };

    // Parses the whole text first (a syntax error runs nothing), then runs each statement.
    // Fails when the text does not parse or any statement that ran failed. A syntax error names
    // `source` (a script file) when given.
    MStatus executeText(const std::string& text, const Options& options, const std::string& source = std::string());
    // Runs a script file, with the options of the text that is running in the first form.
    MStatus executeFile(const std::string& path);
    MStatus executeFile(const std::string& path, const Options& options);
    // The result of the last command that ran.
    const CommandResult& lastResult() const { return lastResult_; }
    // The result the running command builds (a scratch result when none runs).
    CommandResult& currentResult();

    // Registry. Names are unique across host and plug-in commands.
    void registerHostCommand(const char* name, HostCommandFunction function, SyntaxFunction syntax);
    MStatus registerPluginCommand(const std::string& name, CommandCreator creator, SyntaxFunction syntax,
                                  const std::string& plugin);
    MStatus deregisterPluginCommand(const std::string& name, const std::string& plugin);
    bool commandExists(const std::string& name) const;
    // Names of the commands a plug-in still has registered.
    std::vector<std::string> pluginCommands(const std::string& plugin) const;

    // Undo queue. Commands that run while plug-in code runs (a command run from inside a plug-in
    // command, its undo or its redo) are not recorded, and the queue is not flushed then.
    MStatus undo();
    MStatus redo();
    MStatus flushUndo();
    // Whether code of the plug-in is running (one of its commands, or its undo or redo).
    bool pluginCodeRunning(const std::string& plugin) const;
    size_t undoQueueLength() const { return undoQueue_.size(); }

private:
    struct CommandEntry {
        HostCommandFunction hostFunction = nullptr;
        CommandCreator creator = nullptr;
        bool hasSyntax = false;
        MSyntax syntax;
        std::string plugin;
    };
    struct UndoEntry {
        MPxCommand* command;
        std::string name;
        std::string plugin;
    };

    Interpreter();
    ~Interpreter();
    MStatus runStatement(const Statement& statement);
    MStatus runPluginCommand(const std::string& name, const CommandEntry& entry, const MArgList& args);
    void record(const UndoEntry& entry);
    MStatus replay(const UndoEntry& entry, bool undoing);

    std::map<std::string, CommandEntry> commands_;
    std::vector<UndoEntry> undoQueue_;
    size_t undoneFrom_ = 0;  // entries from here on have been undone and can be redone
    std::vector<Options> running_;
    std::vector<std::string> runningPlugins_;  // innermost last
    std::vector<CommandResult> resultStack_;
    CommandResult lastResult_;
    CommandResult scratch_;
};

}  // namespace mayahost

#endif
