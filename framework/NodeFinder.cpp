#include "framework/NodeFinder.h"

#include "colour/ColourValues.h"

#include <maya/MFnDagNode.h>
#include <maya/MFnDependencyNode.h>
#include <maya/MString.h>

NodeFinder::NodeFinder(const char* nameFilter, MFn::Type type, bool skipIntermediate)
    : nameFilter(nameFilter), nodeIterator(type), skipIntermediate(skipIntermediate)
{
}

NodeFinder::NodeFinder(MFn::Type type, bool skipIntermediate) : NodeFinder(nullptr, type, skipIntermediate) {}

NodeFinder::~NodeFinder() = default;

bool NodeFinder::next(MObject& out)
{
    while (!nodeIterator.isDone()) {
        out = nodeIterator.thisNode();
        MFnDagNode dagNode(out);
        MFnDependencyNode dependencyNode(out);
        // Move on before testing, so a match is never yielded twice.
        nodeIterator.next();

        if (skipIntermediate && dagNode.isIntermediateObject()) continue;
        if (nameFilter == nullptr) return true;

        const MString name = dependencyNode.name();
        if (name.length() == 0) continue;
        // A node outside the DAG has no full path: only its name can match.
        const MString fullPath = dagNode.fullPathName();
        if (fullPath.length() > 0 && fullPath == nameFilter) return true;
        if (equalsIgnoringCase(nameFilter, name.asChar())) return true;
    }
    return false;
}
