/*
 * Checks the flag-reading helpers and joinStrings. Each case parses a list of words against a
 * syntax with the host's argument database, reads every flag through the helpers into one Targets
 * record, and compares both the returned flags and the record with what the case expects. A helper
 * that finds no value to read must return false and leave its target holding the value it started
 * with.
 */
#include "framework/FlagArguments.h"

#include <maya/MArgDatabase.h>
#include <maya/MArgList.h>
#include <maya/MSyntax.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Declares one flag per helper under a short and a long name, with argument types matching each
// helper's target. Enabling query mode lets the last case give flags with no arguments.
MSyntax helperSyntax()
{
    MSyntax syntax;
    syntax.addFlag("-n", "-noArgument");
    syntax.addFlag("-u", "-unsignedValue", MSyntax::kLong);
    syntax.addFlag("-i", "-intValue", MSyntax::kLong);
    syntax.addFlag("-d", "-doubleValue", MSyntax::kDouble);
    syntax.addFlag("-f", "-floatValue", MSyntax::kDouble);
    syntax.addFlag("-f2", "-float2Value", MSyntax::kDouble, MSyntax::kDouble);
    syntax.addFlag("-f3", "-float3Value", MSyntax::kDouble, MSyntax::kDouble, MSyntax::kDouble);
    syntax.addFlag("-d3", "-double3Value", MSyntax::kDouble, MSyntax::kDouble, MSyntax::kDouble);
    syntax.addFlag("-s", "-stringValue", MSyntax::kString);
    // Four doubles, read by getFlagColour4 as the r, g, b and a of an Rgba.
    syntax.addFlag("-gc1", "-gradCol1", MSyntax::kDouble, MSyntax::kDouble, MSyntax::kDouble, MSyntax::kDouble);
    syntax.enableQuery(true);
    return syntax;
}

// Every helper's target, starting from values no case writes.
struct Targets {
    // Every default differs from what the parsing cases write, so an unwanted write changes the
    // value and shows up in expectTargets.
    bool noArgument = false;
    unsigned int unsignedValue = 11;
    int intValue = 12;
    double doubleValue = 13.0;
    float floatValue = 14.0f;
    float float2Value[2] = {15.0f, 16.0f};
    float float3Value[3] = {17.0f, 18.0f, 19.0f};
    double double3Value[3] = {20.0, 21.0, 22.0};
    MString stringValue = "unchanged";
    Rgba colour = {0.5f, 0.5f, 0.5f, 0.5f};
};

// Reads every flag of helperSyntax; the answers in the order of Targets' fields.
std::vector<bool> readAll(const MArgDatabase& db, Targets& t)
{
    // A braced list is evaluated left to right, so the answers line up with the cases' expected
    // vectors: index 0 is the no-argument flag, index 9 the colour. The first element also stores
    // its result, because isFlagSetEither has no target of its own.
    return {
        t.noArgument = isFlagSetEither(db, "-n", "-noArgument"),
        getFlagUnsigned(db, "-u", "-unsignedValue", t.unsignedValue),
        getFlagInt(db, "-i", "-intValue", t.intValue),
        getFlagDouble(db, "-d", "-doubleValue", t.doubleValue),
        getFlagFloat(db, "-f", "-floatValue", t.floatValue),
        getFlagFloat2(db, "-f2", "-float2Value", t.float2Value),
        getFlagFloat3(db, "-f3", "-float3Value", t.float3Value),
        getFlagDouble3(db, "-d3", "-double3Value", t.double3Value),
        getFlagString(db, "-s", "-stringValue", t.stringValue),
        getFlagColour4(db, "-gc1", "-gradCol1", t.colour),
    };
}

// Compares field by field with exact equality, since the expected values come from the same
// literals the parsed words carry; the message names the case and, for arrays, the index.
void expectTargets(const Targets& actual, const Targets& expected, const std::string& what)
{
    EXPECT_EQ(actual.noArgument, expected.noArgument) << what;
    EXPECT_EQ(actual.unsignedValue, expected.unsignedValue) << what;
    EXPECT_EQ(actual.intValue, expected.intValue) << what;
    EXPECT_EQ(actual.doubleValue, expected.doubleValue) << what;
    EXPECT_EQ(actual.floatValue, expected.floatValue) << what;
    for (int k = 0; k < 2; ++k) EXPECT_EQ(actual.float2Value[k], expected.float2Value[k]) << what << " [" << k << "]";
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(actual.float3Value[k], expected.float3Value[k]) << what << " [" << k << "]";
        EXPECT_EQ(actual.double3Value[k], expected.double3Value[k]) << what << " [" << k << "]";
    }
    EXPECT_EQ(actual.stringValue, expected.stringValue) << what;
    EXPECT_EQ(actual.colour.r, expected.colour.r) << what;
    EXPECT_EQ(actual.colour.g, expected.colour.g) << what;
    EXPECT_EQ(actual.colour.b, expected.colour.b) << what;
    EXPECT_EQ(actual.colour.a, expected.colour.a) << what;
}

