// The blend and channel-mask stages, the component readers and the operation workers of
// QM_VertexPolyColour. Each group below is independent of the others.

#include "plugin/VertexPolyColourCommand.h"

#include <maya/MFnDoubleIndexedComponent.h>
#include <maya/MFnMesh.h>
#include <maya/MFnSingleIndexedComponent.h>
#include <maya/MItMeshEdge.h>
#include <maya/MItMeshFaceVertex.h>
#include <maya/MItMeshPolygon.h>
#include <maya/MItMeshVertex.h>
#include <maya/MRampAttribute.h>

// ======================================================================================
// Blend and channel-mask stages
// ======================================================================================

void VertexPolyColourCommand::applyBlendMode()
{
    // TODO: blendColours of dstColors over srcColors for every job.
}

void VertexPolyColourCommand::applyMasterBlend()
{
    // TODO: blendReplace of dstColors over srcColors by masterBlend for every job.
}

void VertexPolyColourCommand::applyChannelMask(VertexColourJob& job)
{
    // TODO: channels outside channelMask back from srcColors.
    (void)job;
}

// ======================================================================================
// Component readers
// ======================================================================================

namespace {

// The colour set a reader reads: the mesh's readColourSet, or null (the current set) when empty.
const MString* readSetOf(const VertexColourJob& job)
{
    return job.mesh->readColourSet.length() != 0 ? &job.mesh->readColourSet : nullptr;
}

// Keeps srcColors parallel to the job's items when a whole-list fetch failed: every item then
// reads as having no colour, as an unset face-vertex does.
void markUnsetOnFailure(const MStatus& status, MColorArray& colours, unsigned int count)
{
    if (status && colours.length() == count) return;
    colours.setLength(count);
    for (unsigned int i = 0; i < count; ++i) colours[i] = MColor(-1.0f, -1.0f, -1.0f, -1.0f);
}

// Item i's colour is the vertex colour of vertexIndices[i], through an iterator over the whole mesh.
void readVertexItemColours(VertexColourJob& job)
{
    const MString* set = readSetOf(job);
    const unsigned int count = job.vertexIndices.length();
    job.srcColors.setLength(count);
    MItMeshVertex vertexIt(job.mesh->path);
    int previous = 0;
    for (unsigned int i = 0; i < count; ++i) {
        vertexIt.setIndex(job.vertexIndices[i], previous);
        vertexIt.getColor(job.srcColors[i], set);
    }
}

// Marks the first item of a polygon of k items starting at item s.
void markFaceStart(MIntArray& faceStartList, unsigned int s, int k)
{
    for (int j = 0; j < k; ++j) faceStartList[s + static_cast<unsigned int>(j)] = j == 0 ? 1 : 0;
}

unsigned int countPolygonItems(MItMeshPolygon& polygonIt)
{
    unsigned int count = 0;
    for (; !polygonIt.isDone(); polygonIt.next()) count += static_cast<unsigned int>(polygonIt.polygonVertexCount());
    return count;
}

}  // namespace

void VertexPolyColourCommand::readMeshColours(VertexColourJob& job)
{
    if (componentMode == ItemKindFaceVertex) {
        readMeshAsFaceVertices(job);
        job.itemKind = ItemKindFaceVertex;
    } else {
        readMeshAsVertices(job);
        job.itemKind = ItemKindVertex;
    }
}

void VertexPolyColourCommand::readEdgeColours(VertexColourJob& job)
{
    if (componentMode == ItemKindVertex) {
        readEdgesAsVertices(job);
        job.itemKind = ItemKindVertex;
    } else {
        readEdgesAsFaceVertices(job);
        job.itemKind = ItemKindFaceVertex;
    }
}

void VertexPolyColourCommand::readFaceColours(VertexColourJob& job)
{
    if (componentMode == ItemKindVertex) {
        readFacesAsVertices(job);
        job.itemKind = ItemKindVertex;
    } else {
        readFacesAsFaceVertices(job);
        job.itemKind = ItemKindFaceVertex;
    }
}

void VertexPolyColourCommand::readVertexColours(VertexColourJob& job)
{
    if (componentMode == ItemKindFaceVertex) {
        readVerticesAsFaceVertices(job);
        job.itemKind = ItemKindFaceVertex;
    } else {
        readVerticesAsVertices(job);
        job.itemKind = ItemKindVertex;
    }
}

void VertexPolyColourCommand::readVertexFaceColours(VertexColourJob& job)
{
    readVertexFacesAsFaceVertices(job);
    job.itemKind = ItemKindFaceVertex;
}

