#include "plugin/VertexPolyColourCommand.h"

#include <maya/MFnMesh.h>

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

void VertexPolyColourCommand::readColours()
{
    // TODO: every job: colour set, items, source and destination colours, UVs, positions.
}

void VertexPolyColourCommand::ensureColourSet(VertexColourJob& job)
{
    // TODO: "colorSet1" for a mesh without a usable colour set.
    (void)job;
}

void VertexPolyColourCommand::applyAll()
{
    // TODO: applyJob for every job with its mesh's target colour set.
}

void VertexPolyColourCommand::writeEmptyColours(VertexColourJob& job)
{
    // TODO: empty lists to the mesh, without a modifier.
    (void)job;
}

// ======================================================================================
// Job colour read and write
// ======================================================================================

void VertexPolyColourCommand::readComponentColours(VertexColourJob& job)
{
    // TODO: the mode selector for the job's component kind, or the warning.
    (void)job;
}

void VertexPolyColourCommand::applyJob(VertexColourJob& job, const MString* target)
{
    // TODO: set-target, write, restore; modifiers recorded as restore, write, set-target.
    (void)job;
    (void)target;
}

void reportApiError(const char* fileName, int line, const MStatus& status)
{
    // TODO: the error-stream report, then perror.
    (void)fileName;
    (void)line;
    (void)status;
}
