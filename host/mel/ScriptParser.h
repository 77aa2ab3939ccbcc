#ifndef MAYAHOST_MEL_SCRIPTPARSER_H
#define MAYAHOST_MEL_SCRIPTPARSER_H

// Splits command-language text into statements of typed words.
//
// Statements end at ';' (or at the end of the text); '//' and '/* */' start comments outside
// strings. A word is a flag ("-name"), a number (a '-' before a digit or a point starts a
// negative number), a double-quoted string (escapes \" \\ \n \t) or a bare word: any run of
// characters up to white space, ';', '"' or a comment.

#include <string>
#include <vector>

namespace mayahost {

struct Word {
    enum Kind { kFlag, kInt, kDouble, kString, kBare };
    Kind kind = kBare;
    std::string text;  // a flag keeps its '-'; a string is unescaped, without its quotes
};

struct Statement {
    std::vector<Word> words;
    int line = 1;  // line of the first word
};

// Fills statements (empty statements left out). On a syntax error returns false, leaves
// statements unchanged and describes the error in error.
bool parseScript(const std::string& text, std::vector<Statement>& statements, std::string& error);

// The kind of an unquoted word: flag, integer (fits 32 bits), double or bare word.
Word::Kind classifyWord(const std::string& text);

// Whole-text number conversions for words; false for anything else (also nan, inf, overflow).
bool wordToInt(const std::string& text, int& value);
bool wordToDouble(const std::string& text, double& value);

}  // namespace mayahost

#endif
