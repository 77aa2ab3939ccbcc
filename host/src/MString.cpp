/*
 * Implements a string class over a std::string member. It covers construction, appending of text
 * and numbers, searching, slicing, splitting, case changes and numeric parsing, plus free
 * concatenation and comparison operators. Integer and floating-point checks go through two parsing
 * helpers that reject trailing non-blank characters and, for integers, overflow. Each as... reader
 * returns zero wherever its matching is... check would fail. Appending a double reuses
 * set(double), so '+' with a double and set give the same %g text.
 */
#include <maya/MString.h>
#include <maya/MStringArray.h>

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>

MString::MString(const char* text, int length)
{
    // A null pointer or a length of zero or less leaves the string empty. Otherwise exactly length
    // bytes are copied, including any embedded null bytes.
    if (text && length > 0) text_.assign(text, static_cast<size_t>(length));
}

MString& MString::operator=(const char* text)
{
    text_ = text ? text : "";
    return *this;
}

MString& MString::operator+=(const MString& other)
{
    text_ += other.text_;
    return *this;
}

MString& MString::operator+=(const char* other)
{
    if (other) text_ += other;
    return *this;
}

MString& MString::operator+=(char other)
{
    text_ += other;
    return *this;
}

MString& MString::operator+=(int value)
{
    text_ += std::to_string(value);
    return *this;
}

MString& MString::operator+=(unsigned int value)
{
    text_ += std::to_string(value);
    return *this;
}

MString& MString::operator+=(double value)
{
    MString number;
    number.set(value);
    text_ += number.text_;
    return *this;
}

// An index past the end gives '\0' instead of throwing.
char MString::operator[](unsigned int index) const { return index < text_.size() ? text_[index] : '\0'; }

int MString::index(char c) const
{
    const size_t pos = text_.find(c);
    return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

int MString::rindex(char c) const
{
    const size_t pos = text_.rfind(c);
    return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

int MString::indexW(const MString& other) const
{
    const size_t pos = text_.find(other.text_);
    return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

MString MString::substring(int start, int end) const
{
    if (start < 0) start = 0;
    // Both bounds are inclusive: substring(1, 3) of "hello" gives "ell". An end past the last
    // character is clamped, so substring(2, 99) gives "llo".
    if (end >= static_cast<int>(text_.size())) end = static_cast<int>(text_.size()) - 1;
    if (end < start) return MString();
    return MString(text_.c_str() + start, end - start + 1);
}

MStatus MString::split(char separator, MStringArray& pieces) const
{
    pieces.clear();
    size_t start = 0;
    // The loop runs while start <= size, so the text after the final separator is also handled.
    // Empty pieces are skipped, so splitting ",a,,b," on ',' gives just "a" and "b".
    while (start <= text_.size()) {
        size_t end = text_.find(separator, start);
        if (end == std::string::npos) end = text_.size();
        if (end > start) pieces.append(MString(text_.c_str() + start, static_cast<int>(end - start)));
        start = end + 1;
    }
    return MStatus::kSuccess;
}

MString MString::toLowerCase() const
{
    MString out(*this);
    for (char& c : out.text_) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

MString MString::toUpperCase() const
{
    MString out(*this);
    for (char& c : out.text_) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

namespace {

// Leading and trailing blanks are allowed around a number, as the SDK's conversions allow them.
bool parseLong(const std::string& text, long long& value)
{
    if (text.empty()) return false;
    const char* begin = text.c_str();
    char* end = nullptr;
    // errno is cleared first so that an ERANGE seen below can only come from this strtoll call.
    errno = 0;
    value = std::strtoll(begin, &end, 10);
    if (end == begin || errno == ERANGE) return false;
    while (*end && std::isspace(static_cast<unsigned char>(*end))) ++end;
    return *end == '\0';
}

bool parseDouble(const std::string& text, double& value)
{
    if (text.empty()) return false;
    const char* begin = text.c_str();
    char* end = nullptr;
    value = std::strtod(begin, &end);
    if (end == begin) return false;
    while (*end && std::isspace(static_cast<unsigned char>(*end))) ++end;
    return *end == '\0';
}

}  // namespace

bool MString::isInt() const
{
    long long value = 0;
    // The text is parsed as long long first, so a value beyond int range such as "3000000000" is
    // rejected rather than wrapped.
    return parseLong(text_, value) && value >= INT_MIN && value <= INT_MAX;
}

bool MString::isUnsigned() const
{
    long long value = 0;
    // strtoll keeps the sign, so "-1" parses to -1 and then fails the value >= 0 test instead of
    // becoming a large unsigned value.
    return parseLong(text_, value) && value >= 0 && value <= UINT_MAX;
}

bool MString::isDouble() const
{
    double value = 0.0;
    return parseDouble(text_, value);
}

int MString::asInt() const
{
    long long value = 0;
    // Zero is returned both for a failed parse and for a genuine "0"; isInt tells the two apart.
    return parseLong(text_, value) && value >= INT_MIN && value <= INT_MAX ? static_cast<int>(value) : 0;
}

unsigned int MString::asUnsigned() const
{
    long long value = 0;
    return parseLong(text_, value) && value >= 0 && value <= UINT_MAX ? static_cast<unsigned int>(value) : 0u;
}

double MString::asDouble() const
{
    double value = 0.0;
    return parseDouble(text_, value) ? value : 0.0;
}

float MString::asFloat() const { return static_cast<float>(asDouble()); }

MString& MString::set(double value)
{
    char buffer[64];
    // %g keeps six significant digits, so 1234567.0 becomes "1.23457e+06".
    std::snprintf(buffer, sizeof buffer, "%g", value);
    text_ = buffer;
    return *this;
}

MString& MString::set(double value, int precision)
{
    char buffer[384];
    // This uses fixed notation, and a negative precision is clamped to zero. For example, set(2.5,
    // 2) gives "2.50".
    std::snprintf(buffer, sizeof buffer, "%.*f", precision < 0 ? 0 : precision, value);
    text_ = buffer;
    return *this;
}

MString& MString::set(const char* text) { return *this = text; }

MString operator+(const MString& left, const MString& right)
{
    MString out(left);
    out += right;
    return out;
}

MString operator+(const MString& left, const char* right)
{
    MString out(left);
    out += right;
    return out;
}

MString operator+(const char* left, const MString& right)
{
    MString out(left);
    out += right;
    return out;
}

MString operator+(const MString& left, double right)
{
    MString out(left);
    out += right;
    return out;
}

MString operator+(const MString& left, int right)
{
    MString out(left);
    out += right;
    return out;
}

bool operator==(const char* left, const MString& right) { return right == left; }
bool operator!=(const char* left, const MString& right) { return right != left; }

std::ostream& operator<<(std::ostream& os, const MString& text) { return os << text.asChar(); }
