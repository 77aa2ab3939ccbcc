// Colour layers: stacks of colour sets described by attributes on each mesh's transform,
// composited into the master colour set.

#include "plugin/VertexPolyColourCommand.h"

#include "colour/BlendModes.h"
#include "colour/ColourValues.h"

#include <maya/MColor.h>
#include <maya/MColorArray.h>
#include <maya/MDGContext.h>
#include <maya/MDGModifier.h>
#include <maya/MFnDependencyNode.h>
#include <maya/MFnMesh.h>
#include <maya/MGlobal.h>
#include <maya/MPlug.h>
#include <maya/MStringArray.h>

namespace {

// Reads a transform attribute when it exists. A missing attribute or a failed typed read
// leaves value as it was.
template <typename T>
void readLayerAttribute(const MFnDependencyNode& transformFn, const MString& name, T& value)
{
    const MObject attribute = transformFn.attribute(name);
    if (attribute.isNull()) return;
    T read = value;
    if (MPlug(transformFn.object(), attribute).getValue(read, MDGContext::fsNormal) == MStatus::kSuccess) value = read;
}

bool hasColourSetNamed(const MFnMesh& meshFn, const MString& name)
{
    MStringArray setNames;
    meshFn.getColorSetNames(setNames);
    for (unsigned int i = 0; i < setNames.length(); ++i) {
        if (setNames[i] == name) return true;
    }
    return false;
}

}  // namespace

MString VertexPolyColourCommand::finalLayerName()
{
    MString name("TNP_MasterComp");
    MGlobal::getOptionVarValue("QM_TNP_Final_Layer_Name", name);
    return name;
}

void VertexPolyColourCommand::loadLayers()
{
    const MString finalName = finalLayerName();
    for (MeshData* mesh : meshes) {
        mesh->clearLayers();
        mesh->isLayered = hasColourSetNamed(*mesh->meshFn, finalName);
        if (!mesh->isLayered) continue;

        MStatus status;
        const MObject transform = mesh->meshFn->parent(0, &status);
        if (status != MStatus::kSuccess || transform.isNull()) continue;
        const MFnDependencyNode transformFn(transform);
        if (transformFn.attribute("TNP_LayerOrder").isNull()) continue;

        MString activeName;
        readLayerAttribute(transformFn, "TNP_Layer_Active", activeName);
        MString order;
        readLayerAttribute(transformFn, "TNP_LayerOrder", order);
        MStringArray names;
        order.split(',', names);

        for (unsigned int i = 0; i < names.length(); ++i) {
            const MString& name = names[i];
            const MString prefix = MString("TNP_Layer_") + name;
            float amount = 100.0f;
            MString modeName("replace");
            bool visible = true;
            readLayerAttribute(transformFn, prefix + "_BlendAmount", amount);
            readLayerAttribute(transformFn, prefix + "_BlendMode", modeName);
            readLayerAttribute(transformFn, prefix + "_Visible", visible);

            LayerInfo* layer = new LayerInfo;
            layer->amount = amount * 0.01f;
            layer->blendMode = blendModeFromName(modeName);
            layer->visible = visible;
            layer->name = name;
            mesh->layers.push_back(layer);

            if (name != activeName) continue;
            // The switch to the active layer is made now and kept in the modifier for undo.
            MDGModifier* modifier = undoable ? new MDGModifier : nullptr;
            mesh->activeLayer = layer;
            mesh->meshFn->setCurrentColorSetName(name, modifier);
            mesh->readColourSet = name;
            if (modifier) undoList.push_back(modifier);
        }
    }
}

void VertexPolyColourCommand::compositeLayers(VertexColourJob& job)
{
    MeshData& mesh = *job.mesh;
    const MString finalName = finalLayerName();
    MString viewMode("Final Composite");
    MGlobal::getOptionVarValue("QM_TNP_Layers_ViewMode", viewMode);
    if (viewMode == "Active Layer") return;

    if (verbose) displayInfoText(MString("CompositeLayers: ") + mesh.savedColourSet);

    // Every switch of the current set is kept for undo, the switches to each layer included:
    // undo then ends on the set that was current before compositing, not on the last layer read.
    MDGModifier* modifier = undoable ? new MDGModifier : nullptr;
    MColorArray composite;
    MColorArray layerOwn;
    bool first = true;
    bool anyVisible = false;
    for (LayerInfo* layer : mesh.layers) {
        if (!layer->visible) continue;
        mesh.meshFn->setCurrentColorSetName(layer->name, modifier);
        mesh.readColourSet = layer->name;
        readComponentColours(job);
        cleanUnsetColours(job.srcColors);
        if (first) {
            composite = job.srcColors;
            first = false;
        } else if (job.srcColors.length() == composite.length()) {
            // A layer whose set could not be read may leave a list of another length, which
            // cannot be laid over the composite.
            layerOwn = job.srcColors;
            blendColours(layer->blendMode, composite, job.srcColors, layer->amount);
            compositeOver(job.srcColors, composite, layerOwn);
        }
        anyVisible = true;
    }
    job.dstColors = composite;

    if (!anyVisible) {
        readComponentColours(job);
        job.dstColors = job.srcColors;
        const MColor grey(0.37f, 0.37f, 0.37f, 1.0f);
        for (unsigned int i = 0; i < job.dstColors.length(); ++i) job.dstColors[i] = grey;
    }

    const MStatus status = mesh.meshFn->setCurrentColorSetName(finalName, modifier);
    if (status == MStatus::kSuccess)
        applyJob(job, nullptr);
    else  // the current set is still a layer (or the user's set): writing would overwrite it
        reportApiError(".\\VertexPolyColourCommand_Layers", 260, status);
    mesh.meshFn->setCurrentColorSetName(mesh.savedColourSet, modifier);
    mesh.readColourSet = mesh.savedColourSet;
    if (modifier) undoList.push_back(modifier);
}

void VertexPolyColourCommand::compositeAllLayers()
{
    for (VertexColourJob* job : jobs) {
        if (job->mesh->isLayered) compositeLayers(*job);
    }
}
