// The command line of QM_VertexPolyColour: its 78 flags and how an invocation's arguments
// become the command's fields. A few flags are read for every operation; the others only for
// the operation codes that use them.

#include "plugin/VertexPolyColourCommand.h"

#include "colour/BlendModes.h"
#include "colour/ColourValues.h"
#include "framework/FlagArguments.h"

#include <maya/MArgDatabase.h>
#include <maya/MArgList.h>

namespace {

// Adds the bits of the channel letters found anywhere in text: r g b a into rgba, h s v into
// hsv, either case; other characters are ignored.
void addChannelLetters(const MString& text, ChannelMask& rgba, ChannelMask& hsv)
{
    // Walks text up to its terminator, so an empty string adds nothing. Bits are only ORed in and
    // never cleared, so a caller that wants a fresh mask must zero it first. Example: "rGz" adds
    // Red and Green to rgba, skips the z and leaves hsv as it was.
    for (const char* c = text.asChar(); *c != '\0'; ++c) {
        switch (*c) {
            case 'r': case 'R': rgba |= Red; break;
            case 'g': case 'G': rgba |= Green; break;
            case 'b': case 'B': rgba |= Blue; break;
            // The letter a sets Alpha in rgba only; no letter ever puts Alpha into hsv.
            case 'a': case 'A': rgba |= Alpha; break;
            case 'h': case 'H': hsv |= Hue; break;
            case 's': case 'S': hsv |= Saturation; break;
            case 'v': case 'V': hsv |= Value; break;
            default: break;
        }
    }
}

// One entry of a flag table: both spellings of a flag and the channel bit recorded when that flag
// is given. In readClampFlags the entry's position in the table also picks its slot in
// clampRanges.
struct FloatFlag {
    const char* shortName;
    const char* longName;
    ChannelMask bit;
};

// A given no-argument flag.
bool given(const MArgDatabase& args, const char* shortName, const char* longName)
{
    return isFlagSetEither(args, shortName, longName);
}

void readNodeSourceFlag(VertexPolyColourCommand& command, const MArgDatabase& args)
{
    // Assigned outright, so leaving -nds off sets nodeSource to false rather than keeping an
    // earlier value. Every field below that is assigned from given() behaves the same way.
    command.nodeSource = given(args, "-nds", "-nodeSource");
}

void readNodeWriteDestFlag(VertexPolyColourCommand& command, const MArgDatabase& args)
{
    command.nodeWriteDest = given(args, "-nwd", "-nodeWriteDest");
}

void readSpaceFlag(VertexPolyColourCommand& command, const MArgDatabase& args)
{
    // Called only for NormalToColour and PositionToColour.
    getFlagString(args, "-spa", "-space", command.space);
}

// The numbers of -colorArray follow the flag in the raw argument list as a count and that
// many numbers; the flag itself takes no arguments.
void readColourArrayFlag(VertexPolyColourCommand& command, const MArgDatabase& database, const MArgList& args)
{
    // -colorArray is registered with no arguments, so the database can only tell whether it is
    // present. Its numbers must be taken from the raw list.
    if (!given(database, "-car", "-colorArray")) return;
    const unsigned int index = args.flagIndex("-car", "-colorArray");
    // Stops when the flag cannot be found in the raw list or is its last item, since then nothing
    // follows it to read. Example: in "-car 2 0.5 1.0" the flag is at 0 and the count at 1, and
    // the list length of 4 passes the check.
    if (index == MArgList::kInvalidArgIndex || index + 1 >= args.length()) return;
    // A separate non-const index is needed because MArgList::get takes the index by reference and
    // moves it past what it reads.
    unsigned int arrayIndex = index + 1;
    args.get(arrayIndex, command.colorArray);
}

void readSampleFlags(VertexPolyColourCommand& command, const MArgDatabase& args)
{
    getFlagDouble3(args, "-poi", "-samplePoint", command.samplePoint);
    getFlagUnsigned(args, "-nsa", "-numSamples", command.numSamples);
    // The clamp runs whether or not -nsa was given and holds the count between 1 and 1000: 0
    // becomes 1 and 5000 becomes 1000.
    if (command.numSamples < 1) command.numSamples = 1;
    if (command.numSamples > 1000) command.numSamples = 1000;
}

// The neighbour filters and 3D texture sampling share their flags.
void readFilterFlags(VertexPolyColourCommand& command, const MArgDatabase& args)
{
    // Reads the mask first, then the blend amount and mode, which decide blendModeStage, then the
    // master blend.
    readChannelMaskFlag(command, args);
    readBlendFlags(command, args);
    readMasterBlendFlag(command, args);
}

void turnOffBlendApplyAndComposite(VertexPolyColourCommand& command)
{
    // Used by operations that only read, store or report. The read stage is left as it is, but
    // nothing is blended, written or composited.
    command.blendAndApplyStage = false;
    command.compositeStage = false;
}

// Step 6 of parsing: the flags and settings of the chosen operation code.
void readOperationFlags(VertexPolyColourCommand& command, const MArgDatabase& args, const MArgList& argList)
{
    // Only the flags of the chosen operation are read; other flags on the command line pass the
    // syntax but are ignored. The cases that set componentMode run after parseFlags has read
    // -forceComponent, so they override it.
    switch (command.operation) {
        case OpStoreSource:
        case OpDeleteNode:
        case OpStoreDest:
            // Storing and deleting read no further flags.
            turnOffBlendApplyAndComposite(command);
            break;
        case OpBlendStored:
            readMasterBlendFlag(command, args);
            readNodeSourceFlag(command, args);
            // Read directly here, because only BlendStored and CopyChannel use -nodeDest.
            command.nodeDest = given(args, "-ndd", "-nodeDest");
            break;
        case OpStatistics:
            readStatisticsFlags(command, args);
            turnOffBlendApplyAndComposite(command);
            break;
        case OpSampleAtPoint:
            readSampleFlags(command, args);
            command.needPositions = true;
            // Forces vertex mode over any -forceComponent. needPositions on the line above asks
            // for vertex positions.
            command.componentMode = ItemKindVertex;
            turnOffBlendApplyAndComposite(command);
            break;
        case OpSmooth:
            readFilterFlags(command, args);
            readNodeWriteDestFlag(command, args);
            // Smooth works per face-vertex, while the four filters below work per vertex.
            command.componentMode = ItemKindFaceVertex;
            break;
        case OpSharpen:
        case OpErode:
        case OpDilate:
        case OpNormalAgreement:
            readFilterFlags(command, args);
            readNodeWriteDestFlag(command, args);
            command.componentMode = ItemKindVertex;
            break;
        case OpInvert:
            readChannelMaskFlag(command, args);
            // The invert letters fill invertRgba and invertHsv, and the channel mask is read
            // before them.
            readInvertFlag(command, args);
            readBlendFlags(command, args);
            readNodeSourceFlag(command, args);
            break;
        case OpOffsetRgba:
            readNodeSourceFlag(command, args);
            readChannelMaskFlag(command, args);
            readColourRgbaFlags(command, args);
            break;
        case OpOffsetHsv:
            readNodeSourceFlag(command, args);
            readChannelMaskFlag(command, args);
            readColourHsvFlags(command, args);
            break;
        case OpLevels:
            readNodeSourceFlag(command, args);
            readChannelMaskFlag(command, args);
            readLevelsFlag(command, args);
            break;
        case OpBrightnessContrast:
            readNodeSourceFlag(command, args);
            readChannelMaskFlag(command, args);
            readContrastFlags(command, args);
            break;
        case OpPosterize:
            readChannelMaskFlag(command, args);
            readPosterizeFlags(command, args);
            readNodeSourceFlag(command, args);
            break;
        case OpClamp:
        case OpThreshold:
            readChannelMaskFlag(command, args);
            // Clamp and Threshold share the same seven clamp ranges.
            readClampFlags(command, args);
            break;
        case OpNoise:
            readChannelMaskFlag(command, args);
            readMasterBlendFlag(command, args);
            // Noise reads both colour forms, so -colorA feeds the alpha of both colourRgba and
            // colourHsv.
            readColourRgbaFlags(command, args);
            readColourHsvFlags(command, args);
            readNodeWriteDestFlag(command, args);
            break;
        case OpSetRgba:
            readChannelMaskFlag(command, args);
            readColourRgbaFlags(command, args);
            readBlendFlags(command, args);
            readMasterBlendFlag(command, args);
            readNodeSourceFlag(command, args);
            break;
        case OpSetHsv:
            readChannelMaskFlag(command, args);
            readColourHsvFlags(command, args);
            readBlendFlags(command, args);
            readMasterBlendFlag(command, args);
            readNodeSourceFlag(command, args);
            break;
        case OpGradient:
            readChannelMaskFlag(command, args);
            readGradientFlags(command, args);
            readBlendFlags(command, args);
            readMasterBlendFlag(command, args);
            readNodeSourceFlag(command, args);
            // Besides its own flags, a gradient also asks for vertex positions.
            command.needPositions = true;
            break;
        case OpCopyChannel:
            readChannelMaskFlag(command, args);
            readChannelCopyFlags(command, args);
            // CopyChannel reads three node flags, and each is reset to false when absent.
            command.nodeDest = given(args, "-ndd", "-nodeDest");
            command.nodeSource2 = given(args, "-ndx", "-nodeSource2");
            command.nodeDestSource = given(args, "-ndz", "-nodeDestSource");
            break;
        case OpSwapChannels:
            readChannelMaskFlag(command, args);
            readChannelCopyFlags(command, args);
            break;
        case OpRandom:
            readChannelMaskFlag(command, args);
            readMasterBlendFlag(command, args);
            readBlendFlags(command, args);
            readColourRgbaFlags(command, args);
            readColourHsvFlags(command, args);
            readNodeWriteDestFlag(command, args);
            break;
        case OpSetFromArray:
            // The only case that needs the raw argument list, for the numbers that follow
            // -colorArray.
            readColourArrayFlag(command, args, argList);
            command.componentMode = ItemKindVertex;
            break;
        case OpNormalToColour:
            readChannelMaskFlag(command, args);
            readSpaceFlag(command, args);
            break;
        case OpNormalise:
            readChannelMaskFlag(command, args);
            break;
        case OpAveragePerFace:
            readChannelMaskFlag(command, args);
            // Overrides -forceComponent with face-vertex mode.
            command.componentMode = ItemKindFaceVertex;
            break;
        case OpUVToColour:
            readChannelMaskFlag(command, args);
            // This is the only operation that sets needUVs.
            command.needUVs = true;
            break;
        case OpPositionToColour:
            readChannelMaskFlag(command, args);
            readSpaceFlag(command, args);
            command.needPositions = true;
            break;
        case OpTexture3D:
            readFilterFlags(command, args);
            readTexture3DFlags(command, args);
            readNodeWriteDestFlag(command, args);
            command.needPositions = true;
            break;
        case OpCompositeOnly:
            // Turns off reading and applying, leaves compositeStage as it stands, and forces
            // face-vertex mode.
            command.readStage = false;
            command.blendAndApplyStage = false;
            command.componentMode = ItemKindFaceVertex;
            break;
        default:
            // OpRefresh and the codes that name no operation read nothing more.
            break;
    }
}

}  // namespace

