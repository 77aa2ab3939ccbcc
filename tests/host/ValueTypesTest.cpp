/*
 * Checks the host's value types on their own, with no scene. It covers colour defaults and exact
 * comparison, array growth, shrinking, copying and index checks, string editing, splitting and
 * number parsing, and status codes with their error text. Each test builds the values it needs and
 * compares them directly.
 */
#include <maya/MColor.h>
#include <maya/MColorArray.h>
#include <maya/MDoubleArray.h>
#include <maya/MIntArray.h>
#include <maya/MStatus.h>
#include <maya/MString.h>
#include <maya/MStringArray.h>

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(MColor, DefaultIsOpaqueBlackAndComparesAllChannelsExactly)
{
    const MColor c;
    EXPECT_EQ(c, MColor(0, 0, 0, 1));
    EXPECT_NE(MColor(0, 0, 0, 1), MColor(0, 0, 0, 0.999f));
    const MColor nan(std::nanf(""), 0, 0, 1);
    // Equality compares each channel with ==, so a NaN channel makes a colour unequal even to
    // itself.
    EXPECT_NE(nan, nan);
}

TEST(Arrays, ResizingKeepsEntriesAndSetChecksTheIndex)
{
    MColorArray colours(2, MColor(1, 0, 0, 1));
    // Growing fills new slots with default colours (opaque black) and keeps the existing ones. set
    // refuses an index at or past the length instead of growing the array.
    colours.setLength(3);
    EXPECT_EQ(colours.length(), 3u);
    EXPECT_EQ(colours[1], MColor(1, 0, 0, 1));
    EXPECT_EQ(colours[2], MColor());
    EXPECT_TRUE(colours.set(MColor(0, 1, 0), 2));
    EXPECT_FALSE(colours.set(MColor(0, 1, 0), 3));
    EXPECT_EQ(colours.length(), 3u);
    colours.setLength(1);
    EXPECT_EQ(colours[0], MColor(1, 0, 0, 1));

    MIntArray ints;
    ints.append(4);
    ints.append(5);
    // The copy is independent, so writing to it leaves ints unchanged. Afterwards remove(2) fails
    // at index 2 == length, but insert at 2 appends.
    MIntArray copy(ints);
    copy[0] = 7;
    EXPECT_EQ(ints[0], 4);
    EXPECT_FALSE(ints.remove(2));
    EXPECT_TRUE(ints.insert(9, 2));
    EXPECT_EQ(ints[2], 9);
    ints.clear();
    EXPECT_EQ(ints.length(), 0u);

    MDoubleArray doubles(2, 0.5);
    EXPECT_EQ(doubles[1], 0.5);
}

TEST(MString, TextOperations)
{
    MString s("Hello");
    s += " ";
    s += MString("world");
    EXPECT_STREQ(s.asChar(), "Hello world");
    EXPECT_EQ(s.length(), 11u);
    EXPECT_EQ(s.toLowerCase(), "hello world");
    EXPECT_EQ(s.substring(6, 10), "world");
    // The end index is inclusive and clamps to the last character. A start after the end gives an
    // empty string.
    EXPECT_EQ(s.substring(6, 99), "world");
    EXPECT_EQ(s.substring(5, 2), "");
    EXPECT_EQ(s.index('o'), 4);
    EXPECT_EQ(s.rindex('o'), 7);
    EXPECT_EQ(s.index('z'), -1);
    EXPECT_EQ("a" + MString("b") + "c", "abc");

    MStringArray pieces;
    // Empty pieces are dropped, so "a,,b,c," gives a, b, c. Splitting an empty string clears the
    // array rather than appending to it.
    MString("a,,b,c,").split(',', pieces);
    ASSERT_EQ(pieces.length(), 3u);
    EXPECT_EQ(pieces[0], "a");
    EXPECT_EQ(pieces[2], "c");
    MString().split(',', pieces);
    EXPECT_EQ(pieces.length(), 0u);
}

TEST(MString, NumberConversions)
{
    EXPECT_TRUE(MString("42").isInt());
    EXPECT_EQ(MString("-7").asInt(), -7);
    EXPECT_FALSE(MString("4x").isInt());
    EXPECT_EQ(MString("4x").asInt(), 0);
    // 99999999999 is past the int range, so it is refused like "4x", which asInt reads as 0.
    EXPECT_FALSE(MString("99999999999").isInt());
    EXPECT_TRUE(MString("2.5").isDouble());
    EXPECT_EQ(MString("2.5").asDouble(), 2.5);
    EXPECT_FALSE(MString("").isDouble());
    EXPECT_EQ(MString().set(0.25), "0.25");
    // The second argument sets the number of decimals, so one third prints as 0.333.
    EXPECT_EQ(MString().set(1.0 / 3.0, 3), "0.333");
}

TEST(MStatus, CodesAndTruthiness)
{
    MStatus ok;
    EXPECT_TRUE(ok);
    EXPECT_FALSE(ok.error());
    MStatus failed(MS::kInvalidParameter);
    EXPECT_FALSE(failed);
    EXPECT_EQ(failed, MStatus::kInvalidParameter);
    EXPECT_STREQ(failed.errorString().asChar(), "(kInvalidParameter): Invalid Parameter");
}

}  // namespace
