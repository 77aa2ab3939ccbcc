#ifndef TINTARA_PLUGIN_VERTEXPOLYCOLOURCOMMAND_H
#define TINTARA_PLUGIN_VERTEXPOLYCOLOURCOMMAND_H

// The command QM_VertexPolyColour: one object per invocation. doIt saves the selection, parses
// the flags and runs the stages (gather, load layers, read, operation, blend, mask, apply or
// store, composite, restore); undoIt and redoIt replay the modifiers it recorded.
//
// Where the members live:
//   VertexPolyColourCommand.cpp          object, undo/redo, pipeline, gathering, reading and
//                                        writing colours, job read and write
//   VertexPolyColourCommand_Syntax.cpp   newSyntax, parseArgs and the flag readers
//   VertexPolyColourCommand_Apply.cpp    blend and channel-mask stages, component readers,
//                                        operation workers, filters, gradients, query workers
//   VertexPolyColourCommand_Layers.cpp   colour layers
//   PolyColourNode.cpp                   the colour node and the command's side of it

#include "colour/BlendModes.h"
#include "colour/ColourValues.h"
#include "framework/Stopwatch.h"
#include "plugin/MeshRecords.h"

#include <maya/MArgList.h>
#include <maya/MColorArray.h>
#include <maya/MDagPath.h>
#include <maya/MDGModifier.h>
#include <maya/MDoubleArray.h>
#include <maya/MGlobal.h>
#include <maya/MObject.h>
#include <maya/MPxCommand.h>
#include <maya/MSelectionList.h>
#include <maya/MStatus.h>
#include <maya/MString.h>
#include <maya/MSyntax.h>

#include <cfloat>
#include <cstdint>
#include <vector>

class MArgDatabase;
class MFnMesh;
class MRampAttribute;

// The -operation codes. A code from 0 to 901 that names none of these runs like OpRefresh.
enum ColourOperation : std::int32_t {
    OpRefresh = 0,
    OpStoreSource = 1,
    OpDeleteNode = 2,
    OpStoreDest = 3,
    OpBlendStored = 4,
    OpStatistics = 100,
    OpSampleAtPoint = 101,
    OpSmooth = 200,
    OpSharpen = 201,
    OpErode = 202,
    OpDilate = 203,
    OpInvert = 204,
    OpNormalAgreement = 205,
    OpOffsetRgba = 300,
    OpOffsetHsv = 301,
    OpLevels = 304,
    OpBrightnessContrast = 305,
    OpPosterize = 306,
    OpClamp = 307,
    OpNoise = 308,
    OpThreshold = 309,
    OpSetRgba = 400,
    OpSetHsv = 401,
    OpGradient = 402,
    OpCopyChannel = 403,
    OpSwapChannels = 404,
    OpRandom = 405,
    OpSetFromArray = 406,
    OpNormalToColour = 500,
    OpNormalise = 501,
    OpAveragePerFace = 502,
    OpUVToColour = 503,
    OpPositionToColour = 504,
    OpTexture3D = 900,
    OpCompositeOnly = 901
};

// The highest code -operation accepts.
constexpr std::uint32_t kMaxOperationCode = 901;

enum GradientType : std::int32_t {
    GradientNone = 0,  // no -gradientType name matched
    GradientX = 1,
    GradientY = 2,
    GradientZ = 3,
    GradientSpherical = 4
};

enum GradientRepeat : std::int32_t {
    RepeatClamp = 0,
    RepeatWrap = 1,
    RepeatMirror = 2
};

// Settings of OpGradient, filled by the gradient flags.
struct GradientSettings {
    GradientType type = GradientNone;
    GradientRepeat repeatMode = RepeatClamp;
    Rgba colour1{1.0f, 1.0f, 1.0f, 1.0f};  // colour at the gradient's start
    Rgba colour2{0.0f, 0.0f, 0.0f, 0.0f};  // colour at its end
    float repeats = 1.0f;
    float offset = 0.0f;
    float radius = 1.0f;
    bool reverse = false;
    bool worldBoundsGiven = false;
    float worldMin[3] = {-FLT_MAX, -FLT_MAX, -FLT_MAX};
    float worldMax[3] = {FLT_MAX, FLT_MAX, FLT_MAX};
    bool overrideCenter = false;
    bool overrideRadius = false;
    float startPos[3] = {0.0f, 0.0f, 0.0f};
    MString rampNode;
};