MSyntax newSyntax()
{
    // Short aliases for the argument types keep the flag table below readable.
    const MSyntax::MArgType none = MSyntax::kNoArg;
    const MSyntax::MArgType integer = MSyntax::kLong;
    const MSyntax::MArgType number = MSyntax::kDouble;
    const MSyntax::MArgType text = MSyntax::kString;

    MSyntax syntax;
    syntax.addFlag("-nun", "-noUndo", none);
    syntax.addFlag("-vb", "-verbose", none);
    syntax.addFlag("-fc", "-forceComponent", integer);
    syntax.addFlag("-op", "-operation", integer);
    syntax.addFlag("-nds", "-nodeSource", none);
    syntax.addFlag("-ndx", "-nodeSource2", none);
    syntax.addFlag("-ndd", "-nodeDest", none);
    syntax.addFlag("-ndz", "-nodeDestSource", none);
    syntax.addFlag("-nwd", "-nodeWriteDest", none);
    syntax.addFlag("-cmk", "-channelMask", text);
    syntax.addFlag("-frc", "-forceReadColourSet", text);
    syntax.addFlag("-fwc", "-forceWriteColourSet", text);
    syntax.addFlag("-r", "-colorR", number);
    syntax.addFlag("-g", "-colorG", number);
    syntax.addFlag("-b", "-colorB", number);
    syntax.addFlag("-h", "-colorH", number);
    syntax.addFlag("-s", "-colorS", number);
    syntax.addFlag("-v", "-colorV", number);
    syntax.addFlag("-a", "-colorA", number);
    // Registered without arguments. readColourArrayFlag takes the count and the numbers after this
    // flag from the raw list.
    syntax.addFlag("-car", "-colorArray", none);
    syntax.addFlag("-c", "-contrast", number);
    syntax.addFlag("-cor", "-contrastR", number);
    syntax.addFlag("-cog", "-contrastG", number);
    syntax.addFlag("-cob", "-contrastB", number);
    syntax.addFlag("-coa", "-contrastA", number);
    syntax.addFlag("-coh", "-contrastH", number);
    syntax.addFlag("-cos", "-contrastS", number);
    syntax.addFlag("-cov", "-contrastV", number);
    syntax.addFlag("-bri", "-brightness", number);
    // Five numbers, which readLevelsFlag reads one at a time.
    syntax.addFlag("-lev", "-levels", number, number, number, number, number);
    syntax.addFlag("-rnr", "-randomRGB", number, number, number);
    syntax.addFlag("-rnh", "-randomHSV", number, number, number);
    syntax.addFlag("-rna", "-randomAlpha", number);
    syntax.addFlag("-fs", "-filterStrength", number);
    // -invert and -posterize take channel letters, which addChannelLetters parses.
    syntax.addFlag("-inv", "-invert", text);
    syntax.addFlag("-pos", "-posterize", text);
    syntax.addFlag("-poa", "-posterizeAmount", number);
    syntax.addFlag("-pa", "-paint", none);
    syntax.addFlag("-pao", "-object", text);
    syntax.addFlag("-pai", "-vertexIndex", integer);
    syntax.addFlag("-grt", "-gradientType", text);
    syntax.addFlag("-grr", "-gradientRepeat", text);
    syntax.addFlag("-grs", "-gradientRepeats", number);
    syntax.addFlag("-gro", "-gradientOffset", number);
    syntax.addFlag("-grv", "-gradientReverse", none);
    syntax.addFlag("-gwm", "-gradientWorldBoundsMin", number, number, number);
    syntax.addFlag("-gwx", "-gradientWorldBoundsMax", number, number, number);
    syntax.addFlag("-gor", "-gradientOverrideRadius", none);
    syntax.addFlag("-goc", "-gradientOverrideCenter", none);
    syntax.addFlag("-grq", "-gradientRadius", number);
    syntax.addFlag("-grp", "-gradientStartPos", number, number, number);
    // Four numbers each, read with getFlagColour4 in readGradientFlags.
    syntax.addFlag("-gr1", "-gradCol1", number, number, number, number);
    syntax.addFlag("-gr2", "-gradCol2", number, number, number, number);
    syntax.addFlag("-grn", "-gradientRampNode", text);
    syntax.addFlag("-chs", "-channelSrc", text);
    syntax.addFlag("-chd", "-channelDst", text);
    syntax.addFlag("-clr", "-clampR", number, number);
    syntax.addFlag("-clg", "-clampG", number, number);
    syntax.addFlag("-clb", "-clampB", number, number);
    syntax.addFlag("-cla", "-clampA", number, number);
    syntax.addFlag("-clh", "-clampH", number, number);
    syntax.addFlag("-cls", "-clampS", number, number);
    syntax.addFlag("-clv", "-clampV", number, number);
    syntax.addFlag("-bl", "-blend", number);
    syntax.addFlag("-blm", "-blendMode", text);
    syntax.addFlag("-mab", "-masterBlend", number);
    syntax.addFlag("-mmr", "-minmaxRGBA", none);
    syntax.addFlag("-arg", "-averageRGBA", none);
    syntax.addFlag("-unc", "-uniqueColours", none);
    syntax.addFlag("-poi", "-samplePoint", number, number, number);
    syntax.addFlag("-nsa", "-numSamples", integer);
    syntax.addFlag("-t3n", "-texture3DNode", text);
    syntax.addFlag("-nsx", "-noiseScaleX", number);
    syntax.addFlag("-nsy", "-noiseScaleY", number);
    syntax.addFlag("-nsz", "-noiseScaleZ", number);
    syntax.addFlag("-t3o", "-texture3DOffset", number, number, number);
    syntax.addFlag("-spa", "-space", text);
    syntax.addFlag("-typ", "-type", text);
    // Because the selection is not used as a default, this syntax fills in no objects from the
    // selection.
    syntax.useSelectionAsDefault(false);
    // Query and edit are both turned off, so the command runs only in create mode.
    syntax.enableQuery(false);
    syntax.enableEdit(false);
    return syntax;
}

