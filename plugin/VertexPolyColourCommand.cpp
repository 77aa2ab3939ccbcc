#include "plugin/VertexPolyColourCommand.h"

#include <maya/MFnDagNode.h>
#include <maya/MFnMesh.h>
#include <maya/MItMeshFaceVertex.h>
#include <maya/MItMeshPolygon.h>
#include <maya/MItMeshVertex.h>
#include <maya/MItSelectionList.h>
#include <maya/MPlug.h>
#include <maya/MPlugArray.h>
#include <maya/MStringArray.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// The node kind taken besides transforms and meshes; its number lies 134 places after kMesh.
constexpr MFn::Type kThirdNodeKind = static_cast<MFn::Type>(MFn::kMesh + 134);
// Two further component kinds that are gathered like the others (their jobs read nothing).
constexpr MFn::Type kFurtherComponentA = static_cast<MFn::Type>(539);
constexpr MFn::Type kFurtherComponentB = static_cast<MFn::Type>(803);

bool isGatheredNode(const MObject& node)
{
    return node.hasFn(MFn::kTransform) || node.hasFn(kThirdNodeKind) || node.hasFn(MFn::kMesh);
}

bool isGatheredComponent(MFn::Type kind)
{
    switch (kind) {
    case MFn::kMeshEdgeComponent:
    case MFn::kMeshPolygonComponent:
    case MFn::kMeshVertComponent:
    case MFn::kMeshVtxFaceComponent:
    case kFurtherComponentA:
    case kFurtherComponentB:
        return true;
    default:
        return false;
    }
}

// The worker of each operation code; a code without one (a refresh, or one the blend stages
// serve) runs none.
void runOperation(VertexPolyColourCommand& command)
{
    switch (command.operation) {
    case OpStoreSource: command.storeAllInNode(true); break;
    case OpDeleteNode: command.deleteAllNodes(); break;
    case OpStoreDest: command.storeAllInNode(false); break;
    case OpStatistics: command.colourStatistics(); break;
    case OpSampleAtPoint: command.sampleAtPoint(); break;
    case OpSmooth:
    case OpSharpen:
    case OpErode:
    case OpDilate:
    case OpInvert:
    case OpNormalAgreement:
    case OpTexture3D: command.applyFilterOperation(); break;
    case OpOffsetRgba: command.offsetRgba(); break;
    case OpOffsetHsv: command.offsetHsv(); break;
    case OpLevels: command.levelsColours(); break;
    case OpBrightnessContrast: command.brightnessContrast(); break;
    case OpPosterize: command.posterizeColours(); break;
    case OpClamp: command.clampColours(); break;
    case OpNoise: command.noiseColours(); break;
    case OpThreshold: command.thresholdColours(); break;
    case OpSetRgba: command.setRgba(); break;
    case OpSetHsv: command.setHsv(); break;
    case OpGradient: command.gradientColours(); break;
    case OpCopyChannel: command.copyChannel(); break;
    case OpSwapChannels: command.swapChannels(); break;
    case OpRandom: command.randomColours(); break;
    case OpSetFromArray: command.setFromColourArray(); break;
    case OpNormalToColour:
        for (VertexColourJob* job : command.jobs) command.normalToColour(*job);
        break;
    case OpNormalise: command.normaliseColours(); break;
    case OpAveragePerFace:
        for (VertexColourJob* job : command.jobs) command.averagePerFace(*job);
        break;
    case OpUVToColour:
        for (VertexColourJob* job : command.jobs) command.uvToColour(*job);
        break;
    case OpPositionToColour:
        for (VertexColourJob* job : command.jobs) command.positionToColour(*job);
        break;
    default: break;
    }
}

// Makes every mesh's saved colour set current again, recorded in one modifier when undoable
// (also when no mesh was gathered). It is the last modifier of a run.
void restoreCurrentColourSets(VertexPolyColourCommand& command)
{
    MDGModifier* restore = command.undoable ? new MDGModifier : nullptr;
    for (MeshData* mesh : command.meshes) mesh->meshFn->setCurrentColorSetName(mesh->savedColourSet, restore);
    if (restore != nullptr) command.undoList.push_back(restore);
}

}  // namespace

