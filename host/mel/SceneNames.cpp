/*
 * Turns the names that command arguments carry into scene objects: nodes and DAG paths through an
 * MSelectionList lookup, plugs by splitting at the first dot, and mesh components by parsing
 * bracketed index ranges against the mesh topology into component objects. findSelectionItem
 * builds on findNamedNode and meshShapeOf, then hands the bracket text to readRange-based builders
 * chosen by the component kind. itemName goes the other way and prints an item back, merging
 * consecutive indices into ranges. Vertex-face components are gathered either from the topology's
 * vertex-to-face adjacency or by walking face corners, whichever touches fewer face-vertices.
 */
#include "mel/SceneNames.h"

#include "MeshData.h"
#include "Node.h"
#include "Scene.h"
#include "mel/ScriptParser.h"

#include <maya/MFnDoubleIndexedComponent.h>
#include <maya/MFnSingleIndexedComponent.h>
#include <maya/MIntArray.h>
#include <maya/MSelectionList.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace mayahost {

namespace {

// Whether some node on the way up has more than one parent.
bool hasSeveralPaths(const Node& node)
{
    // Only the first parent is followed upward, because a node with a second parent already
    // answers true; a shape whose transform is instanced under two groups gives true at the
    // transform.
    if (node.parents.size() > 1) return true;
    return !node.parents.empty() && hasSeveralPaths(*node.parents.front());
}

}  // namespace

bool findNamedNode(const std::string& name, std::shared_ptr<Node>& node, MDagPath& path, std::string& error)
{
    MSelectionList list;
    // An empty name is refused before the lookup, and a name that adds anything but exactly one
    // item (no match, or a pattern matching several) is reported as no match.
    if (name.empty() || !list.add(name.c_str()) || list.length() != 1) {
        error = "No object matches name \"" + name + "\".";
        return false;
    }
    const MSelectionList::Item& item = list.items().front();
    std::shared_ptr<Node> found = sharedObjectAs<Node>(item.node);
    // When the item's node does not map to a Node, the node at the end of its DAG path is tried.
    if (!found) found = sharedObjectAs<Node>(item.path.node());
    if (!found) {
        error = "No object matches name \"" + name + "\".";
        return false;
    }
    // A bare name (no '|') for a DAG node instanced somewhere above it cannot pick one path, so it
    // is refused; any name containing '|' is taken as choosing the path.
    if (name.find('|') == std::string::npos && found->isDag() && hasSeveralPaths(*found)) {
        error = "More than one object matches name \"" + name + "\"; name it by its path.";
        return false;
    }
    node = found;
    path = item.path;
    return true;
}

bool findNamedPlug(const std::string& name, MPlug& plug, std::string& error)
{
    // Splits at the first dot, so "node.attr[2].child" gives node "node" and attribute text
    // "attr[2].child"; no dot, or a trailing dot as in "node.", is rejected before any lookup.
    const size_t dot = name.find('.');
    if (dot == std::string::npos || dot + 1 >= name.size()) {
        error = "\"" + name + "\" names no attribute (expected node.attribute).";
        return false;
    }
    std::shared_ptr<Node> node;
    MDagPath path;
    if (!findNamedNode(name.substr(0, dot), node, path, error)) return false;
    MPlug found(node, name.substr(dot + 1));
    // A null plug and a plug without an attribute pointer both count as a missing attribute.
    if (found.isNull() || !found.attributePtr()) {
        error = "No attribute \"" + name.substr(dot + 1) + "\" on \"" + node->name + "\".";
        return false;
    }
    plug = found;
    return true;
}

bool meshShapeOf(const MDagPath& path, MDagPath& shape)
{
    const std::shared_ptr<Node> node = sharedObjectAs<Node>(path.node());
    if (!node) return false;
    // A path that already ends at a mesh is returned as it is, even an intermediate one; only
    // children are filtered.
    if (node->mesh) {
        shape = path;
        return true;
    }
    // Children are scanned in stored order and the first usable mesh wins; a child whose push onto
    // the path fails is skipped and the search goes on.
    for (Node* child : node->children) {
        if (!child->mesh || child->isIntermediate()) continue;
        MDagPath extended = path;
        if (!extended.push(MObject(Scene::instance().sharedNode(child)))) continue;
        shape = extended;
        return true;
    }
    return false;
}

