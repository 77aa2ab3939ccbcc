#ifndef MAYAHOST_MFN_H
#define MAYAHOST_MFN_H

// Kinds of objects (nodes, components, attributes, data) that MObject::apiType reports and
// MObject::hasFn tests. Numbers the plug-in relies on are fixed: kMesh 296, the node kind 430,
// the component kinds 539 and 803, the ramp shader 882. The others are this host's own.
class MFn {
public:
    enum Type {
        kInvalid = 0,
        kBase = 1,
        kNamedObject = 2,
        kDependencyNode = 4,
        kDagNode = 107,
        kTransform = 110,
        kShape = 248,
        kMesh = 296,
        kNodeKind430 = 430,
        kComponent = 524,
        kSingleIndexedComponent = 525,
        kDoubleIndexedComponent = 526,
        kMeshVertComponent = 531,
        kMeshEdgeComponent = 532,
        kMeshPolygonComponent = 533,
        kMeshVtxFaceComponent = 534,
        kComponentKind539 = 539,
        kAttribute = 554,
        kNumericAttribute = 555,
        kTypedAttribute = 556,
        kCompoundAttribute = 557,
        kData = 571,
        kDoubleArrayData = 573,
        kIntArrayData = 574,
        kStringData = 576,
        kMeshData = 589,
        kPluginDependNode = 600,
        kTexture3d = 650,
        kConstant3d = 651,
        kChecker3d = 652,
        kPolyCreator = 700,
        kComponentKind803 = 803,
        kRampShader = 882
    };
};

#endif