const char* parseArgs(VertexPolyColourCommand& command, const MArgList& args)
{
    // Parses the raw list against the command's syntax. Both the database and the raw list are
    // passed on, because -colorArray is read from the raw list.
    const MArgDatabase database(command.syntax(), args);
    return parseFlags(command, database, args);
}

const char* parseFlags(VertexPolyColourCommand& command, const MArgDatabase& database, const MArgList& args)
{
    // Read for every operation: verbose output, and undo, which stays on unless -noUndo is given.
    command.verbose = given(database, "-vb", "-verbose");
    command.undoable = !given(database, "-nun", "-noUndo");

    // Taken as unsigned, a negative code is above the limit too.
    int operation = 0;
    // Without -op, command.operation keeps its value. Example: -op -1 becomes 4294967295 as
    // unsigned, which exceeds kMaxOperationCode, so it is rejected.
    if (getFlagInt(database, "-op", "-operation", operation)) {
        if (static_cast<std::uint32_t>(operation) > kMaxOperationCode) return "Invalid operation";
        command.operation = operation;
    }
    int componentMode = 0;
    if (getFlagInt(database, "-fc", "-forceComponent", componentMode)) {
        // Accepts 0 through 3. A value of 4 or any negative value returns the message before any
        // operation flags are read.
        if (static_cast<std::uint32_t>(componentMode) > 3) return "Invalid forced component type";
        command.componentMode = componentMode;
    }
    getFlagString(database, "-frc", "-forceReadColourSet", command.forceReadColourSet);
    getFlagString(database, "-fwc", "-forceWriteColourSet", command.forceWriteColourSet);

    // Runs last, so that each operation's own componentMode overrides -forceComponent.
    readOperationFlags(command, database, args);
    // A null result means success; the error paths above return a message instead.
    return nullptr;
}

