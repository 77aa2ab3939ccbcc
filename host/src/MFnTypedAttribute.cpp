/*
 * Function set over attributes whose value kind is Data. create builds a new attribute through
 * makeAttribute and binds the function set to it, while the constructor binds only to an existing
 * Data attribute. The setters and attrType re-check the bound object through typedAttribute on
 * each call, so a function set bound to nothing, or to a non-Data attribute, fails them.
 */
#include <maya/MFnTypedAttribute.h>

#include "Attribute.h"

namespace {

// Returns the attribute only when the object holds one of kind Data; any other object, including
// an empty one, yields nullptr.
mayahost::Attribute* typedAttribute(const MObject& object)
{
    mayahost::Attribute* attribute = mayahost::objectAs<mayahost::Attribute>(object);
    return attribute && attribute->kind == mayahost::ValueKind::Data ? attribute : nullptr;
}

}  // namespace

MFnTypedAttribute::MFnTypedAttribute(const MObject& attribute, MStatus* status)
{
    const bool ok = typedAttribute(attribute) != nullptr;
    // On failure attribute_ keeps the value it was constructed with, and the status is
    // kInvalidParameter.
    if (ok) attribute_ = attribute;
    if (status) *status = ok ? MStatus::kSuccess : MStatus::kInvalidParameter;
}

MObject MFnTypedAttribute::create(const MString& fullName, const MString& briefName, MFnData::Type type,
                                  const MObject& defaultData, MStatus* status)
{
    // Only double-array, mesh and string data types are accepted; any other type, or an empty full
    // or brief name, fails with kInvalidParameter and returns an empty MObject.
    const bool stored = type == MFnData::kDoubleArray || type == MFnData::kMesh || type == MFnData::kString;
    if (fullName.length() == 0 || briefName.length() == 0 || !stored) {
        if (status) *status = MStatus::kInvalidParameter;
        return MObject();
    }
    mayahost::Value initial;
    // The attribute gets its own clone of the default data; a default that is not a DataObject
    // leaves the initial value default-constructed.
    if (mayahost::DataObject* data = mayahost::objectAs<mayahost::DataObject>(defaultData))
        initial = mayahost::Value::ofData(data->clone());
    std::shared_ptr<mayahost::Attribute> attribute =
        mayahost::makeAttribute(fullName.asChar(), briefName.asChar(), mayahost::ValueKind::Data, initial);
    attribute->dataType = type;
    attribute_ = MObject(attribute);
    if (status) *status = MStatus::kSuccess;
    return attribute_;
}

MStatus MFnTypedAttribute::setStorable(bool storable)
{
    mayahost::Attribute* attribute = typedAttribute(attribute_);
    if (!attribute) return MStatus::kFailure;
    attribute->storable = storable;
    return MStatus::kSuccess;
}

MStatus MFnTypedAttribute::setHidden(bool hidden)
{
    mayahost::Attribute* attribute = typedAttribute(attribute_);
    if (!attribute) return MStatus::kFailure;
    attribute->hidden = hidden;
    return MStatus::kSuccess;
}

MFnData::Type MFnTypedAttribute::attrType(MStatus* status) const
{
    const mayahost::Attribute* attribute = typedAttribute(attribute_);
    if (status) *status = attribute ? MStatus::kSuccess : MStatus::kFailure;
    return attribute ? attribute->dataType : MFnData::kInvalid;
}
