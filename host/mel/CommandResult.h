#ifndef MAYAHOST_MEL_COMMANDRESULT_H
#define MAYAHOST_MEL_COMMANDRESULT_H

// The result of one command: nothing, or one or more integers, doubles or strings.

#include <string>
#include <vector>

namespace mayahost {

struct ResultValue {
    enum Kind { kInt, kDouble, kString };
    Kind kind = kInt;
    int intValue = 0;
    double doubleValue = 0.0;
    std::string text;

    // The value as the result line shows it: doubles with %.9g.
    std::string format() const;
    bool asDouble(double& value) const;
};

struct CommandResult {
    std::vector<ResultValue> values;

    bool empty() const { return values.empty(); }
    void clear() { values.clear(); }
    void append(int value);
    void append(double value);
    void append(const std::string& value);
    // "a b c": the values separated by blanks.
    std::string format() const;
};

}  // namespace mayahost

#endif
