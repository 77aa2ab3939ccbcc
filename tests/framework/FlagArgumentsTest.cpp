#include "framework/FlagArguments.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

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
