/*
 * Answers shading-network samples only for the outColor of 3D texture nodes. A checker node picks
 * color1 or color2 by cell parity, while other 3D textures return their single "color" for every
 * sample. Transparency is always zero, and the camera matrix, normals, UVs and other arrays are
 * ignored. The sample points come from refPoints when given, otherwise from points.
 */
#include <maya/MFnDependencyNode.h>
#include <maya/MRenderUtil.h>

#include "Scene.h"

#include <cmath>

using namespace mayahost;

namespace {

// Reads a double3 colour attribute through its three children.
MFloatVector colourOf(const MFnDependencyNode& fn, const char* attribute)
{
    MPlug plug = fn.findPlug(attribute);
    return MFloatVector(static_cast<float>(plug.child(0).asDouble()), static_cast<float>(plug.child(1).asDouble()),
                        static_cast<float>(plug.child(2).asDouble()));
}

// Even cells (by the sum of the floored coordinates over the cell size) take color1.
bool evenCell(const MFloatPoint& p, double cellSize)
{
    // With cellSize 1, the point (0.5, 1.5, 0.2) floors to 0 + 1 + 0 = 1, which is odd, so it
    // takes color2. A negative odd sum gives an fmod of -1 and counts as odd too.
    const double sum = std::floor(p.x / cellSize) + std::floor(p.y / cellSize) + std::floor(p.z / cellSize);
    return std::fmod(sum, 2.0) == 0.0;
}

}  // namespace

MStatus MRenderUtil::sampleShadingNetwork(const MString& shadingNodeName, int numSamples, bool, bool, MFloatMatrix&,
                                          MFloatPointArray* points, MFloatArray*, MFloatArray*, MFloatVectorArray*,
                                          MFloatPointArray* refPoints, MFloatVectorArray*, MFloatVectorArray*,
                                          MFloatArray*, MFloatVectorArray& resultColors,
                                          MFloatVectorArray& resultTransparencies)
{
    const std::string text = shadingNodeName.asChar();
    const size_t dot = text.find('.');
    // The name must have the form "node.attribute".
    if (dot == std::string::npos) return MStatus::kInvalidParameter;
    const std::string attribute = text.substr(dot + 1);
    auto node = Scene::instance().findNode(text.substr(0, dot));
    if (!node || !node->hasFn(MFn::kTexture3d) || (attribute != "outColor" && attribute != "oc"))
        return MStatus::kInvalidParameter;
    const MFloatPointArray* where = refPoints ? refPoints : points;
    // Fails when there are no points or fewer points than the samples asked for.
    if (numSamples < 0 || !where || where->length() < static_cast<unsigned int>(numSamples)) return MStatus::kInvalidParameter;

    MFnDependencyNode fn{MObject(node)};
    const bool checker = node->apiType() == MFn::kChecker3d;
    const double cellSize = checker ? fn.findPlug("cellSize").asDouble() : 1.0;
    // The cell size divides the coordinates, so it must be positive and finite.
    if (!(cellSize > 0.0) || !std::isfinite(cellSize)) return MStatus::kInvalidParameter;
    const MFloatVector first = colourOf(fn, checker ? "color1" : "color");
    // Non-checker textures use one colour for both cases.
    const MFloatVector second = checker ? colourOf(fn, "color2") : first;

    const auto n = static_cast<unsigned int>(numSamples);
    resultColors.setLength(n);
    resultTransparencies.setLength(n);
    for (unsigned int i = 0; i < n; ++i) {
        resultColors[i] = !checker || evenCell((*where)[i], cellSize) ? first : second;
        resultTransparencies[i] = MFloatVector(0.0f, 0.0f, 0.0f);
    }
    return MStatus::kSuccess;
}