TEST(FlagArguments, ReadUnderEitherNameAndLeaveTargetsAloneOtherwise)
{
    // The values the two parsing cases write, matching their words, such as -3 for the int and "a
    // b" for the one-word string.
    Targets read;
    read.noArgument = true;
    read.unsignedValue = 7;
    read.intValue = -3;
    read.doubleValue = 0.1;
    read.floatValue = 0.1f;
    read.float2Value[0] = -1.5f;
    read.float2Value[1] = 2.0f;
    read.float3Value[0] = 0.1f;
    read.float3Value[1] = 0.2f;
    read.float3Value[2] = 0.3f;
    read.double3Value[0] = 0.1;
    read.double3Value[1] = 0.2;
    read.double3Value[2] = 0.3;
    read.stringValue = "a b";
    read.colour = {0.1f, 0.2f, 0.3f, 0.4f};
    const Targets untouched;
    // In query mode only the no-argument flag changes; every value target keeps its default.
    Targets querySet;
    querySet.noArgument = true;

    const std::vector<bool> all(10, true);
    const std::vector<bool> none(10, false);
    std::vector<bool> onlyGiven = none;
    onlyGiven[0] = true;
    struct Case {
        const char* what;
        std::vector<const char*> words;
        std::vector<bool> answers;
        // Refers to the locals above, which outlive the loop that uses them.
        const Targets& targets;
    };
    const Case cases[] = {
        {"short names",
         {"-n", "-u", "7", "-i", "-3", "-d", "0.1", "-f", "0.1", "-f2", "-1.5", "2", "-f3", "0.1", "0.2", "0.3", "-d3",
          "0.1", "0.2", "0.3", "-s", "a b", "-gc1", "0.1", "0.2", "0.3", "0.4"},
         all, read},
        {"long names",
         {"-noArgument", "-unsignedValue", "7", "-intValue", "-3", "-doubleValue", "0.1", "-floatValue", "0.1",
          "-float2Value", "-1.5", "2", "-float3Value", "0.1", "0.2", "0.3", "-double3Value", "0.1", "0.2", "0.3",
          "-stringValue", "a b", "-gradCol1", "0.1", "0.2", "0.3", "0.4"},
         all, read},
        {"not given", {}, none, untouched},
        // Query mode: every flag is given, none with an argument to read.
        {"given without arguments",
         {"-q", "-n", "-u", "-intValue", "-d", "-floatValue", "-f2", "-float3Value", "-d3", "-stringValue", "-gc1"},
         {true, false, false, false, false, false, false, false, false, false}, querySet},
    };
    // Each case builds its own argument list and database, so nothing carries over from one case
    // to the next.
    for (const Case& c : cases) {
        MArgList words;
        for (const char* word : c.words) words.addArg(MString(word));
        MStatus status;
        const MArgDatabase db(helperSyntax(), words, &status);
        // A parse failure stops the test, with the host's parse error message attached.
        ASSERT_TRUE(status) << c.what << ": " << db.parseError().asChar();
        // A fresh record per case starts every field from its default.
        Targets targets;
        EXPECT_EQ(readAll(db, targets), c.answers) << c.what;
        expectTargets(targets, c.targets, c.what);
    }
}

// An argument that cannot be read as the requested type makes the helper return false with the
// target still at 12.
TEST(FlagArguments, ArgumentOfAnotherTypeLeavesTargetAlone)
{
    MSyntax syntax;
    syntax.addFlag("-s", "-stringValue", MSyntax::kString);
    MArgList words;
    words.addArg(MString("-s")).addArg(MString("seven"));
    const MArgDatabase db(syntax, words);
    int target = 12;
    EXPECT_FALSE(getFlagInt(db, "-s", "-stringValue", target));
    EXPECT_EQ(target, 12);
}

// An empty array joins to "", and an empty part still gets a blank on each side, giving two blanks
// in a row.
TEST(JoinStrings, OneBlankBetweenNeighboursOnly)
{
    struct Case {
        std::vector<const char*> parts;
        const char* joined;
    };
    const Case cases[] = {
        {{}, ""},
        {{"pPlane1"}, "pPlane1"},
        {{"a", "b c", "d"}, "a b c d"},
        {{"a", "", "b"}, "a  b"},
    };
    for (const Case& c : cases) {
        MStringArray strings;
        for (const char* part : c.parts) strings.append(part);
        EXPECT_EQ(joinStrings(strings), c.joined) << c.joined;
    }
}

}  // namespace