// ======================================================================================
// Object, undo and redo
// ======================================================================================

VertexPolyColourCommand::VertexPolyColourCommand() = default;

VertexPolyColourCommand::~VertexPolyColourCommand()
{
    // Jobs point to their meshes, so the jobs go first.
    for (auto modifier = undoList.rbegin(); modifier != undoList.rend(); ++modifier) delete *modifier;
    undoList.clear();
    for (auto job = jobs.rbegin(); job != jobs.rend(); ++job) delete *job;
    jobs.clear();
    for (auto mesh = meshes.rbegin(); mesh != meshes.rend(); ++mesh) delete *mesh;
    meshes.clear();
}

void* VertexPolyColourCommand::creator() { return new VertexPolyColourCommand; }

// The stages record their modifiers in the order they made the changes. Undo takes them back
// newest first; redo makes them again oldest first, so a colour set is created again before the
// colours written into it. Neither changes the list, so every round replays it whole.
MStatus VertexPolyColourCommand::undoIt()
{
    for (auto modifier = undoList.rbegin(); modifier != undoList.rend(); ++modifier) (*modifier)->undoIt();
    return MStatus::kSuccess;
}

MStatus VertexPolyColourCommand::redoIt()
{
    // A failing modifier stops nothing; the result is the status of the last call.
    MStatus result = MStatus::kSuccess;
    for (MDGModifier* modifier : undoList) result = modifier->doIt();
    return result;
}

bool VertexPolyColourCommand::isUndoable() const { return true; }

bool VertexPolyColourCommand::hasSyntax() const { return true; }

void VertexPolyColourCommand::displayInfoText(const char* text) { displayInfoText(MString(text)); }

void VertexPolyColourCommand::displayInfoText(const MString& text) { MPxCommand::displayInfo(text); }

// ======================================================================================
// Invocation pipeline
// ======================================================================================

MStatus VertexPolyColourCommand::doIt(const MArgList& args)
{
    MStatus result = MStatus::kSuccess;
    times = StageTimes{};
    totalTimer.start();
    stageTimer.start();
    saveSelection();
    result = parseAndReportErrors(args);
    times.parseMs = stageTimer.elapsedMs();
    if (result == MStatus::kSuccess) result = execute();
    // The history command may have changed the selection; only the gather step sets the flag.
    if (historyCreated) restoreSelection();
    // The object stays in the undo queue: keep only what undo and redo need.
    releaseItemLists();
    reportProfile();
    return result;
}

MStatus VertexPolyColourCommand::execute()
{
    stageTimer.start();
    gatherSelection(savedActiveList);
    loadLayers();
    times.loadMs = stageTimer.elapsedMs();
    stageTimer.start();

    if (readStage) readColours();
    times.gatherMs = stageTimer.elapsedMs();
    stageTimer.start();

    if (verbose) displayInfoText(MString("Operation: ") + MString(std::to_string(operation).c_str()));
    runOperation(*this);
    times.processMs = stageTimer.elapsedMs();

    if (blendAndApplyStage) {
        stageTimer.start();
        if (blendModeStage) applyBlendMode();
        // A NaN amount is not 1 either, so it runs the stage.
        if (!(masterBlend == 1.0f)) applyMasterBlend();
        times.blendMs = stageTimer.elapsedMs();
    }
    stageTimer.start();

    if (blendAndApplyStage) {
        if (channelMask != AllRgba) {
            for (VertexColourJob* job : jobs) applyChannelMask(*job);
        }
        if (nodeWriteDest) {
            storeAllInNode(false);
        } else {
            applyAll();
        }
    }
    if (compositeStage) compositeAllLayers();
    restoreCurrentColourSets(*this);
    times.applyMs = stageTimer.elapsedMs();
    return MStatus::kSuccess;
}

