#ifndef MAYAHOST_MESHNORMALS_H
#define MAYAHOST_MESHNORMALS_H

#include <maya/MPoint.h>
#include <maya/MVector.h>

#include <vector>

namespace mayahost {

class Topology;

// Object-space normals of one geometry. A polygon's normal is Newell's normal, normalised; a
// vertex's is the normalised sum of its polygons' normals in ascending face order. Each is worked
// out on its first read and kept, so a walk that reads every vertex and its neighbours pays for a
// polygon once; clear() drops them all when the geometry changes.
class MeshNormals {
public:
    void clear();
    MVector face(const std::vector<MPoint>& points, const Topology& topology, int face);
    MVector vertex(const std::vector<MPoint>& points, const Topology& topology, int vertex);

private:
    std::vector<MVector> faces_, vertices_;
    std::vector<unsigned char> faceKnown_, vertexKnown_;
};

}  // namespace mayahost

#endif
