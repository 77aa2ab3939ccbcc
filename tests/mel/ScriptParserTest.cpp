/*
 * Tests parseScript, which splits script text into statements of typed words, and the wordToInt
 * and wordToDouble conversions. describe renders each statement as one string of kind:text words,
 * so expected results can be written as plain strings. Cases cover flags against negative numbers,
 * paths and component brackets kept whole, string escapes, comments and error messages.
 */
#include "mel/ScriptParser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using mayahost::Statement;
using mayahost::Word;

// Statements as "kind:text" words joined by blanks, one string per statement.
std::vector<std::string> describe(const std::vector<Statement>& statements)
{
    // Indexed by word.kind, so this order has to follow the Word kind values 0 to 4.
    static const char* kinds[] = {"flag", "int", "double", "string", "bare"};
    std::vector<std::string> out;
    for (const Statement& statement : statements) {
        std::string line;
        for (const Word& word : statement.words) {
            if (!line.empty()) line += ' ';
            line += std::string(kinds[word.kind]) + ":" + word.text;
        }
        out.push_back(line);
    }
    return out;
}

TEST(ScriptParser, SplitsStatementsIntoTypedWords)
{
    // Among the cases, "-1" is an int, "-.5" a double and "-x" a flag, while a lone "-" and "1abc"
    // are bare. 99999999999 is too big for an int and becomes a double. Empty statements between
    // semicolons vanish, and a newline does not end a statement.
    struct Case {
        const char* text;
        std::vector<std::string> expected;
    } cases[] = {
        {"polyPlane -w 2 -sx 3 -n p;", {"bare:polyPlane flag:-w int:2 flag:-sx int:3 flag:-n bare:p"}},
        {"a -1 -.5 1e3 -2.5e-1 -x", {"bare:a int:-1 double:-.5 double:1e3 double:-2.5e-1 flag:-x"}},
        {"select |pPlane1|pPlaneShape1 p.vtx[0:5] p.vtxFace[1][2] r.color[0].color_Position p.f[*]",
         {"bare:select bare:|pPlane1|pPlaneShape1 bare:p.vtx[0:5] bare:p.vtxFace[1][2] "
          "bare:r.color[0].color_Position bare:p.f[*]"}},
        {"print \"a;b // c\\n\\t\\\"q\\\" \\\\\";;  ;x", {"bare:print string:a;b // c\n\t\"q\" \\", "bare:x"}},
        {"a // comment ; not a statement\n;b /* multi\nline ; */ c\nd", {"bare:a", "bare:b bare:c bare:d"}},
        {"TNP_Layers_UpdateUI();", {"bare:TNP_Layers_UpdateUI()"}},
        {"n 99999999999 1abc - -", {"bare:n double:99999999999 bare:1abc bare:- bare:-"}},
        {"", {}},
    };
    for (const Case& c : cases) {
        std::vector<Statement> statements;
        std::string error;
        ASSERT_TRUE(mayahost::parseScript(c.text, statements, error)) << c.text << ": " << error;
        EXPECT_EQ(describe(statements), c.expected) << c.text;
    }
}

// Failing cases check that nothing is returned from a failing parse, not even statements that
// ended before the error.
TEST(ScriptParser, RefusesMalformedTextWithoutRunningAnyOfIt)
{
    struct Case {
        const char* text;
        const char* error;
    } cases[] = {
        {"print \"ok\";\nprint \"open", "Unterminated string starting on line 2."},
        {"a; /* never closed", "Unterminated comment starting on line 1."},
        {"print \"\\q\"", "Unknown escape \\q in string on line 1."},
        {"print \"ends in backslash\\", "Unterminated string starting on line 1."},
    };
    for (const Case& c : cases) {
        std::vector<Statement> statements;
        std::string error;
        EXPECT_FALSE(mayahost::parseScript(c.text, statements, error)) << c.text;
        EXPECT_EQ(error, c.error);
        EXPECT_TRUE(statements.empty());
    }
}

TEST(ScriptParser, StatementsKnowTheirLine)
{
    std::vector<Statement> statements;
    std::string error;
    ASSERT_TRUE(mayahost::parseScript("a;\n\n\"x\ny\" b;\nc", statements, error));
    ASSERT_EQ(statements.size(), 3u);
    EXPECT_EQ(statements[0].line, 1);
    EXPECT_EQ(statements[1].line, 3);
    EXPECT_EQ(statements[2].line, 5);
}

TEST(ScriptParser, NumberConversionsRefuseWhatIsNotAFiniteNumber)
{
    // Both start at 7 so the test can show that failed conversions leave the output untouched.
    int i = 7;
    double d = 7.0;
    // 2147483648 is one past the int maximum; "1.5" and hex are refused as ints.
    for (const char* text : {"nan", "inf", "1e999", "2147483648", "1.5", "", "-", "0x10"}) {
        EXPECT_FALSE(mayahost::wordToInt(text, i)) << text;
    }
    EXPECT_EQ(i, 7);
    for (const char* text : {"nan", "inf", "-inf", "1e999", "", "1.2.3", "e5"}) {
        EXPECT_FALSE(mayahost::wordToDouble(text, d)) << text;
    }
    EXPECT_EQ(d, 7.0);
    EXPECT_TRUE(mayahost::wordToInt("-2147483648", i));
    // Written as -2147483647 - 1 because the literal 2147483648 does not fit an int.
    EXPECT_EQ(i, -2147483647 - 1);
    EXPECT_TRUE(mayahost::wordToDouble("-.25", d));
    EXPECT_EQ(d, -0.25);
}

}  // namespace
