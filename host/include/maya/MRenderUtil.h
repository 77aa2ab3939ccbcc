#ifndef MAYAHOST_MRENDERUTIL_H
#define MAYAHOST_MRENDERUTIL_H

#include <maya/MFloatArray.h>
#include <maya/MFloatMatrix.h>
#include <maya/MFloatPointArray.h>
#include <maya/MFloatVectorArray.h>
#include <maya/MStatus.h>
#include <maya/MString.h>

// Rendering services. The host evaluates its 3D texture nodes (constant3d, checker3d).
class MRenderUtil {
public:
    // Evaluates "<node>.outColor" at numSamples points: the reference points when given,
    // otherwise the points. Colours go to resultColors (r, g, b), transparencies (0) to
    // resultTransparencies. An unknown node or attribute, a node that is no 3D texture, or too
    // few points fail and give no colours.
    static MStatus sampleShadingNetwork(const MString& shadingNodeName, int numSamples, bool useShadowMaps,
                                        bool reuseMaps, MFloatMatrix& cameraMatrix, MFloatPointArray* points,
                                        MFloatArray* uCoords, MFloatArray* vCoords, MFloatVectorArray* normals,
                                        MFloatPointArray* refPoints, MFloatVectorArray* tangentUs,
                                        MFloatVectorArray* tangentVs, MFloatArray* filterSizes,
                                        MFloatVectorArray& resultColors, MFloatVectorArray& resultTransparencies);
};

#endif