MStatus VertexPolyColourCommand::parseAndReportErrors(const MArgList& args)
{
    const char* error = parseArgs(*this, args);
    if (error == nullptr) return MStatus::kSuccess;
    displayError(MString(error));
    return MStatus::kFailure;
}

void VertexPolyColourCommand::reportProfile()
{
    times.totalMs = totalTimer.elapsedMs();
    if (!verbose) return;
    const float framesPerSecond = 1.0f / (times.totalMs * 0.001f);
    char line[512];
    std::snprintf(line, sizeof line,
                  "PROFILE   Parse: %.2fms    Load: %.2fms    Gather: %.2fms    Process: %.2fms    "
                  "Blend: %.2fms    Apply: %.2fms    Refresh: %.2fms    TotalTime: %.2fms    FPS: %.2f",
                  static_cast<double>(times.parseMs), static_cast<double>(times.loadMs),
                  static_cast<double>(times.gatherMs), static_cast<double>(times.processMs),
                  static_cast<double>(times.blendMs), static_cast<double>(times.applyMs),
                  static_cast<double>(times.refreshMs), static_cast<double>(times.totalMs),
                  static_cast<double>(framesPerSecond));
    displayInfoText(line);
}

void VertexPolyColourCommand::saveSelection()
{
    savedSelectionMode = MGlobal::selectionMode();
    MGlobal::getActiveSelectionList(savedActiveList);
    MGlobal::getHiliteList(savedHiliteList);
}

void VertexPolyColourCommand::restoreSelection()
{
    MGlobal::clearSelectionList();
    MGlobal::setSelectionMode(savedSelectionMode);
    MGlobal::setHiliteList(savedHiliteList);
    MGlobal::setActiveSelectionList(savedActiveList, MGlobal::kReplaceList);
}

void VertexPolyColourCommand::releaseItemLists()
{
    for (VertexColourJob* job : jobs) job->releaseItemLists();
    statUniqueColours = MColorArray();
}

// ======================================================================================
// Gathering the selection
// ======================================================================================

void VertexPolyColourCommand::gatherSelection(const MSelectionList& selection)
{
    for (MItSelectionList item(selection); !item.isDone(); item.next()) {
        MDagPath path;
        MObject component;
        item.getDagPath(path, component);
        if (!isGatheredNode(path.node())) continue;
        if (component.isNull() || operation == OpCompositeOnly) {
            path.extendToShape();
            addMeshComponent(path, MObject::kNullObj);
        } else if (isGatheredComponent(component.apiType())) {
            path.extendToShape();
            addMeshComponent(path, component);
        }
    }

    for (MeshData* mesh : meshes) {
        if (hasHistory(mesh->path)) continue;
        historyCreated = true;
        MGlobal::executeCommand(MString("polySmooth -divisions 0 ") + mesh->meshFn->fullPathName(), false, false);
        mesh->reloadMesh();
        // The reload reads the current set again; a forced read set stays in force.
        if (forceReadColourSet.length() != 0 && hasColourSet(*mesh->meshFn, forceReadColourSet))
            mesh->readColourSet = forceReadColourSet;
    }
}

void VertexPolyColourCommand::addMeshComponent(const MDagPath& shapePath, const MObject& component)
{
    // Keyed by full path, so each instance of a shape is a mesh of its own.
    const MString fullPath = shapePath.fullPathName();
    MeshData* mesh = nullptr;
    for (MeshData* candidate : meshes) {
        if (candidate->path.fullPathName() == fullPath) {
            mesh = candidate;
            break;
        }
    }
    if (mesh == nullptr) {
        mesh = new MeshData(shapePath);
        meshes.push_back(mesh);
    }

    if (forceReadColourSet.length() != 0) {
        if (!hasColourSet(*mesh->meshFn, forceReadColourSet)) return;
        mesh->readColourSet = forceReadColourSet;
    }
    if (forceWriteColourSet.length() != 0) {
        if (!hasColourSet(*mesh->meshFn, forceWriteColourSet)) return;
        mesh->writeColourSet = forceWriteColourSet;
    }

    VertexColourJob* job = new VertexColourJob(mesh);
    job->component = component;
    jobs.push_back(job);
}

