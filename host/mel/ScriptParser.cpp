/*
 * Scans command-language text in one pass with a character-level scanner that groups words into
 * statements, counting lines for error messages and statement positions. Unquoted words are typed
 * by classifyWord, which uses isNumberText for the number shape and wordToInt to decide whether an
 * integer fits 32 bits. wordToInt and wordToDouble run the same shape check first, so strtoll and
 * strtod only ever see text of that shape and never convert just a prefix. parseScript scans into
 * a local vector and moves it out only when the whole scan succeeds.
 */
#include "mel/ScriptParser.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace mayahost {

namespace {

// The cast to unsigned char keeps bytes above 127 valid arguments for the <cctype> functions.
bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }
bool isSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// Digits with at most one point, at least one digit, then an optional exponent.
bool isNumberText(const std::string& text, bool& integral)
{
    size_t i = 0;
    // Only one leading '-' is allowed; "+5" and "--5" are not numbers.
    if (i < text.size() && text[i] == '-') ++i;
    size_t digits = 0;
    bool point = false;
    for (; i < text.size(); ++i) {
        if (isDigit(text[i])) {
            ++digits;
        } else if (text[i] == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (digits == 0) return false;
    bool exponent = false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        exponent = true;
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        // An exponent needs at least one digit: "1e" and "1e+" are refused, while "1e5" is a
        // double.
        if (i == text.size() || !isDigit(text[i])) return false;
        while (i < text.size() && isDigit(text[i])) ++i;
    }
    // "12" is integral; "12.0" and "1e2" are not, even though their values are whole.
    integral = !point && !exponent;
    return i == text.size();
}

class Scanner {
public:
    Scanner(const std::string& text, std::vector<Statement>& out, std::string& error)
        : text_(text), out_(out), error_(error)
    {
    }

    bool run()
    {
        while (pos_ < text_.size()) {
            const char c = text_[pos_];
            // Newlines are handled before general white space so that line_ counts them.
            if (c == '\n') {
                ++line_;
                ++pos_;
            } else if (isSpace(c)) {
                ++pos_;
            } else if (c == ';') {
                endStatement();
                ++pos_;
            } else if (startsComment()) {
                if (!skipComment()) return false;
            } else if (c == '"') {
                if (!readString()) return false;
            } else {
                readBare();
            }
        }
        // The last statement needs no ';'.
        endStatement();
        return true;
    }

private:
    bool startsComment() const
    {
        return text_[pos_] == '/' && pos_ + 1 < text_.size() && (text_[pos_ + 1] == '/' || text_[pos_ + 1] == '*');
    }

    bool skipComment()
    {
        if (text_[pos_ + 1] == '/') {
            while (pos_ < text_.size() && text_[pos_] != '\n') ++pos_;
            return true;
        }
        const int startLine = line_;
        pos_ += 2;
        while (pos_ + 1 < text_.size() && !(text_[pos_] == '*' && text_[pos_ + 1] == '/')) {
            if (text_[pos_] == '\n') ++line_;
            ++pos_;
        }
        if (pos_ + 1 >= text_.size()) {
            error_ = "Unterminated comment starting on line " + std::to_string(startLine) + ".";
            return false;
        }
        pos_ += 2;
        return true;
    }

    bool readString()
    {
        const int startLine = line_;
        std::string value;
        ++pos_;
        while (pos_ < text_.size() && text_[pos_] != '"') {
            char c = text_[pos_++];
            if (c == '\n') ++line_;
            // A backslash as the very last character is kept as a plain backslash, and the string
            // then fails as unterminated.
            if (c == '\\' && pos_ < text_.size()) {
                const char escaped = text_[pos_++];
                switch (escaped) {
                case 'n': c = '\n'; break;
                case 't': c = '\t'; break;
                case '"': c = '"'; break;
                case '\\': c = '\\'; break;
                default:
                    // Only the four escapes listed in the header are accepted; any other is
                    // reported at the current line.
                    error_ = "Unknown escape \\" + std::string(1, escaped) + " in string on line " + std::to_string(line_) + ".";
                    return false;
                }
            }
            value += c;
        }
        if (pos_ >= text_.size()) {
            error_ = "Unterminated string starting on line " + std::to_string(startLine) + ".";
            return false;
        }
        ++pos_;
        // The word takes the line where the string began, even when the string spans newlines.
        addWord(Word{Word::kString, value}, startLine);
        return true;
    }

    void readBare()
    {
        const size_t start = pos_;
        // The first character is known not to stop a word, so at least one character is taken and
        // the scan always advances; "a\"b\"" gives the bare word "a" and the string "b" in one
        // statement.
        while (pos_ < text_.size() && !isSpace(text_[pos_]) && text_[pos_] != ';' && text_[pos_] != '"' && !startsComment())
            ++pos_;
        const std::string text = text_.substr(start, pos_ - start);
        addWord(Word{classifyWord(text), text}, line_);
    }

    void addWord(Word word, int line)
    {
        // A statement's line is that of its first word; later words leave it alone.
        if (current_.words.empty()) current_.line = line;
        current_.words.push_back(std::move(word));
    }

    void endStatement()
    {
        // Empty statements, as in ";;", produce nothing.
        if (!current_.words.empty()) out_.push_back(std::move(current_));
        current_ = Statement();
    }

    const std::string& text_;
    std::vector<Statement>& out_;
    std::string& error_;
    Statement current_;
    size_t pos_ = 0;
    int line_ = 1;
};

}  // namespace

Word::Kind classifyWord(const std::string& text)
{
    bool integral = false;
    if (isNumberText(text, integral)) {
        int ignored = 0;
        // A number-shaped integer too large for 32 bits, such as "3000000000", is typed as a
        // double.
        return integral && wordToInt(text, ignored) ? Word::kInt : Word::kDouble;
    }
    // "-x" is a flag, but "-5" and "-.5" are numbers and a lone "-" is a bare word; "-5x" fails
    // the number shape and, having a digit after '-', is a bare word too.
    if (text.size() > 1 && text[0] == '-' && !isDigit(text[1]) && text[1] != '.') return Word::kFlag;
    return Word::kBare;
}

bool wordToInt(const std::string& text, int& value)
{
    bool integral = false;
    if (!isNumberText(text, integral) || !integral) return false;
    errno = 0;
    const long long parsed = std::strtoll(text.c_str(), nullptr, 10);
    // errno catches strtoll's own long long overflow; the bounds then narrow the value to the int
    // range.
    if (errno != 0 || parsed < -2147483648LL || parsed > 2147483647LL) return false;
    value = static_cast<int>(parsed);
    return true;
}

bool wordToDouble(const std::string& text, double& value)
{
    bool integral = false;
    if (!isNumberText(text, integral)) return false;
    const double parsed = std::strtod(text.c_str(), nullptr);
    // Only number-shaped text reaches strtod, so no "nan" or "inf" words arrive, but an exponent
    // like "1e999" overflows to infinity and is refused.
    if (!std::isfinite(parsed)) return false;
    value = parsed;
    return true;
}

bool parseScript(const std::string& text, std::vector<Statement>& statements, std::string& error)
{
    // A local vector keeps statements unchanged when the scan fails part-way.
    std::vector<Statement> parsed;
    Scanner scanner(text, parsed, error);
    if (!scanner.run()) return false;
    statements = std::move(parsed);
    return true;
}

}  // namespace mayahost
