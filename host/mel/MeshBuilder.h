#ifndef MAYAHOST_MEL_MESHBUILDER_H
#define MAYAHOST_MEL_MESHBUILDER_H

// Puts a mesh made of plain lists into the scene: a transform with a mesh shape, UV set "map1"
// and, when colours are given, colour set "colorSet1" (made current). Used by the primitives and
// by the OBJ import.

#include <maya/MColor.h>
#include <maya/MPoint.h>

#include <memory>
#include <string>
#include <vector>

namespace mayahost {

struct Node;

struct MeshGeometry {
    std::vector<MPoint> points;
    std::vector<int> counts;    // vertices per polygon
    std::vector<int> connects;  // vertex ids, polygon by polygon
    std::vector<float> us, vs;  // one per face-vertex, or empty
    std::vector<MColor> vertexColours;  // one per point, or empty
};

struct MeshNodes {
    std::shared_ptr<Node> transform;
    std::shared_ptr<Node> shape;
};

// False (and nothing added) when the geometry is not a valid mesh.
bool addMeshToScene(const MeshGeometry& geometry, const std::string& transformName, const std::string& shapeName,
                    MeshNodes& nodes);
// A new construction-history node ("polyPlane", "polySmoothFace", ...) with an "output" mesh
// attribute (and "inputPolymesh"); its type is registered on first use.
std::shared_ptr<Node> createHistoryNode(const std::string& typeName);

}  // namespace mayahost

#endif
