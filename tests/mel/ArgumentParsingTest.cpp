/*
 * Tests flag parsing as a command receives it. argsOf runs text through the script parser into an
 * MArgList, and testSyntax declares flags of each argument type. MArgDatabase is then checked for
 * lookup by short or long name, typed reads, trailing objects, query mode and error messages.
 * MArgList is checked for flag search and counted double arrays. Several cases check that a failed
 * read leaves its target and index untouched.
 */
#include "mel/ScriptParser.h"

#include <maya/MArgDatabase.h>
#include <maya/MArgList.h>
#include <maya/MDoubleArray.h>
#include <maya/MSyntax.h>

#include <gtest/gtest.h>

#include <string>

namespace {

// An argument list as the interpreter builds it from command text.
MArgList argsOf(const std::string& text)
{
    std::vector<mayahost::Statement> statements;
    std::string error;
    MArgList args;
    // A placeholder command name is prefixed so the text parses as one statement. That name is
    // word 0 and is skipped, and each later word keeps the kind the parser gave it. A parse
    // failure returns an empty list.
    if (!mayahost::parseScript("cmd " + text, statements, error) || statements.empty()) return args;
    for (size_t i = 1; i < statements[0].words.size(); ++i)
        args.appendWord(statements[0].words[i].kind, statements[0].words[i].text.c_str());
    return args;
}

MSyntax testSyntax()
{
    MSyntax syntax;
    syntax.addFlag("-v", "-verbose");
    syntax.addFlag("-op", "-operation", MSyntax::kLong);
    syntax.addFlag("-w", "-width", MSyntax::kDouble);
    // -colour takes four doubles. -colorArray declares none, because its counted array is read by
    // hand through MArgList::get.
    syntax.addFlag("-c", "-colour", MSyntax::kDouble, MSyntax::kDouble, MSyntax::kDouble, MSyntax::kDouble);
    syntax.addFlag("-n", "-name", MSyntax::kString);
    syntax.addFlag("-ch", "-constructionHistory", MSyntax::kBoolean);
    syntax.addFlag("-ca", "-colorArray");
    return syntax;
}

TEST(MSyntax, RefusesTakenAndMissingNames)
{
    MSyntax syntax = testSyntax();
    // Both names must be free: "-v" clashes as a short name, and "-width" as a long one.
    EXPECT_EQ(syntax.addFlag("-v", "-other"), MStatus::kFailure);
    EXPECT_EQ(syntax.addFlag("-x", "-width"), MStatus::kFailure);
    EXPECT_FALSE(syntax.addFlag(nullptr, "-long"));
    EXPECT_FALSE(syntax.addFlag("-s", ""));
    EXPECT_TRUE(syntax.addFlag("-x", "-extra", MSyntax::kLong, MSyntax::kNoArg, MSyntax::kLong));
    // Lookup accepts a name without its leading dash.
    ASSERT_NE(syntax.findFlag("extra"), nullptr);
    EXPECT_EQ(syntax.findFlag("-x")->argTypes.size(), 1u);  // the list ends at the first kNoArg
}

TEST(MArgDatabase, ReadsFlagsUnderEitherNameWithTypedArguments)
{
    MStatus status;
    // "obj1 7" follows the last flag's arguments, so both become objects, and 7 stays a string.
    // "off" reads as false, and 1e-1 reads as 0.1.
    const MArgDatabase db(testSyntax(), argsOf("-verbose -op 406 -w 2 -c 1 0.5 -1 1e-1 -name \"a b\" -ch off obj1 7"),
                          &status);
    ASSERT_TRUE(status) << db.parseError();
    for (const char* name : {"-v", "-verbose", "v", "-op", "-operation", "-ch"}) EXPECT_TRUE(db.isFlagSet(name)) << name;
    EXPECT_FALSE(db.isFlagSet("-colorArray"));

    int op = 0;
    double width = 0.0, colour[4] = {};
    MString name;
    bool history = true;
    EXPECT_TRUE(db.getFlagArgument("-operation", 0, op));
    EXPECT_TRUE(db.getFlagArgument("-w", 0, width));  // an integer literal reads as a double
    for (unsigned int i = 0; i < 4; ++i) EXPECT_TRUE(db.getFlagArgument("-colour", i, colour[i]));
    EXPECT_TRUE(db.getFlagArgument("-n", 0, name));
    EXPECT_TRUE(db.getFlagArgument("-constructionHistory", 0, history));
    EXPECT_EQ(op, 406);
    EXPECT_EQ(width, 2.0);
    EXPECT_EQ(colour[2], -1.0);
    EXPECT_EQ(colour[3], 0.1);
    EXPECT_EQ(name, "a b");
    EXPECT_FALSE(history);

    MStringArray objects;
    db.getObjects(objects);
    ASSERT_EQ(objects.length(), 2u);
    EXPECT_EQ(objects[0], "obj1");
    EXPECT_EQ(objects[1], "7");
}

TEST(MArgDatabase, FailedReadsLeaveTheTargetAlone)
{
    const MArgDatabase db(testSyntax(), argsOf("-w 2.5 -n 12"));
    int asInt = 5;
    double missing = 5.0;
    bool asBool = true;
    EXPECT_FALSE(db.getFlagArgument("-w", 0, asInt));         // 2.5 is no integer
    EXPECT_FALSE(db.getFlagArgument("-w", 1, missing));       // past the flag's arguments
    EXPECT_FALSE(db.getFlagArgument("-op", 0, missing));      // not given
    EXPECT_FALSE(db.getFlagArgument("-unknown", 0, missing));
    EXPECT_FALSE(db.getFlagArgument("-n", 0, asBool));
    EXPECT_EQ(asInt, 5);
    EXPECT_EQ(missing, 5.0);
    EXPECT_TRUE(asBool);
    // A negative long read into an unsigned wraps modulo 2³², so −1 becomes 0xffffffff.
    unsigned int asUnsigned = 0;
    const MArgDatabase negative(testSyntax(), argsOf("-op -1"));
    EXPECT_TRUE(negative.getFlagArgument("-op", 0, asUnsigned));
    EXPECT_EQ(asUnsigned, 0xffffffffu);
}

TEST(MArgDatabase, RefusesBadArgumentListsWithAReason)
{
    // The argument count is checked first, and a flag word cuts a flag's arguments short, as "-v"
    // does in "-c 1 2 -v 3". Values out of range, such as 99999999999 for an integer or 1e999 for
    // a double, are refused like non-numbers. Even where -w appears, a failed parse reports it as
    // not set.
    struct Case {
        const char* text;
        const char* error;
    } cases[] = {
        {"-bogus", "Invalid flag \"-bogus\"."},
        {"-w", "Flag \"-w\" needs 1 argument."},
        {"-c 1 2 3", "Flag \"-c\" needs 4 arguments."},
        {"-c 1 2 -v 3", "Flag \"-c\" needs 4 arguments."},
        {"-op 1.5", "Flag \"-op\" expects an integer, got \"1.5\"."},
        {"-op 99999999999", "Flag \"-op\" expects an integer, got \"99999999999\"."},
        {"-w abc", "Flag \"-w\" expects a number, got \"abc\"."},
        {"-w 1e999", "Flag \"-w\" expects a number, got \"1e999\"."},
        {"-ch maybe", "Flag \"-ch\" expects a boolean (true, false, on, off, 1, 0), got \"maybe\"."},
        {"-q -w", "Invalid flag \"-q\"."},  // no query mode in this syntax
    };
    for (const Case& c : cases) {
        MStatus status;
        const MArgDatabase db(testSyntax(), argsOf(c.text), &status);
        EXPECT_FALSE(status) << c.text;
        EXPECT_EQ(db.parseError(), c.error) << c.text;
        EXPECT_FALSE(db.isFlagSet("-w"));
    }
}

TEST(MArgDatabase, QueryModeFlagsTakeNoArguments)
{
    MSyntax syntax = testSyntax();
    syntax.enableQuery();
    MStatus status;
    // With query enabled, flags take no arguments. -w and -c are only marked set, "-query" may
    // come after them, and "obj" becomes an object rather than -w's value.
    const MArgDatabase db(syntax, argsOf("-w -c -query obj"), &status);
    ASSERT_TRUE(status) << db.parseError();
    EXPECT_TRUE(db.isQuery());
    EXPECT_TRUE(db.isFlagSet("-width"));
    EXPECT_TRUE(db.isFlagSet("-c"));
    MStringArray objects;
    db.getObjects(objects);
    ASSERT_EQ(objects.length(), 1u);
    EXPECT_EQ(objects[0], "obj");
}

TEST(MArgList, ReadsCountedArraysAndFindsFlags)
{
    const MArgList args = argsOf("-op 406 -colorArray 8 1 0 0 1 0 1 0 1 -v");
    // The words are -op(0), 406(1), -colorArray(2), 8(3), eight values (4–11) and -v(12).
    const unsigned int flag = args.flagIndex("-ca", "-colorArray");
    ASSERT_EQ(flag, 2u);
    EXPECT_EQ(args.flagIndex("v"), 12u);
    EXPECT_EQ(args.flagIndex("-nope", "-nothing"), MArgList::kInvalidArgIndex);

    unsigned int index = flag + 1;
    MDoubleArray colours;
    // get reads the count at index 3, then that many values, and moves index past them: 3 + 1 + 8
    // = 12.
    ASSERT_TRUE(args.get(index, colours));
    EXPECT_EQ(index, 12u);
    ASSERT_EQ(colours.length(), 8u);
    EXPECT_EQ(colours[0], 1.0);
    EXPECT_EQ(colours[5], 1.0);
    EXPECT_EQ(colours[7], 1.0);

    EXPECT_EQ(args.asInt(1), 406);
    EXPECT_EQ(args.asString(2), "-colorArray");
    MStatus status;
    // An index past the end reads as 0.0 and sets a failing status.
    EXPECT_EQ(args.asDouble(99, &status), 0.0);
    EXPECT_FALSE(status);
}

TEST(MArgList, RefusesMalformedArraysAndLeavesIndexAndArray)
{
    // The cases are: a count larger than the values left, a negative count, a non-numeric value, a
    // non-numeric count, a count past int range, and no words at all.
    for (const char* text : {"3 1 2", "-1", "2 1 x", "x 1 2", "99999999999 1", ""}) {
        const MArgList args = argsOf(text);
        MDoubleArray values(2, 9.0);
        unsigned int index = 0;
        EXPECT_FALSE(args.get(index, values)) << text;
        EXPECT_EQ(index, 0u);
        EXPECT_EQ(values.length(), 2u);
        EXPECT_EQ(values[0], 9.0);
    }
    MDoubleArray empty(1, 9.0);
    unsigned int index = 0;
    // A zero count succeeds. It empties the array and advances the index past the count word
    // alone.
    EXPECT_TRUE(argsOf("0").get(index, empty));
    EXPECT_EQ(index, 1u);
    EXPECT_EQ(empty.length(), 0u);
}

}  // namespace