// ======================================================================================
// Flag readers
// ======================================================================================

void readChannelMaskFlag(VertexPolyColourCommand& command, const MArgDatabase& args)
{
    MString letters;
    // Without -cmk the mask is kept as it was. With it, the mask is rebuilt from the given letters
    // alone.
    if (!getFlagString(args, "-cmk", "-channelMask", letters)) return;
    ChannelMask hsvIgnored = 0;
    command.channelMask = 0;
    // The h, s and v letters go into a mask that is then dropped. Example: "rga" gives
    // Red|Green|Alpha, while "hsv" gives an empty mask.
    addChannelLetters(letters, command.channelMask, hsvIgnored);
}

void readChannelCopyFlags(VertexPolyColourCommand& command, const MArgDatabase& args)
{
    MString name;
    // The two names are converted separately, and the same string is reused for the second read.
    if (getFlagString(args, "-chs", "-channelSrc", name)) command.channelSrc = channelMaskFromName(name.asChar());
    if (getFlagString(args, "-chd", "-channelDst", name)) command.channelDst = channelMaskFromName(name.asChar());
}

void readClampFlags(VertexPolyColourCommand& command, const MArgDatabase& args)
{
    // Table position k is also the index into clampRanges, from 0 for R through 6 for V.
    static const FloatFlag kClampFlags[7] = {
        {"-clr", "-clampR", Red},        {"-clg", "-clampG", Green}, {"-clb", "-clampB", Blue},
        {"-cla", "-clampA", Alpha},      {"-clh", "-clampH", Hue},   {"-cls", "-clampS", Saturation},
        {"-clv", "-clampV", Value}};
    for (int k = 0; k < 7; ++k) {
        const FloatFlag& flag = kClampFlags[k];
        // A channel is marked only when its pair of numbers is read. Bits are ORed into
        // clampChannels and never cleared here.
        if (getFlagFloat2(args, flag.shortName, flag.longName, command.clampRanges[k]))
            command.clampChannels |= flag.bit;
    }
}

