/*
 * Tests the interpreter's undo queue, error reporting, stop-on-failure, and command-name rules,
 * using two plug-in commands registered in SetUp and deregistered in TearDown. The file-level
 * counters total and deleted record what the commands did and how many command objects were
 * destroyed. That lets each test see whether an invocation was queued, undone, redone or freed.
 * TearDown flushes the queue before it deregisters the commands.
 */
#include "mel/Interpreter.h"

#include <maya/MArgDatabase.h>
#include <maya/MGlobal.h>
#include <maya/MPxCommand.h>

#include <gtest/gtest.h>

#include <string>

namespace {

using mayahost::Interpreter;

// Both counters are reset to zero in SetUp.
int total = 0;
int deleted = 0;

// Adds -by N to a total; undo subtracts it again. Fails for a negative N without a message.
class CountCommand : public MPxCommand {
public:
    ~CountCommand() override { ++deleted; }
    MStatus doIt(const MArgList& args) override
    {
        MArgDatabase db(syntax(), args);
        // Without -by the failed read leaves by_ at 1.
        db.getFlagArgument("-by", 0, by_);
        if (by_ < 0) return MStatus::kFailure;
        return redoIt();
    }
    MStatus redoIt() override
    {
        total += by_;
        // The result becomes total with one third appended, a two-item result that formats as "5
        // 0.333333333".
        setResult(total);
        appendToResult(1.0 / 3.0);
        return MStatus::kSuccess;
    }
    MStatus undoIt() override
    {
        total -= by_;
        return MStatus::kSuccess;
    }
    bool isUndoable() const override { return true; }
    static void* creator() { return new CountCommand; }
    static MSyntax newSyntax()
    {
        MSyntax syntax;
        syntax.addFlag("-b", "-by", MSyntax::kLong);
        return syntax;
    }

private:
    int by_ = 1;
};

// Runs commands from inside its own doIt and undoIt.
class NestingCommand : public MPxCommand {
public:
    MStatus doIt(const MArgList&) override { return redoIt(); }
    MStatus redoIt() override
    {
        MGlobal::executeCommand("count -by 5", false, true);
        MGlobal::executeCommand("flushUndo", false, true);
        return MStatus::kSuccess;
    }
    MStatus undoIt() override
    {
        MGlobal::executeCommand("undo", false, true);
        return MGlobal::executeCommand("flushUndo", false, true);
    }
    bool isUndoable() const override { return true; }
    static void* creator() { return new NestingCommand; }
};

class InterpreterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Both counters are file-level, so each test starts them from zero.
        total = deleted = 0;
        ASSERT_TRUE(interpreter().registerPluginCommand("count", CountCommand::creator, CountCommand::newSyntax, "tests"));
        ASSERT_TRUE(interpreter().registerPluginCommand("nest", NestingCommand::creator, nullptr, "tests"));
    }
    void TearDown() override
    {
        interpreter().flushUndo();
        interpreter().deregisterPluginCommand("count", "tests");
        interpreter().deregisterPluginCommand("nest", "tests");
    }
    static Interpreter& interpreter() { return Interpreter::instance(); }
    // Runs text quietly and returns what it wrote to stderr.
    static std::string run(const std::string& text, bool keepGoing = false, MStatus* status = nullptr)
    {
        Interpreter::Options options;
        options.display = false;
        options.keepGoing = keepGoing;
        // Only stderr is captured, so the returned text holds the warnings and errors from
        // executeText.
        testing::internal::CaptureStderr();
        const MStatus result = interpreter().executeText(text, options);
        if (status) *status = result;
        return testing::internal::GetCapturedStderr();
    }
};

TEST_F(InterpreterTest, UndoQueueKeepsUndoableCommandsAndDropsTheRedoBranch)
{
    EXPECT_EQ(run("count -by 2; count -b 3"), "");
    EXPECT_EQ(total, 5);
    EXPECT_EQ(interpreter().lastResult().format(), "5 0.333333333");
    EXPECT_EQ(run("undo; undo"), "");
    EXPECT_EQ(total, 0);
    EXPECT_EQ(run("undo"), "// Warning: There are no more commands to undo.\n");
    EXPECT_EQ(run("redo"), "");
    EXPECT_EQ(total, 2);
    // Undone commands stay queued for redo, so none has been destroyed yet.
    EXPECT_EQ(deleted, 0);
    run("count -by 10");  // the undone "-b 3" can no longer be redone
    // The one destroyed is the undone "-b 3", freed when the new command drops the redo branch.
    EXPECT_EQ(deleted, 1);
    EXPECT_EQ(total, 12);
    EXPECT_EQ(run("redo"), "// Warning: There are no more commands to redo.\n");
    // The queue now holds "count -by 2" and "count -by 10".
    EXPECT_EQ(interpreter().undoQueueLength(), 2u);
    run("flushUndo");
    // Flushing frees both queued commands on top of the earlier one, and undoes neither, so total
    // stays 12.
    EXPECT_EQ(deleted, 3);
    EXPECT_EQ(run("undo"), "// Warning: There are no more commands to undo.\n");
    EXPECT_EQ(total, 12);
}