bool VertexPolyColourCommand::hasHistory(const MDagPath& shapePath)
{
    const MFnDagNode node(shapePath.node());
    const MPlug inMesh = node.findPlug("inMesh", true);
    MPlugArray sources;
    inMesh.connectedTo(sources, true, false);
    return sources.length() != 0;
}

bool VertexPolyColourCommand::hasColourSet(MFnMesh& meshFn, const MString& setName)
{
    MStringArray setNames;
    meshFn.getColorSetNames(setNames);
    for (unsigned int i = 0; i < setNames.length(); ++i) {
        if (setNames[i] == setName) return true;
    }
    return false;
}

// ======================================================================================
// Reading and writing colours
// ======================================================================================

namespace {

// Fills uvs and positions (each when asked for) at the job's items: a vertex item at its
// vertex, a face-vertex item at its vertex within its polygon. UVs come from the current UV
// set, positions in world space.
void readItemGeometry(VertexColourJob& job, bool wantUVs, bool wantPositions)
{
    const MDagPath& path = job.mesh->path;
    float2 uv = {0.0f, 0.0f};
    if (job.itemKind == ItemKindVertex) {
        MItMeshVertex vertexIt(path);
        int previous = 0;
        const unsigned int count = job.vertexIndices.length();
        for (unsigned int i = 0; i < count && i < job.dstColors.length(); ++i) {
            vertexIt.setIndex(job.vertexIndices[i], previous);
            if (wantUVs) {
                uv[0] = uv[1] = 0.0f;
                vertexIt.getUV(uv);
                job.uvs[i].x = uv[0];
                job.uvs[i].y = uv[1];
            }
            if (wantPositions) job.positions[i] = vertexIt.position(MSpace::kWorld);
        }
    } else if (job.itemKind == ItemKindFaceVertex) {
        MItMeshPolygon polygonIt(path);
        MItMeshFaceVertex faceVertexIt(path);
        MIntArray polygonVertices;
        int previousFace = 0;
        int previousLocal = 0;
        const unsigned int count = job.vfFaceList.length();
        for (unsigned int i = 0; i < count && i < job.vfVertList.length() && i < job.dstColors.length(); ++i) {
            polygonIt.setIndex(job.vfFaceList[i], previousFace);
            polygonIt.getVertices(polygonVertices);
            int localVertex = -1;
            for (unsigned int j = 0; j < polygonVertices.length() && localVertex < 0; ++j)
                if (polygonVertices[j] == job.vfVertList[i]) localVertex = static_cast<int>(j);
            faceVertexIt.setIndex(job.vfFaceList[i], localVertex, previousFace, previousLocal);
            if (wantUVs) {
                uv[0] = uv[1] = 0.0f;
                faceVertexIt.getUV(uv);
                job.uvs[i].x = uv[0];
                job.uvs[i].y = uv[1];
            }
            if (wantPositions) job.positions[i] = faceVertexIt.position(MSpace::kWorld);
        }
    }
}

}  // namespace

void VertexPolyColourCommand::readColours()
{
    for (VertexColourJob* job : jobs) {
        ensureColourSet(*job);
        readComponentColours(*job);

        if (!nodeSource && !nodeSource2) {
            cleanUnsetColours(job->srcColors);
        } else if (!readColourNode(job->mesh->path, job->srcColors, nodeSource)) {
            MPxCommand::displayWarning("No source colour node found");
            cleanUnsetColours(job->srcColors);
        }

        if (nodeDest || nodeDestSource) {
            job->dstColors.setLength(job->srcColors.length());
            if (!readColourNode(job->mesh->path, job->dstColors, nodeDestSource))
                MPxCommand::displayWarning("No dest colour node found");
        } else {
            job->dstColors = job->srcColors;
        }

        const bool wantUVs = needUVs && job->dstColors.length() != 0;
        const bool wantPositions = needPositions && job->dstColors.length() != 0;
        if (wantUVs) job->uvs.setLength(job->dstColors.length());
        if (wantPositions) job->positions.setLength(job->dstColors.length());
        if (wantUVs || wantPositions) readItemGeometry(*job, wantUVs, wantPositions);
    }
}

