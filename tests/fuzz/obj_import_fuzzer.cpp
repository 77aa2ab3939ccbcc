// Parses arbitrary text as an OBJ file and adds what it accepts to a fresh scene.

#include "mel/MeshFiles.h"

#include "Scene.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    mayahost::Scene::instance().reset();
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<mayahost::NamedGeometry> meshes;
    std::string error;
    if (!mayahost::parseObj(text, "fuzz", meshes, error)) return 0;
    for (const mayahost::NamedGeometry& mesh : meshes) {
        mayahost::MeshNodes nodes;
        mayahost::addMeshToScene(mesh.geometry, mesh.name, mesh.name + "Shape", nodes);
    }
    return 0;
}
