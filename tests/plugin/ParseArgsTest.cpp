/*
 * Checks how parseFlags turns a command line into the fields of a VertexPolyColourCommand. Each
 * Case pairs a name, the words after the command name and a check run on the parsed command. The
 * words first pass through newSyntax() by way of MArgDatabase, so every case must also be accepted
 * by the syntax, and parseFlags then gets the database and the raw list. One test runs the table;
 * another shows that an out-of-range operation or component code stops parsing with an error while
 * earlier fields stay set.
 */
#include "plugin/VertexPolyColourCommand.h"

#include <maya/MArgDatabase.h>
#include <maya/MArgList.h>

#include <gtest/gtest.h>

#include <cfloat>
#include <functional>
#include <initializer_list>
#include <string>

namespace {

using Words = std::initializer_list<const char*>;

// Builds the raw MArgList, one argument per word in order; numbers stay as text for the syntax and
// parseFlags to convert.
MArgList argumentList(Words words)
{
    MArgList args;
    for (const char* word : words) args.addArg(MString(word));
    return args;
}

// Parses the words against the command's syntax into a new command object; the syntax must
// accept them. Returns parseFlags' error text ("" for none).
std::string parse(VertexPolyColourCommand& command, Words words)
{
    const MArgList args = argumentList(words);
    MStatus parsed;
    const MArgDatabase database(newSyntax(), args, &parsed);
    // A syntax failure is reported with the database's parse error but does not stop parseFlags
    // from running, so a refused case shows as more than one failure.
    EXPECT_EQ(parsed, MStatus::kSuccess) << database.parseError();
    const char* error = parseFlags(command, database, args);
    // A null error pointer becomes "", so callers compare with "" and with message text alike.
    return error ? error : "";
}

// what names the case in SCOPED_TRACE output; check holds the expectations run on the freshly
// parsed command.
struct Case {
    const char* what;
    Words words;
    std::function<void(const VertexPolyColourCommand&)> check;
};

// Each case starts from a new command, so unread fields keep their defaults, which several checks
// rely on: mask 15, blend amount 1, sample count 3, gradient radius 1, repeats 1.
const Case kCases[] = {
    {"highest code", {"-op", "901"},
     [](const VertexPolyColourCommand& c) {
         // 901 is the largest accepted code (902 is refused below); only the composite stage stays
         // on.
         EXPECT_EQ(c.operation, OpCompositeOnly);
         EXPECT_FALSE(c.readStage);
         EXPECT_FALSE(c.blendAndApplyStage);
         EXPECT_TRUE(c.compositeStage);
         EXPECT_EQ(c.componentMode, ItemKindFaceVertex);
     }},
    {"code naming no operation reads nothing", {"-op", "250", "-cmk", "r", "-bl", "0.5", "-nwd"},
     [](const VertexPolyColourCommand& c) {
         // An unassigned code is kept as given but none of its flags are read: mask, blend amount
         // and write flag keep their defaults and all three stages stay on.
         EXPECT_EQ(c.operation, 250);
         EXPECT_EQ(c.channelMask, 15);
         EXPECT_EQ(c.blendAmount, 1.0f);
         EXPECT_FALSE(c.nodeWriteDest);
         EXPECT_TRUE(c.readStage && c.blendAndApplyStage && c.compositeStage);
     }},
    {"flags read for every code, long names",
     {"-verbose", "-noUndo", "-forceComponent", "3", "-forceReadColourSet", "setA", "-forceWriteColourSet", "setB"},
     [](const VertexPolyColourCommand& c) {
         // These flags are read whatever the code; here no -op is given at all.
         EXPECT_TRUE(c.verbose);
         EXPECT_FALSE(c.undoable);
         EXPECT_TRUE(c.isUndoable());
         EXPECT_EQ(c.componentMode, 3);
         EXPECT_EQ(c.forceReadColourSet, "setA");
         EXPECT_EQ(c.forceWriteColourSet, "setB");
     }},
    {"store and delete codes turn the later stages off", {"-op", "2"},
     [](const VertexPolyColourCommand& c) {
         // Code 2 keeps only the read stage.
         EXPECT_FALSE(c.blendAndApplyStage);
         EXPECT_FALSE(c.compositeStage);
         EXPECT_TRUE(c.readStage);
     }},
    {"sample at a point replaces the forced component", {"-op", "101", "-fc", "2", "-poi", "1", "2.5", "-3"},
     [](const VertexPolyColourCommand& c) {
         // Point sampling forces vertex components over -fc 2 and asks for positions; the three
         // -poi numbers fill samplePoint in order.
         EXPECT_EQ(c.componentMode, ItemKindVertex);
         EXPECT_TRUE(c.needPositions);
         EXPECT_FALSE(c.blendAndApplyStage || c.compositeStage);
         EXPECT_EQ(c.samplePoint[1], 2.5);
         EXPECT_EQ(c.samplePoint[2], -3.0);
         // With no -nsa the count is 3; the next cases show it clamped, 0 becoming 1 and 5000
         // becoming 1000.
         EXPECT_EQ(c.numSamples, 3u);
     }},
    {"sample count raised to 1", {"-op", "101", "-nsa", "0"},
     [](const VertexPolyColourCommand& c) { EXPECT_EQ(c.numSamples, 1u); }},
    {"sample count cut to 1000", {"-op", "101", "-numSamples", "5000"},
     [](const VertexPolyColourCommand& c) { EXPECT_EQ(c.numSamples, 1000u); }},
    {"channel letters anywhere", {"-op", "400", "-cmk", "xbya"},
     [](const VertexPolyColourCommand& c) { EXPECT_EQ(c.channelMask, Blue | Alpha); }},
    {"channel letters upper case", {"-op", "400", "-cmk", "RGBA"},
     [](const VertexPolyColourCommand& c) { EXPECT_EQ(c.channelMask, 15); }},
    {"channel letters lower case", {"-op", "400", "-cmk", "rgba"},
     [](const VertexPolyColourCommand& c) { EXPECT_EQ(c.channelMask, 15); }},
    {"no channel letter", {"-op", "501", "-cmk", "hsv"},
     [](const VertexPolyColourCommand& c) { EXPECT_EQ(c.channelMask, 0); }},
    {"empty channel mask", {"-op", "504", "-cmk", ""},
     [](const VertexPolyColourCommand& c) { EXPECT_EQ(c.channelMask, 0); }},
    {"statistics ignore the mask", {"-op", "100", "-cmk", "r", "-mmr", "-unc"},
     [](const VertexPolyColourCommand& c) {
         // Channel letters, per the cases above, count in either case and any order, other
         // characters skipped; "hsv" and "" give 0. Code 100 ignores -cmk and uses 15, the value
         // "RGBA" gives.
         EXPECT_EQ(c.channelMask, 15);
         EXPECT_TRUE(c.minmaxRGBA);
         EXPECT_FALSE(c.averageRGBA);
         EXPECT_TRUE(c.uniqueColours);
         EXPECT_FALSE(c.blendAndApplyStage || c.compositeStage);
     }},
    {"contrast then one channel", {"-op", "305", "-c", "0.5", "-cog", "0.2", "-coh", "0.25", "-bri", "-0.5"},
     [](const VertexPolyColourCommand& c) {
         // -c sets red, green and blue and leaves alpha at 0; -cog then replaces green alone, and
         // -coh fills the first HSV contrast entry.
         EXPECT_EQ(c.contrastRgba.r, 0.5f);
         EXPECT_EQ(c.contrastRgba.g, 0.2f);
         EXPECT_EQ(c.contrastRgba.b, 0.5f);
         EXPECT_EQ(c.contrastRgba.a, 0.0f);
         EXPECT_EQ(c.contrastHsv[0], 0.25f);
         EXPECT_EQ(c.brightness, -0.5f);
     }},
    {"alpha for an RGBA code only", {"-op", "300", "-a", "0.5", "-h", "90"},
     [](const VertexPolyColourCommand& c) {
         // Code 300 reads -a into the RGBA colour only and skips -h; rgbaGiven records alpha as
         // the one channel given.
         EXPECT_EQ(c.colourRgba.a, 0.5f);
         EXPECT_EQ(c.rgbaGiven, Alpha);
         EXPECT_EQ(c.colourHsv.a, 0.0f);
         EXPECT_EQ(c.colourHsv.h, 0.0f);
         EXPECT_EQ(c.hsvGiven, 0);
     }},
    {"alpha for both with noise", {"-op", "308", "-colorA", "0.5", "-colorR", "0.25", "-colorV", "0.75"},
     [](const VertexPolyColourCommand& c) {
         // Code 308 puts alpha in both colours; each given-mask holds the named channel plus
         // alpha.
         EXPECT_EQ(c.colourRgba.a, 0.5f);
         EXPECT_EQ(c.colourRgba.r, 0.25f);
         EXPECT_EQ(c.rgbaGiven, Red | Alpha);
         EXPECT_EQ(c.colourHsv.a, 0.5f);
         EXPECT_EQ(c.colourHsv.v, 0.75f);
         EXPECT_EQ(c.hsvGiven, Value | Alpha);
     }},
    {"full replace leaves the blend stage off", {"-op", "400", "-bl", "1"},
     [](const VertexPolyColourCommand& c) { EXPECT_FALSE(c.blendModeStage); }},
    {"any other amount turns it on", {"-op", "400", "-bl", "0.999"},
     [](const VertexPolyColourCommand& c) {
         // The stage turns on for any amount other than exactly 1, or any mode other than replace.
         EXPECT_TRUE(c.blendModeStage);
         EXPECT_EQ(c.blendAmount, 0.999f);
     }},
    {"any other mode turns it on", {"-op", "405", "-blm", "add", "-bl", "1"},
     [](const VertexPolyColourCommand& c) {
         EXPECT_TRUE(c.blendModeStage);
         EXPECT_EQ(c.blendMode, Add);
     }},
    {"unknown mode is replace", {"-op", "900", "-blm", "glow", "-bl", "1"},
     [](const VertexPolyColourCommand& c) {
         // An unrecognised mode name falls back to Replace, so with amount 1 the stage stays off.
         EXPECT_FALSE(c.blendModeStage);
         EXPECT_EQ(c.blendMode, Replace);
     }},
    {"offsets read no blend flags", {"-op", "300", "-blm", "add"},
     [](const VertexPolyColourCommand& c) {
         // Code 300 does not read -blm at all.
         EXPECT_FALSE(c.blendModeStage);
         EXPECT_EQ(c.blendMode, Replace);
     }},
    {"gradient type in the wrong case reads only the ramp",
     {"-op", "402", "-grt", "x", "-grn", "ramp1", "-gr1", "0", "0", "0", "0", "-grs", "3"},
     [](const VertexPolyColourCommand& c) {
         // "x" matches no type while "X" does below; with no type only the ramp name is read, so
         // -gr1 and -grs are dropped, yet positions are still requested.
         EXPECT_EQ(c.gradient.type, GradientNone);
         EXPECT_EQ(c.gradient.rampNode, "ramp1");
         EXPECT_EQ(c.gradient.colour1.r, 1.0f);
         EXPECT_EQ(c.gradient.repeats, 1.0f);
         EXPECT_TRUE(c.needPositions);
     }},
    {"axis gradient ignores the spherical flags",
     {"-op", "402", "-grt", "X", "-grq", "5", "-goc", "-grr", "wrap", "-gwm", "1", "2", "3", "-grv", "-gr2", "0.25",
      "0.5", "0.75", "1"},
     [](const VertexPolyColourCommand& c) {
         // An axis type skips radius, centre override and repeat mode; -gwm sets only the minimum,
         // marking bounds as given while the maximum stays FLT_MAX.
         EXPECT_EQ(c.gradient.type, GradientX);
         EXPECT_EQ(c.gradient.radius, 1.0f);
         EXPECT_FALSE(c.gradient.overrideCenter);
         EXPECT_EQ(c.gradient.repeatMode, RepeatClamp);
         EXPECT_TRUE(c.gradient.worldBoundsGiven);
         EXPECT_EQ(c.gradient.worldMin[2], 3.0f);
         EXPECT_EQ(c.gradient.worldMax[0], FLT_MAX);
         EXPECT_TRUE(c.gradient.reverse);
         EXPECT_EQ(c.gradient.colour2.g, 0.5f);
     }},
    {"spherical gradient",
     {"-op", "402", "-gradientType", "Spherical", "-gradientRadius", "5", "-gradientOverrideCenter",
      "-gradientStartPos", "1", "2", "3", "-gradientRepeat", "Mirror", "-gradientOffset", "0.5"},
     [](const VertexPolyColourCommand& c) {
         // The spherical type reads radius, centre override, start position, repeat and offset;
         // radius override and world bounds stay off.
         EXPECT_EQ(c.gradient.type, GradientSpherical);
         EXPECT_EQ(c.gradient.radius, 5.0f);
         EXPECT_TRUE(c.gradient.overrideCenter);
         EXPECT_FALSE(c.gradient.overrideRadius);
         EXPECT_EQ(c.gradient.startPos[1], 2.0f);
         EXPECT_EQ(c.gradient.repeatMode, RepeatMirror);
         EXPECT_EQ(c.gradient.offset, 0.5f);
         EXPECT_FALSE(c.gradient.worldBoundsGiven);
     }},
    {"colour array as the last argument", {"-op", "406", "-car"},
     [](const VertexPolyColourCommand& c) {
         // -car with nothing after it gives an empty array but still sets vertex components.
         EXPECT_EQ(c.colorArray.length(), 0u);
         EXPECT_EQ(c.componentMode, ItemKindVertex);
     }},
    {"colour array", {"-op", "406", "-colorArray", "8", "1", "0", "0", "1", "0", "1", "0.5", "1"},
     [](const VertexPolyColourCommand& c) {
         // The leading 8 is the count; the eight numbers after it are the values, so index 6 holds
         // 0.5.
         ASSERT_EQ(c.colorArray.length(), 8u);
         EXPECT_EQ(c.colorArray[6], 0.5);
     }},
    {"channel copy reads the second node source, not the first",
     {"-op", "403", "-nds", "-ndx", "-ndd", "-chs", "Red", "-chd", "value"},
     [](const VertexPolyColourCommand& c) {
         // For this code -nds is not read while -ndx sets nodeSource2; channel names match
         // capitalised or lower case.
         EXPECT_FALSE(c.nodeSource);
         EXPECT_TRUE(c.nodeSource2);
         EXPECT_TRUE(c.nodeDest);
         EXPECT_FALSE(c.nodeDestSource);
         EXPECT_EQ(c.channelSrc, Red);
         EXPECT_EQ(c.channelDst, Value);
     }},
    {"unknown channel name", {"-op", "404", "-chs", "purple"},
     [](const VertexPolyColourCommand& c) { EXPECT_EQ(c.channelSrc, 0); }},
    {"clamp ranges", {"-op", "307", "-clr", "0.25", "0.75", "-clh", "10", "20"},
     [](const VertexPolyColourCommand& c) {
         // Each pair fills one channel's low and high ends, red at row 0 and hue at row 4;
         // untouched rows keep 1 as high end, and clampChannels marks the given channels.
         EXPECT_EQ(c.clampRanges[0][0], 0.25f);
         EXPECT_EQ(c.clampRanges[0][1], 0.75f);
         EXPECT_EQ(c.clampRanges[4][1], 20.0f);
         EXPECT_EQ(c.clampRanges[1][1], 1.0f);
         EXPECT_EQ(c.clampChannels, Red | Hue);
     }},
    {"invert letters", {"-op", "204", "-inv", "rH"},
     [](const VertexPolyColourCommand& c) {
         // "r" lands in the RGBA mask and "H" in the HSV mask.
         EXPECT_EQ(c.invertRgba, Red);
         EXPECT_EQ(c.invertHsv, Hue);
     }},
    {"posterize letters and amount", {"-op", "306", "-pos", "g.a v", "-poa", "0.5"},
     [](const VertexPolyColourCommand& c) {
         // The dot and space name no channel and are skipped.
         EXPECT_EQ(c.posterizeRgba, Green | Alpha);
         EXPECT_EQ(c.posterizeHsv, Value);
         EXPECT_EQ(c.posterizeAmount, 0.5f);
     }},
    {"levels", {"-op", "304", "-lev", "0.25", "0.75", "2", "0", "1"},
     [](const VertexPolyColourCommand& c) {
         EXPECT_EQ(c.levels[0], 0.25f);
         EXPECT_EQ(c.levels[1], 0.75f);
         EXPECT_EQ(c.levels[2], 2.0f);
     }},
    {"texture sampling", {"-op", "900", "-nsx", "2", "-t3o", "0.5", "0", "-1", "-t3n", "checker1", "-nwd"},
     [](const VertexPolyColourCommand& c) {
         // -nsx sets only the first scale entry; the others stay 1.
         EXPECT_EQ(c.noiseScale[0], 2.0f);
         EXPECT_EQ(c.noiseScale[1], 1.0f);
         EXPECT_EQ(c.texture3DOffset[2], -1.0f);
         EXPECT_EQ(c.texture3DNode, "checker1");
         // Unlike code 250, code 900 reads -nwd.
         EXPECT_TRUE(c.nodeWriteDest);
         EXPECT_TRUE(c.needPositions);
     }},
    {"blend stored", {"-op", "4", "-mab", "0.5", "-nds", "-ndd"},
     [](const VertexPolyColourCommand& c) {
         EXPECT_EQ(c.masterBlend, 0.5f);
         EXPECT_TRUE(c.nodeSource);
         EXPECT_TRUE(c.nodeDest);
     }},
    {"smoothing", {"-op", "200", "-nwd", "-fc", "1"},
     [](const VertexPolyColourCommand& c) {
         EXPECT_TRUE(c.nodeWriteDest);
         EXPECT_EQ(c.componentMode, ItemKindFaceVertex);
     }},
    {"normals in world space", {"-op", "500", "-spa", "world"},
     [](const VertexPolyColourCommand& c) { EXPECT_EQ(c.space, "world"); }},
    {"UVs", {"-op", "503"}, [](const VertexPolyColourCommand& c) { EXPECT_TRUE(c.needUVs); }},
    {"accepted flags that change nothing",
     {"-op", "400", "-rnr", "1", "2", "3", "-pa", "-typ", "anything", "-fs", "2", "-pao", "pPlane1", "-pai", "4"},
     [](const VertexPolyColourCommand& c) {
         // The syntax accepts these flags, but no field changes.
         EXPECT_EQ(c.operation, OpSetRgba);
         EXPECT_EQ(c.rgbaGiven, 0);
     }},
};

TEST(ParseArgsTest, FlagLinesSetTheFields)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        VertexPolyColourCommand command;
        // "" means parseFlags reported no error.
        EXPECT_EQ(parse(command, c.words), "");
        c.check(command);
    }
}

