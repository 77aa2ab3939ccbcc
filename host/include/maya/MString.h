#ifndef MAYAHOST_MSTRING_H
#define MAYAHOST_MSTRING_H

#include <maya/MStatus.h>

#include <ostream>
#include <string>

class MStringArray;

// 8-bit text. Positions and lengths count bytes.
class MString {
public:
    MString() = default;
    MString(const char* text) : text_(text ? text : "") {}
    MString(const char* text, int length);
    MString(const MString&) = default;
    MString(MString&&) noexcept = default;
    MString& operator=(const MString&) = default;
    MString& operator=(MString&&) noexcept = default;
    MString& operator=(const char* text);

    const char* asChar() const { return text_.c_str(); }
    const char* asUTF8() const { return text_.c_str(); }
    unsigned int length() const { return static_cast<unsigned int>(text_.size()); }
    unsigned int numChars() const { return length(); }
    void clear() { text_.clear(); }

    MString& operator+=(const MString& other);
    MString& operator+=(const char* other);
    MString& operator+=(char other);
    MString& operator+=(int value);
    MString& operator+=(unsigned int value);
    MString& operator+=(double value);

    bool operator==(const MString& other) const { return text_ == other.text_; }
    bool operator!=(const MString& other) const { return text_ != other.text_; }
    bool operator==(const char* other) const { return text_ == (other ? other : ""); }
    bool operator!=(const char* other) const { return !(*this == other); }
    bool operator<(const MString& other) const { return text_ < other.text_; }

    // Byte at a position; past the end gives '\0'.
    char operator[](unsigned int index) const;

    // First/last byte position of c, or -1.
    int index(char c) const;
    int rindex(char c) const;
    int indexW(const MString& other) const;
    // Bytes from start to end, both included; an empty string for a bad range.
    MString substring(int start, int end) const;
    // Pieces between separators, empty pieces left out, appended to a cleared list.
    MStatus split(char separator, MStringArray& pieces) const;

    MString toLowerCase() const;
    MString toUpperCase() const;

    // Whole-text number checks and conversions; a text that is not a number converts to 0.
    bool isInt() const;
    bool isUnsigned() const;
    bool isDouble() const;
    bool isFloat() const { return isDouble(); }
    int asInt() const;
    unsigned int asUnsigned() const;
    double asDouble() const;
    float asFloat() const;

    // Replaces the text with the number, formatted with %g (or with the given precision).
    MString& set(double value);
    MString& set(double value, int precision);
    MString& set(const char* text);

private:
    std::string text_;
};

MString operator+(const MString& left, const MString& right);
MString operator+(const MString& left, const char* right);
MString operator+(const char* left, const MString& right);
MString operator+(const MString& left, double right);
MString operator+(const MString& left, int right);
bool operator==(const char* left, const MString& right);
bool operator!=(const char* left, const MString& right);
std::ostream& operator<<(std::ostream& os, const MString& text);

#endif
