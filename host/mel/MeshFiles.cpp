/*
 * Reads OBJ text into scene meshes and writes the scene's meshes to OBJ or PLY. parseObj first
 * checks every v, vt, vn and f word itself. It then hands the text to tinyobj::LoadObj and turns
 * each shape with faces into a MeshGeometry, renumbering the vertices per shape. importObj adds
 * those meshes with addMeshToScene and removes the ones it added if a later one fails.
 * exportMeshes gathers each non-intermediate mesh shape with world-space points and vertex
 * colours, formats them into one string and writes the file in a single call.
 */
#include "mel/MeshFiles.h"

#include "MeshData.h"
#include "Node.h"
#include "Scene.h"
#include "mel/ScriptParser.h"
#include "mel/TextFiles.h"

#include <maya/MColorArray.h>
#include <maya/MDagPath.h>
#include <maya/MFnMesh.h>
#include <maya/MPointArray.h>

#include <tiny_obj_loader.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <memory>
#include <sstream>

namespace mayahost {

namespace {

// Run after loading on positions, texture coordinates and colours.
bool allFinite(const std::vector<tinyobj::real_t>& values)
{
    for (tinyobj::real_t v : values) {
        if (!std::isfinite(v)) return false;
    }
    return true;
}

// Points, texture coordinates and normals met so far in the file: a negative face index counts
// back from the latest of its kind.
struct ElementCounts {
    long long points = 0, uvs = 0, normals = 0;
};

// A leading '+' is dropped before wordToDouble, so "+1.5" passes; the words come from >>
// extraction and are never empty.
bool numberWordValid(std::string word)
{
    double value = 0.0;
    if (word[0] == '+') word.erase(0, 1);
    return wordToDouble(word, value);
}

// An integer from 1 up (to the int range; larger indices are checked against the element count
// later), or from -1 down to -count.
bool faceIndexValid(const std::string& text, long long count)
{
    // The sign is optional; a lone sign has no digits and fails.
    size_t at = (text[0] == '+' || text[0] == '-') ? 1 : 0;
    if (at == text.size()) return false;
    long long magnitude = 0;
    for (; at < text.size(); ++at) {
        if (!std::isdigit(static_cast<unsigned char>(text[at]))) return false;
        magnitude = magnitude * 10 + (text[at] - '0');
        // Stops as soon as the value leaves the int range, so the long long never overflows.
        if (magnitude > std::numeric_limits<int>::max()) return false;
    }
    // Zero is never valid. A negative index may reach back at most count elements: with 3 points
    // so far, -3 passes and -4 fails.
    return magnitude != 0 && (text[0] != '-' || magnitude <= count);
}

// "v", "v/vt", "v//vn" or "v/vt/vn".
bool faceWordValid(const std::string& word, const ElementCounts& counts)
{
    // Splits on '/' and keeps empty parts: "4//2" gives "4", "" and "2".
    std::vector<std::string> parts(1);
    for (char c : word) {
        if (c == '/')
            parts.emplace_back();
        else
            parts.back() += c;
    }
    if (parts.size() > 3 || !faceIndexValid(parts[0], counts.points)) return false;
    // The texture part may be empty only in the three-part form v//vn; "4/" fails because its
    // empty second part has no digits.
    if (parts.size() >= 2 && !(parts.size() == 3 && parts[1].empty()) && !faceIndexValid(parts[1], counts.uvs))
        return false;
    return parts.size() < 3 || faceIndexValid(parts[2], counts.normals);
}

void countElement(const std::string& keyword, ElementCounts& counts)
{
    if (keyword == "v") ++counts.points;
    if (keyword == "vt") ++counts.uvs;
    if (keyword == "vn") ++counts.normals;
}

// The loader reads a word that is no number as 0 and an index beyond the int range as some other
// index (often the last vertex), so the words of "v", "vt", "vn" and "f" lines are checked first:
// finite numbers, and face indices in range.
bool wordsAreValid(const std::string& text, std::string& error)
{
    std::istringstream lines(text);
    std::string line;
    ElementCounts counts;
    // Counts grow only after a line's words pass, so a negative face index is checked against the
    // elements on earlier lines.
    for (int number = 1; std::getline(lines, line); ++number) {
        std::istringstream words(line);
        std::string keyword, word;
        words >> keyword;
        const bool face = keyword == "f";
        // Lines with any other keyword are not checked here.
        if (!face && keyword != "v" && keyword != "vt" && keyword != "vn") continue;
        while (words >> word) {
            if (face ? faceWordValid(word, counts) : numberWordValid(word)) continue;
            error = "line " + std::to_string(number) + ": \"" + word + "\" is not " +
                    (face ? "a face index in range" : "a finite number");
            return false;
        }
        countElement(keyword, counts);
    }
    return true;
}

// A node name made from a group or file name: other characters become '_', and a name that
// would start with a digit gets a leading '_'.
std::string nodeNameFrom(const std::string& text)
{
    std::string name;
    // "my-mesh.01" becomes "my_mesh_01", and "3d" becomes "_3d".
    for (char c : text) name += (std::isalnum(static_cast<unsigned char>(c)) || c == '_') ? c : '_';
    if (name.empty() || std::isdigit(static_cast<unsigned char>(name[0]))) name = "_" + name;
    return name;
}

bool shapeGeometry(const tinyobj::attrib_t& attrib, const tinyobj::shape_t& shape, MeshGeometry& geometry,
                   std::string& error)
{
    // Counts come from the flat arrays: three floats per vertex and per normal, two per texture
    // coordinate.
    const int vertexCount = static_cast<int>(attrib.vertices.size() / 3);
    const int uvCount = static_cast<int>(attrib.texcoords.size() / 2);
    const int normalCount = static_cast<int>(attrib.normals.size() / 3);
    const std::vector<tinyobj::index_t>& indices = shape.mesh.indices;
    size_t total = 0;
    // Face sizes are unsigned char, so a polygon of more than 255 vertices shows up as a sum that
    // disagrees with the index count.
    for (unsigned char count : shape.mesh.num_face_vertices) total += count;
    if (total != indices.size()) {
        error = "polygons of more than 255 vertices are not supported";
        return false;
    }
    // Vertices the shape uses, renumbered in file order.
    std::map<int, int> renumbered;
    bool withUVs = !indices.empty();
    for (const tinyobj::index_t& index : indices) {
        // The loader's indices are 0-based; the messages add 1 to show them as numbered in the
        // file.
        if (index.vertex_index < 0 || index.vertex_index >= vertexCount) {
            error = "a face uses vertex " + std::to_string(index.vertex_index + 1) + " of " + std::to_string(vertexCount);
            return false;
        }
        // A negative texcoord or normal index means none was given and passes; only indices that
        // are too large fail.
        if (index.texcoord_index >= uvCount) {
            error = "a face uses texture coordinate " + std::to_string(index.texcoord_index + 1) + " of " +
                    std::to_string(uvCount);
            return false;
        }
        if (index.normal_index >= normalCount) {
            error = "a face uses normal " + std::to_string(index.normal_index + 1) + " of " + std::to_string(normalCount);
            return false;
        }
        // UVs are kept only if every face-vertex of the shape has one; a single missing one drops
        // them all.
        withUVs = withUVs && index.texcoord_index >= 0;
        // The map collects the used vertex ids in ascending order; their new numbers are filled in
        // below.
        renumbered[index.vertex_index] = 0;
    }
    int next = 0;
    // Colours are used only when there is one colour value per position value, so both arrays
    // share the offset v.
    const bool withColours = attrib.colors.size() == attrib.vertices.size();
    for (auto& entry : renumbered) {
        // New numbers follow ascending original id: a shape using vertices 5, 2 and 9 gets 2→0,
        // 5→1 and 9→2.
        entry.second = next++;
        const size_t v = static_cast<size_t>(entry.first) * 3;
        geometry.points.push_back(MPoint(attrib.vertices[v], attrib.vertices[v + 1], attrib.vertices[v + 2]));
        if (withColours)
            geometry.vertexColours.push_back(MColor(attrib.colors[v], attrib.colors[v + 1], attrib.colors[v + 2], 1.0f));
    }
    for (unsigned char count : shape.mesh.num_face_vertices) geometry.counts.push_back(count);
    for (const tinyobj::index_t& index : indices) {
        geometry.connects.push_back(renumbered[index.vertex_index]);
        if (!withUVs) continue;
        geometry.us.push_back(attrib.texcoords[static_cast<size_t>(index.texcoord_index) * 2]);
        geometry.vs.push_back(attrib.texcoords[static_cast<size_t>(index.texcoord_index) * 2 + 1]);
    }
    std::shared_ptr<const Topology> topology;
    // buildTopology validates the polygons; the topology it builds is not used further here.
    if (!buildTopology(static_cast<int>(geometry.points.size()), static_cast<int>(geometry.counts.size()),
                       geometry.counts, geometry.connects, topology)) {
        error = "a polygon has fewer than 3 vertices or uses a vertex twice";
        return false;
    }
    return true;
}

std::string baseNameOf(const std::string& path)
{
    // "dir/teapot.obj" gives "teapot"; a name that starts with its only dot, such as ".obj", is
    // kept whole.
    const size_t slash = path.rfind('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const size_t dot = name.rfind('.');
    return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

std::string extensionOf(const std::string& path)
{
    const size_t dot = path.rfind('.');
    // A dot inside a directory name, as in "a.b/file", gives no extension. The result is
    // lower-cased, so ".OBJ" matches "obj".
    if (dot == std::string::npos || path.find('/', dot) != std::string::npos) return std::string();
    std::string extension = path.substr(dot + 1);
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return extension;
}

struct ExportedMesh {
    std::string name;
    MPointArray points;
    MColorArray colours;
    const MeshData* data;
};

std::vector<ExportedMesh> meshesToExport()
{
    std::vector<ExportedMesh> meshes;
    for (const std::shared_ptr<Node>& node : Scene::instance().nodes()) {
        // Intermediate shapes, and meshes with no DAG path, are left out.
        if (!node->mesh || node->isIntermediate()) continue;
        MDagPath path;
        if (!MDagPath::getAPathTo(MObject(node), path)) continue;
        MFnMesh fn(path);
        const std::shared_ptr<Node> transform = sharedObjectAs<Node>(path.transform());
        // Named after the transform above the shape when there is one, otherwise after the shape
        // itself.
        ExportedMesh mesh{transform && transform != node ? transform->name : node->name, MPointArray(), MColorArray(),
                          node->mesh.get()};
        fn.getPoints(mesh.points, MSpace::kWorld);
        const MColor white(1.0f, 1.0f, 1.0f, 1.0f);
        // When getVertexColors fails, every point is written white, so each point has a colour.
        if (!fn.getVertexColors(mesh.colours, nullptr, &white)) mesh.colours = MColorArray(mesh.points.length(), white);
        meshes.push_back(mesh);
    }
    return meshes;
}

void writeObj(std::ostream& out, const std::vector<ExportedMesh>& meshes)
{
    char line[256];
    // OBJ indices are 1-based and count across the whole file, so each mesh's indices are offset
    // by the vertices and UVs written before it.
    int vertexBase = 1, uvBase = 1;
    for (const ExportedMesh& mesh : meshes) {
        out << "o " << mesh.name << '\n';
        for (unsigned int v = 0; v < mesh.points.length(); ++v) {
            const MPoint& p = mesh.points[v];
            const MColor& c = mesh.colours[v];
            std::snprintf(line, sizeof line, "v %.9g %.9g %.9g %.9g %.9g %.9g\n", p.x, p.y, p.z, c.r, c.g, c.b);
            out << line;
        }
        const Topology& topology = mesh.data->topo();
        if (mesh.data->hasUVs) {
            for (size_t i = 0; i < mesh.data->us.size(); ++i) {
                std::snprintf(line, sizeof line, "vt %.9g %.9g\n", mesh.data->us[i], mesh.data->vs[i]);
                out << line;
            }
        }
        for (int f = 0; f < topology.numFaces(); ++f) {
            out << 'f';
            for (int fv = topology.faceStart(f); fv < topology.faceStart(f + 1); ++fv) {
                // The UV index is the face-vertex index, because the shape stores one UV per
                // face-vertex in face order.
                out << ' ' << vertexBase + topology.faceVertex(fv);
                if (mesh.data->hasUVs) out << '/' << uvBase + fv;
            }
            out << '\n';
        }
        vertexBase += static_cast<int>(mesh.points.length());
        // The UV base grows only for meshes that wrote vt lines.
        if (mesh.data->hasUVs) uvBase += topology.numFaceVertices();
    }
}

int colourByte(float value)
{
    // Clamped to 0..1, then rounded: 0.5 gives 127.5, which rounds to 128.
    const float clamped = value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value);
    return static_cast<int>(std::lround(clamped * 255.0f));
}

bool writePly(std::ostream& out, const std::vector<ExportedMesh>& meshes, std::string& error)
{
    size_t vertices = 0, faces = 0;
    for (const ExportedMesh& mesh : meshes) {
        vertices += mesh.points.length();
        faces += static_cast<size_t>(mesh.data->topo().numFaces());
        // Checked before anything is written, because a PLY face list stores its vertex count as a
        // uchar.
        for (int f = 0; f < mesh.data->topo().numFaces(); ++f) {
            if (mesh.data->topo().faceSize(f) > 255) {
                error = "PLY export takes polygons of at most 255 vertices";
                return false;
            }
        }
    }
    // The header needs the totals, which is why the first pass runs over all meshes.
    out << "ply\nformat ascii 1.0\nelement vertex " << vertices
        << "\nproperty float x\nproperty float y\nproperty float z\n"
           "property uchar red\nproperty uchar green\nproperty uchar blue\nproperty uchar alpha\n"
           "element face "
        << faces << "\nproperty list uchar int vertex_indices\nend_header\n";
    char line[256];
    for (const ExportedMesh& mesh : meshes) {
        for (unsigned int v = 0; v < mesh.points.length(); ++v) {
            const MPoint& p = mesh.points[v];
            const MColor& c = mesh.colours[v];
            std::snprintf(line, sizeof line, "%.9g %.9g %.9g %d %d %d %d\n", p.x, p.y, p.z, colourByte(c.r),
                          colourByte(c.g), colourByte(c.b), colourByte(c.a));
            out << line;
        }
    }
    // PLY indices are 0-based into one shared vertex list, offset by the vertices of the meshes
    // written before.
    int base = 0;
    for (const ExportedMesh& mesh : meshes) {
        const Topology& topology = mesh.data->topo();
        for (int f = 0; f < topology.numFaces(); ++f) {
            out << topology.faceSize(f);
            for (int fv = topology.faceStart(f); fv < topology.faceStart(f + 1); ++fv) out << ' ' << base + topology.faceVertex(fv);
            out << '\n';
        }
        base += static_cast<int>(mesh.points.length());
    }
    return true;
}

}  // namespace

bool parseObj(const std::string& text, const std::string& baseName, std::vector<NamedGeometry>& meshes,
              std::string& error)
{
    // The loader runs only on text that has passed these word checks.
    if (!wordsAreValid(text, error)) return false;
    tinyobj::attrib_t attrib;
    std::vector<tinyobj::shape_t> shapes;
    std::vector<tinyobj::material_t> materials;
    std::string warning, loadError;
    std::istringstream stream(text);
    // Triangulation is off so polygons keep their vertex counts, and the default colour fallback
    // is off so attrib.colors holds colours only when the file gives them.
    if (!tinyobj::LoadObj(&attrib, &shapes, &materials, &warning, &loadError, &stream, nullptr, false, false)) {
        error = loadError.empty() ? "not an OBJ file" : loadError;
        while (!error.empty() && (error.back() == '\n' || error.back() == '.')) error.pop_back();
        return false;
    }
    if (!allFinite(attrib.vertices) || !allFinite(attrib.texcoords) || !allFinite(attrib.colors)) {
        error = "a number is not finite";
        return false;
    }
    std::vector<NamedGeometry> parsed;
    for (const tinyobj::shape_t& shape : shapes) {
        // Shapes with no faces make no mesh.
        if (shape.mesh.num_face_vertices.empty()) continue;
        NamedGeometry mesh;
        // A shape with no name takes the file's base name.
        mesh.name = nodeNameFrom(shape.name.empty() ? baseName : shape.name);
        // One bad shape fails the whole parse; meshes stays untouched until every shape has
        // succeeded.
        if (!shapeGeometry(attrib, shape, mesh.geometry, error)) return false;
        parsed.push_back(std::move(mesh));
    }
    if (parsed.empty()) {
        error = "no polygon in the file";
        return false;
    }
    meshes = std::move(parsed);
    return true;
}

bool importObj(const std::string& path, std::vector<std::string>& transforms, std::string& error)
{
    std::string text;
    const FileResult read = readTextFile(path, text);
    if (read != FileResult::kDone) {
        error = "Cannot open \"" + path + "\"" + fileResultReason(read) + ".";
        return false;
    }
    std::vector<NamedGeometry> meshes;
    if (!parseObj(text, baseNameOf(path), meshes, error)) {
        error = "\"" + path + "\" is not a usable OBJ file: " + error + ".";
        return false;
    }
    std::vector<MeshNodes> added;
    for (const NamedGeometry& mesh : meshes) {
        MeshNodes nodes;
        if (!addMeshToScene(mesh.geometry, mesh.name, mesh.name + "Shape", nodes)) {
            // Transforms already added by this import are removed before it fails.
            for (const MeshNodes& undo : added) Scene::instance().removeNode(undo.transform);
            error = "\"" + path + "\": mesh \"" + mesh.name + "\" could not be created.";
            return false;
        }
        added.push_back(nodes);
    }
    // Names are read after every mesh has been added, as they stand on the nodes.
    for (const MeshNodes& nodes : added) transforms.push_back(nodes.transform->name);
    return true;
}

bool exportMeshes(const std::string& path, std::string& error)
{
    const std::string extension = extensionOf(path);
    if (extension != "obj" && extension != "ply") {
        error = "\"" + path + "\": export writes .obj or .ply files.";
        return false;
    }
    // An empty scene still writes a file: OBJ with no lines, or PLY with zero counts.
    const std::vector<ExportedMesh> meshes = meshesToExport();
    std::ostringstream text;
    if (extension == "obj")
        writeObj(text, meshes);
    else if (!writePly(text, meshes, error))
        return false;
    // The text is built in full first, so a PLY error writes no file.
    const FileResult written = writeTextFile(path, text.str());
    if (written != FileResult::kDone) {
        error = "Cannot write \"" + path + "\"" + fileResultReason(written) + ".";
        return false;
    }
    return true;
}

}  // namespace mayahost
