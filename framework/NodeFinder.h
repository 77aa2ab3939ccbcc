#ifndef TINTARA_FRAMEWORK_NODEFINDER_H
#define TINTARA_FRAMEWORK_NODEFINDER_H

#include <maya/MFn.h>
#include <maya/MItDependencyNodes.h>
#include <maya/MObject.h>

// Walks the dependency nodes of one type and yields, one per call to next, those that match a
// name: a DAG node whose full path equals the filter exactly, or any node whose name equals
// the filter ignoring the case of ASCII letters. Without a filter every node matches.
// Intermediate objects can be passed over.
class NodeFinder {
public:
    // The caller keeps the text behind nameFilter alive while the finder is in use; null
    // matches every node.
    NodeFinder(const char* nameFilter, MFn::Type type, bool skipIntermediate);
    NodeFinder(MFn::Type type, bool skipIntermediate);
    ~NodeFinder();

    NodeFinder(const NodeFinder&) = delete;
    NodeFinder& operator=(const NodeFinder&) = delete;

    // True with the next matching node in out; false once the nodes are exhausted (out then
    // holds the last node looked at, or is unchanged when none was left).
    bool next(MObject& out);

private:
    const char* nameFilter;
    MItDependencyNodes nodeIterator;
    bool skipIntermediate;
};

#endif
