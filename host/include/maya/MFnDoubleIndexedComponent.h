#ifndef MAYAHOST_MFNDOUBLEINDEXEDCOMPONENT_H
#define MAYAHOST_MFNDOUBLEINDEXEDCOMPONENT_H

#include <maya/MFnBase.h>
#include <maya/MIntArray.h>

// Components of two indices per element: mesh vertex-faces, as (vertex, face) pairs.
class MFnDoubleIndexedComponent : public MFnBase {
public:
    MFnDoubleIndexedComponent() = default;
    explicit MFnDoubleIndexedComponent(const MObject& object, MStatus* status = nullptr);

    MFn::Type type() const override { return MFn::kDoubleIndexedComponent; }

    MObject create(MFn::Type componentType, MStatus* status = nullptr);
    MStatus addElement(int uIndex, int vIndex);
    // Adds pairs taken from the two lists, which must be of equal length.
    MStatus addElements(const MIntArray& uIndices, const MIntArray& vIndices);
    MStatus getElement(int index, int& uIndex, int& vIndex) const;
    MStatus getElements(MIntArray& uIndices, MIntArray& vIndices) const;
    int elementCount(MStatus* status = nullptr) const;
    bool isEmpty(MStatus* status = nullptr) const { return elementCount(status) == 0; }
};

#endif