void readTexture3DFlags(VertexPolyColourCommand& command, const MArgDatabase& args)
{
    // Read only for Texture3D, after the filter flags it shares with the neighbour filters.
    getFlagFloat(args, "-nsx", "-noiseScaleX", command.noiseScale[0]);
    getFlagFloat(args, "-nsy", "-noiseScaleY", command.noiseScale[1]);
    getFlagFloat(args, "-nsz", "-noiseScaleZ", command.noiseScale[2]);
    getFlagFloat3(args, "-t3o", "-texture3DOffset", command.texture3DOffset);
    getFlagString(args, "-t3n", "-texture3DNode", command.texture3DNode);
}

void readMasterBlendFlag(VertexPolyColourCommand& command, const MArgDatabase& args)
{
    getFlagFloat(args, "-mab", "-masterBlend", command.masterBlend);
}

void readContrastFlags(VertexPolyColourCommand& command, const MArgDatabase& args)
{
    // -contrast sets R, G and B to one value and zeroes alpha. The per-channel flags are read
    // afterwards and override it. Example: "-c 0.5 -coa 0.2" gives 0.5 for r, g and b and 0.2 for
    // a.
    float contrast = 0.0f;
    if (getFlagFloat(args, "-c", "-contrast", contrast)) {
        command.contrastRgba.r = contrast;
        command.contrastRgba.g = command.contrastRgba.r;
        command.contrastRgba.b = command.contrastRgba.r;
        command.contrastRgba.a = 0.0f;
    }
    getFlagFloat(args, "-cor", "-contrastR", command.contrastRgba.r);
    getFlagFloat(args, "-cog", "-contrastG", command.contrastRgba.g);
    getFlagFloat(args, "-cob", "-contrastB", command.contrastRgba.b);
    getFlagFloat(args, "-coa", "-contrastA", command.contrastRgba.a);
    // HSV contrast and brightness have no shared flag, so each is set only by its own flag.
    getFlagFloat(args, "-coh", "-contrastH", command.contrastHsv[0]);
    getFlagFloat(args, "-cos", "-contrastS", command.contrastHsv[1]);
    getFlagFloat(args, "-cov", "-contrastV", command.contrastHsv[2]);
    getFlagFloat(args, "-bri", "-brightness", command.brightness);
}

