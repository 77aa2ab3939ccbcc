/*
 * Runs command-language text and keeps the registry of host and plug-in commands. executeText
 * parses the whole text, pushes its Options on running_ and hands each statement to runStatement.
 * runStatement looks up the command, parses its words against the syntax and calls either a host
 * function or a freshly created plug-in command. Each command writes into its own CommandResult on
 * resultStack_, which becomes lastResult_ when it ends. Undoable plug-in commands that succeed
 * with undo enabled and no enclosing plug-in command are kept in undoQueue_, where undoneFrom_
 * splits done entries from undone ones; runningPlugins_ names the plug-ins whose code is on the
 * call stack.
 */
#include "mel/Interpreter.h"

#include "mel/HostCommands.h"
#include "mel/TextFiles.h"

#include <maya/MGlobal.h>
#include <maya/MPxCommand.h>


namespace mayahost {

namespace {

// Counts every printError call; runStatement compares it before and after a command to tell
// whether the command already printed its own error.
unsigned long errorLines = 0;
// Texts running inside each other (source, executeCommand) at most.
const size_t kMaxDepth = 64;

}  // namespace

void printInfo(const std::string& text) { MGlobal::displayInfo(text.c_str()); }

void printWarning(const std::string& text) { MGlobal::displayWarning(text.c_str()); }

void printError(const std::string& text)
{
    ++errorLines;
    MGlobal::displayError(text.c_str());
}

unsigned long errorLinesPrinted() { return errorLines; }

Interpreter& Interpreter::instance()
{
    // A function-local static, built on the first call; its constructor registers the host
    // commands then.
    static Interpreter interpreter;
    return interpreter;
}

Interpreter::Interpreter() { registerHostCommands(*this); }

Interpreter::~Interpreter() = default;

MStatus Interpreter::executeText(const std::string& text, const Options& options, const std::string& source)
{
    // running_ holds one entry per text in progress, so its size is the nesting depth: with 64
    // texts already running, the next one is refused before parsing.
    if (running_.size() >= kMaxDepth) {
        printError("Scripts nested too deeply (" + std::to_string(kMaxDepth) + " levels).");
        return MStatus::kFailure;
    }
    std::vector<Statement> statements;
    std::string error;
    // A parse error anywhere runs no statement at all.
    if (!parseScript(text, statements, error)) {
        printError(source.empty() ? error : "\"" + source + "\": " + error);
        return MStatus::kFailure;
    }
    // Pushed so that nested commands and runStatement see this text's options; it is popped on the
    // one path that follows.
    running_.push_back(options);
    MStatus result = MStatus::kSuccess;
    for (const Statement& statement : statements) {
        // With keepGoing the loop carries on after a failure, but the result stays kFailure.
        if (runStatement(statement)) continue;
        result = MStatus::kFailure;
        if (!options.keepGoing) break;
    }
    running_.pop_back();
    return result;
}

MStatus Interpreter::executeFile(const std::string& path)
{
    // A file run from inside a running text inherits that text's options; from the top level it
    // gets the defaults: display and undo on, stop at the first failure.
    return executeFile(path, running_.empty() ? Options() : running_.back());
}

MStatus Interpreter::executeFile(const std::string& path, const Options& options)
{
    std::string text;
    const FileResult read = readTextFile(path, text);
    if (read != FileResult::kDone) {
        printError("Cannot open script file \"" + path + "\"" + fileResultReason(read) + ".");
        return MStatus::kFailure;
    }
    return executeText(text, options, path);
}

// scratch_ takes results written while no command runs, so callers always get an object to write
// to.
CommandResult& Interpreter::currentResult() { return resultStack_.empty() ? scratch_ : resultStack_.back(); }

MStatus Interpreter::runStatement(const Statement& statement)
{
    const Word& first = statement.words.front();
    std::string name = first.text;
    // A trailing "()" is dropped, so "ls()" looks up "ls"; a name of only "()" is too short and is
    // kept as it is.
    if (name.size() > 2 && name.compare(name.size() - 2, 2, "()") == 0) name.resize(name.size() - 2);
    if (first.kind != Word::kBare) {
        printError("Line " + std::to_string(statement.line) + ": expected a command name, found \"" + first.text + "\".");
        return MStatus::kFailure;
    }
    const auto found = commands_.find(name);
    if (found == commands_.end()) {
        printError("Unknown command \"" + name + "\".");
        return MStatus::kFailure;
    }
    const CommandEntry entry = found->second;  // a command may deregister itself while it runs
    MArgList args;
    for (size_t i = 1; i < statement.words.size(); ++i)
        args.appendWord(statement.words[i].kind, statement.words[i].text.c_str());

    MArgDatabase database;
    // A plug-in command registered without a syntax gets an empty database; its doIt reads the raw
    // MArgList instead.
    if (entry.hasSyntax) {
        MStatus parsed;
        database = MArgDatabase(entry.syntax, args, &parsed);
        if (!parsed) {
            printError(name + ": " + database.parseError().asChar());
            return MStatus::kFailure;
        }
    }

    const unsigned long errorsBefore = errorLinesPrinted();
    // A fresh result for this command; nested commands push their own, so their results do not mix
    // with this one.
    resultStack_.emplace_back();
    const MStatus status = entry.hostFunction ? entry.hostFunction(database) : runPluginCommand(name, entry, args);
    // Copied before the pop; on failure it is cleared, so lastResult holds nothing after a failed
    // command.
    lastResult_ = resultStack_.back();
    resultStack_.pop_back();
    if (!status) {
        // The generic message appears only when the command printed no error line of its own.
        if (errorLinesPrinted() == errorsBefore) printError(name + ": command failed.");
        lastResult_.clear();
        return status;
    }
    // Results are printed only inside a text run with display on, and only when non-empty.
    if (!running_.empty() && running_.back().display && !lastResult_.empty())
        printInfo("// Result: " + lastResult_.format() + " //");
    return status;
}

MStatus Interpreter::runPluginCommand(const std::string& name, const CommandEntry& entry, const MArgList& args)
{
    // The void* from the creator is taken as an MPxCommand; from here it is either kept in the
    // undo queue or deleted below.
    MPxCommand* command = static_cast<MPxCommand*>(entry.creator());
    if (!command) {
        printError(name + ": the plug-in could not create the command.");
        return MStatus::kFailure;
    }
    command->syntax_ = entry.syntax;
    // Marks the plug-in as running, so pluginCodeRunning and flushUndo see it during doIt.
    runningPlugins_.push_back(entry.plugin);
    const MStatus status = command->doIt(args);
    runningPlugins_.pop_back();
    // Checked after the pop: runningPlugins_ is empty only when no other plug-in command encloses
    // this one, so nested plug-in commands are never recorded.
    const bool undoEnabled = !running_.empty() && running_.back().undoEnabled && runningPlugins_.empty();
    if (status && undoEnabled && command->isUndoable())
        record(UndoEntry{command, name, entry.plugin});
    else
        delete command;
    return status;
}

void Interpreter::registerHostCommand(const char* name, HostCommandFunction function, SyntaxFunction syntax)
{
    CommandEntry entry;
    entry.hostFunction = function;
    entry.hasSyntax = true;
    // Host commands always have a syntax, built once here.
    entry.syntax = syntax();
    commands_[name] = entry;
}

MStatus Interpreter::registerPluginCommand(const std::string& name, CommandCreator creator, SyntaxFunction syntax,
                                           const std::string& plugin)
{
    // Refused for an empty name, no creator, a name that is not a bare word, or a name already
    // taken by any host or plug-in command.
    if (name.empty() || !creator || classifyWord(name) != Word::kBare || commands_.count(name))
        return MStatus::kFailure;
    CommandEntry entry;
    entry.creator = creator;
    entry.hasSyntax = syntax != nullptr;
    if (syntax) entry.syntax = syntax();
    entry.plugin = plugin;
    commands_[name] = entry;
    return MStatus::kSuccess;
}

MStatus Interpreter::deregisterPluginCommand(const std::string& name, const std::string& plugin)
{
    const auto found = commands_.find(name);
    // Only the plug-in that registered a command can remove it; host entries have an empty plugin
    // and always fail here.
    if (found == commands_.end() || found->second.plugin.empty() || found->second.plugin != plugin)
        return MStatus::kFailure;
    commands_.erase(found);
    return MStatus::kSuccess;
}

bool Interpreter::commandExists(const std::string& name) const { return commands_.count(name) != 0; }

// With an empty plugin name this lists the host commands, whose plugin field is empty.
std::vector<std::string> Interpreter::pluginCommands(const std::string& plugin) const
{
    std::vector<std::string> names;
    for (const auto& command : commands_) {
        if (command.second.plugin == plugin) names.push_back(command.first);
    }
    return names;
}

void Interpreter::record(const UndoEntry& entry)
{
    // A new command drops what was undone: it can no longer be redone.
    while (undoQueue_.size() > undoneFrom_) {
        delete undoQueue_.back().command;
        undoQueue_.pop_back();
    }
    // The new entry counts as done: with 5 entries of which indices 3 and 4 are undone, both are
    // deleted, the new one becomes index 3 and undoneFrom_ becomes 4.
    undoQueue_.push_back(entry);
    undoneFrom_ = undoQueue_.size();
}

MStatus Interpreter::replay(const UndoEntry& entry, bool undoing)
{
    // The plug-in is marked running during undoIt or redoIt, so commands it runs are not recorded
    // and flushUndo refuses meanwhile.
    runningPlugins_.push_back(entry.plugin);
    const MStatus status = undoing ? entry.command->undoIt() : entry.command->redoIt();
    runningPlugins_.pop_back();
    if (!status) printError((undoing ? "Undo of " : "Redo of ") + entry.name + " failed.");
    return status;
}

MStatus Interpreter::undo()
{
    // Having nothing left to undo is only a warning, and the call still succeeds.
    if (undoneFrom_ == 0) {
        printWarning("There are no more commands to undo.");
        return MStatus::kSuccess;
    }
    // Decremented first, because undoneFrom_ points one past the last done entry.
    return replay(undoQueue_[--undoneFrom_], true);
}

MStatus Interpreter::redo()
{
    if (undoneFrom_ == undoQueue_.size()) {
        printWarning("There are no more commands to redo.");
        return MStatus::kSuccess;
    }
    // Post-increment, because the entry at undoneFrom_ is the first undone one.
    return replay(undoQueue_[undoneFrom_++], false);
}

MStatus Interpreter::flushUndo()
{
    // Refused while plug-in code runs, so a command that is being run, undone or redone is not
    // deleted under it.
    if (!runningPlugins_.empty()) {
        printError("flushUndo: the undo queue cannot be emptied while a plug-in command runs.");
        return MStatus::kFailure;
    }
    while (!undoQueue_.empty()) {
        MPxCommand* command = undoQueue_.back().command;
        undoQueue_.pop_back();
        delete command;
    }
    undoneFrom_ = 0;
    return MStatus::kSuccess;
}

bool Interpreter::pluginCodeRunning(const std::string& plugin) const
{
    for (const std::string& running : runningPlugins_) {
        if (running == plugin) return true;
    }
    return false;
}

}  // namespace mayahost
