#ifndef MAYAHOST_MOBJECT_H
#define MAYAHOST_MOBJECT_H

#include <maya/MFn.h>

#include <memory>

namespace mayahost {
struct ObjectBase;
}

// A handle to something the host owns: a node, an attribute, a component or a data value.
// Copies share the object. The null object refers to nothing.
class MObject {
public:
    MObject() = default;
    explicit MObject(std::shared_ptr<mayahost::ObjectBase> object) : object_(std::move(object)) {}

    bool isNull() const { return !object_; }
    MFn::Type apiType() const;
    bool hasFn(MFn::Type type) const;

    bool operator==(const MObject& other) const { return object_ == other.object_; }
    bool operator!=(const MObject& other) const { return object_ != other.object_; }

    static const MObject kNullObj;

    // Host side: the object behind the handle.
    const std::shared_ptr<mayahost::ObjectBase>& object() const { return object_; }

private:
    std::shared_ptr<mayahost::ObjectBase> object_;
};

#endif
