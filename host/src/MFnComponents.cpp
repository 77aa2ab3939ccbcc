/*
 * Builds and reads mesh component objects, which are lists of integer indices: one index per
 * element for single-indexed kinds, and a parallel pair of lists for double-indexed ones. create
 * makes a fresh Component, tags it with its kind and whether it is double indexed, and binds the
 * function set to it. The add and get methods then work on that bound object and return
 * kInvalidParameter while none is bound. Elements are appended in call order and never sorted or
 * merged, so an index added twice is stored twice.
 */
#include <maya/MFnDoubleIndexedComponent.h>
#include <maya/MFnSingleIndexedComponent.h>

#include "Component.h"

using namespace mayahost;

namespace {

void setStatus(MStatus* status, MStatus value)
{
    if (status) *status = value;
}

// kComponentKind539 and kComponentKind803 pass both this check and isDoubleKind, so either
// function set can create them.
bool isSingleKind(MFn::Type kind)
{
    return kind == MFn::kMeshVertComponent || kind == MFn::kMeshEdgeComponent || kind == MFn::kMeshPolygonComponent ||
           kind == MFn::kComponentKind539 || kind == MFn::kComponentKind803;
}

bool isDoubleKind(MFn::Type kind)
{
    return kind == MFn::kMeshVtxFaceComponent || kind == MFn::kComponentKind539 || kind == MFn::kComponentKind803;
}

MObject makeComponent(MFn::Type kind, bool doubleIndexed)
{
    auto component = std::make_shared<Component>();
    component->kind = kind;
    component->doubleIndexed = doubleIndexed;
    return MObject(component);
}

}  // namespace

MFnSingleIndexedComponent::MFnSingleIndexedComponent(const MObject& object, MStatus* status)
{
    setStatus(status, setObject(object));
}

MObject MFnSingleIndexedComponent::create(MFn::Type componentType, MStatus* status)
{
    if (!isSingleKind(componentType)) {
        setStatus(status, MStatus::kInvalidParameter);
        return MObject();
    }
    object_ = makeComponent(componentType, false);
    setStatus(status, MStatus::kSuccess);
    return object_;
}

// Negative indices are refused, but there is no upper bound check against any mesh.
MStatus MFnSingleIndexedComponent::addElement(int element)
{
    auto* c = objectAs<Component>(object_);
    if (!c || element < 0) return MStatus::kInvalidParameter;
    c->first.push_back(element);
    return MStatus::kSuccess;
}

MStatus MFnSingleIndexedComponent::addElements(const MIntArray& elements)
{
    auto* c = objectAs<Component>(object_);
    if (!c) return MStatus::kInvalidParameter;
    // Every element is checked before any is stored, so one negative value leaves the component
    // unchanged.
    for (int e : elements.items())
        if (e < 0) return MStatus::kInvalidParameter;
    c->first.insert(c->first.end(), elements.items().begin(), elements.items().end());
    return MStatus::kSuccess;
}

// Appends 0 to numElements - 1 after whatever is already stored rather than replacing it; e.g. 3
// adds 0, 1, 2.
MStatus MFnSingleIndexedComponent::setCompleteData(int numElements)
{
    auto* c = objectAs<Component>(object_);
    if (!c || numElements < 0) return MStatus::kInvalidParameter;
    for (int i = 0; i < numElements; ++i) c->first.push_back(i);
    return MStatus::kSuccess;
}

MStatus MFnSingleIndexedComponent::getElements(MIntArray& elements) const
{
    auto* c = objectAs<Component>(object_);
    if (!c) return MStatus::kInvalidParameter;
    // Replaces the caller's array contents with a copy of the stored list.
    elements.items() = c->first;
    return MStatus::kSuccess;
}

int MFnSingleIndexedComponent::element(int index, MStatus* status) const
{
    auto* c = objectAs<Component>(object_);
    const bool ok = c && index >= 0 && static_cast<size_t>(index) < c->first.size();
    setStatus(status, ok ? MStatus::kSuccess : MStatus::kInvalidParameter);
    // An out-of-range index gives -1 with kInvalidParameter.
    return ok ? c->first[static_cast<size_t>(index)] : -1;
}

int MFnSingleIndexedComponent::elementCount(MStatus* status) const
{
    auto* c = objectAs<Component>(object_);
    setStatus(status, c ? MStatus::kSuccess : MStatus::kInvalidParameter);
    return c ? static_cast<int>(c->first.size()) : 0;
}

MFnDoubleIndexedComponent::MFnDoubleIndexedComponent(const MObject& object, MStatus* status)
{
    setStatus(status, setObject(object));
}

MObject MFnDoubleIndexedComponent::create(MFn::Type componentType, MStatus* status)
{
    if (!isDoubleKind(componentType)) {
        setStatus(status, MStatus::kInvalidParameter);
        return MObject();
    }
    object_ = makeComponent(componentType, true);
    setStatus(status, MStatus::kSuccess);
    return object_;
}

// first holds u indices and second holds v indices; they grow together, so element i is the pair
// at position i in both.
MStatus MFnDoubleIndexedComponent::addElement(int uIndex, int vIndex)
{
    auto* c = objectAs<Component>(object_);
    if (!c || uIndex < 0 || vIndex < 0) return MStatus::kInvalidParameter;
    c->first.push_back(uIndex);
    c->second.push_back(vIndex);
    return MStatus::kSuccess;
}

MStatus MFnDoubleIndexedComponent::addElements(const MIntArray& uIndices, const MIntArray& vIndices)
{
    auto* c = objectAs<Component>(object_);
    // The lengths must match and every pair must be non-negative before either list grows, so bad
    // input appends nothing.
    if (!c || uIndices.length() != vIndices.length()) return MStatus::kInvalidParameter;
    for (unsigned int i = 0; i < uIndices.length(); ++i)
        if (uIndices[i] < 0 || vIndices[i] < 0) return MStatus::kInvalidParameter;
    c->first.insert(c->first.end(), uIndices.items().begin(), uIndices.items().end());
    c->second.insert(c->second.end(), vIndices.items().begin(), vIndices.items().end());
    return MStatus::kSuccess;
}

MStatus MFnDoubleIndexedComponent::getElement(int index, int& uIndex, int& vIndex) const
{
    auto* c = objectAs<Component>(object_);
    if (!c || index < 0 || static_cast<size_t>(index) >= c->first.size()) return MStatus::kInvalidParameter;
    uIndex = c->first[static_cast<size_t>(index)];
    vIndex = c->second[static_cast<size_t>(index)];
    return MStatus::kSuccess;
}

MStatus MFnDoubleIndexedComponent::getElements(MIntArray& uIndices, MIntArray& vIndices) const
{
    auto* c = objectAs<Component>(object_);
    if (!c) return MStatus::kInvalidParameter;
    uIndices.items() = c->first;
    vIndices.items() = c->second;
    return MStatus::kSuccess;
}

int MFnDoubleIndexedComponent::elementCount(MStatus* status) const
{
    auto* c = objectAs<Component>(object_);
    setStatus(status, c ? MStatus::kSuccess : MStatus::kInvalidParameter);
    // Counts pairs by the u list, which always grows in step with the v list.
    return c ? static_cast<int>(c->first.size()) : 0;
}