// Stage durations in milliseconds, in the order of the PROFILE line.
struct StageTimes {
    float parseMs = 0.0f;
    float loadMs = 0.0f;
    float gatherMs = 0.0f;
    float processMs = 0.0f;
    float blendMs = 0.0f;
    float applyMs = 0.0f;
    float refreshMs = 0.0f;
    float totalMs = 0.0f;
};

class VertexPolyColourCommand : public MPxCommand {
public:
    // ---- object, undo and redo (VertexPolyColourCommand.cpp) ----
    VertexPolyColourCommand();
    // Deletes the modifiers, then the jobs, then the meshes, each list last to first.
    ~VertexPolyColourCommand() override;
    VertexPolyColourCommand(const VertexPolyColourCommand&) = delete;
    VertexPolyColourCommand& operator=(const VertexPolyColourCommand&) = delete;

    static void* creator();

    MStatus doIt(const MArgList& args) override;
    // Undoes every recorded modifier, last to first; always kSuccess.
    MStatus undoIt() override;
    // Redoes every recorded modifier, first to last; the status of the last call made.
    MStatus redoIt() override;
    bool isUndoable() const override;
    bool hasSyntax() const override;

    void displayInfoText(const char* text);
    void displayInfoText(const MString& text);

    // ---- invocation pipeline (VertexPolyColourCommand.cpp) ----
    MStatus execute();
    MStatus parseAndReportErrors(const MArgList& args);
    void reportProfile();
    void saveSelection();
    void restoreSelection();
    // Frees what only the run itself needs: every job's per-item lists and the distinct colours
    // of the statistics. Undo and redo replay undoList alone.
    void releaseItemLists();

    // ---- blend and mask stages (VertexPolyColourCommand_Apply.cpp) ----
    void applyBlendMode();
    void applyMasterBlend();
    void applyChannelMask(VertexColourJob& job);

    // ---- gathering the selection (VertexPolyColourCommand.cpp) ----
    void gatherSelection(const MSelectionList& selection);
    void addMeshComponent(const MDagPath& shapePath, const MObject& component);
    static bool hasHistory(const MDagPath& shapePath);
    static bool hasColourSet(MFnMesh& meshFn, const MString& setName);

    // ---- reading and writing colours (VertexPolyColourCommand.cpp) ----
    void readColours();
    void ensureColourSet(VertexColourJob& job);
    void applyAll();
    void writeEmptyColours(VertexColourJob& job);

    // ---- job colour read and write (VertexPolyColourCommand.cpp) ----
    void readComponentColours(VertexColourJob& job);
    // target null: write into the current colour set.
    void applyJob(VertexColourJob& job, const MString* target);

    // ---- component readers (VertexPolyColourCommand_Apply.cpp) ----
    void readMeshColours(VertexColourJob& job);
    void readEdgeColours(VertexColourJob& job);
    void readFaceColours(VertexColourJob& job);
    void readVertexColours(VertexColourJob& job);
    void readVertexFaceColours(VertexColourJob& job);
    void readEdgesAsFaceVertices(VertexColourJob& job);
    void readEdgesAsVertices(VertexColourJob& job);
    void readFacesAsVertices(VertexColourJob& job);
    void readFacesAsFaceVertices(VertexColourJob& job);
    void readVertexFacesAsFaceVertices(VertexColourJob& job);
    void readVerticesAsFaceVertices(VertexColourJob& job);
    void readVerticesAsVertices(VertexColourJob& job);
    void readMeshAsVertices(VertexColourJob& job);
    void readMeshAsFaceVertices(VertexColourJob& job);

