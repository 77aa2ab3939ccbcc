// The blend and channel-mask stages, the component readers and the operation workers of
// QM_VertexPolyColour. Each group below is independent of the others.

#include "plugin/VertexPolyColourCommand.h"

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

#include "colour/ToneAdjustments.h"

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

// Two colours match when no channel, alpha included, differs by more than the tolerance.
bool coloursMatch(const MColor& a, const MColor& b)
{
    const float tolerance = 0.1f;
    return !(std::fabs(a.r - b.r) > tolerance) && !(std::fabs(a.g - b.g) > tolerance) &&
           !(std::fabs(a.b - b.b) > tolerance) && !(std::fabs(a.a - b.a) > tolerance);
}

// True when every face-vertex colour of the probe's current vertex matches `reference` (also
// when it has none). `faceColours` is scratch space.
bool vertexIsUniform(const MItMeshVertex& probe, const MString* colourSet, const MColor& reference,
                     MColorArray& faceColours)
{
    faceColours.clear();
    probe.getColors(faceColours, colourSet);
    for (unsigned int i = 0; i < faceColours.length(); ++i)
        if (!coloursMatch(faceColours[i], reference)) return false;
    return true;
}

// Moves the probe to `vertex` and reads its vertex colour.
void readVertexColour(MItMeshVertex& probe, int vertex, const MString* colourSet, MColor& colour)
{
    int previous = 0;
    probe.setIndex(vertex, previous);
    probe.getColor(colour, colourSet);
}

// The darkest (erode) or brightest (dilate) colour of each vertex and its neighbours; alpha is
// the smallest or largest of theirs, taken independently. Ties keep the earlier colour.
void extremeNeighbourColours(VertexColourJob& job, bool darkest)
{
    const MString* colourSet = colourSetArgument(*job.mesh);
    MItMeshVertex vertices(job.mesh->path, job.component);
    MItMeshVertex probe(job.mesh->path);
    MIntArray neighbours;
    MColor own;
    MColor other;
    const unsigned int itemCount = job.dstColors.length();
    for (unsigned int k = 0; k < itemCount && !vertices.isDone(); vertices.next(), ++k) {
        vertices.getColor(own, colourSet);
        Rgba best{own.r, own.g, own.b, own.a};
        float bestKey = (best.g + best.r) + best.b;
        neighbours.clear();
        vertices.getConnectedVertices(neighbours);
        for (unsigned int n = 0; n < neighbours.length(); ++n) {
            readVertexColour(probe, neighbours[n], colourSet, other);
            const float key = (other.g + other.r) + other.b;
            if (darkest ? bestKey > key : key > bestKey) {
                best.r = other.r;
                best.g = other.g;
                best.b = other.b;
                bestKey = key;
            }
            if (darkest ? other.a < best.a : other.a > best.a) best.a = other.a;
        }
        job.dstColors[k] = toMColor(best);
    }
}

// The mean agreement of a vertex's object-space normal with its neighbours' (dot products of the
// normalised normals). A vertex without neighbours agrees fully (1).
double normalAgreement(MItMeshVertex& vertexIt, MItMeshVertex& neighbourIt, int vertex, MIntArray& neighbours)
{
    int previous = 0;
    vertexIt.setIndex(vertex, previous);
    MVector normal;
    vertexIt.getNormal(normal, MSpace::kObject);
    normal.normalize();
    neighbours.clear();
    vertexIt.getConnectedVertices(neighbours);
    if (neighbours.length() == 0) return 1.0;

    double sum = 0.0;
    MVector other;
    for (unsigned int n = 0; n < neighbours.length(); ++n) {
        neighbourIt.setIndex(neighbours[n], previous);
        neighbourIt.getNormal(other, MSpace::kObject);
        other.normalize();
        sum = sum + ((normal.y * other.y + normal.x * other.x) + normal.z * other.z);
    }
    return sum / static_cast<double>(neighbours.length());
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
    MItMeshVertex probe(job.mesh->path);
    MIntArray neighbours;
    MColorArray faceColours;
    MColor own;
    MColor other;
    const unsigned int itemCount = job.dstColors.length();
    for (unsigned int k = 0; k < itemCount && !faceVertices.isDone(); faceVertices.next(), ++k) {
        faceVertices.getColor(own, colourSet);
        int previous = 0;
        probe.setIndex(faceVertices.vertId(), previous);

        Rgba sum{own.r, own.g, own.b, own.a};
        int count = 1;
        // A face-vertex on a colour seam keeps its own colour.
        if (vertexIsUniform(probe, colourSet, own, faceColours)) {
            neighbours.clear();
            probe.getConnectedVertices(neighbours);
            for (unsigned int n = 0; n < neighbours.length(); ++n) {
                readVertexColour(probe, neighbours[n], colourSet, other);
                if (!vertexIsUniform(probe, colourSet, other, faceColours)) continue;
                sum.r = sum.r + other.r;
                sum.g = sum.g + other.g;
                sum.b = sum.b + other.b;
                sum.a = sum.a + other.a;
                ++count;
            }
        }
        const float scale = 1.0f / static_cast<float>(count);
        job.dstColors[k] = toMColor(Rgba{sum.r * scale, sum.g * scale, sum.b * scale, sum.a * scale});
    }
}