void VertexPolyColourCommand::ensureColourSet(VertexColourJob& job)
{
    MeshData& mesh = *job.mesh;
    const int setCount = mesh.meshFn->numColorSets();
    // A layered mesh's one set is its master composite, which is no set to paint into.
    if (!(setCount == 0 || (setCount == 1 && mesh.isLayered))) return;

    MDGModifier* modifier = undoable ? new MDGModifier : nullptr;
    const MString setName("colorSet1");
    mesh.meshFn->createColorSet(setName, modifier);
    mesh.meshFn->setCurrentColorSetName(setName, modifier);
    const int n = mesh.meshFn->numVertices();
    const unsigned int count = n > 0 ? static_cast<unsigned int>(n) : 0u;
    MColorArray colours(count, MColor(0.37f, 0.37f, 0.37f, 1.0f));
    MIntArray vertices(count, 0);
    for (unsigned int i = 0; i < count; ++i) vertices[i] = static_cast<int>(i);
    mesh.meshFn->setVertexColors(colours, vertices, modifier);
    // Recorded before the layer loading's switch to the new set: undo then switches back
    // before the set is removed, and redo makes the set before switching to it.
    if (modifier) undoList.push_back(modifier);

    if (mesh.isLayered) {
        MFnDagNode transform(MFnDagNode(mesh.path).parent(0));
        if (transform.hasAttribute("TNP_Layer_Active")) transform.findPlug("TNP_Layer_Active").setValue(setName);
        MGlobal::executeCommand(MString("TNP_Layer_CreateDefaultLayerAttribs ") + transform.fullPathName() + " colorSet1",
                                false, false);
        MGlobal::executeCommand("TNP_Layers_UpdateUI();", false, false);
        mesh.clearLayers();
        loadLayers();
    }
}

void VertexPolyColourCommand::applyAll()
{
    for (VertexColourJob* job : jobs) {
        const MeshData& mesh = *job->mesh;
        const MString* target = nullptr;
        if (mesh.isLayered && mesh.activeLayer) target = &mesh.activeLayer->name;
        if (mesh.writeColourSet.length() != 0) target = &mesh.writeColourSet;
        applyJob(*job, target);
    }
}

void VertexPolyColourCommand::writeEmptyColours(VertexColourJob& job)
{
    const MColorArray noColours;
    const MIntArray noIndices;
    if (job.itemKind == ItemKindVertex)
        job.mesh->meshFn->setVertexColors(noColours, noIndices);
    else if (job.itemKind == ItemKindFaceVertex)
        job.mesh->meshFn->setFaceVertexColors(noColours, noIndices, noIndices);
}

// ======================================================================================
// Job colour read and write
// ======================================================================================

void VertexPolyColourCommand::readComponentColours(VertexColourJob& job)
{
    if (job.component.isNull()) {
        readMeshColours(job);
        return;
    }
    switch (job.component.apiType()) {
    case MFn::kMeshEdgeComponent:
        readEdgeColours(job);
        break;
    case MFn::kMeshPolygonComponent:
        readFaceColours(job);
        break;
    case MFn::kMeshVertComponent:
        readVertexColours(job);
        break;
    case MFn::kMeshVtxFaceComponent:
        readVertexFaceColours(job);
        break;
    default:
        MPxCommand::displayWarning("Component selection type not supported");
        break;
    }
}

