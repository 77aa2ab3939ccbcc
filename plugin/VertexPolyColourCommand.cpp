#include "plugin/VertexPolyColourCommand.h"

#include <maya/MFnDagNode.h>
#include <maya/MFnMesh.h>
#include <maya/MItMeshFaceVertex.h>
#include <maya/MItMeshPolygon.h>
#include <maya/MItMeshVertex.h>
#include <maya/MPlug.h>

#include <cstdio>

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

MStatus VertexPolyColourCommand::undoIt()
{
    for (auto modifier = undoList.rbegin(); modifier != undoList.rend(); ++modifier) (*modifier)->undoIt();
    return MStatus::kSuccess;
}

MStatus VertexPolyColourCommand::redoIt()
{
    // Walks the same way as undoIt; the list is left as it is, so every round replays it whole.
    MStatus result = MStatus::kSuccess;
    for (auto modifier = undoList.rbegin(); modifier != undoList.rend(); ++modifier) result = (*modifier)->doIt();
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
    // TODO: the invocation (save selection, parse, execute, restore selection, profile).
    (void)args;
    return MStatus::kFailure;
}

MStatus VertexPolyColourCommand::execute()
{
    // TODO: the stages in their order.
    return MStatus::kSuccess;
}

MStatus VertexPolyColourCommand::parseAndReportErrors(const MArgList& args)
{
    // TODO: parseArgs; show its error text with displayError.
    (void)args;
    return MStatus::kFailure;
}

void VertexPolyColourCommand::reportProfile()
{
    // TODO: totalMs and the PROFILE line.
}

void VertexPolyColourCommand::saveSelection()
{
    // TODO: selection mode, active list, hilite list.
}

void VertexPolyColourCommand::restoreSelection()
{
    // TODO: clear, mode, hilite list, active list.
}

// ======================================================================================
// Gathering the selection
// ======================================================================================

void VertexPolyColourCommand::gatherSelection(const MSelectionList& selection)
{
    // TODO: meshes and jobs from the selection, then the construction-history step.
    (void)selection;
}

void VertexPolyColourCommand::addMeshComponent(const MDagPath& shapePath, const MObject& component)
{
    // TODO: find or create the MeshData, forced colour sets, the job.
    (void)shapePath;
    (void)component;
}

bool VertexPolyColourCommand::hasHistory(const MDagPath& shapePath)
{
    // TODO: inMesh has an incoming connection.
    (void)shapePath;
    return false;
}

bool VertexPolyColourCommand::hasColourSet(MFnMesh& meshFn, const MString& setName)
{
    // TODO: exact name match among the mesh's colour sets.
    (void)meshFn;
    (void)setName;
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

    if (mesh.isLayered) {
        MFnDagNode transform(MFnDagNode(mesh.path).parent(0));
        if (transform.hasAttribute("TNP_Layer_Active")) transform.findPlug("TNP_Layer_Active").setValue(setName);
        MGlobal::executeCommand(MString("TNP_Layer_CreateDefaultLayerAttribs ") + transform.fullPathName() + " colorSet1",
                                false, false);
        MGlobal::executeCommand("TNP_Layers_UpdateUI();", false, false);
        mesh.clearLayers();
        loadLayers();
    }
    if (modifier) undoList.push_back(modifier);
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
    if (target) {
        status = meshFn.setCurrentColorSetName(*target, targetModifier);
        if (!status) reportApiError(kApplySourceName, 379, status);
    }

    if (job.itemKind == ItemKindVertex) {
        if (verbose) {
            MString text("Apply Vertices: ");
            text += job.vertexIndices.length();
            displayInfoText(text);
        }
        status = meshFn.setVertexColors(job.dstColors, job.vertexIndices, writeModifier);
        if (!status) reportApiError(kApplySourceName, 401, status);
    } else if (job.itemKind == ItemKindFaceVertex) {
        if (verbose) {
            MString text("Apply VertexFaces: ");
            text += job.vfVertList.length();
            displayInfoText(text);
        }
        status = meshFn.setFaceVertexColors(job.dstColors, job.vfFaceList, job.vfVertList, writeModifier);
        if (!status) reportApiError(kApplySourceName, 475, status);
    }

    if (target) meshFn.setCurrentColorSetName(job.mesh->savedColourSet, restoreModifier);

    // Undo walks the list backwards, so the set-target change is undone last.
    if (undoable) {
        undoList.push_back(restoreModifier);
        undoList.push_back(writeModifier);
        undoList.push_back(targetModifier);
    }
}

void reportApiError(const char* fileName, int line, const MStatus& status)
{
    std::fprintf(stderr, "\nAPI error detected in %s at line %d\n", fileName, line);
    std::fflush(stderr);
    status.perror("");
}
