/*
 * Turns a MeshGeometry into scene nodes. MFnMesh::create makes a transform with a mesh shape; both
 * are then renamed, and UVs and colours are copied onto the shape. createHistoryNode registers a
 * node type with mesh-data attributes "inputPolymesh" and "output" the first time a type name is
 * used, then creates a node of it.
 */
#include "mel/MeshBuilder.h"

#include "MeshData.h"
#include "Node.h"
#include "Scene.h"

#include <maya/MColorArray.h>
#include <maya/MFnMesh.h>
#include <maya/MIntArray.h>
#include <maya/MPointArray.h>

namespace mayahost {

namespace {

// Mesh-data attributes marked not storable.
std::shared_ptr<Attribute> meshAttribute(const char* name, const char* shortName)
{
    std::shared_ptr<Attribute> attribute = makeAttribute(name, shortName, ValueKind::Data);
    attribute->dataType = MFnData::kMesh;
    attribute->storable = false;
    return attribute;
}

}  // namespace

bool addMeshToScene(const MeshGeometry& geometry, const std::string& transformName, const std::string& shapeName,
                    MeshNodes& nodes)
{
    const size_t faceVertices = geometry.connects.size();
    // Checked before anything is created: UVs need one u and one v per face-vertex, and colours
    // one per point. A single quad needs 4 u's and 4 v's.
    if ((!geometry.us.empty() && (geometry.us.size() != faceVertices || geometry.vs.size() != faceVertices)) ||
        (!geometry.vertexColours.empty() && geometry.vertexColours.size() != geometry.points.size()))
        return false;
    MPointArray points;
    points.items() = geometry.points;
    MIntArray counts, connects;
    counts.items() = geometry.counts;
    connects.items() = geometry.connects;
    MFnMesh fn;
    MStatus status;
    const MObject transform = fn.create(static_cast<int>(geometry.points.size()), static_cast<int>(geometry.counts.size()),
                                        points, counts, connects, MObject::kNullObj, &status);
    if (!status) return false;
    Scene& scene = Scene::instance();
    nodes.transform = sharedObjectAs<Node>(transform);
    // The shape is taken as the transform's first child, which create has just made.
    nodes.shape = scene.sharedNode(nodes.transform->children.front());
    scene.rename(*nodes.transform, transformName);
    scene.rename(*nodes.shape, shapeName);

    MeshData& mesh = *nodes.shape->mesh;
    if (!geometry.us.empty()) {
        mesh.hasUVs = true;
        // UVs are written straight into the shape's MeshData rather than through MFnMesh.
        mesh.us = geometry.us;
        mesh.vs = geometry.vs;
    }
    if (!geometry.vertexColours.empty()) {
        MFnMesh shapeFn(MObject(nodes.shape));
        MColorArray colours;
        colours.items() = geometry.vertexColours;
        MIntArray vertices;
        // Vertex ids 0 to points-1, pairing each colour with the point of the same index.
        for (int v = 0; v < static_cast<int>(geometry.points.size()); ++v) vertices.append(v);
        shapeFn.createColorSet("colorSet1");
        shapeFn.setCurrentColorSetName("colorSet1");
        shapeFn.setVertexColors(colours, vertices);
    }
    return true;
}

std::shared_ptr<Node> createHistoryNode(const std::string& typeName)
{
    Scene& scene = Scene::instance();
    // The type is registered only once; later calls reuse it.
    if (!scene.findType(typeName)) {
        auto type = std::make_shared<NodeType>();
        type->name = typeName;
        type->apiType = MFn::kPolyCreator;
        type->attributes.push_back(meshAttribute("inputPolymesh", "ip"));
        type->attributes.push_back(meshAttribute("output", "out"));
        if (!scene.registerNodeType(type)) return nullptr;
    }
    return scene.createNode(typeName);
}

}  // namespace mayahost
