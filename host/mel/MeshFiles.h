#ifndef MAYAHOST_MEL_MESHFILES_H
#define MAYAHOST_MEL_MESHFILES_H

// Mesh files: OBJ import (through tinyobjloader) and export to OBJ and PLY.

#include "mel/MeshBuilder.h"

#include <string>
#include <vector>

namespace mayahost {

struct NamedGeometry {
    std::string name;  // a valid node name
    MeshGeometry geometry;
};

// Parses OBJ text into one mesh per "o"/"g" group (named after it, else after baseName), each
// with its own vertices in file order. "v x y z r g b" colours are kept only when every vertex
// line has them. Refuses (with a reason in error) indices out of range, numbers that are not
// finite, polygons of fewer than 3 vertices or using a vertex twice, and text with no polygon.
bool parseObj(const std::string& text, const std::string& baseName, std::vector<NamedGeometry>& meshes,
              std::string& error);

// Reads and parses an OBJ file and adds its meshes to the scene (all or none); the names of the
// new transforms go to transforms.
bool importObj(const std::string& path, std::vector<std::string>& transforms, std::string& error);

// Writes every mesh of the scene (world-space points, vertex colours of the current colour set,
// the average of its set face-vertex colours; vertices without one are written white) to an
// .obj or .ply file, by the file's extension.
bool exportMeshes(const std::string& path, std::string& error);

}  // namespace mayahost

#endif