void VertexPolyColourCommand::sharpenColours(VertexColourJob& job)
{
    const MString* colourSet = colourSetArgument(*job.mesh);
    MItMeshVertex vertices(job.mesh->path, job.component);
    MItMeshVertex probe(job.mesh->path);
    MIntArray neighbours;
    MColor own;
    MColor other;
    const unsigned int itemCount = job.dstColors.length();
    for (unsigned int k = 0; k < itemCount && !vertices.isDone(); vertices.next(), ++k) {
        vertices.getColor(own, colourSet);
        neighbours.clear();
        vertices.getConnectedVertices(neighbours);
        // Without neighbours the mean is the vertex's own colour, which keeps it.
        Rgba mean{own.r, own.g, own.b, own.a};
        if (neighbours.length() > 0) {
            Rgba sum{0.0f, 0.0f, 0.0f, 0.0f};
            for (unsigned int n = 0; n < neighbours.length(); ++n) {
                readVertexColour(probe, neighbours[n], colourSet, other);
                sum.r = sum.r + other.r;
                sum.g = sum.g + other.g;
                sum.b = sum.b + other.b;
                sum.a = sum.a + other.a;
            }
            const float scale = 1.0f / static_cast<float>(neighbours.length());
            mean = Rgba{sum.r * scale, sum.g * scale, sum.b * scale, sum.a * scale};
        }
        job.dstColors[k] = toMColor(Rgba{clamp01(2.0f * own.r - mean.r), clamp01(2.0f * own.g - mean.g),
                                         clamp01(2.0f * own.b - mean.b), clamp01(2.0f * own.a - mean.a)});
    }
}

void VertexPolyColourCommand::erodeColours(VertexColourJob& job) { extremeNeighbourColours(job, true); }

void VertexPolyColourCommand::dilateColours(VertexColourJob& job) { extremeNeighbourColours(job, false); }

void VertexPolyColourCommand::normalAgreementToGrey(VertexColourJob& job)
{
    MItMeshVertex vertexIt(job.mesh->path, job.component);
    MItMeshVertex neighbourIt(job.mesh->path, job.component);
    MIntArray neighbours;
    // Items without a vertex index or a colour to receive the grey are left out.
    unsigned int itemCount = static_cast<unsigned int>(std::max(vertexIt.count(), 0));
    itemCount = std::min(itemCount, std::min(job.vertexIndices.length(), job.dstColors.length()));

    double minimum = DBL_MAX;
    double maximum = -DBL_MAX;
    for (unsigned int i = 0; i < itemCount; ++i) {
        const double agreement = normalAgreement(vertexIt, neighbourIt, job.vertexIndices[i], neighbours);
        if (agreement < minimum) minimum = agreement;
        if (agreement > maximum) maximum = agreement;
    }
    // When every item agrees equally there is no range to spread: all of them count as agreeing most.
    const double range = maximum - minimum;
    for (unsigned int i = 0; i < itemCount; ++i) {
        const double agreement = normalAgreement(vertexIt, neighbourIt, job.vertexIndices[i], neighbours);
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
