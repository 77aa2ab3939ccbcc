// polyPlane, polyCube, polySphere and polySmooth -divisions 0.

#include "mel/HostCommands.h"
#include "mel/Interpreter.h"
#include "mel/MeshBuilder.h"
#include "mel/SceneNames.h"

#include "Node.h"
#include "Scene.h"

#include <maya/MPxCommand.h>

#include <cmath>

namespace mayahost {

namespace {

const double kPi = 3.14159265358979323846;

// polyPlane flags; -ch and -n are read for every primitive by readCommonFlags.
MSyntax planeSyntax()
{
    MSyntax syntax;
    syntax.addFlag("-w", "-width", MSyntax::kDouble);
    syntax.addFlag("-h", "-height", MSyntax::kDouble);
    syntax.addFlag("-sx", "-subdivisionsX", MSyntax::kLong);
    syntax.addFlag("-sy", "-subdivisionsY", MSyntax::kLong);
    syntax.addFlag("-ch", "-constructionHistory", MSyntax::kBoolean);
    syntax.addFlag("-n", "-name", MSyntax::kString);
    return syntax;
}

MSyntax cubeSyntax()
{
    MSyntax syntax;
    syntax.addFlag("-w", "-width", MSyntax::kDouble);
    syntax.addFlag("-h", "-height", MSyntax::kDouble);
    syntax.addFlag("-d", "-depth", MSyntax::kDouble);
    syntax.addFlag("-ch", "-constructionHistory", MSyntax::kBoolean);
    syntax.addFlag("-n", "-name", MSyntax::kString);
    return syntax;
}

MSyntax sphereSyntax()
{
    MSyntax syntax;
    syntax.addFlag("-r", "-radius", MSyntax::kDouble);
    syntax.addFlag("-sx", "-subdivisionsX", MSyntax::kLong);
    syntax.addFlag("-sy", "-subdivisionsY", MSyntax::kLong);
    syntax.addFlag("-ch", "-constructionHistory", MSyntax::kBoolean);
    syntax.addFlag("-n", "-name", MSyntax::kString);
    return syntax;
}

// Reads a size flag (finite, above 0) and a count flag (within limits) with defaults.
bool sizeFlag(const char* command, const MArgDatabase& args, const char* flag, double& value)
{
    // The caller's default goes in through value, and the check runs on whatever it holds
    // afterwards, so -w 0, a negative width or a non-finite one fails.
    args.getFlagArgument(flag, 0, value);
    if (value > 0.0 && std::isfinite(value)) return true;
    commandError(command, std::string("-") + flag + " must be above 0.");
    return false;
}

bool countFlag(const char* command, const MArgDatabase& args, const char* flag, int low, int& value)
{
    args.getFlagArgument(flag, 0, value);
    // Counts are capped at 1000. low is 1 for the plane, and 3 and 2 for the sphere's sx and sy.
    if (value >= low && value <= 1000) return true;
    commandError(command, std::string("-") + flag + " must be from " + std::to_string(low) + " to 1000.");
    return false;
}

struct PrimitiveOptions {
    bool history = true;
    MString name;
};

bool readCommonFlags(const char* command, const MArgDatabase& args, PrimitiveOptions& options)
{
    args.getFlagArgument("-ch", 0, options.history);
    args.getFlagArgument("-n", 0, options.name);
    // An empty name means no -n was given, and the primitive's default names are used.
    if (options.name.length() == 0 || Scene::isValidName(options.name.asChar())) return true;
    commandError(command, "\"" + std::string(options.name.asChar()) + "\" is not a valid node name.");
    return false;
}

// Adds the primitive to the scene and sets the result: transform, then creation node.
MStatus finishPrimitive(const char* command, const char* baseName, const MeshGeometry& geometry,
                        const PrimitiveOptions& options)
{
    // Without -n the names are the base name plus "1", e.g. pPlane1 and pPlaneShape1; with -n box
    // they are box and boxShape.
    const std::string transformName = options.name.length() ? options.name.asChar() : std::string(baseName) + "1";
    const std::string shapeName = options.name.length() ? transformName + "Shape"
                                                        : std::string(baseName) + "Shape1";
    MeshNodes nodes;
    if (!addMeshToScene(geometry, transformName, shapeName, nodes))
        return commandError(command, "could not create the mesh.");
    // The result reads nodes.transform->name after renaming, rather than transformName.
    MPxCommand::setResult(MString(nodes.transform->name.c_str()));
    // With -ch false the result is the transform name alone.
    if (!options.history) return MStatus::kSuccess;
    // The creation node's type is named after the command, e.g. polyPlane, and its output feeds
    // the shape's inMesh.
    std::shared_ptr<Node> creator = createHistoryNode(command);
    if (!creator) return commandError(command, "could not create the creation node.");
    Scene::instance().connect(*creator, "output", *nodes.shape, "inMesh");
    MPxCommand::appendToResult(MString(creator->name.c_str()));
    return MStatus::kSuccess;
}

MStatus polyPlaneCommand(const MArgDatabase& args)
{
    const char* command = "polyPlane";
    // polyPlane takes flags only, no objects.
    if (MStatus status = expectObjectCount(command, commandObjects(args), 0); !status) return status;
    double width = 1.0, height = 1.0;
    int sx = 10, sy = 10;
    PrimitiveOptions options;
    if (!sizeFlag(command, args, "w", width) || !sizeFlag(command, args, "h", height) ||
        !countFlag(command, args, "sx", 1, sx) || !countFlag(command, args, "sy", 1, sy) ||
        !readCommonFlags(command, args, options))
        return MStatus::kFailure;
    MeshGeometry geometry;
    // Builds (sx+1)*(sy+1) points row by row, z from height/2 down to -height/2 and x from
    // -width/2 to width/2; the defaults give 11*11 = 121 points on the y = 0 plane.
    for (int j = 0; j <= sy; ++j) {
        for (int i = 0; i <= sx; ++i)
            geometry.points.push_back(MPoint(-width / 2 + width * i / sx, 0.0, height / 2 - height * j / sy));
    }
    for (int j = 0; j < sy; ++j) {
        for (int i = 0; i < sx; ++i) {
            // Corners of cell (i, j) in order; a point's index is row*(sx+1)+column, so with sx =
            // 10 cell (0, 0) uses vertices 0, 1, 12, 11. UVs are the column and row fractions, one
            // per face-vertex.
            const int corners[4][2] = {{i, j}, {i + 1, j}, {i + 1, j + 1}, {i, j + 1}};
            geometry.counts.push_back(4);
            for (const auto& c : corners) {
                geometry.connects.push_back(c[1] * (sx + 1) + c[0]);
                geometry.us.push_back(static_cast<float>(c[0]) / static_cast<float>(sx));
                geometry.vs.push_back(static_cast<float>(c[1]) / static_cast<float>(sy));
            }
        }
    }
    return finishPrimitive(command, "pPlane", geometry, options);
}

MStatus polyCubeCommand(const MArgDatabase& args)
{
    const char* command = "polyCube";
    if (MStatus status = expectObjectCount(command, commandObjects(args), 0); !status) return status;
    double w = 1.0, h = 1.0, d = 1.0;
    PrimitiveOptions options;
    if (!sizeFlag(command, args, "w", w) || !sizeFlag(command, args, "h", h) || !sizeFlag(command, args, "d", d) ||
        !readCommonFlags(command, args, options))
        return MStatus::kFailure;
    MeshGeometry geometry;
    // Eight corners at plus or minus 1, scaled by half of each size so the cube is centred on the
    // origin.
    const double corners[8][3] = {{-1, -1, 1}, {1, -1, 1}, {-1, 1, 1}, {1, 1, 1},
                                  {-1, 1, -1}, {1, 1, -1}, {-1, -1, -1}, {1, -1, -1}};
    for (const auto& c : corners) geometry.points.push_back(MPoint(c[0] * w / 2, c[1] * h / 2, c[2] * d / 2));
    // Six quads of corner indices; each face gets the same 0..1 UV square, 24 face-vertex UVs in
    // all.
    const int faces[6][4] = {{0, 1, 3, 2}, {2, 3, 5, 4}, {4, 5, 7, 6}, {6, 7, 1, 0}, {1, 7, 5, 3}, {6, 0, 2, 4}};
    const float uvs[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (const auto& face : faces) {
        geometry.counts.push_back(4);
        for (int k = 0; k < 4; ++k) {
            geometry.connects.push_back(face[k]);
            geometry.us.push_back(uvs[k][0]);
            geometry.vs.push_back(uvs[k][1]);
        }
    }
    return finishPrimitive(command, "pCube", geometry, options);
}

// Rings of sx vertices from the bottom up (sy - 1 of them), then the bottom and top poles. Faces:
// the quads between rings, then the bottom triangles, then the top triangles.
MStatus polySphereCommand(const MArgDatabase& args)
{
    const char* command = "polySphere";
    if (MStatus status = expectObjectCount(command, commandObjects(args), 0); !status) return status;
    double r = 1.0;
    int sx = 20, sy = 20;
    PrimitiveOptions options;
    if (!sizeFlag(command, args, "r", r) || !countFlag(command, args, "sx", 3, sx) ||
        !countFlag(command, args, "sy", 2, sy) || !readCommonFlags(command, args, options))
        return MStatus::kFailure;
    MeshGeometry geometry;
    // sy-1 rings at latitudes from -pi/2 + pi/sy upward; the poles belong to no ring. With sy = 20
    // that is 19 rings of sx points.
    for (int j = 1; j < sy; ++j) {
        const double phi = -kPi / 2 + kPi * j / sy;
        for (int i = 0; i < sx; ++i) {
            const double theta = 2 * kPi * i / sx;
            geometry.points.push_back(MPoint(r * std::cos(phi) * std::cos(theta), r * std::sin(phi),
                                             -r * std::cos(phi) * std::sin(theta)));
        }
    }
    // The pole indices follow all ring points: with the defaults 19*20 = 380 ring points, so
    // bottom is 380 and top is 381.
    const int bottom = (sy - 1) * sx;
    const int top = bottom + 1;
    geometry.points.push_back(MPoint(0.0, -r, 0.0));
    geometry.points.push_back(MPoint(0.0, r, 0.0));
    // i % sx wraps the last column back to 0, which closes each ring.
    auto ring = [sx](int j, int i) { return j * sx + (i % sx); };
    auto addFace = [&geometry](std::initializer_list<int> vertices) {
        geometry.counts.push_back(static_cast<int>(vertices.size()));
        for (int v : vertices) geometry.connects.push_back(v);
    };
    // sy-2 bands of quads between neighbouring rings; with sy = 2 there is a single ring and no
    // quad.
    for (int j = 0; j + 1 < sy - 1; ++j) {
        for (int i = 0; i < sx; ++i) addFace({ring(j, i), ring(j, i + 1), ring(j + 1, i + 1), ring(j + 1, i)});
    }
    // The bottom cap lists ring 0 with i+1 before i, and the top cap lists ring sy-2 in the
    // opposite order.
    for (int i = 0; i < sx; ++i) addFace({ring(0, i + 1), ring(0, i), bottom});
    for (int i = 0; i < sx; ++i) addFace({ring(sy - 2, i), ring(sy - 2, i + 1), top});
    // No UVs are built, so addMeshToScene leaves the sphere's shape without UVs.
    return finishPrimitive(command, "pSphere", geometry, options);
}

MSyntax smoothSyntax()
{
    MSyntax syntax;
    syntax.addFlag("-dv", "-divisions", MSyntax::kLong);
    return syntax;
}

MStatus polySmoothCommand(const MArgDatabase& args)
{
    const char* command = "polySmooth";
    const MStringArray objects = commandObjects(args);
    // Exactly one object: the mesh to smooth.
    if (MStatus status = expectObjectCount(command, objects, 1); !status) return status;
    int divisions = 1;
    args.getFlagArgument("-dv", 0, divisions);
    // -divisions defaults to 1, so it must be given as 0; any other count fails.
    if (divisions != 0) return commandError(command, "only -divisions 0 is supported.");
    std::shared_ptr<Node> node;
    MDagPath path, shapePath;
    std::string error;
    if (!findNamedNode(objects[0].asChar(), node, path, error)) return commandError(command, error);
    // Fails when the named node has no valid DAG path or no mesh shape under it.
    if (!path.isValid() || !meshShapeOf(path, shapePath))
        return commandError(command, "\"" + node->name + "\" is not a mesh.");
    std::shared_ptr<Node> shape = sharedObjectAs<Node>(shapePath.node());
    std::shared_ptr<Node> smooth = createHistoryNode("polySmoothFace");
    if (!smooth) return commandError(command, "could not create the history node.");
    Scene& scene = Scene::instance();
    // Iterates over a copy because disconnect and connect change the connection list. Whatever fed
    // the shape's inMesh is moved to the smooth node's inputPolymesh, putting the new node between
    // the old source and the shape.
    for (const Connection& c : std::vector<Connection>(scene.connections())) {
        if (c.destination != shape.get() || c.destinationKey != "inMesh") continue;
        scene.disconnect(*c.source, c.sourceKey, *shape, "inMesh");
        scene.connect(*c.source, c.sourceKey, *smooth, "inputPolymesh");
    }
    // The smooth node's output now drives inMesh, and its name is the result.
    scene.connect(*smooth, "output", *shape, "inMesh");
    MPxCommand::setResult(MString(smooth->name.c_str()));
    return MStatus::kSuccess;
}

}  // namespace

void registerMeshCommands(Interpreter& interpreter)
{
    interpreter.registerHostCommand("polyPlane", polyPlaneCommand, planeSyntax);
    interpreter.registerHostCommand("polyCube", polyCubeCommand, cubeSyntax);
    interpreter.registerHostCommand("polySphere", polySphereCommand, sphereSyntax);
    interpreter.registerHostCommand("polySmooth", polySmoothCommand, smoothSyntax);
}

}  // namespace mayahost