std::string displayName(const MDagPath& path, const std::shared_ptr<Node>& node, bool longNames)
{
    // An invalid path (a node outside the DAG) falls back to the node's name even when long names
    // are asked for.
    if (longNames && path.isValid()) return path.fullPathName().asChar();
    return node->name;
}

}  // namespace mayahost

// ---- components ----

namespace mayahost {

namespace {

// One bracket "[3]", "[0:5]" or "[*]" at pos, as an inclusive range within 0..count-1.
bool readRange(const std::string& text, size_t& pos, int count, int& first, int& last, std::string& error)
{
    // The contents are whatever lies before the first ']' after pos, so "[3][5]" reads "3" here
    // and leaves pos at the second '['.
    const size_t close = text.find(']', pos);
    if (pos >= text.size() || text[pos] != '[' || close == std::string::npos) {
        error = "Malformed component \"" + text + "\".";
        return false;
    }
    const std::string inside = text.substr(pos + 1, close - pos - 1);
    pos = close + 1;
    // "[*]" means 0..count-1; with count 0 that would be 0..-1, so it is refused.
    if (inside == "*") {
        first = 0;
        last = count - 1;
        if (count > 0) return true;
        error = "\"" + text + "\" names no element: the mesh has none of that kind.";
        return false;
    }
    // Without a colon both ends use the same text: "[4]" gives 4..4, "[2:5]" gives 2..5, "[5:2]"
    // is malformed. A negative index passes wordToInt and is caught by the range check below.
    const size_t colon = inside.find(':');
    const std::string a = inside.substr(0, colon);
    const std::string b = colon == std::string::npos ? a : inside.substr(colon + 1);
    if (!wordToInt(a, first) || !wordToInt(b, last) || first > last) {
        error = "Malformed component \"" + text + "\".";
        return false;
    }
    if (first < 0 || last >= count) {
        error = "Component index out of range in \"" + text + "\" (" + std::to_string(count) + " elements).";
        return false;
    }
    return true;
}

bool singleComponent(const std::string& text, size_t pos, MFn::Type kind, int count, MObject& component,
                     std::string& error)
{
    int first = 0, last = 0;
    if (!readRange(text, pos, count, first, last, error)) return false;
    // Anything after the one bracket, such as a second "[..]", makes the text malformed.
    if (pos != text.size()) {
        error = "Malformed component \"" + text + "\".";
        return false;
    }
    MFnSingleIndexedComponent fn;
    component = fn.create(kind);
    // The range is inclusive: "[0:2]" adds elements 0, 1 and 2.
    for (int i = first; i <= last; ++i) fn.addElement(i);
    return true;
}

// The corners of faces f0..f1 whose vertex lies in v0..v1, as (vertex, face) pairs by vertex,
// then face. The faces are walked in order, so a vertex's pairs come by face already: they are
// counted per vertex and placed, or, when the vertex range is wider than the corners walked,
// sorted.
void cornersOfFaces(const Topology& topology, int v0, int v1, int f0, int f1, MIntArray& vertices, MIntArray& faces)
{
    // faceStart(f1 + 1) is where face f1's corners end, so endCorner - firstCorner is the number
    // of corners the walk visits.
    const int firstCorner = topology.faceStart(f0), endCorner = topology.faceStart(f1 + 1);
    auto walk = [&](auto&& take) {
        for (int f = f0; f <= f1; ++f) {
            for (int fv = topology.faceStart(f); fv < topology.faceStart(f + 1); ++fv) {
                const int v = topology.faceVertex(fv);
                if (v >= v0 && v <= v1) take(v, f);
            }
        }
    };
    // Counting needs one slot per vertex of v0..v1, so a vertex range wider than the corners
    // walked is collected and sorted instead: vertices 0..999 on two quads (8 corners) are sorted,
    // vertices 3..5 on the same quads are counted.
    if (static_cast<long>(v1) - v0 + 1 > endCorner - firstCorner) {
        std::vector<std::pair<int, int>> pairs;
        walk([&](int v, int f) { pairs.emplace_back(v, f); });
        std::sort(pairs.begin(), pairs.end());
        for (const auto& [v, f] : pairs) {
            vertices.append(v);
            faces.append(f);
        }
        return;
    }
    // next[k + 1] first counts the pairs of vertex v0 + k; the prefix sums then turn next[k] into
    // the start of that vertex's block. With v0..v1 = 3..4 and counts 2 and 1, next goes {0,2,1}
    // to {0,2,3}: vertex 3 fills slots 0 and 1, vertex 4 slot 2.
    std::vector<int> next(static_cast<size_t>(v1 - v0) + 2, 0);  // then: where a vertex's next pair goes
    walk([&](int v, int) { ++next[static_cast<size_t>(v - v0) + 1]; });
    for (size_t k = 1; k < next.size(); ++k) next[k] += next[k - 1];
    vertices.setLength(static_cast<unsigned int>(next.back()));
    faces.setLength(static_cast<unsigned int>(next.back()));
    // The second walk visits faces in the same ascending order, so the faces inside each vertex's
    // block stay sorted.
    walk([&](int v, int f) {
        const auto at = static_cast<unsigned int>(next[static_cast<size_t>(v - v0)]++);
        vertices[at] = v;
        faces[at] = f;
    });
}

// The face-vertices of vertices v0..v1 that lie on faces f0..f1, as (vertex, face) pairs by
// vertex, then face, at a cost that grows with the face-vertices walked rather than with every
// pair of the two ranges: each vertex's faces (ascending, so from f0 on) when the adjacency is
// built and they are the fewer, else the corners of the faces (without building the adjacency).
void vertexFacePairs(const Topology& topology, int v0, int v1, int f0, int f1, MIntArray& vertices, MIntArray& faces)
{
    // The adjacency is used only when it is already built; this path never builds it.
    if (topology.hasAdjacency()) {
        const Adjacency& a = topology.adjacency();
        const auto& runStart = a.vertexFaceVertexStart;
        // The run starts are cumulative, so this difference is the number of vertex-face entries
        // for v0..v1; it is compared with the corner count of faces f0..f1, and a tie uses the
        // adjacency.
        const long byVertex = runStart[static_cast<size_t>(v1) + 1] - runStart[static_cast<size_t>(v0)];
        if (byVertex <= topology.faceStart(f1 + 1) - topology.faceStart(f0)) {
            for (int v = v0; v <= v1; ++v) {
                const auto begin = a.vertexFaces.begin() + runStart[static_cast<size_t>(v)];
                const auto end = a.vertexFaces.begin() + runStart[static_cast<size_t>(v) + 1];
                // Each vertex's face run is ascending, so lower_bound jumps to the first face at
                // or above f0 and the loop stops once past f1.
                for (auto f = std::lower_bound(begin, end, f0); f != end && *f <= f1; ++f) {
                    vertices.append(v);
                    faces.append(*f);
                }
            }
            return;
        }
    }
    cornersOfFaces(topology, v0, v1, f0, f1, vertices, faces);
}

bool vertexFaceComponent(const std::string& text, size_t pos, const Topology& topology, MObject& component,
                         std::string& error)
{
    int v0 = 0, v1 = 0, f0 = 0, f1 = 0;
    // The first bracket is checked against the vertex count and the second against the face count;
    // each read advances pos past its bracket.
    if (!readRange(text, pos, topology.numVertices(), v0, v1, error) ||
        !readRange(text, pos, topology.numFaces(), f0, f1, error))
        return false;
    if (pos != text.size()) {
        error = "Malformed component \"" + text + "\".";
        return false;
    }
    MIntArray vertices, faces;
    vertexFacePairs(topology, v0, v1, f0, f1, vertices, faces);
    MFnDoubleIndexedComponent fn;
    component = fn.create(MFn::kMeshVtxFaceComponent);
    fn.addElements(vertices, faces);
    // Ranges that are each valid can still share no face-vertex, such as vertex 0 with a face that
    // does not use it; that counts as an error.
    if (fn.elementCount() > 0) return true;
    error = "\"" + text + "\" names no face-vertex of the mesh.";
    return false;
}

std::string rangeText(int first, int last)
{
    // "3" for a single index, "0:5" for a run.
    return first == last ? std::to_string(first) : std::to_string(first) + ":" + std::to_string(last);
}

}  // namespace

bool findSelectionItem(const std::string& text, MSelectionList::Item& item, std::string& error)
{
    // Without a dot, substr(0, npos) is the whole text, so the text names only a node.
    const size_t dot = text.find('.');
    std::shared_ptr<Node> node;
    MDagPath path;
    if (!findNamedNode(text.substr(0, dot), node, path, error)) return false;
    if (dot == std::string::npos) {
        item.path = path;
        item.node = MObject(node);
        // The component is cleared so that an item reused from an earlier call carries no stale
        // component.
        item.component = MObject();
        return true;
    }
    MDagPath shape;
    // Components need a DAG path that leads to a mesh; a transform is replaced by its mesh shape,
    // and the item then points at the shape, not at the named transform.
    if (!path.isValid() || !meshShapeOf(path, shape)) {
        error = "\"" + text.substr(0, dot) + "\" has no mesh for the component \"" + text + "\".";
        return false;
    }
    const Topology& topology = sharedObjectAs<Node>(shape.node())->mesh->topo();
    const size_t bracket = text.find('[', dot);
    // kind is the text between the dot and the first '[' after it: "pCube1.vtx[0:3]" gives "vtx"
    // with pos at '['. Without a bracket pos is the end of the text, and readRange reports a
    // malformed component.
    const std::string kind = text.substr(dot + 1, bracket == std::string::npos ? std::string::npos : bracket - dot - 1);
    const size_t pos = bracket == std::string::npos ? text.size() : bracket;
    bool ok = false;
    // Edge counts come through topology.adjacency(); vertex and face counts come straight from the
    // topology.
    if (kind == "vtx")
        ok = singleComponent(text, pos, MFn::kMeshVertComponent, topology.numVertices(), item.component, error);
    else if (kind == "e")
        ok = singleComponent(text, pos, MFn::kMeshEdgeComponent, topology.adjacency().numEdges(), item.component, error);
    else if (kind == "f")
        ok = singleComponent(text, pos, MFn::kMeshPolygonComponent, topology.numFaces(), item.component, error);
    else if (kind == "vtxFace")
        ok = vertexFaceComponent(text, pos, topology, item.component, error);
    else
        error = "Unknown component \"" + text + "\" (use vtx, e, f or vtxFace).";
    if (!ok) return false;
    item.path = shape;
    item.node = shape.node();
    return true;
}

std::string itemName(const MSelectionList::Item& item, bool longNames)
{
    // A DAG item is named from its path's node, others from the item's node; when neither maps to
    // a Node the name is empty, but components are still printed.
    const std::shared_ptr<Node> node = sharedObjectAs<Node>(item.path.isValid() ? item.path.node() : item.node);
    std::string name = node ? displayName(item.path, node, longNames) : std::string();
    if (item.component.isNull()) return name;
    // Vertex-face elements are printed one by one without merging, as in "obj.vtxFace[3][0]
    // obj.vtxFace[3][1]".
    if (item.component.hasFn(MFn::kMeshVtxFaceComponent)) {
        MFnDoubleIndexedComponent fn(item.component);
        std::string out;
        for (int i = 0, u = 0, v = 0; i < fn.elementCount(); ++i) {
            fn.getElement(i, u, v);
            out += (i ? " " : "") + name + ".vtxFace[" + std::to_string(u) + "][" + std::to_string(v) + "]";
        }
        return out;
    }
    // Any single-indexed component that is neither a vertex nor an edge is printed as a face.
    const char* kind = item.component.hasFn(MFn::kMeshVertComponent) ? ".vtx["
                       : item.component.hasFn(MFn::kMeshEdgeComponent) ? ".e["
                                                                        : ".f[";
    MFnSingleIndexedComponent fn(item.component);
    MIntArray elements;
    fn.getElements(elements);
    std::string out;
    // Runs of consecutive indices, in the order getElements returns them, are merged: elements 0,
    // 1, 2, 5 give "obj.vtx[0:2] obj.vtx[5]". The elements are not sorted first.
    for (unsigned int i = 0; i < elements.length();) {
        unsigned int j = i;
        while (j + 1 < elements.length() && elements[j + 1] == elements[j] + 1) ++j;
        out += (i ? " " : "") + name + kind + rangeText(elements[i], elements[j]) + "]";
        i = j + 1;
    }
    return out;
}

}  // namespace mayahost