void VertexPolyColourCommand::readEdgesAsFaceVertices(VertexColourJob& job)
{
    const MString* set = readSetOf(job);
    unsigned int count = 0;
    for (MItMeshEdge countIt(job.mesh->path, job.component); !countIt.isDone(); countIt.next()) {
        int faceCount = 0;
        countIt.numConnectedFaces(faceCount);
        count += 2u * static_cast<unsigned int>(faceCount);
    }
    job.vertexIndices.setLength(count);
    job.vfVertList.setLength(count);
    job.vfFaceList.setLength(count);
    job.srcColors.setLength(count);

    MItMeshVertex vertexIt(job.mesh->path);
    MIntArray faces;
    unsigned int item = 0;
    int previous = 0;
    for (MItMeshEdge edgeIt(job.mesh->path, job.component); !edgeIt.isDone(); edgeIt.next()) {
        int2 ends = {-1, -1};
        job.mesh->meshFn->getEdgeVertices(edgeIt.index(), ends);
        edgeIt.getConnectedFaces(faces);
        for (int vertex : ends) {
            vertexIt.setIndex(vertex, previous);
            for (unsigned int f = 0; f < faces.length() && item < count; ++f, ++item) {
                job.vertexIndices[item] = vertex;
                job.vfVertList[item] = vertex;
                job.vfFaceList[item] = faces[f];
                vertexIt.getColor(job.srcColors[item], faces[f], set);
            }
        }
    }
}

void VertexPolyColourCommand::readEdgesAsVertices(VertexColourJob& job)
{
    MItMeshEdge edgeIt(job.mesh->path, job.component);
    const unsigned int count = 2u * static_cast<unsigned int>(edgeIt.count());
    job.vertexIndices.setLength(count);
    for (unsigned int item = 0; !edgeIt.isDone() && item + 1 < count; edgeIt.next(), item += 2) {
        int2 ends = {-1, -1};
        job.mesh->meshFn->getEdgeVertices(edgeIt.index(), ends);
        job.vertexIndices[item] = ends[0];
        job.vertexIndices[item + 1] = ends[1];
    }
    readVertexItemColours(job);
}

void VertexPolyColourCommand::readFacesAsVertices(VertexColourJob& job)
{
    MItMeshPolygon polygonIt(job.mesh->path, job.component);
    const unsigned int count = countPolygonItems(polygonIt);
    job.vertexIndices.setLength(count);
    job.srcColors.setLength(count);
    job.faceStartList.setLength(count);
    polygonIt.reset();

    for (unsigned int start = 0; !polygonIt.isDone(); polygonIt.next()) {
        const int k = polygonIt.polygonVertexCount();
        if (start + static_cast<unsigned int>(k) > count) break;
        markFaceStart(job.faceStartList, start, k);
        for (int j = 0; j < k; ++j) job.vertexIndices[start + static_cast<unsigned int>(j)] = polygonIt.vertexIndex(j);
        start += static_cast<unsigned int>(k);
    }
    readVertexItemColours(job);
}

void VertexPolyColourCommand::readFacesAsFaceVertices(VertexColourJob& job)
{
    const MString* set = readSetOf(job);
    MItMeshPolygon polygonIt(job.mesh->path, job.component);
    polygonIt.reset();
    const unsigned int count = countPolygonItems(polygonIt);
    job.vertexIndices.setLength(count);
    job.vfVertList.setLength(count);
    job.vfFaceList.setLength(count);
    job.srcColors.setLength(count);
    job.faceStartList.setLength(count);
    polygonIt.reset();

    MColorArray colours;
    for (unsigned int start = 0; !polygonIt.isDone(); polygonIt.next()) {
        const int face = polygonIt.index();
        const int k = polygonIt.polygonVertexCount();
        if (start + static_cast<unsigned int>(k) > count) break;
        markFaceStart(job.faceStartList, start, k);
        polygonIt.getColors(colours, set);
        for (int j = 0; j < k; ++j) {
            const unsigned int item = start + static_cast<unsigned int>(j);
            job.vertexIndices[item] = static_cast<int>(item);
            job.vfVertList[item] = polygonIt.vertexIndex(j);
            job.vfFaceList[item] = face;
            if (static_cast<unsigned int>(j) < colours.length()) job.srcColors[item] = colours[static_cast<unsigned int>(j)];
        }
        start += static_cast<unsigned int>(k);
    }
}

