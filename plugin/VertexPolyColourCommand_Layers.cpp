// Colour layers: stacks of colour sets described by attributes on each mesh's transform,
// composited into the master colour set.

#include "plugin/VertexPolyColourCommand.h"

MString VertexPolyColourCommand::finalLayerName()
{
    // TODO: "TNP_MasterComp" or the option variable QM_TNP_Final_Layer_Name.
    return MString("TNP_MasterComp");
}

void VertexPolyColourCommand::loadLayers()
{
    // TODO: every mesh's isLayered, layers, activeLayer and readColourSet.
}

void VertexPolyColourCommand::compositeLayers(VertexColourJob& job)
{
    // TODO: the visible layers at the job's items into the master composite.
    (void)job;
}

void VertexPolyColourCommand::compositeAllLayers()
{
    // TODO: compositeLayers for every job of a layered mesh.
}