    // ---- operation workers (VertexPolyColourCommand_Apply.cpp) ----
    void offsetRgba();
    void offsetHsv();
    void levelsColours();
    void brightnessContrast();
    void posterizeColours();
    void clampColours();
    void noiseColours();
    void thresholdColours();
    void setRgba();
    void setHsv();
    void copyChannel();
    void swapChannels();
    void randomColours();
    void setFromColourArray();
    void normaliseColours();

    // ---- neighbour filters and 3D texture sampling (VertexPolyColourCommand_Apply.cpp) ----
    void applyFilterOperation();
    void smoothColours(VertexColourJob& job);
    void sharpenColours(VertexColourJob& job);
    void erodeColours(VertexColourJob& job);
    void dilateColours(VertexColourJob& job);
    void normalAgreementToGrey(VertexColourJob& job);
    void sampleTexture3D(VertexColourJob& job);

    // ---- gradients (VertexPolyColourCommand_Apply.cpp) ----
    void gradientColours();
    // The ramps are both null when no ramp node is used.
    void axisGradient(VertexColourJob& job, MRampAttribute* colourRamp, MRampAttribute* transparencyRamp);
    void sphericalGradient(VertexColourJob& job, MRampAttribute* colourRamp, MRampAttribute* transparencyRamp);

    // ---- query and geometry workers (VertexPolyColourCommand_Apply.cpp) ----
    void colourStatistics();
    void sampleAtPoint();
    void normalToColour(VertexColourJob& job);
    void averagePerFace(VertexColourJob& job);
    void uvToColour(VertexColourJob& job);
    void positionToColour(VertexColourJob& job);

    // ---- colour layers (VertexPolyColourCommand_Layers.cpp) ----
    MString finalLayerName();
    void loadLayers();
    void compositeLayers(VertexColourJob& job);
    void compositeAllLayers();

    // ---- the colour node, command side (PolyColourNode.cpp) ----
    bool findColourNode(const MDagPath& shapePath, MObject& out);
    bool readColourNode(const MDagPath& shapePath, MColorArray& colours, bool fromColors);
    void createColourNode(const MDagPath& shapePath, MObject& out);
    void writeColourNode(const MDagPath& shapePath, const MColorArray& colours, bool toColors);
    void deleteColourNode(const MDagPath& shapePath);
    void storeAllInNode(bool source);
    void deleteAllNodes();

