#include <maya/MSelectionList.h>

#include "Scene.h"

using namespace mayahost;

namespace {

std::vector<std::string> splitPath(const std::string& text)
{
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= text.size()) {
        size_t bar = text.find('|', start);
        if (bar == std::string::npos) bar = text.size();
        parts.push_back(text.substr(start, bar - start));
        start = bar + 1;
    }
    return parts;
}

// The DAG path a (full or partial) path name names, following the named parents upward.
bool pathFromName(const std::string& text, MDagPath& path)
{
    Scene& scene = Scene::instance();
    const bool absolute = !text.empty() && text[0] == '|';
    std::vector<std::string> parts = splitPath(absolute ? text.substr(1) : text);
    for (const auto& p : parts)
        if (p.empty()) return false;
    auto node = scene.findNode(parts.back());
    if (!node || !node->isDag()) return false;
    std::vector<std::shared_ptr<Node>> chain{node};
    for (size_t i = parts.size() - 1; i-- > 0;) {
        std::shared_ptr<Node> next;
        for (Node* parent : chain.back()->parents)
            if (parent->name == parts[i]) next = scene.sharedNode(parent);
        if (!next) return false;
        chain.push_back(next);
    }
    if (absolute && !chain.back()->parents.empty()) return false;
    while (!chain.back()->parents.empty()) chain.push_back(scene.sharedNode(chain.back()->parents.front()));
    path.nodes().assign(chain.rbegin(), chain.rend());
    return true;
}

}  // namespace

unsigned int MSelectionList::length(MStatus* status) const
{
    if (status) *status = MStatus::kSuccess;
    return static_cast<unsigned int>(items_.size());
}

MStatus MSelectionList::clear()
{
    items_.clear();
    return MStatus::kSuccess;
}

MStatus MSelectionList::add(const MString& name, bool)
{
    const std::string text = name.asChar();
    MDagPath path;
    if (text.find('|') != std::string::npos) {
        if (!pathFromName(text, path)) return MStatus::kInvalidParameter;
        return add(path);
    }
    auto node = Scene::instance().findNode(text);
    if (!node) return MStatus::kInvalidParameter;
    return add(MObject(node));
}

MStatus MSelectionList::add(const MObject& object, bool mergeWithExisting)
{
    auto node = sharedObjectAs<Node>(object);
    if (!node || !node->alive) return MStatus::kInvalidParameter;
    if (node->isDag()) {
        MDagPath path;
        MDagPath::getAPathTo(object, path);
        return add(path, MObject::kNullObj, mergeWithExisting);
    }
    if (mergeWithExisting)
        for (const Item& item : items_)
            if (item.node == object && item.component.isNull()) return MStatus::kSuccess;
    items_.push_back({MDagPath(), object, MObject()});
    return MStatus::kSuccess;
}

MStatus MSelectionList::add(const MDagPath& path, const MObject& component, bool mergeWithExisting)
{
    if (!path.isValid()) return MStatus::kInvalidParameter;
    if (!component.isNull() && !component.hasFn(MFn::kComponent)) return MStatus::kInvalidParameter;
    if (mergeWithExisting)
        for (const Item& item : items_)
            if (item.path == path && item.component == component) return MStatus::kSuccess;
    items_.push_back({path, path.node(), component});
    return MStatus::kSuccess;
}

MStatus MSelectionList::merge(const MSelectionList& other)
{
    for (const Item& item : other.items_) items_.push_back(item);
    return MStatus::kSuccess;
}

MStatus MSelectionList::remove(unsigned int index)
{
    if (index >= items_.size()) return MStatus::kInvalidParameter;
    items_.erase(items_.begin() + index);
    return MStatus::kSuccess;
}

MStatus MSelectionList::getDagPath(unsigned int index, MDagPath& path, MObject& component) const
{
    if (index >= items_.size() || items_[index].path.nodes().empty()) return MStatus::kInvalidParameter;
    path = items_[index].path;
    component = items_[index].component;
    return MStatus::kSuccess;
}

MStatus MSelectionList::getDagPath(unsigned int index, MDagPath& path) const
{
    MObject component;
    return getDagPath(index, path, component);
}

MStatus MSelectionList::getDependNode(unsigned int index, MObject& node) const
{
    if (index >= items_.size()) return MStatus::kInvalidParameter;
    node = items_[index].node;
    return MStatus::kSuccess;
}
