#ifndef MAYAHOST_MFNSINGLEINDEXEDCOMPONENT_H
#define MAYAHOST_MFNSINGLEINDEXEDCOMPONENT_H

#include <maya/MFnBase.h>
#include <maya/MIntArray.h>

// Components of one index per element: mesh vertices, edges, polygons. Elements stay in the
// order added; negative indices are refused.
class MFnSingleIndexedComponent : public MFnBase {
public:
    MFnSingleIndexedComponent() = default;
    explicit MFnSingleIndexedComponent(const MObject& object, MStatus* status = nullptr);

    MFn::Type type() const override { return MFn::kSingleIndexedComponent; }

    // A new empty component of the kind (kMeshVertComponent, kMeshEdgeComponent,
    // kMeshPolygonComponent or one of the further kinds 539 and 803), attached.
    MObject create(MFn::Type componentType, MStatus* status = nullptr);
    MStatus addElement(int element);
    MStatus addElements(const MIntArray& elements);
    // Adds every index from 0 to numElements - 1.
    MStatus setCompleteData(int numElements);
    MStatus getElements(MIntArray& elements) const;
    int element(int index, MStatus* status = nullptr) const;
    int elementCount(MStatus* status = nullptr) const;
    bool isEmpty(MStatus* status = nullptr) const { return elementCount(status) == 0; }
};

#endif
