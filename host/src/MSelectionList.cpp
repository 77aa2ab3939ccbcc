/*
 * A selection list is a vector of items, each holding a DAG path, a node and an optional
 * component. add resolves names to paths or nodes and turns any DAG node into a path item. merge
 * combines items under a strategy: kMergeNormal forms a union, kXORWithList toggles and
 * kRemoveFromList removes. Object items are added, removed or toggled whole, while component items
 * combine their elements through mergeComponents. Each merge acts on the first existing item with
 * the same place and component kind; adding without merging can leave duplicates.
 */
#include <maya/MSelectionList.h>

#include "Component.h"
#include "Scene.h"

using namespace mayahost;

namespace {

std::vector<std::string> splitPath(const std::string& text)
{
    std::vector<std::string> parts;
    size_t start = 0;
    // Using <= keeps empty parts, so "a|" splits into "a" and "" and an empty text into a single
    // "".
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
    // A doubled or trailing bar, or an empty name, gives an empty part, and the path is rejected.
    for (const auto& p : parts)
        if (p.empty()) return false;
    // Resolves the last name, then climbs through each earlier name among the parents, e.g.
    // "grp|cube" finds cube and then looks for grp among its parents.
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
    // An absolute path must end at a root.
    if (absolute && !chain.back()->parents.empty()) return false;
    while (!chain.back()->parents.empty()) chain.push_back(scene.sharedNode(chain.back()->parents.front()));
    path.nodes().assign(chain.rbegin(), chain.rend());
    return true;
}

// Whether an item can be merged: a valid path or a live node, and a component of ours or none.
bool isMergeable(const MSelectionList::Item& item)
{
    // A component that is not one of this host's Component objects is refused.
    if (!item.component.isNull() && !objectAs<Component>(item.component)) return false;
    if (item.path.isValid()) return true;
    auto node = sharedObjectAs<Node>(item.node);
    // An item without a valid path needs a live node and no component.
    return node && node->alive && item.component.isNull();
}

// The same place (DAG path, or node for a dependency node) and the same kind of component.
bool sameItemKind(const MSelectionList::Item& a, const MSelectionList::Item& b)
{
    const bool samePlace = a.path.isValid() ? a.path == b.path : !b.path.isValid() && a.node == b.node;
    if (!samePlace || a.component.isNull() != b.component.isNull()) return false;
    if (a.component.isNull()) return true;
    const Component* ca = objectAs<Component>(a.component);
    const Component* cb = objectAs<Component>(b.component);
    return ca && cb && sameComponentKind(*ca, *cb);
}

ComponentMerge componentMerge(MSelectionList::MergeStrategy strategy)
{
    switch (strategy) {
    case MSelectionList::kXORWithList: return ComponentMerge::SymmetricDifference;
    case MSelectionList::kRemoveFromList: return ComponentMerge::Difference;
    default: return ComponentMerge::Union;
    }
}

// An object item is there or not: added once, removed, or toggled.
void mergeObject(std::vector<MSelectionList::Item>& items, const MSelectionList::Item& item, long found,
                 MSelectionList::MergeStrategy strategy)
{
    // An existing item is removed by XOR and remove but kept by a normal merge; a missing item is
    // added by normal and XOR merges.
    if (found >= 0 && strategy != MSelectionList::kMergeNormal)
        items.erase(items.begin() + found);
    else if (found < 0 && strategy != MSelectionList::kRemoveFromList)
        items.push_back(item);
}

// A component item's elements combine with those held for its path and kind; an item left
// without elements goes.
void mergeComponent(std::vector<MSelectionList::Item>& items, const MSelectionList::Item& item, long found,
                    MSelectionList::MergeStrategy strategy)
{
    const Component& incoming = *objectAs<Component>(item.component);
    // An empty component of the same kind stands in when nothing is held, so removing from an
    // absent item produces nothing new.
    Component none;
    none.kind = incoming.kind;
    none.doubleIndexed = incoming.doubleIndexed;
    const Component& held = found >= 0 ? *objectAs<Component>(items[found].component) : none;
    std::shared_ptr<Component> merged = mergeComponents(held, incoming, componentMerge(strategy));
    // A merge that leaves no elements deletes the item.
    if (merged->empty()) {
        if (found >= 0) items.erase(items.begin() + found);
    } else if (found >= 0) {
        items[found].component = MObject(merged);
    } else {
        items.push_back({item.path, item.node, MObject(merged)});
    }
}

void mergeItem(std::vector<MSelectionList::Item>& items, const MSelectionList::Item& item,
               MSelectionList::MergeStrategy strategy)
{
    long found = -1;
    // Only the first matching item is merged into.
    for (size_t i = 0; i < items.size() && found < 0; ++i)
        if (sameItemKind(items[i], item)) found = static_cast<long>(i);
    if (item.component.isNull())
        mergeObject(items, item, found, strategy);
    else
        mergeComponent(items, item, found, strategy);
}

// Merges every incoming item as kMergeNormal would one by one, with one merge per path and
// component kind: a union only adds elements, so the elements of all the components of one path
// and kind can join at the first of them that adds any, and the list comes out the same.
void mergeAllNormal(std::vector<MSelectionList::Item>& items, const std::vector<MSelectionList::Item>& incoming)
{
    std::vector<bool> joined(incoming.size(), false);
    for (size_t i = 0; i < incoming.size(); ++i) {
        if (joined[i]) continue;
        const MSelectionList::Item& item = incoming[i];
        const Component* first = item.component.isNull() ? nullptr : objectAs<Component>(item.component);
        // Object items and empty components merge one at a time.
        if (!first || first->empty()) {
            mergeItem(items, item, MSelectionList::kMergeNormal);
            continue;
        }
        auto all = std::make_shared<Component>();
        all->kind = first->kind;
        all->doubleIndexed = first->doubleIndexed;
        // Appends the elements of this item and of every later item with the same place and kind,
        // then marks those items done.
        for (size_t j = i; j < incoming.size(); ++j) {
            if (joined[j] || !sameItemKind(incoming[j], item)) continue;
            const Component& more = *objectAs<Component>(incoming[j].component);
            all->first.insert(all->first.end(), more.first.begin(), more.first.end());
            all->second.insert(all->second.end(), more.second.begin(), more.second.end());
            joined[j] = true;
        }
        mergeItem(items, {item.path, item.node, MObject(all)}, MSelectionList::kMergeNormal);
    }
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
    // A name with a bar is treated as a DAG path; any other name is looked up as a node.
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
        // The status of getAPathTo is not checked; the path's validity is tested later in add or
        // merge.
        MDagPath::getAPathTo(object, path);
        return add(path, MObject::kNullObj, mergeWithExisting);
    }
    const Item item{MDagPath(), object, MObject()};
    if (mergeWithExisting)
        mergeItem(items_, item, kMergeNormal);
    else
        items_.push_back(item);
    return MStatus::kSuccess;
}

