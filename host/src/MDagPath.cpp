/*
 * Holds a DAG path as the chain of shared node pointers from a root down to a node, and answers
 * path queries from that chain and the scene's parent and child links. getAPathTo follows each
 * node's first parent, so it yields the path through the first parent of every node on the way up.
 * push and pop grow and shrink the chain, push checking that each new node is a child of the last.
 * Matrices are products of each node's local matrix, taken from the last node up to the root.
 */
#include <maya/MDagPath.h>

#include "Scene.h"
#include "Transform.h"

#include <algorithm>

using namespace mayahost;

namespace {

void setStatus(MStatus* status, bool ok)
{
    if (status) *status = ok ? MStatus::kSuccess : MStatus::kFailure;
}

}  // namespace

MStatus MDagPath::getAPathTo(const MObject& object, MDagPath& path)
{
    auto node = sharedObjectAs<Node>(object);
    if (!node || !node->isDag() || !node->alive) return MStatus::kInvalidParameter;
    std::vector<std::shared_ptr<Node>> chain;
    Scene& scene = Scene::instance();
    // Climbs through the first parent until a node with no parents, then reverses so the root
    // comes first. Example: a shape under transform B under root A gives A, B, shape.
    for (auto n = node; n; n = n->parents.empty() ? nullptr : scene.sharedNode(n->parents.front())) chain.push_back(n);
    std::reverse(chain.begin(), chain.end());
    path.nodes_ = std::move(chain);
    return MStatus::kSuccess;
}

bool MDagPath::isValid(MStatus* status) const
{
    // Valid only when the chain starts at a root, every node is still alive and each node is still
    // a child of the one before it. The status reports success even for an invalid path.
    bool ok = !nodes_.empty() && nodes_.front()->parents.empty();
    for (size_t i = 0; ok && i < nodes_.size(); ++i) {
        ok = nodes_[i]->alive;
        if (ok && i > 0) {
            const auto& kids = nodes_[i - 1]->children;
            ok = std::find(kids.begin(), kids.end(), nodes_[i].get()) != kids.end();
        }
    }
    if (status) *status = MStatus::kSuccess;
    return ok;
}

MObject MDagPath::node(MStatus* status) const
{
    setStatus(status, !nodes_.empty());
    return nodes_.empty() ? MObject() : MObject(nodes_.back());
}

MObject MDagPath::transform(MStatus* status) const
{
    for (auto it = nodes_.rbegin(); it != nodes_.rend(); ++it) {
        // Searched from the end, so the nearest transform at or above the last node is returned.
        if ((*it)->type->apiType == MFn::kTransform) {
            setStatus(status, true);
            return MObject(*it);
        }
    }
    setStatus(status, false);
    return MObject();
}

MString MDagPath::fullPathName(MStatus* status) const
{
    setStatus(status, !nodes_.empty());
    std::string path;
    // Example: nodes A then B give "|A|B"; an empty path gives an empty string.
    for (const auto& n : nodes_) path += "|" + n->name;
    return MString(path.c_str());
}

MString MDagPath::partialPathName(MStatus* status) const
{
    setStatus(status, !nodes_.empty());
    return nodes_.empty() ? MString() : MString(nodes_.back()->name.c_str());
}

unsigned int MDagPath::length(MStatus* status) const
{
    setStatus(status, true);
    // Counts the nodes below the root, so a path holding only a root has length 0.
    return nodes_.empty() ? 0u : static_cast<unsigned int>(nodes_.size() - 1);
}

MStatus MDagPath::extendToShape()
{
    if (nodes_.empty()) return MStatus::kInvalidParameter;
    const Node& last = *nodes_.back();
    // A path already ending at a shape succeeds unchanged.
    if (last.isShape()) return MStatus::kSuccess;
    Node* shape = nullptr;
    int shapes = 0;
    for (Node* child : last.children) {
        if (!child->isShape() || child->isIntermediate()) continue;
        shape = child;
        ++shapes;
    }
    // Succeeds only with exactly one non-intermediate shape child; with none or several the path
    // is left as it was.
    if (shapes != 1) return MStatus::kFailure;
    nodes_.push_back(Scene::instance().sharedNode(shape));
    return MStatus::kSuccess;
}

MStatus MDagPath::pop(unsigned int count)
{
    // At least one node must remain, so count must be below the number of nodes; pop(0) succeeds
    // and changes nothing.
    if (count >= nodes_.size()) return MStatus::kInvalidParameter;
    nodes_.resize(nodes_.size() - count);
    return MStatus::kSuccess;
}

MStatus MDagPath::push(const MObject& child)
{
    auto node = sharedObjectAs<Node>(child);
    if (!node || !node->alive) return MStatus::kInvalidParameter;
    // An empty path can only start at a node with no parents.
    if (nodes_.empty()) {
        if (!node->parents.empty()) return MStatus::kInvalidParameter;
    } else {
        const auto& kids = nodes_.back()->children;
        if (std::find(kids.begin(), kids.end(), node.get()) == kids.end()) return MStatus::kInvalidParameter;
    }
    nodes_.push_back(node);
    return MStatus::kSuccess;
}

unsigned int MDagPath::childCount(MStatus* status) const
{
    setStatus(status, !nodes_.empty());
    return nodes_.empty() ? 0u : static_cast<unsigned int>(nodes_.back()->children.size());
}

MObject MDagPath::child(unsigned int index, MStatus* status) const
{
    const bool ok = !nodes_.empty() && index < nodes_.back()->children.size();
    setStatus(status, ok);
    return ok ? MObject(Scene::instance().sharedNode(nodes_.back()->children[index])) : MObject();
}

MMatrix MDagPath::inclusiveMatrix(MStatus* status) const
{
    setStatus(status, !nodes_.empty());
    MMatrix m;
    // m starts from the default MMatrix and is multiplied by each local matrix from the last node
    // up to the root; for the path A, B the result is local(B) * local(A).
    for (auto it = nodes_.rbegin(); it != nodes_.rend(); ++it) m = m * localMatrix(**it);
    return m;
}

MMatrix MDagPath::inclusiveMatrixInverse(MStatus* status) const { return inclusiveMatrix(status).inverse(); }

MMatrix MDagPath::exclusiveMatrix(MStatus* status) const
{
    setStatus(status, !nodes_.empty());
    MMatrix m;
    for (auto it = nodes_.rbegin(); it != nodes_.rend(); ++it)
        if (it != nodes_.rbegin()) m = m * localMatrix(**it);
    return m;
}

// The position of the path's parent node in the last node's parents list; 0 for paths of fewer
// than two nodes or when that parent is not in the list.
int MDagPath::instanceNumber(MStatus* status) const
{
    setStatus(status, !nodes_.empty());
    if (nodes_.size() < 2) return 0;
    const auto& parents = nodes_.back()->parents;
    auto it = std::find(parents.begin(), parents.end(), nodes_[nodes_.size() - 2].get());
    return it == parents.end() ? 0 : static_cast<int>(it - parents.begin());
}

// Equal only when both chains hold the same node pointers in the same order.
bool MDagPath::operator==(const MDagPath& other) const { return nodes_ == other.nodes_; }