void readLevelsFlag(VertexPolyColourCommand& command, const MArgDatabase& args)
{
    // Nothing changes unless -levels is given.
    if (!isFlagSetEither(args, "-lev", "-levels")) return;
    // A number that cannot be read keeps its level's previous value.
    for (unsigned int i = 0; i < 5; ++i) {
        double level = 0.0;
        // The database accepts the long name here, and i picks the i-th of the five numbers.
        if (args.getFlagArgument("-levels", i, level) == MStatus::kSuccess)
            command.levels[i] = static_cast<float>(level);
    }
}

void readColourRgbaFlags(VertexPolyColourCommand& command, const MArgDatabase& args)
{
    // Each colour component that is read also sets its bit in rgbaGiven.
    if (getFlagFloat(args, "-r", "-colorR", command.colourRgba.r)) command.rgbaGiven |= Red;
    if (getFlagFloat(args, "-g", "-colorG", command.colourRgba.g)) command.rgbaGiven |= Green;
    if (getFlagFloat(args, "-b", "-colorB", command.colourRgba.b)) command.rgbaGiven |= Blue;
    if (getFlagFloat(args, "-a", "-colorA", command.colourRgba.a)) command.rgbaGiven |= Alpha;
}

void readColourHsvFlags(VertexPolyColourCommand& command, const MArgDatabase& args)
{
    if (getFlagFloat(args, "-h", "-colorH", command.colourHsv.h)) command.hsvGiven |= Hue;
    if (getFlagFloat(args, "-s", "-colorS", command.colourHsv.s)) command.hsvGiven |= Saturation;
    if (getFlagFloat(args, "-v", "-colorV", command.colourHsv.v)) command.hsvGiven |= Value;
    // -colorA is shared with readColourRgbaFlags, so operations that read both forms record Alpha
    // in both rgbaGiven and hsvGiven.
    if (getFlagFloat(args, "-a", "-colorA", command.colourHsv.a)) command.hsvGiven |= Alpha;
}

