#ifndef MAYAHOST_MSELECTIONLIST_H
#define MAYAHOST_MSELECTIONLIST_H

#include <maya/MDagPath.h>
#include <maya/MObject.h>
#include <maya/MStatus.h>
#include <maya/MString.h>

#include <vector>

// An ordered list of selected items: DAG paths with an optional component, or dependency nodes.
// add() appends as given unless asked to merge; merge() keeps one item per (DAG path, component
// kind), or per dependency node, its component's elements ascending without duplicates.
class MSelectionList {
public:
    // How merge() treats an incoming item: add its elements, toggle them, or take them out.
    enum MergeStrategy { kMergeNormal = 0, kXORWithList, kRemoveFromList };

    MSelectionList() = default;

    unsigned int length(MStatus* status = nullptr) const;
    bool isEmpty(MStatus* status = nullptr) const { return length(status) == 0; }
    MStatus clear();
    // Adds a node by name or full/partial DAG path ("pPlane1", "|pPlane1|pPlaneShape1").
    MStatus add(const MString& name, bool searchChildNamespaces = false);
    // With mergeWithExisting, as merge() with kMergeNormal; otherwise a new item at the end.
    MStatus add(const MObject& node, bool mergeWithExisting = false);
    MStatus add(const MDagPath& path, const MObject& component = MObject::kNullObj, bool mergeWithExisting = false);
    // Each item in turn, into the item of the same DAG path (or node) and component kind:
    // kMergeNormal adds the elements (a new item goes at the end), kRemoveFromList takes them
    // out and kXORWithList toggles them; an item left without elements is dropped. An object
    // item and a component item of the same path are different items.
    MStatus merge(const MSelectionList& other, MergeStrategy strategy = kMergeNormal);
    MStatus merge(const MDagPath& path, const MObject& component, MergeStrategy strategy = kMergeNormal);
    MStatus remove(unsigned int index);

    MStatus getDagPath(unsigned int index, MDagPath& path, MObject& component) const;
    MStatus getDagPath(unsigned int index, MDagPath& path) const;
    MStatus getDependNode(unsigned int index, MObject& node) const;

    struct Item {
        MDagPath path;      // invalid for a dependency node
        MObject node;       // the node itself
        MObject component;  // null for a whole object
    };
    // Host side.
    const std::vector<Item>& items() const { return items_; }
    std::vector<Item>& items() { return items_; }

private:
    std::vector<Item> items_;
};

#endif
