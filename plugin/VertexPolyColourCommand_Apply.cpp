// The blend and channel-mask stages, the component readers and the operation workers of
// QM_VertexPolyColour. Each group below is independent of the others.

#include "plugin/VertexPolyColourCommand.h"

#include <maya/MRampAttribute.h>

// ======================================================================================
// Blend and channel-mask stages
// ======================================================================================

void VertexPolyColourCommand::applyBlendMode()
{
    for (VertexColourJob* job : jobs) blendColours(blendMode, job->srcColors, job->dstColors, blendAmount);
}

void VertexPolyColourCommand::applyMasterBlend()
{
    for (VertexColourJob* job : jobs) blendReplace(job->srcColors, job->dstColors, masterBlend);
}

void VertexPolyColourCommand::applyChannelMask(VertexColourJob& job)
{
    const unsigned int count = job.srcColors.length();
    for (unsigned int i = 0; i < count; ++i) {
        const MColor& source = job.srcColors[i];
        MColor& result = job.dstColors[i];
        if ((channelMask & Red) == 0) result.r = source.r;
        if ((channelMask & Green) == 0) result.g = source.g;
        if ((channelMask & Blue) == 0) result.b = source.b;
        if ((channelMask & Alpha) == 0) result.a = source.a;
    }
}

// ======================================================================================
// Component readers
// ======================================================================================

void VertexPolyColourCommand::readMeshColours(VertexColourJob& job)
{
    // TODO
    (void)job;
}

void VertexPolyColourCommand::readEdgeColours(VertexColourJob& job)
{
    // TODO
    (void)job;
}

void VertexPolyColourCommand::readFaceColours(VertexColourJob& job)
{
    // TODO
    (void)job;
}

void VertexPolyColourCommand::readVertexColours(VertexColourJob& job)
{
    // TODO
    (void)job;
}

void VertexPolyColourCommand::readVertexFaceColours(VertexColourJob& job)
{
    // TODO
    (void)job;
}

void VertexPolyColourCommand::readEdgesAsFaceVertices(VertexColourJob& job)
{
    // TODO
    (void)job;
}

void VertexPolyColourCommand::readEdgesAsVertices(VertexColourJob& job)
{
    // TODO
    (void)job;
}

void VertexPolyColourCommand::readFacesAsVertices(VertexColourJob& job)
{
    // TODO
    (void)job;
}

void VertexPolyColourCommand::readFacesAsFaceVertices(VertexColourJob& job)
{
    // TODO
    (void)job;
}

void VertexPolyColourCommand::readVertexFacesAsFaceVertices(VertexColourJob& job)
{
    // TODO
    (void)job;
}

void VertexPolyColourCommand::readVerticesAsFaceVertices(VertexColourJob& job)
{
    // TODO
    (void)job;
}

void VertexPolyColourCommand::readVerticesAsVertices(VertexColourJob& job)
{
    // TODO
    (void)job;
}

void VertexPolyColourCommand::readMeshAsVertices(VertexColourJob& job)
{
    // TODO
    (void)job;
}

void VertexPolyColourCommand::readMeshAsFaceVertices(VertexColourJob& job)
{
    // TODO
    (void)job;
}

// ======================================================================================
// Operation workers
// ======================================================================================

void VertexPolyColourCommand::offsetRgba()
{
    // TODO
}

void VertexPolyColourCommand::offsetHsv()
{
    // TODO
}

void VertexPolyColourCommand::levelsColours()
{
    // TODO
}

void VertexPolyColourCommand::brightnessContrast()
{
    // TODO
}

void VertexPolyColourCommand::posterizeColours()
{
    // TODO
}

void VertexPolyColourCommand::clampColours()
{
    // TODO
}

void VertexPolyColourCommand::noiseColours()
{
    // TODO
}

void VertexPolyColourCommand::thresholdColours()
{
    // TODO
}

void VertexPolyColourCommand::setRgba()
{
    // TODO
}

void VertexPolyColourCommand::setHsv()
{
    // TODO
}

void VertexPolyColourCommand::copyChannel()
{
    // TODO
}

void VertexPolyColourCommand::swapChannels()
{
    // TODO
}

void VertexPolyColourCommand::randomColours()
{
    // TODO
}

void VertexPolyColourCommand::setFromColourArray()
{
    // TODO
}

void VertexPolyColourCommand::normaliseColours()
{
    // TODO
}

// ======================================================================================
// Neighbour filters and 3D texture sampling
// ======================================================================================

void VertexPolyColourCommand::applyFilterOperation()
{
    // TODO
}

void VertexPolyColourCommand::smoothColours(VertexColourJob& job)
{
    // TODO
    (void)job;
}

void VertexPolyColourCommand::sharpenColours(VertexColourJob& job)
{
    // TODO
    (void)job;
}

void VertexPolyColourCommand::erodeColours(VertexColourJob& job)
{
    // TODO
    (void)job;
}

void VertexPolyColourCommand::dilateColours(VertexColourJob& job)
{
    // TODO
    (void)job;
}

void VertexPolyColourCommand::normalAgreementToGrey(VertexColourJob& job)
{
    // TODO
    (void)job;
}

void VertexPolyColourCommand::sampleTexture3D(VertexColourJob& job)
{
    // TODO
    (void)job;
}

// ======================================================================================
// Gradients
// ======================================================================================

void VertexPolyColourCommand::gradientColours()
{
    // TODO
}

void VertexPolyColourCommand::axisGradient(VertexColourJob& job, MRampAttribute* colourRamp,
                                           MRampAttribute* transparencyRamp)
{
    // TODO
    (void)job;
    (void)colourRamp;
    (void)transparencyRamp;
}

void VertexPolyColourCommand::sphericalGradient(VertexColourJob& job, MRampAttribute* colourRamp,
                                                MRampAttribute* transparencyRamp)
{
    // TODO
    (void)job;
    (void)colourRamp;
    (void)transparencyRamp;
}

// ======================================================================================
// Query and geometry workers
// ======================================================================================

void VertexPolyColourCommand::colourStatistics()
{
    // TODO
}

void VertexPolyColourCommand::sampleAtPoint()
{
    // TODO
}

void VertexPolyColourCommand::normalToColour(VertexColourJob& job)
{
    // TODO
    (void)job;
}

void VertexPolyColourCommand::averagePerFace(VertexColourJob& job)
{
    // TODO
    (void)job;
}

void VertexPolyColourCommand::uvToColour(VertexColourJob& job)
{
    // TODO
    (void)job;
}

void VertexPolyColourCommand::positionToColour(VertexColourJob& job)
{
    // TODO
    (void)job;
}