    // ---- fields, in declaration order; the flag that sets each is in the syntax table ----
    bool verbose = false;
    bool undoable = true;
    std::int32_t componentMode = ItemKindNone;  // ItemKind codes 0 to 3
    std::int32_t operation = OpRefresh;         // ColourOperation code 0 to 901
    bool blendAndApplyStage = true;
    bool compositeStage = true;
    bool readStage = true;
    bool nodeSource = false;
    bool nodeSource2 = false;
    bool nodeDest = false;
    bool nodeDestSource = false;
    bool nodeWriteDest = false;
    bool blendModeStage = false;
    float blendAmount = 1.0f;
    BlendMode blendMode = Replace;
    float masterBlend = 1.0f;
    bool needPositions = false;
    bool needUVs = false;
    MString forceReadColourSet;
    MString forceWriteColourSet;
    ChannelMask channelMask = AllRgba;
    MDoubleArray colorArray;
    MString texture3DNode;
    float noiseScale[3] = {1.0f, 1.0f, 1.0f};
    float texture3DOffset[3] = {0.0f, 0.0f, 0.0f};
    ChannelMask invertRgba = 0;
    ChannelMask invertHsv = 0;
    ChannelMask posterizeRgba = 0;
    ChannelMask posterizeHsv = 0;
    float posterizeAmount = 0.0f;
    // input low, input high, exponent, output low, output high
    float levels[5] = {0.0f, 1.0f, 1.0f, 0.0f, 1.0f};
    float brightness = 0.0f;
    Rgba contrastRgba{0.0f, 0.0f, 0.0f, 0.0f};
    float contrastHsv[3] = {0.0f, 0.0f, 0.0f};  // h, s, v
    Rgba colourRgba{0.0f, 0.0f, 0.0f, 0.0f};
    ChannelMask rgbaGiven = 0;
    HsvColour colourHsv{0.0f, 0.0f, 0.0f, 0.0f};
    ChannelMask hsvGiven = 0;
    ChannelMask channelSrc = 0;
    ChannelMask channelDst = 0;
    // (min, max) for R, G, B, A, H, S, V
    float clampRanges[7][2] = {{0.0f, 1.0f}, {0.0f, 1.0f}, {0.0f, 1.0f}, {0.0f, 1.0f},
                               {0.0f, 360.0f}, {0.0f, 1.0f}, {0.0f, 1.0f}};
    ChannelMask clampChannels = 0;
    bool minmaxRGBA = false;
    bool averageRGBA = false;
    bool uniqueColours = false;
    Rgba statMin{1.0f, 1.0f, 1.0f, 1.0f};
    Rgba statMax{0.0f, 0.0f, 0.0f, 0.0f};
    double statSum[4] = {0.0, 0.0, 0.0, 0.0};
    std::uint32_t statCount = 0;
    MColorArray statUniqueColours;
    std::uint32_t numSamples = 3;
    double samplePoint[3] = {0.0, 0.0, 0.0};
    MString space = "object";
    GradientSettings gradient;
    std::vector<VertexColourJob*> jobs;   // owned, gather order
    std::vector<MeshData*> meshes;        // owned, order of first appearance
    MGlobal::MSelectionMode savedSelectionMode = MGlobal::kSelectObjectMode;
    MSelectionList savedActiveList;
    MSelectionList savedHiliteList;
    bool historyCreated = false;
    Stopwatch stageTimer;
    Stopwatch totalTimer;
    StageTimes times;
    std::vector<MDGModifier*> undoList;   // owned, recording order
};

// ---- syntax and argument parsing (VertexPolyColourCommand_Syntax.cpp) ----

// The 78 flags of QM_VertexPolyColour; no query or edit mode, no objects from the selection.
MSyntax newSyntax();

// Sets the command's fields from the flags. Returns null, or the error text to show.
const char* parseArgs(VertexPolyColourCommand& command, const MArgList& args);
// parseArgs on arguments already parsed against newSyntax (args: the raw list, for -colorArray).
const char* parseFlags(VertexPolyColourCommand& command, const MArgDatabase& database, const MArgList& args);

void readChannelMaskFlag(VertexPolyColourCommand& command, const MArgDatabase& args);
void readChannelCopyFlags(VertexPolyColourCommand& command, const MArgDatabase& args);
void readClampFlags(VertexPolyColourCommand& command, const MArgDatabase& args);
void readTexture3DFlags(VertexPolyColourCommand& command, const MArgDatabase& args);
void readMasterBlendFlag(VertexPolyColourCommand& command, const MArgDatabase& args);
void readContrastFlags(VertexPolyColourCommand& command, const MArgDatabase& args);
void readLevelsFlag(VertexPolyColourCommand& command, const MArgDatabase& args);
void readColourRgbaFlags(VertexPolyColourCommand& command, const MArgDatabase& args);
void readColourHsvFlags(VertexPolyColourCommand& command, const MArgDatabase& args);
void readBlendFlags(VertexPolyColourCommand& command, const MArgDatabase& args);
void readStatisticsFlags(VertexPolyColourCommand& command, const MArgDatabase& args);
void readGradientFlags(VertexPolyColourCommand& command, const MArgDatabase& args);
void readInvertFlag(VertexPolyColourCommand& command, const MArgDatabase& args);
void readPosterizeFlags(VertexPolyColourCommand& command, const MArgDatabase& args);

// ---- error report of a failed call while colours are written (VertexPolyColourCommand.cpp) ----

// "\nAPI error detected in <fileName> at line <line>" and a line break on the error stream,
// flushed, then status.perror("").
void reportApiError(const char* fileName, int line, const MStatus& status);

#endif
