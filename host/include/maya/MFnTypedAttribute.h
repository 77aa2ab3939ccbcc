#ifndef MAYAHOST_MFNTYPEDATTRIBUTE_H
#define MAYAHOST_MFNTYPEDATTRIBUTE_H

#include <maya/MFnData.h>
#include <maya/MObject.h>
#include <maya/MStatus.h>
#include <maya/MString.h>

// Makes and edits attributes that hold a data value (a mesh, a double array, ...).
class MFnTypedAttribute {
public:
    MFnTypedAttribute() = default;
    explicit MFnTypedAttribute(const MObject& attribute, MStatus* status = nullptr);

    // A new attribute, not yet on any node type; null (and a failure status) for empty names or
    // a data type this host does not store.
    MObject create(const MString& fullName, const MString& briefName, MFnData::Type type,
                   const MObject& defaultData = MObject(), MStatus* status = nullptr);
    MStatus setStorable(bool storable);
    MStatus setHidden(bool hidden);
    MFnData::Type attrType(MStatus* status = nullptr) const;
    MObject object() const { return attribute_; }

private:
    MObject attribute_;
};

#endif