void readBlendFlags(VertexPolyColourCommand& command, const MArgDatabase& args)
{
    // The stage is turned on first and can only be turned off by the check below.
    command.blendModeStage = true;
    getFlagFloat(args, "-bl", "-blend", command.blendAmount);
    MString modeName;
    // The check that follows uses the mode and amount as they stand, whether or not -blm and -bl
    // were given. Example: "-blm replace -bl 1" drops the stage, while "-bl 0.5" keeps it.
    if (getFlagString(args, "-blm", "-blendMode", modeName)) command.blendMode = blendModeFromName(modeName);
    // Replacing at full opacity changes nothing, so the stage is left out.
    if (command.blendMode == Replace && command.blendAmount == 1.0f) command.blendModeStage = false;
}

void readStatisticsFlags(VertexPolyColourCommand& command, const MArgDatabase& args)
{
    // Each statistic is chosen by its own flag and reset to false when that flag is absent.
    command.minmaxRGBA = given(args, "-mmr", "-minmaxRGBA");
    command.averageRGBA = given(args, "-arg", "-averageRGBA");
    command.uniqueColours = given(args, "-unc", "-uniqueColours");
}

void readGradientFlags(VertexPolyColourCommand& command, const MArgDatabase& args)
{
    GradientSettings& gradient = command.gradient;
    MString typeName;
    // Without -gradientType no gradient flag is read, the ramp node included.
    if (!getFlagString(args, "-grt", "-gradientType", typeName)) return;
    // Names must match exactly, case included, so "x" matches nothing and the type stays as it
    // was.
    if (typeName == "X") gradient.type = GradientX;
    if (typeName == "Y") gradient.type = GradientY;
    if (typeName == "Z") gradient.type = GradientZ;
    if (typeName == "Spherical") gradient.type = GradientSpherical;
    getFlagString(args, "-grn", "-gradientRampNode", gradient.rampNode);
    // With a type of GradientNone, only the ramp node is read.
    if (gradient.type == GradientNone) return;

    getFlagColour4(args, "-gr1", "-gradCol1", gradient.colour1);
    getFlagColour4(args, "-gr2", "-gradCol2", gradient.colour2);
    getFlagFloat(args, "-gro", "-gradientOffset", gradient.offset);
    gradient.reverse = given(args, "-grv", "-gradientReverse");
    // The centre and radius overrides, the start position and the radius are read only for
    // spherical gradients.
    if (gradient.type == GradientSpherical) {
        gradient.overrideCenter = given(args, "-goc", "-gradientOverrideCenter");
        gradient.overrideRadius = given(args, "-gor", "-gradientOverrideRadius");
        getFlagFloat3(args, "-grp", "-gradientStartPos", gradient.startPos);
        getFlagFloat(args, "-grq", "-gradientRadius", gradient.radius);
    }
    // worldBoundsGiven becomes true when either bound is given, and nothing here clears it.
    if (getFlagFloat3(args, "-gwm", "-gradientWorldBoundsMin", gradient.worldMin)) gradient.worldBoundsGiven = true;
    if (getFlagFloat3(args, "-gwx", "-gradientWorldBoundsMax", gradient.worldMax)) gradient.worldBoundsGiven = true;
    getFlagFloat(args, "-grs", "-gradientRepeats", gradient.repeats);

    MString repeatName;
    // An unknown or differently cased name leaves repeatMode unchanged.
    if (getFlagString(args, "-grr", "-gradientRepeat", repeatName)) {
        if (repeatName == "Wrap") gradient.repeatMode = RepeatWrap;
        if (repeatName == "Clamp") gradient.repeatMode = RepeatClamp;
        if (repeatName == "Mirror") gradient.repeatMode = RepeatMirror;
    }
}

void readInvertFlag(VertexPolyColourCommand& command, const MArgDatabase& args)
{
    MString letters;
    // The letters are ORed into the existing invert masks. Example: "rh" adds Red to invertRgba
    // and Hue to invertHsv.
    if (getFlagString(args, "-inv", "-invert", letters)) addChannelLetters(letters, command.invertRgba, command.invertHsv);
}

void readPosterizeFlags(VertexPolyColourCommand& command, const MArgDatabase& args)
{
    // The amount and the channel letters are read separately. The letters add to posterizeRgba and
    // posterizeHsv without clearing them.
    getFlagFloat(args, "-poa", "-posterizeAmount", command.posterizeAmount);
    MString letters;
    if (getFlagString(args, "-pos", "-posterize", letters))
        addChannelLetters(letters, command.posterizeRgba, command.posterizeHsv);
}
