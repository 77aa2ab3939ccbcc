// The blend and channel-mask stages, the component readers and the operation workers of
// QM_VertexPolyColour. Each group below is independent of the others.

#include "plugin/VertexPolyColourCommand.h"

#include "colour/ColourStatistics.h"
#include "colour/FillOperations.h"
#include "colour/MersenneTwister.h"
#include "colour/RandomOperations.h"
#include "colour/ToneAdjustments.h"
#include "colour/UniqueColours.h"

#include <maya/MDistance.h>
#include <maya/MFloatArray.h>
#include <maya/MFnDoubleIndexedComponent.h>
#include <maya/MFnMesh.h>
#include <maya/MFnSingleIndexedComponent.h>
#include <maya/MItMeshEdge.h>
#include <maya/MItMeshFaceVertex.h>
#include <maya/MItMeshPolygon.h>
#include <maya/MItMeshVertex.h>
#include <maya/MPoint.h>
#include <maya/MRampAttribute.h>
#include <maya/MSpace.h>
#include <maya/MVector.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <vector>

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

// Item i's colour is the vertex colour of vertexIndices[i], through an iterator over the whole
// mesh. A face or edge selection read as vertices lists a vertex once for every face or edge it
// lies on; its colour is read once, at its first item, and given to the others, as every read
// of it would give the same. A failed read leaves an item's colour as it was, and an id outside
// the mesh reads at the vertex the iterator was left on: both stay so.
void readVertexItemColours(VertexColourJob& job)
{
    const MString* set = readSetOf(job);
    const unsigned int count = job.vertexIndices.length();
    job.srcColors.setLength(count);
    MItMeshVertex vertexIt(job.mesh->path);
    const int vertexCount = vertexIt.count();
    const unsigned int notRead = ~0u;
    std::vector<unsigned int> firstItem(static_cast<size_t>(vertexCount > 0 ? vertexCount : 0), notRead);
    std::vector<unsigned char> readOk(firstItem.size(), 0);
    int current = -1;  // the vertex the iterator was last moved to
    int previous = 0;
    for (unsigned int i = 0; i < count; ++i) {
        const int vertex = job.vertexIndices[i];
        if (vertex >= 0 && vertex < vertexCount) {
            current = vertex;
            unsigned int& first = firstItem[static_cast<size_t>(vertex)];
            if (first == notRead) {
                first = i;
                vertexIt.setIndex(vertex, previous);
                readOk[static_cast<size_t>(vertex)] = static_cast<bool>(vertexIt.getColor(job.srcColors[i], set));
                continue;
            }
        }
        if (current < 0) {
            vertexIt.getColor(job.srcColors[i], set);  // the iterator has not moved yet
        } else if (readOk[static_cast<size_t>(current)] != 0) {
            job.srcColors[i] = job.srcColors[firstItem[static_cast<size_t>(current)]];
        }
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

namespace {

using ChannelRangeFunction = void (*)(MColorArray&, ChannelMask, float, float);
using HsvRangeFunction = void (*)(MColorArray&, float, float, float, float, float, float);

// The per-channel step for Red, Green, Blue and Alpha in that order, each whose bit is in
// channels, with that channel's (min, max); then the HSV step with all three hue, saturation
// and value ranges when any of those bits is in channels.
void applyChannelRanges(MColorArray& colours, ChannelMask channels, const float (&ranges)[7][2],
                        ChannelRangeFunction channelStep, HsvRangeFunction hsvStep)
{
    const ChannelMask rgbaBits[4] = {Red, Green, Blue, Alpha};
    for (int k = 0; k < 4; ++k) {
        if ((channels & rgbaBits[k]) != 0) channelStep(colours, rgbaBits[k], ranges[k][0], ranges[k][1]);
    }
    if ((channels & AllHsv) != 0) {
        hsvStep(colours, ranges[4][0], ranges[4][1], ranges[5][0], ranges[5][1], ranges[6][0], ranges[6][1]);
    }
}

float amountIfGiven(ChannelMask given, ChannelMask bit, float amount) { return (given & bit) != 0 ? amount : 0.0f; }

bool isWholeMesh(const VertexColourJob& job) { return job.component.isNull(); }

bool isPolygonComponent(const VertexColourJob& job)
{
    return job.component.apiType() == MFn::kMeshPolygonComponent;
}

// Four draws in the order r, g, b, a.
Rgba drawRgba()
{
    Rgba drawn;
    drawn.r = randomGenerator.nextUnit();
    drawn.g = randomGenerator.nextUnit();
    drawn.b = randomGenerator.nextUnit();
    drawn.a = randomGenerator.nextUnit();
    return drawn;
}

// Three draws in the order h, s, v, each left as drawn (0..1); alpha 0.
HsvColour drawHsv()
{
    HsvColour drawn;
    drawn.h = randomGenerator.nextUnit();
    drawn.s = randomGenerator.nextUnit();
    drawn.v = randomGenerator.nextUnit();
    drawn.a = 0.0f;
    return drawn;
}

// (u * 2 - 1) * range.
float signedOffset(float u, float range)
{
    const float centred = u * 2.0f - 1.0f;
    return centred * range;
}

}  // namespace

void VertexPolyColourCommand::offsetRgba()
{
    for (VertexColourJob* job : jobs) addOffsetRgba(colourRgba, job->dstColors);
}

void VertexPolyColourCommand::offsetHsv()
{
    for (VertexColourJob* job : jobs) addOffsetHsv(colourHsv, job->dstColors);
}

void VertexPolyColourCommand::levelsColours()
{
    for (VertexColourJob* job : jobs) {
        applyLevels(job->dstColors, levels[0], levels[1], levels[2], levels[3], levels[4]);
    }
}

void VertexPolyColourCommand::brightnessContrast()
{
    const bool rgbaStep = contrastRgba.r != 0.0f || contrastRgba.g != 0.0f || contrastRgba.b != 0.0f ||
                          contrastRgba.a != 0.0f || brightness != 0.0f;
    const bool hsvStep = contrastHsv[0] != 0.0f || contrastHsv[1] != 0.0f || contrastHsv[2] != 0.0f;
    for (VertexColourJob* job : jobs) {
        if (rgbaStep) {
            applyContrastRgba(job->dstColors, contrastRgba.r, contrastRgba.g, contrastRgba.b, contrastRgba.a,
                              brightness);
        }
        if (hsvStep) applyContrastHsv(job->dstColors, contrastHsv[0], contrastHsv[1], contrastHsv[2]);
    }
}

void VertexPolyColourCommand::posterizeColours()
{
    const float hue = amountIfGiven(posterizeHsv, Hue, posterizeAmount);
    const float saturation = amountIfGiven(posterizeHsv, Saturation, posterizeAmount);
    const float value = amountIfGiven(posterizeHsv, Value, posterizeAmount);
    const float red = amountIfGiven(posterizeRgba, Red, posterizeAmount);
    const float green = amountIfGiven(posterizeRgba, Green, posterizeAmount);
    const float blue = amountIfGiven(posterizeRgba, Blue, posterizeAmount);
    const float alpha = amountIfGiven(posterizeRgba, Alpha, posterizeAmount);
    for (VertexColourJob* job : jobs) {
        if (posterizeHsv != 0) applyPosterizeHsv(job->dstColors, hue, saturation, value);
        if (posterizeRgba != 0) applyPosterizeRgba(job->dstColors, red, green, blue, alpha);
    }
}

void VertexPolyColourCommand::clampColours()
{
    for (VertexColourJob* job : jobs) {
        applyChannelRanges(job->dstColors, clampChannels, clampRanges, clampChannel, clampHsv);
    }
}

void VertexPolyColourCommand::noiseColours()
{
    for (VertexColourJob* job : jobs) {
        MColorArray& colours = job->dstColors;
        if (isWholeMesh(*job)) {
            // One offset for the whole mesh; drawn even when the job has no items.
            if (rgbaGiven != 0) {
                const Rgba u = drawRgba();
                const Rgba offset{signedOffset(u.r, colourRgba.r), signedOffset(u.g, colourRgba.g),
                                  signedOffset(u.b, colourRgba.b), signedOffset(u.a, colourRgba.a)};
                addOffsetRgba(offset, colours);
            }
            if (hsvGiven != 0) {
                const HsvColour u = drawHsv();
                const HsvColour offset{signedOffset(u.h, colourHsv.h), signedOffset(u.s, colourHsv.s),
                                       signedOffset(u.v, colourHsv.v), 0.0f};
                addOffsetHsv(offset, colours);
            }
        } else if (isPolygonComponent(*job)) {
            if (rgbaGiven != 0) noisePerFaceRgba(colourRgba, colours, job->faceStartList);
            if (hsvGiven != 0) noisePerFaceHsv(colourHsv, colours, job->faceStartList);
        } else {
            if (rgbaGiven != 0) noisePerItemRgba(Rgba{0.0f, 0.0f, 0.0f, 0.0f}, colourRgba, colours);
            if (hsvGiven != 0) noisePerItemHsv(HsvColour{0.0f, 0.0f, 0.0f, 0.0f}, colourHsv, colours);
        }
    }
}

void VertexPolyColourCommand::thresholdColours()
{
    for (VertexColourJob* job : jobs) {
        applyChannelRanges(job->dstColors, clampChannels, clampRanges, thresholdChannel, thresholdHsv);
    }
}

void VertexPolyColourCommand::setRgba()
{
    for (VertexColourJob* job : jobs) {
        if (rgbaGiven == AllRgba) {
            fillRgba(colourRgba, job->dstColors);
        } else {
            fillRgbaChannels(colourRgba, rgbaGiven, job->dstColors);
        }
    }
}

void VertexPolyColourCommand::setHsv()
{
    for (VertexColourJob* job : jobs) {
        if (hsvGiven == AllHsvAlpha) {
            fillHsv(colourHsv, job->dstColors);
        } else {
            fillHsvChannels(colourHsv, hsvGiven, job->dstColors);
        }
    }
}

void VertexPolyColourCommand::copyChannel()
{
    MFloatArray channel;
    for (VertexColourJob* job : jobs) {
        extractChannel(job->srcColors, channelSrc, channel);
        insertChannel(job->dstColors, channelDst, channel);
    }
}

void VertexPolyColourCommand::swapChannels()
{
    MFloatArray source;
    MFloatArray destination;
    for (VertexColourJob* job : jobs) {
        extractChannel(job->dstColors, channelSrc, source);
        extractChannel(job->dstColors, channelDst, destination);
        insertChannel(job->dstColors, channelDst, source);
        insertChannel(job->dstColors, channelSrc, destination);
    }
}

void VertexPolyColourCommand::randomColours()
{
    for (VertexColourJob* job : jobs) {
        MColorArray& colours = job->dstColors;
        if (isWholeMesh(*job)) {
            // One target for the whole mesh, all components drawn whatever the mask; drawn even
            // when the job has no items.
            if (rgbaGiven != 0) mixTowardRgba(drawRgba(), colourRgba, colours);
            if (hsvGiven != 0) {
                const HsvColour u = drawHsv();
                const HsvColour target{u.h * 360.0f, u.s, u.v, 0.0f};
                mixTowardHsv(target, colourHsv, colours);
            }
        } else if (isPolygonComponent(*job)) {
            if (rgbaGiven != 0) randomisePerFaceRgba(colourRgba, colours, job->faceStartList);
            if (hsvGiven != 0) randomisePerFaceHsv(colourHsv, colours, job->faceStartList);
        } else {
            if (rgbaGiven != 0) randomisePerItemRgba(rgbaGiven, colourRgba, colours);
            if (hsvGiven != 0) randomisePerItemHsv(hsvGiven, colourHsv, colours);
        }
    }
}

void VertexPolyColourCommand::setFromColourArray()
{
    std::uint64_t itemCount = 0;
    for (const VertexColourJob* job : jobs) itemCount += job->dstColors.length();
    if (itemCount * 4u != colorArray.length()) {
        displayWarning("Number of colours didn't match up");
        return;
    }
    unsigned int next = 0;
    for (VertexColourJob* job : jobs) {
        MColorArray& colours = job->dstColors;
        const unsigned int count = colours.length();
        for (unsigned int i = 0; i < count; ++i) {
            const Rgba colour{static_cast<float>(colorArray[next]), static_cast<float>(colorArray[next + 1]),
                              static_cast<float>(colorArray[next + 2]), static_cast<float>(colorArray[next + 3])};
            colours[i] = toMColor(colour);
            next += 4;
        }
    }
}

void VertexPolyColourCommand::normaliseColours()
{
    for (VertexColourJob* job : jobs) {
        MColorArray& colours = job->dstColors;
        const unsigned int count = colours.length();
        for (unsigned int i = 0; i < count; ++i) {
            const MColor c = colours[i];
            const float squares = c.r * c.r + c.g * c.g + c.b * c.b;
            const float length = std::sqrt(squares);
            if (length == 0.0f) continue;
            const float scale = 1.0f / length;
            colours[i] = toMColor(Rgba{c.r * scale, c.g * scale, c.b * scale, c.a});
        }
    }
}

// ======================================================================================
// Neighbour filters and 3D texture sampling
// ======================================================================================

#include "colour/ToneAdjustments.h"
#include "plugin/NeighbourCache.h"

#include <maya/MFloatMatrix.h>
#include <maya/MFloatPointArray.h>
#include <maya/MFloatVectorArray.h>
#include <maya/MIntArray.h>
#include <maya/MItMeshFaceVertex.h>
#include <maya/MItMeshVertex.h>
#include <maya/MRenderUtil.h>
#include <maya/MSpace.h>
#include <maya/MVector.h>

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace {

// The colour-set argument of the iterators' colour reads: null (the current set) for an empty name.
const MString* colourSetArgument(const MeshData& mesh)
{
    return mesh.readColourSet.length() > 0 ? &mesh.readColourSet : nullptr;
}

// The mean of `sum` over `count` colours, as a reciprocal times each channel.
MColor meanOf(const Rgba& sum, int count)
{
    const float scale = 1.0f / static_cast<float>(count);
    return toMColor(Rgba{sum.r * scale, sum.g * scale, sum.b * scale, sum.a * scale});
}

// Moves `other` to the colour the last neighbour's read left in it, as working the item out
// again would; used when a kept result stands in for that work.
void takeLastNeighbourColour(NeighbourCache& cache, int vertex, MColor& other)
{
    unsigned int count = 0;
    const int* ids = cache.neighbours(vertex, count);
    if (count > 0) other = cache.colour(ids[count - 1]).colour;
}

// The result kept for a vertex when it was worked out from `from`; false when there is none.
bool keptResult(NeighbourCache& cache, int id, const MColor& from, MColor& other, MColor& result)
{
    if (!cache.keptResult(id, from, result)) return false;
    takeLastNeighbourColour(cache, id, other);
    return true;
}

// Keeps a result for a vertex when it depends on `from` and the vertex alone, that is when every
// neighbour colour it used was read.
void keepResult(NeighbourCache& cache, int id, bool everyReadMade, const MColor& from, const MColor& result)
{
    if (everyReadMade) cache.keepResult(id, from, result);
}

// A neighbour's data; moves `other` to its colour when that was read (a failed read leaves it
// as it was, as the iterator's read does) and clears everyReadMade when it was not.
const NeighbourColour& readNeighbour(NeighbourCache& cache, int id, MColor& other, bool& everyReadMade)
{
    const NeighbourColour& neighbour = cache.colour(id);
    if (neighbour.colourRead)
        other = neighbour.colour;
    else
        everyReadMade = false;
    return neighbour;
}

// The smoothed colour of a face-vertex whose vertex has no seam: the mean of its own colour and
// the colours of the neighbours that have no seam either, in neighbour order. `other` is the
// colour of the neighbour read last; a failed read leaves it as it was. Returns whether every
// neighbour colour was read.
bool smoothAcrossNeighbours(NeighbourCache& cache, int vertex, const MColor& own, MColor& other, MColor& result)
{
    Rgba sum{own.r, own.g, own.b, own.a};
    int count = 1;
    bool everyReadMade = true;
    unsigned int neighbourCount = 0;
    const int* ids = cache.neighbours(vertex, neighbourCount);
    for (unsigned int n = 0; n < neighbourCount; ++n) {
        const NeighbourColour& neighbour = readNeighbour(cache, ids[n], other, everyReadMade);
        const bool uniform = neighbour.colourRead ? neighbour.uniform : allMatch(cache.faceColours(ids[n]), other);
        if (!uniform) continue;
        sum.r = sum.r + other.r;
        sum.g = sum.g + other.g;
        sum.b = sum.b + other.b;
        sum.a = sum.a + other.a;
        ++count;
    }
    result = meanOf(sum, count);
    return everyReadMade;
}

// Sharpened colour: own pushed away from the mean of the neighbours' colours, clamped to 0..1.
// Without neighbours the mean is the own colour, which keeps it. As smoothAcrossNeighbours for
// `other` and the result.
bool sharpenAgainstNeighbours(NeighbourCache& cache, int vertex, const MColor& own, MColor& other, MColor& result)
{
    bool everyReadMade = true;
    unsigned int neighbourCount = 0;
    const int* ids = cache.neighbours(vertex, neighbourCount);
    MColor mean = own;
    if (neighbourCount > 0) {
        Rgba sum{0.0f, 0.0f, 0.0f, 0.0f};
        for (unsigned int n = 0; n < neighbourCount; ++n) {
            readNeighbour(cache, ids[n], other, everyReadMade);
            sum.r = sum.r + other.r;
            sum.g = sum.g + other.g;
            sum.b = sum.b + other.b;
            sum.a = sum.a + other.a;
        }
        mean = meanOf(sum, static_cast<int>(neighbourCount));
    }
    result = toMColor(Rgba{clamp01(2.0f * own.r - mean.r), clamp01(2.0f * own.g - mean.g),
                           clamp01(2.0f * own.b - mean.b), clamp01(2.0f * own.a - mean.a)});
    return everyReadMade;
}

// The darkest (erode) or brightest (dilate) colour of a vertex and its neighbours; alpha is the
// smallest or largest of theirs, taken independently. Ties keep the earlier colour. As
// smoothAcrossNeighbours for `other` and the result.
bool extremeOfNeighbours(NeighbourCache& cache, int vertex, bool darkest, const MColor& own, MColor& other,
                         MColor& result)
{
    Rgba best{own.r, own.g, own.b, own.a};
    float bestKey = (best.g + best.r) + best.b;
    bool everyReadMade = true;
    unsigned int neighbourCount = 0;
    const int* ids = cache.neighbours(vertex, neighbourCount);
    for (unsigned int n = 0; n < neighbourCount; ++n) {
        readNeighbour(cache, ids[n], other, everyReadMade);
        const float key = (other.g + other.r) + other.b;
        if (darkest ? bestKey > key : key > bestKey) {
            best.r = other.r;
            best.g = other.g;
            best.b = other.b;
            bestKey = key;
        }
        if (darkest ? other.a < best.a : other.a > best.a) best.a = other.a;
    }
    result = toMColor(best);
    return everyReadMade;
}

// The filters that replace a vertex item's colour from its own vertex colour and its neighbours'.
enum VertexFilter { SharpenFilter, ErodeFilter, DilateFilter };

// Runs a vertex filter over the job's items. An item's own colour is its vertex colour; a failed
// read keeps the colour read before. Items of one vertex are worked out once.
void filterVertexItems(VertexColourJob& job, VertexFilter filter)
{
    const MString* colourSet = colourSetArgument(*job.mesh);
    MItMeshVertex vertices(job.mesh->path, job.component);
    NeighbourCache cache(job.mesh->path, colourSet, NeighbourCache::VertexColours);
    MColor own;
    MColor other;
    const unsigned int itemCount = job.dstColors.length();
    for (unsigned int k = 0; k < itemCount && !vertices.isDone(); vertices.next(), ++k) {
        const int id = vertices.index();
        const NeighbourColour& vertex = cache.colour(id);
        if (vertex.colourRead) own = vertex.colour;
        MColor result;
        if (!keptResult(cache, id, own, other, result)) {
            const bool everyReadMade = filter == SharpenFilter
                                           ? sharpenAgainstNeighbours(cache, id, own, other, result)
                                           : extremeOfNeighbours(cache, id, filter == ErodeFilter, own, other, result);
            keepResult(cache, id, everyReadMade, own, result);
        }
        job.dstColors[k] = result;
    }
}

// The darkest (erode) or brightest (dilate) colour of each vertex item and its neighbours.
void extremeNeighbourColours(VertexColourJob& job, bool darkest)
{
    filterVertexItems(job, darkest ? ErodeFilter : DilateFilter);
}

// The mean agreement of a vertex's object-space normal with its neighbours' (dot products of the
// normalised normals). A vertex without neighbours agrees fully (1). A neighbour whose normal
// cannot be read counts with the normal before it, normalised again.
double normalAgreement(NeighbourCache& cache, int vertex)
{
    VertexNormal& data = cache.normal(vertex);
    if (data.agreementKnown) return data.agreement;
    const MVector& normal = data.normal;
    unsigned int neighbourCount = 0;
    const int* ids = cache.neighbours(vertex, neighbourCount);
    double agreement = 1.0;
    if (neighbourCount > 0) {
        double sum = 0.0;
        MVector other;
        for (unsigned int n = 0; n < neighbourCount; ++n) {
            const VertexNormal& neighbour = cache.normal(ids[n]);
            if (neighbour.normalRead)
                other = neighbour.normal;
            else
                other.normalize();
            sum = sum + ((normal.y * other.y + normal.x * other.x) + normal.z * other.z);
        }
        agreement = sum / static_cast<double>(neighbourCount);
    }
    data.agreementKnown = true;
    data.agreement = agreement;
    return agreement;
}

// The agreement of the vertex the iterator is on after moving it to `vertex`.
double itemAgreement(MItMeshVertex& vertexIt, NeighbourCache& cache, int vertex)
{
    int previous = 0;
    vertexIt.setIndex(vertex, previous);
    return normalAgreement(cache, vertexIt.index());
}

// -invert: the RGBA channels first, then hue, saturation and value, each a pass over the list.
void invertColours(MColorArray& colours, ChannelMask rgba, ChannelMask hsv)
{
    const ChannelBit rgbaBits[4] = {Red, Green, Blue, Alpha};
    for (ChannelBit bit : rgbaBits)
        if (rgba & bit) invertChannel(colours, bit);
    if (hsv & Hue) invertHue(colours);
    if (hsv & Saturation) invertSaturation(colours);
    if (hsv & Value) invertValue(colours);
}

}  // namespace

void VertexPolyColourCommand::applyFilterOperation()
{
    for (VertexColourJob* job : jobs) {
        switch (operation) {
        case OpSmooth: smoothColours(*job); break;
        case OpSharpen: sharpenColours(*job); break;
        case OpErode: erodeColours(*job); break;
        case OpDilate: dilateColours(*job); break;
        case OpNormalAgreement: normalAgreementToGrey(*job); break;
        case OpTexture3D: sampleTexture3D(*job); break;
        case OpInvert: invertColours(job->dstColors, invertRgba, invertHsv); break;
        default: break;
        }
    }
}

void VertexPolyColourCommand::smoothColours(VertexColourJob& job)
{
    const MString* colourSet = colourSetArgument(*job.mesh);
    MItMeshFaceVertex faceVertices(job.mesh->path, job.component);
    NeighbourCache cache(job.mesh->path, colourSet, NeighbourCache::VertexColours | NeighbourCache::FaceColourRanges);
    MColor own;
    MColor other;
    const unsigned int itemCount = job.dstColors.length();
    for (unsigned int k = 0; k < itemCount && !faceVertices.isDone(); faceVertices.next(), ++k) {
        faceVertices.getColor(own, colourSet);
        const int id = faceVertices.vertId();
        MColor result;
        // A face-vertex on a colour seam keeps its own colour.
        if (!allMatch(cache.faceColours(id), own)) {
            result = meanOf(Rgba{own.r, own.g, own.b, own.a}, 1);
        } else if (!keptResult(cache, id, own, other, result)) {
            keepResult(cache, id, smoothAcrossNeighbours(cache, id, own, other, result), own, result);
        }
        job.dstColors[k] = result;
    }
}

void VertexPolyColourCommand::sharpenColours(VertexColourJob& job) { filterVertexItems(job, SharpenFilter); }

void VertexPolyColourCommand::erodeColours(VertexColourJob& job) { extremeNeighbourColours(job, true); }

void VertexPolyColourCommand::dilateColours(VertexColourJob& job) { extremeNeighbourColours(job, false); }

void VertexPolyColourCommand::normalAgreementToGrey(VertexColourJob& job)
{
    MItMeshVertex vertexIt(job.mesh->path, job.component);
    NeighbourCache cache(job.mesh->path, nullptr, NeighbourCache::Normals);
    // Items without a vertex index or a colour to receive the grey are left out.
    unsigned int itemCount = static_cast<unsigned int>(std::max(vertexIt.count(), 0));
    itemCount = std::min(itemCount, std::min(job.vertexIndices.length(), job.dstColors.length()));

    // An item whose vertex the iterator cannot move to counts as the vertex it stays on. The
    // second pass finds each item's agreement kept from the first.
    double minimum = DBL_MAX;
    double maximum = -DBL_MAX;
    for (unsigned int i = 0; i < itemCount; ++i) {
        const double agreement = itemAgreement(vertexIt, cache, job.vertexIndices[i]);
        if (agreement < minimum) minimum = agreement;
        if (agreement > maximum) maximum = agreement;
    }
    // When every item agrees equally there is no range to spread: all of them count as agreeing most.
    const double range = maximum - minimum;
    for (unsigned int i = 0; i < itemCount; ++i) {
        const double agreement = itemAgreement(vertexIt, cache, job.vertexIndices[i]);
        const float grey = range > 0.0 ? static_cast<float>((agreement - minimum) / range) : 1.0f;
        MColor& colour = job.dstColors[i];
        colour.r = grey;
        colour.g = grey;
        colour.b = grey;
    }
}

void VertexPolyColourCommand::sampleTexture3D(VertexColourJob& job)
{
    const unsigned int pointCount = job.positions.length();
    MFloatPointArray points(pointCount);
    for (unsigned int i = 0; i < pointCount; ++i) {
        const MPoint& position = job.positions[i];
        const float x = static_cast<float>(position.x) * noiseScale[0];
        const float y = static_cast<float>(position.y) * noiseScale[1];
        const float z = static_cast<float>(position.z) * noiseScale[2];
        points[i] = MFloatPoint(x + texture3DOffset[0], y + texture3DOffset[1], z + texture3DOffset[2], 1.0f);
    }

    MFloatMatrix cameraMatrix;
    MFloatVectorArray colours;
    MFloatVectorArray transparencies;
    MRenderUtil::sampleShadingNetwork(texture3DNode + ".outColor", static_cast<int>(pointCount), false, false,
                                      cameraMatrix, &points, nullptr, nullptr, nullptr, &points, nullptr, nullptr,
                                      nullptr, colours, transparencies);

    const unsigned int sampled = std::min(colours.length(), job.dstColors.length());
    for (unsigned int i = 0; i < sampled; ++i) {
        MColor& colour = job.dstColors[i];
        colour.r = colours[i].x;
        colour.g = colours[i].y;
        colour.b = colours[i].z;
    }
}

// ======================================================================================
// Gradients
// ======================================================================================

#include "framework/NodeFinder.h"

#include <maya/MFnDependencyNode.h>

namespace {

// Per-axis bounds of the positions, each coordinate as a 32-bit float. Empty: lo FLT_MAX, hi -FLT_MAX.
void positionBounds(const MPointArray& positions, float lo[3], float hi[3])
{
    for (int axis = 0; axis < 3; ++axis) {
        lo[axis] = FLT_MAX;
        hi[axis] = -FLT_MAX;
    }
    for (unsigned int i = 0; i < positions.length(); ++i) {
        for (unsigned int axis = 0; axis < 3; ++axis) {
            const float value = static_cast<float>(positions[i][axis]);
            if (value < lo[axis]) lo[axis] = value;
            if (value > hi[axis]) hi[axis] = value;
        }
    }
}

// The gradient parameter after the repeat mode. A parameter that is no number (a zero range or
// radius divides zero by zero) ends at 1 in every mode, as clamping gives it.
float applyRepeat(float t, GradientRepeat mode)
{
    float result = t;
    switch (mode) {
    case RepeatWrap: result = std::fmod(t, 1.0f); break;
    case RepeatMirror: result = std::fabs(std::fmod(t + 1.0f, 2.0f) - 1.0f); break;
    default:
        if (!(t < 1.0f)) result = 1.0f;
        else if (!(t > 0.0f)) result = 0.0f;
        break;
    }
    return std::isnan(result) ? 1.0f : result;
}

// The colour at gradient parameter t: from the ramps when given (alpha from the transparency
// ramp's red), else colour1 + (colour2 - colour1) * t on all four channels, unclamped.
MColor gradientColour(const GradientSettings& settings, float t, const MRampAttribute* colourRamp,
                      const MRampAttribute* transparencyRamp)
{
    if (colourRamp != nullptr && transparencyRamp != nullptr) {
        MColor colour(0.0f, 0.0f, 0.0f, 1.0f);
        MColor transparency(0.0f, 0.0f, 0.0f, 1.0f);
        colourRamp->getColorAtPosition(t, colour, nullptr, MDGContext::fsNormal);
        transparencyRamp->getColorAtPosition(t, transparency, nullptr, MDGContext::fsNormal);
        return MColor(colour.r, colour.g, colour.b, transparency.r);
    }
    const Rgba& a = settings.colour1;
    const Rgba& b = settings.colour2;
    return toMColor(Rgba{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t});
}

}  // namespace

void VertexPolyColourCommand::gradientColours()
{
    MObject rampObject;
    MRampAttribute* colourRamp = nullptr;
    MRampAttribute* transparencyRamp = nullptr;
    if (gradient.rampNode.length() > 0) {
        NodeFinder finder(gradient.rampNode.asChar(), MFn::kRampShader, true);
        // No such ramp node: every job keeps the colours read.
        if (!finder.next(rampObject)) return;
        const MFnDependencyNode rampFn(rampObject);
        colourRamp = new MRampAttribute(rampObject, rampFn.attribute("color"));
        transparencyRamp = new MRampAttribute(rampObject, rampFn.attribute("transparency"));
    }

    for (VertexColourJob* job : jobs) {
        if (gradient.type == GradientSpherical)
            sphericalGradient(*job, colourRamp, transparencyRamp);
        else
            axisGradient(*job, colourRamp, transparencyRamp);
    }

    delete colourRamp;
    delete transparencyRamp;
}

void VertexPolyColourCommand::axisGradient(VertexColourJob& job, MRampAttribute* colourRamp,
                                           MRampAttribute* transparencyRamp)
{
    // Without an axis (no gradient type given) the job keeps its colours.
    const int axis = static_cast<int>(gradient.type) - 1;
    if (axis < 0 || axis > 2) return;

    float lo[3];
    float hi[3];
    if (gradient.worldBoundsGiven) {
        for (int i = 0; i < 3; ++i) {
            lo[i] = gradient.worldMin[i];
            hi[i] = gradient.worldMax[i];
        }
    } else {
        positionBounds(job.positions, lo, hi);
    }
    const float range = hi[axis] - lo[axis];

    const unsigned int itemCount = std::min(job.positions.length(), job.dstColors.length());
    for (unsigned int i = 0; i < itemCount; ++i) {
        float t = (static_cast<float>(job.positions[i][static_cast<unsigned int>(axis)]) - lo[axis]) / range;
        if (gradient.reverse) t = 1.0f - t;
        t = t * gradient.repeats;
        job.dstColors[i] = gradientColour(gradient, applyRepeat(t, gradient.repeatMode), colourRamp, transparencyRamp);
    }
}

void VertexPolyColourCommand::sphericalGradient(VertexColourJob& job, MRampAttribute* colourRamp,
                                                MRampAttribute* transparencyRamp)
{
    float centre[3];
    if (gradient.overrideCenter) {
        for (int i = 0; i < 3; ++i) centre[i] = gradient.startPos[i];
    } else {
        float lo[3];
        float hi[3];
        positionBounds(job.positions, lo, hi);
        for (int i = 0; i < 3; ++i) centre[i] = (lo[i] + hi[i]) * 0.5f;
    }
    const MPoint centrePoint(centre[0], centre[1], centre[2]);

    const unsigned int itemCount = std::min(job.positions.length(), job.dstColors.length());
    float radius = gradient.radius;
    if (!gradient.overrideRadius) {
        radius = 0.0f;
        for (unsigned int i = 0; i < job.positions.length(); ++i) {
            const float distance = static_cast<float>(job.positions[i].distanceTo(centrePoint));
            if (distance > radius) radius = distance;
        }
    }

    for (unsigned int i = 0; i < itemCount; ++i) {
        const float distance = static_cast<float>(job.positions[i].distanceTo(centrePoint));
        float t = gradient.reverse ? 1.0f - distance / radius : distance / radius;
        t = t * gradient.repeats - gradient.offset;
        job.dstColors[i] = gradientColour(gradient, applyRepeat(t, gradient.repeatMode), colourRamp, transparencyRamp);
    }
}

// ======================================================================================
// Query and geometry workers
// ======================================================================================

namespace {

// One entry of the nearest-items table of sampleAtPoint. `met` numbers the entries in the order
// they entered the table: first its starting entries, then the items as they are met.
struct SampleSlot {
    double distance;
    MColor colour;
    std::uint64_t met;
};

// The table's order: nearer first, and at the same distance the entry met first. Distances in
// the table are never NaN.
bool comesBefore(const SampleSlot& a, const SampleSlot& b)
{
    if (a.distance != b.distance) return a.distance < b.distance;
    return a.met < b.met;
}

// The table of the nearest items as it starts: count entries at the largest single-precision
// distance with colour 0, kept as a heap by comesBefore, whose front is the table's last entry
// (the one that drops out when a nearer item comes).
std::vector<SampleSlot> startSampleTable(std::uint64_t count)
{
    std::vector<SampleSlot> slots;
    slots.reserve(static_cast<size_t>(count));
    for (std::uint64_t i = 0; i < count; ++i)
        slots.push_back(SampleSlot{static_cast<double>(FLT_MAX), MColor(0.0f, 0.0f, 0.0f, 0.0f), i});
    std::make_heap(slots.begin(), slots.end(), comesBefore);
    return slots;
}

// Keeps the item when it is nearer than the table's last entry, which then drops out; an item
// at the same distance as entries held goes behind them. A NaN distance is never kept. Costs
// one comparison for an item that is not kept, log(table size) for one that is.
void insertSample(std::vector<SampleSlot>& slots, const SampleSlot& item)
{
    if (!(item.distance < slots.front().distance)) return;
    std::pop_heap(slots.begin(), slots.end(), comesBefore);
    slots.back() = item;
    std::push_heap(slots.begin(), slots.end(), comesBefore);
}

// The inverse-distance weight of a slot. When the nearest slot lies exactly at the point
// (atPoint), its weight would be unbounded: the slots at distance 0 then share the whole weight
// equally and the others get none.
double sampleWeight(const SampleSlot& slot, bool atPoint)
{
    if (atPoint) return slot.distance == 0.0 ? 1.0 : 0.0;
    return 1.0 / slot.distance;
}

// Whether the job has as many colours as positions; a job that has not is left out of the
// point sampling.
bool hasColourPerPosition(const VertexColourJob& job) { return job.positions.length() == job.srcColors.length(); }

// (x - low) / extent, in single precision; an axis on which every position is equal (extent
// 0) gives 0.
float unitCoordinate(float x, float low, float extent)
{
    if (extent == 0.0f) return 0.0f;
    const float offset = x - low;
    return offset / extent;
}

// The normal's components narrowed to single precision, each mapped from -1..1 to 0..1.
MColor normalColour(const MVector& normal)
{
    const float x = static_cast<float>(normal.x);
    const float y = static_cast<float>(normal.y);
    const float z = static_cast<float>(normal.z);
    return toMColor(Rgba{x * 0.5f + 0.5f, y * 0.5f + 0.5f, z * 0.5f + 0.5f, 1.0f});
}

// Every colour from first to end - 1 := sum / count.
void storeMean(MColorArray& colours, unsigned int first, unsigned int end, const Rgba& sum, unsigned int count)
{
    const float n = static_cast<float>(count);
    const MColor mean = toMColor(Rgba{sum.r / n, sum.g / n, sum.b / n, sum.a / n});
    for (unsigned int i = first; i < end; ++i) colours[i] = mean;
}

}  // namespace

void VertexPolyColourCommand::colourStatistics()
{
    // One index over the distinct colours of all jobs.
    UniqueColours unique(statUniqueColours);
    for (const VertexColourJob* job : jobs) {
        if (minmaxRGBA) {
            minColour(job->srcColors, statMin);
            maxColour(job->srcColors, statMax);
        }
        if (averageRGBA) sumColours(job->srcColors, statSum, statCount);
        if (uniqueColours) unique.collect(job->srcColors);
    }
    if (minmaxRGBA) {
        const Rgba bounds[2] = {statMin, statMax};
        for (const Rgba& c : bounds) {
            appendToResult(static_cast<double>(c.r));
            appendToResult(static_cast<double>(c.g));
            appendToResult(static_cast<double>(c.b));
            appendToResult(static_cast<double>(c.a));
        }
    }
    if (averageRGBA) {
        const double count = static_cast<double>(statCount);
        for (int k = 0; k < 4; ++k) {
            const double opaqueBlack = k == 3 ? 1.0 : 0.0;
            appendToResult(statCount != 0 ? statSum[k] / count : opaqueBlack);
        }
    }
    if (uniqueColours) appendToResult(static_cast<int>(statUniqueColours.length()));
}

void VertexPolyColourCommand::sampleAtPoint()
{
    const MPoint point(MDistance::uiToInternal(samplePoint[0]), MDistance::uiToInternal(samplePoint[1]),
                       MDistance::uiToInternal(samplePoint[2]));

    std::uint64_t itemCount = 0;
    for (const VertexColourJob* job : jobs) {
        if (hasColourPerPosition(*job)) itemCount += job->positions.length();
    }
    const std::uint64_t kept = numSamples < itemCount ? numSamples : itemCount;

    std::vector<SampleSlot> slots = startSampleTable(kept);
    if (!slots.empty()) {
        std::uint64_t met = kept;
        for (const VertexColourJob* job : jobs) {
            if (!hasColourPerPosition(*job)) continue;
            const unsigned int count = job->positions.length();
            for (unsigned int k = 0; k < count; ++k) {
                insertSample(slots, SampleSlot{job->positions[k].distanceTo(point), job->srcColors[k], met++});
            }
        }
    }
    std::sort_heap(slots.begin(), slots.end(), comesBefore);

    const bool atPoint = !slots.empty() && slots[0].distance == 0.0;
    double totalWeight = 0.0;
    for (const SampleSlot& slot : slots) totalWeight += sampleWeight(slot, atPoint);
    float r = 0.0f, g = 0.0f, b = 0.0f, a = 0.0f;
    for (const SampleSlot& slot : slots) {
        const float h = static_cast<float>(sampleWeight(slot, atPoint) / totalWeight);
        r = r + h * slot.colour.r;
        g = g + h * slot.colour.g;
        b = b + h * slot.colour.b;
        a = a + h * slot.colour.a;
    }
    appendToResult(static_cast<double>(r));
    appendToResult(static_cast<double>(g));
    appendToResult(static_cast<double>(b));
    appendToResult(static_cast<double>(a));
}

void VertexPolyColourCommand::normalToColour(VertexColourJob& job)
{
    if (job.mesh == nullptr || job.mesh->meshFn == nullptr) return;
    const MFnMesh& meshFn = *job.mesh->meshFn;
    const MSpace::Space normalSpace = (space == "World" || space == "world") ? MSpace::kWorld : MSpace::kObject;
    MColorArray& colours = job.dstColors;
    if (job.itemKind == ItemKindVertex) {
        const unsigned int count = job.vertexIndices.length();
        if (count != colours.length()) return;
        for (unsigned int i = 0; i < count; ++i) {
            MVector normal;
            meshFn.getVertexNormal(job.vertexIndices[i], normal, normalSpace);
            colours[i] = normalColour(normal);
        }
        return;
    }
    const unsigned int count = job.vfFaceList.length();
    if (count != colours.length() || count != job.vfVertList.length()) return;
    for (unsigned int i = 0; i < count; ++i) {
        MVector normal;
        meshFn.getFaceVertexNormal(job.vfFaceList[i], job.vfVertList[i], normal, normalSpace);
        colours[i] = normalColour(normal);
    }
}

void VertexPolyColourCommand::averagePerFace(VertexColourJob& job)
{
    const unsigned int count = job.faceStartList.length();
    MColorArray& colours = job.dstColors;
    if (job.vfFaceList.length() != count || colours.length() != count) return;
    Rgba sum{0.0f, 0.0f, 0.0f, 0.0f};
    unsigned int groupSize = 0;
    unsigned int groupStart = 0;
    for (unsigned int i = 0; i < count; ++i) {
        const MColor c = colours[i];
        if (job.faceStartList[i] != 0) {
            if (groupSize > 0) storeMean(colours, groupStart, i, sum, groupSize);
            sum = Rgba{c.r, c.g, c.b, c.a};
            groupSize = 1;
            groupStart = i;
        } else {
            sum = Rgba{sum.r + c.r, sum.g + c.g, sum.b + c.b, sum.a + c.a};
            ++groupSize;
        }
    }
    if (groupSize > 0) storeMean(colours, groupStart, count, sum, groupSize);
}

void VertexPolyColourCommand::uvToColour(VertexColourJob& job)
{
    MColorArray& colours = job.dstColors;
    const unsigned int count = colours.length();
    if (job.uvs.length() != count) return;
    for (unsigned int i = 0; i < count; ++i) colours[i] = toMColor(Rgba{job.uvs[i].x, job.uvs[i].y, 0.0f, 1.0f});
}

void VertexPolyColourCommand::positionToColour(VertexColourJob& job)
{
    MColorArray& colours = job.dstColors;
    const unsigned int count = colours.length();
    if (job.positions.length() != count) return;
    float low[3] = {FLT_MAX, FLT_MAX, FLT_MAX};
    float high[3] = {-FLT_MAX, -FLT_MAX, -FLT_MAX};
    for (unsigned int i = 0; i < count; ++i) {
        for (unsigned int axis = 0; axis < 3; ++axis) {
            const float x = static_cast<float>(job.positions[i][axis]);
            low[axis] = x < low[axis] ? x : low[axis];
            high[axis] = x > high[axis] ? x : high[axis];
        }
    }
    const float extent[3] = {high[0] - low[0], high[1] - low[1], high[2] - low[2]};
    for (unsigned int i = 0; i < count; ++i) {
        const MPoint& p = job.positions[i];
        colours[i] = toMColor(Rgba{unitCoordinate(static_cast<float>(p.x), low[0], extent[0]),
                                   unitCoordinate(static_cast<float>(p.y), low[1], extent[1]),
                                   unitCoordinate(static_cast<float>(p.z), low[2], extent[2]), 1.0f});
    }
}