// Parsing stops at the refused value; what was read before stays set.
TEST(ParseArgsTest, OutOfRangeOperationOrComponentIsRefused)
{
    for (const char* code : {"902", "-1"}) {
        VertexPolyColourCommand command;
        // -vb and -nun come before -op, so they are read; -op stays 0 and -fc, -frc after it are
        // never reached.
        EXPECT_EQ(parse(command, {"-vb", "-nun", "-op", code, "-fc", "1", "-frc", "setA"}), "Invalid operation");
        EXPECT_TRUE(command.verbose);
        EXPECT_FALSE(command.undoable);
        EXPECT_EQ(command.operation, 0);
        EXPECT_EQ(command.componentMode, 0);
        EXPECT_EQ(command.forceReadColourSet, "");
    }
    for (const char* mode : {"4", "-1"}) {
        VertexPolyColourCommand command;
        // -op is read before -fc is refused, so operation is set while -r after it stays unread.
        EXPECT_EQ(parse(command, {"-op", "400", "-fc", mode, "-r", "0.5"}), "Invalid forced component type");
        EXPECT_EQ(command.operation, OpSetRgba);
        EXPECT_EQ(command.componentMode, 0);
        EXPECT_EQ(command.rgbaGiven, 0);
    }
}

}  // namespace