namespace {

// The file name this unit's write failures are reported under.
const char* const kApplySourceName = ".\\VertexPolyColourCommand";

// A face or edge selection read as vertices lists a vertex once for every face or edge it lies
// on. When some vertex is listed more than once: each listed vertex once, at its last listing
// and with that listing's colour, in item order, and true. Writing these leaves the colours that
// writing every listing in order leaves, but writes (and keeps for undo) each face-vertex once.
// False when every vertex is listed once, or when the lists are not fit to write (an id outside
// the mesh, lengths that differ): the write then gets them as they are and reports the failure.
bool lastListings(const MIntArray& vertices, const MColorArray& colours, int vertexCount, MIntArray& onceVertices,
                  MColorArray& onceColours)
{
    const unsigned int count = vertices.length();
    if (colours.length() != count || vertexCount <= 0) return false;
    std::vector<unsigned char> listed(static_cast<size_t>(vertexCount), 0);
    bool repeated = false;
    for (unsigned int i = 0; i < count; ++i) {
        const int vertex = vertices[i];
        if (vertex < 0 || vertex >= vertexCount) return false;
        repeated = repeated || listed[static_cast<size_t>(vertex)] != 0;
        listed[static_cast<size_t>(vertex)] = 1;
    }
    if (!repeated) return false;
    std::vector<unsigned int> last;
    for (unsigned int i = count; i-- > 0;) {
        unsigned char& mark = listed[static_cast<size_t>(vertices[i])];
        if (mark == 0) continue;
        mark = 0;
        last.push_back(i);
    }
    const auto kept = static_cast<unsigned int>(last.size());
    onceVertices.setLength(kept);
    onceColours.setLength(kept);
    for (unsigned int k = 0; k < kept; ++k) {
        const unsigned int item = last[kept - 1 - k];
        onceVertices[k] = vertices[item];
        onceColours[k] = colours[item];
    }
    return true;
}

}  // namespace

void VertexPolyColourCommand::applyJob(VertexColourJob& job, const MString* target)
{
    MFnMesh& meshFn = *job.mesh->meshFn;
    MDGModifier* writeModifier = nullptr;
    MDGModifier* restoreModifier = nullptr;
    MDGModifier* targetModifier = nullptr;
    if (undoable) {
        writeModifier = new MDGModifier;
        restoreModifier = new MDGModifier;
        targetModifier = new MDGModifier;
    }

    MStatus status;
    bool targetCurrent = true;
    if (target) {
        status = meshFn.setCurrentColorSetName(*target, targetModifier);
        targetCurrent = status == MStatus::kSuccess;
        // Another set of the user's is still current then, and the job writes nothing.
        if (!targetCurrent) reportApiError(kApplySourceName, 379, status);
    }

    if (targetCurrent && job.itemKind == ItemKindVertex) {
        if (verbose) {
            MString text("Apply Vertices: ");
            text += job.vertexIndices.length();
            displayInfoText(text);
        }
        MIntArray onceVertices;
        MColorArray onceColours;
        // A whole mesh lists each vertex once.
        const bool repeated = !job.component.isNull() &&
                              lastListings(job.vertexIndices, job.dstColors, meshFn.numVertices(), onceVertices, onceColours);
        status = repeated ? meshFn.setVertexColors(onceColours, onceVertices, writeModifier)
                          : meshFn.setVertexColors(job.dstColors, job.vertexIndices, writeModifier);
        if (!status) reportApiError(kApplySourceName, 401, status);
    } else if (targetCurrent && job.itemKind == ItemKindFaceVertex) {
        if (verbose) {
            MString text("Apply VertexFaces: ");
            text += job.vfVertList.length();
            displayInfoText(text);
        }
        status = meshFn.setFaceVertexColors(job.dstColors, job.vfFaceList, job.vfVertList, writeModifier);
        if (!status) reportApiError(kApplySourceName, 475, status);
    }

    if (target) meshFn.setCurrentColorSetName(job.mesh->savedColourSet, restoreModifier);

    // Recorded in the order used, so undo restores the target, takes the colours back and then
    // makes the saved set current again.
    if (undoable) {
        undoList.push_back(targetModifier);
        undoList.push_back(writeModifier);
        undoList.push_back(restoreModifier);
    }
}

void reportApiError(const char* fileName, int line, const MStatus& status)
{
    std::fprintf(stderr, "\nAPI error detected in %s at line %d\n", fileName, line);
    std::fflush(stderr);
    status.perror("");
}