TEST_F(InterpreterTest, RefusedOrFailedCommandsAreNotRecorded)
{
    struct Case {
        const char* text;
        const char* error;
    } cases[] = {
        {"count -by x", "// Error: count: Flag \"-by\" expects an integer, got \"x\".\n"},
        {"count -bye 1", "// Error: count: Invalid flag \"-bye\".\n"},
        {"count -by -1", "// Error: count: command failed.\n"},
        {"nosuch 1 2", "// Error: Unknown command \"nosuch\".\n"},
        {"\"count\" -by 1", "// Error: Line 1: expected a command name, found \"count\".\n"},
        {"count -by 1; print \"unterminated", "// Error: Unterminated string starting on line 1.\n"},
    };
    for (const Case& c : cases) {
        MStatus status;
        EXPECT_EQ(run(c.text, false, &status), c.error) << c.text;
        EXPECT_FALSE(status);
    }
    // The last case fails as a whole before its first count runs, so nothing adds to total.
    EXPECT_EQ(total, 0);
    EXPECT_EQ(interpreter().undoQueueLength(), 0u);
    EXPECT_EQ(deleted, 1);  // the failed invocation's object
}

TEST_F(InterpreterTest, AFailureStopsTheTextUnlessKeepGoing)
{
    MStatus status;
    // Without keepGoing the text stops at bogus after adding 1. With keepGoing both counts run and
    // add 3, which makes 4.
    run("count -by 1; bogus; count -by 2", false, &status);
    EXPECT_FALSE(status);
    EXPECT_EQ(total, 1);
    run("count -by 1; bogus; count -by 2", true, &status);
    EXPECT_FALSE(status);
    EXPECT_EQ(total, 4);
}

TEST_F(InterpreterTest, UndoDisabledDeletesTheCommandAtOnce)
{
    Interpreter::Options options;
    options.display = false;
    options.undoEnabled = false;
    EXPECT_TRUE(interpreter().executeText("count -by 4", options));
    EXPECT_EQ(total, 4);
    // With undo disabled the object is destroyed right after it runs.
    EXPECT_EQ(deleted, 1);
    EXPECT_EQ(interpreter().undoQueueLength(), 0u);
}

TEST_F(InterpreterTest, CommandsRunFromPluginCodeAreNotRecordedNorFlushTheQueue)
{
    const std::string flushRefused = "// Error: flushUndo: the undo queue cannot be emptied while a plug-in command runs.\n";
    // The count nest runs adds 5, making 6, and its flushUndo is refused with the error. nest
    // still succeeds, because redoIt ignores both results.
    EXPECT_EQ(run("count -by 1; nest"), flushRefused);
    EXPECT_EQ(total, 6);
    EXPECT_EQ(interpreter().undoQueueLength(), 2u);  // count and nest; not the count nest ran
    // The count run inside nest was not queued, so it is destroyed at once.
    EXPECT_EQ(deleted, 1);
    // nest's undo runs "undo" itself, which undoes the first count, and fails with its flushUndo.
    EXPECT_EQ(run("undo"), flushRefused + "// Error: Undo of nest failed.\n");
    // The first count's 1 is undone, but the inner count's 5 stays, and the queue length is
    // unchanged.
    EXPECT_EQ(total, 5);
    EXPECT_EQ(interpreter().undoQueueLength(), 2u);
}

TEST_F(InterpreterTest, CommandNamesAreUnique)
{
    // This refuses a name held by another owner, a built-in command name, and a flag-like name.
    // Deregistering fails under the wrong owner or for a built-in.
    EXPECT_FALSE(interpreter().registerPluginCommand("count", CountCommand::creator, nullptr, "other"));
    EXPECT_FALSE(interpreter().registerPluginCommand("print", CountCommand::creator, nullptr, "tests"));
    EXPECT_FALSE(interpreter().registerPluginCommand("-x", CountCommand::creator, nullptr, "tests"));
    EXPECT_FALSE(interpreter().deregisterPluginCommand("count", "other"));
    EXPECT_FALSE(interpreter().deregisterPluginCommand("print", ""));
    EXPECT_TRUE(interpreter().commandExists("count"));
}

}  // namespace