MStatus MSelectionList::add(const MDagPath& path, const MObject& component, bool mergeWithExisting)
{
    // When merging, path validity is checked inside merge.
    if (mergeWithExisting) return merge(path, component, kMergeNormal);
    if (!path.isValid()) return MStatus::kInvalidParameter;
    if (!component.isNull() && !component.hasFn(MFn::kComponent)) return MStatus::kInvalidParameter;
    items_.push_back({path, path.node(), component});
    return MStatus::kSuccess;
}

MStatus MSelectionList::merge(const MSelectionList& other, MergeStrategy strategy)
{
    // A copy gives a stable snapshot when other is this list.
    const std::vector<Item> incoming = other.items_;  // other may be this list
    for (const Item& item : incoming)
        if (!isMergeable(item)) return MStatus::kInvalidParameter;
    if (strategy == kMergeNormal) {
        mergeAllNormal(items_, incoming);
        return MStatus::kSuccess;
    }
    for (const Item& item : incoming) mergeItem(items_, item, strategy);
    return MStatus::kSuccess;
}

MStatus MSelectionList::merge(const MDagPath& path, const MObject& component, MergeStrategy strategy)
{
    const Item item{path, path.node(), component};
    if (!path.isValid() || !isMergeable(item)) return MStatus::kInvalidParameter;
    mergeItem(items_, item, strategy);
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
    // Dependency-node items have an empty path and fail here.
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