void VertexPolyColourCommand::readVertexFacesAsFaceVertices(VertexColourJob& job)
{
    MColorArray all;
    job.mesh->meshFn->getFaceVertexColors(all, readSetOf(job), nullptr);

    const unsigned int count = static_cast<unsigned int>(MFnDoubleIndexedComponent(job.component).elementCount());
    job.vertexIndices.setLength(count);
    job.vfVertList.setLength(count);
    job.vfFaceList.setLength(count);
    job.srcColors.setLength(count);

    unsigned int item = 0;
    for (MItMeshFaceVertex faceVertexIt(job.mesh->path, job.component); !faceVertexIt.isDone() && item < count;
         faceVertexIt.next(), ++item) {
        const int face = faceVertexIt.faceId();
        job.vertexIndices[item] = static_cast<int>(item);
        job.vfVertList[item] = faceVertexIt.vertId();
        job.vfFaceList[item] = face;
        // The index is asked for the current set. It is -1 for a face-vertex without a colour
        // there, and need not lie inside the list read from another set: such an item reads
        // as having no colour.
        int colourIndex = -1;
        job.mesh->meshFn->getFaceVertexColorIndex(face, faceVertexIt.faceVertId(), colourIndex);
        if (colourIndex >= 0 && static_cast<unsigned int>(colourIndex) < all.length())
            job.srcColors[item] = all[static_cast<unsigned int>(colourIndex)];
        else
            job.srcColors[item] = MColor(-1.0f, -1.0f, -1.0f, -1.0f);
    }
}

void VertexPolyColourCommand::readVerticesAsFaceVertices(VertexColourJob& job)
{
    const MString* set = readSetOf(job);
    MItMeshVertex vertexIt(job.mesh->path, job.component);
    unsigned int count = 0;
    for (; !vertexIt.isDone(); vertexIt.next()) {
        int faceCount = 0;
        vertexIt.numConnectedFaces(faceCount);
        count += static_cast<unsigned int>(faceCount);
    }
    job.vertexIndices.setLength(count);
    job.vfVertList.setLength(count);
    job.vfFaceList.setLength(count);
    job.srcColors.setLength(count);
    vertexIt.reset();

    MIntArray faces;
    unsigned int item = 0;
    for (; !vertexIt.isDone(); vertexIt.next()) {
        const int vertex = vertexIt.index();
        vertexIt.getConnectedFaces(faces);
        for (unsigned int f = 0; f < faces.length() && item < count; ++f, ++item) {
            job.vertexIndices[item] = vertex;
            job.vfVertList[item] = vertex;
            job.vfFaceList[item] = faces[f];
            vertexIt.getColor(job.srcColors[item], faces[f], set);
        }
    }
}

void VertexPolyColourCommand::readVerticesAsVertices(VertexColourJob& job)
{
    MFnSingleIndexedComponent(job.component).getElements(job.vertexIndices);
    readVertexItemColours(job);
}

void VertexPolyColourCommand::readMeshAsVertices(VertexColourJob& job)
{
    const int n = job.mesh->meshFn->numVertices();
    const unsigned int count = n > 0 ? static_cast<unsigned int>(n) : 0u;
    job.vertexIndices.setLength(count);
    for (unsigned int i = 0; i < count; ++i) job.vertexIndices[i] = static_cast<int>(i);
    const MStatus status = job.mesh->meshFn->getVertexColors(job.srcColors, readSetOf(job), nullptr);
    markUnsetOnFailure(status, job.srcColors, count);
}

void VertexPolyColourCommand::readMeshAsFaceVertices(VertexColourJob& job)
{
    const int n = job.mesh->meshFn->numFaceVertices();
    const unsigned int count = n > 0 ? static_cast<unsigned int>(n) : 0u;
    job.vertexIndices.setLength(count);
    job.vfVertList.setLength(count);
    job.vfFaceList.setLength(count);
    unsigned int item = 0;
    for (MItMeshFaceVertex faceVertexIt(job.mesh->path.node()); !faceVertexIt.isDone() && item < count;
         faceVertexIt.next(), ++item) {
        job.vertexIndices[item] = static_cast<int>(item);
        job.vfVertList[item] = faceVertexIt.vertId();
        job.vfFaceList[item] = faceVertexIt.faceId();
    }
    if (verbose) displayInfoText(MString("ReadColorSet: ") + job.mesh->readColourSet);
    const MStatus status = job.mesh->meshFn->getFaceVertexColors(job.srcColors, readSetOf(job), nullptr);
    markUnsetOnFailure(status, job.srcColors, count);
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
