// polyColorSet and polyColorPerVertex.

#include "mel/HostCommands.h"
#include "mel/Interpreter.h"
#include "mel/SceneNames.h"

#include "MeshData.h"
#include "MeshOps.h"
#include "Node.h"

#include <maya/MColorArray.h>
#include <maya/MFnDoubleIndexedComponent.h>
#include <maya/MFnMesh.h>
#include <maya/MFnSingleIndexedComponent.h>
#include <maya/MPxCommand.h>

namespace mayahost {

namespace {

// The mesh shape an object word names.
MStatus meshOf(const char* command, const MString& word, MDagPath& shape)
{
    // The word is resolved to a node and DAG path first; a name that resolves but has no valid
    // path, or whose path has no mesh shape, gets the not-a-mesh error.
    std::shared_ptr<Node> node;
    MDagPath path;
    std::string error;
    if (!findNamedNode(word.asChar(), node, path, error)) return commandError(command, error);
    if (!path.isValid() || !meshShapeOf(path, shape))
        return commandError(command, "\"" + std::string(word.asChar()) + "\" is not a mesh.");
    return MStatus::kSuccess;
}

MSyntax colorSetSyntax()
{
    // The mode flags -create, -delete, -currentColorSet and -rename take no argument; -colorSet
    // names the set acted on and -newColorSet the rename target. In query mode -allColorSets or
    // -currentColorSet picks what is returned.
    MSyntax syntax;
    syntax.addFlag("-cr", "-create");
    syntax.addFlag("-d", "-delete");
    syntax.addFlag("-ccs", "-currentColorSet");
    syntax.addFlag("-rn", "-rename");
    syntax.addFlag("-nc", "-newColorSet", MSyntax::kString);
    syntax.addFlag("-cs", "-colorSet", MSyntax::kString);
    syntax.addFlag("-acs", "-allColorSets");
    syntax.enableQuery();
    return syntax;
}

MStatus colorSetQuery(const MArgDatabase& args, MFnMesh& mesh)
{
    // -allColorSets wins when both query flags are given.
    if (args.isFlagSet("-acs")) {
        MStringArray names;
        mesh.getColorSetNames(names);
        MPxCommand::setResult(names);
        return MStatus::kSuccess;
    }
    if (args.isFlagSet("-ccs")) {
        MString name;
        mesh.getCurrentColorSetName(name);
        // With no current set the result is left unset rather than holding an empty string.
        if (name.length() > 0) MPxCommand::setResult(name);
        return MStatus::kSuccess;
    }
    return commandError("polyColorSet", "query -allColorSets or -currentColorSet.");
}

MStatus polyColorSetCommand(const MArgDatabase& args)
{
    const char* command = "polyColorSet";
    const MStringArray objects = commandObjects(args);
    if (MStatus status = expectObjectCount(command, objects, 1); !status) return status;
    MDagPath shape;
    if (MStatus status = meshOf(command, objects[0], shape); !status) return status;
    MFnMesh mesh(shape);
    // Queries return before -colorSet is read, so they need no set name.
    if (args.isQuery()) return colorSetQuery(args, mesh);

    MString name, newName;
    // named records whether -colorSet was given; it is checked only after the existence scan, so
    // the scan's outcome is used only once a name is known.
    const bool named = args.getFlagArgument("-colorSet", 0, name) == MStatus::kSuccess;
    MStringArray existing;
    mesh.getColorSetNames(existing);
    bool exists = false;
    // Linear scan over the mesh's set names; exists becomes true on an exact match and stays true.
    for (unsigned int i = 0; i < existing.length(); ++i) exists = exists || existing[i] == name;
    const std::string quoted = "\"" + std::string(name.asChar()) + "\"";
    if (!named) return commandError(command, "-colorSet NAME is required.");
    // Modes are tried in the order create, delete, current, rename, so with several mode flags
    // only the first in that order runs. Only -create accepts a name not already on the mesh.
    if (args.isFlagSet("-create")) {
        if (exists) return commandError(command, "colour set " + quoted + " exists already.");
        if (!mesh.createColorSet(name)) return commandError(command, "cannot create colour set " + quoted + ".");
        // A successful create returns the new set's name as the result.
        MPxCommand::setResult(name);
        return MStatus::kSuccess;
    }
    if (!exists) return commandError(command, "no colour set " + quoted + " on " + mesh.fullPathName().asChar() + ".");
    if (args.isFlagSet("-delete")) return mesh.deleteColorSet(name);
    if (args.isFlagSet("-currentColorSet")) return mesh.setCurrentColorSetName(name);
    if (args.isFlagSet("-rename")) {
        // Rename needs both the old name from -colorSet and the new one from -newColorSet.
        if (!args.getFlagArgument("-newColorSet", 0, newName)) return commandError(command, "-rename needs -newColorSet NAME.");
        if (!mesh.renameColorSet(name, newName))
            return commandError(command, "cannot rename " + quoted + " to \"" + newName.asChar() + "\".");
        return MStatus::kSuccess;
    }
    return commandError(command, "give -create, -delete, -currentColorSet, -rename or -q.");
}

MSyntax colorPerVertexSyntax()
{
    // Each channel flag takes one double; -colorRGB takes three for red, green and blue together.
    MSyntax syntax;
    syntax.addFlag("-r", "-red", MSyntax::kDouble);
    syntax.addFlag("-g", "-green", MSyntax::kDouble);
    syntax.addFlag("-b", "-blue", MSyntax::kDouble);
    syntax.addFlag("-a", "-alpha", MSyntax::kDouble);
    syntax.addFlag("-rgb", "-colorRGB", MSyntax::kDouble, MSyntax::kDouble, MSyntax::kDouble);
    syntax.enableQuery();
    return syntax;
}

// The vertices or face-vertices one item names on its mesh.
struct ColourTarget {
    // Mesh shape the colours are written to. When faces is non-empty the two vectors run in step,
    // so faces[i] pairs with vertices[i].
    MDagPath shape;
    std::vector<int> vertices;  // with faces: one per face-vertex
    std::vector<int> faces;     // empty for whole vertices
};

MStatus targetOf(const MString& word, ColourTarget& target)
{
    // Appends to target, so each object needs its own fresh ColourTarget, as the command gives it.
    const char* command = "polyColorPerVertex";
    MSelectionList::Item item;
    std::string error;
    if (!findSelectionItem(word.asChar(), item, error)) return commandError(command, error);
    MDagPath shape;
    if (!item.path.isValid() || !meshShapeOf(item.path, shape))
        return commandError(command, "\"" + std::string(word.asChar()) + "\" is not a mesh.");
    target.shape = shape;
    // A bare mesh name with no component selects every vertex, 0 to numVertices minus 1.
    if (item.component.isNull()) {
        const int count = MFnMesh(shape).numVertices();
        for (int v = 0; v < count; ++v) target.vertices.push_back(v);
    } else if (item.component.hasFn(MFn::kMeshVertComponent)) {
        MFnSingleIndexedComponent fn(item.component);
        for (int i = 0; i < fn.elementCount(); ++i) target.vertices.push_back(fn.element(i));
    } else if (item.component.hasFn(MFn::kMeshVtxFaceComponent)) {
        MFnDoubleIndexedComponent fn(item.component);
        // Each element of a vertex-face component yields a (vertex, face) pair, pushed to the two
        // vectors together.
        for (int i = 0, v = 0, f = 0; i < fn.elementCount(); ++i) {
            fn.getElement(i, v, f);
            target.vertices.push_back(v);
            target.faces.push_back(f);
        }
    } else {
        return commandError(command, "\"" + std::string(word.asChar()) + "\": only vertices and vertex-faces take colours.");
    }
    return MStatus::kSuccess;
}

// The current colours of a target's elements: vertex averages or face-vertex colours (unset: -1,
// also with no current set). Reads only the elements named, so many small words on a large mesh
// cost what they name.
MColorArray currentColours(const ColourTarget& target)
{
    // Reads the host's own mesh data behind the shape node rather than going through MFnMesh.
    const MeshData& data = *sharedObjectAs<Node>(target.shape.node())->mesh;
    const ColourSet* set = colourSetFor(&data, nullptr);
    MColorArray out;
    for (size_t i = 0; i < target.vertices.size(); ++i) {
        const int vertex = target.vertices[i];
        // When colourSetFor gives no set, every element reads as unset.
        if (!set) {
            out.append(unsetColour());
        } else if (target.faces.empty()) {
            out.append(vertexColour(*set, data.topo().adjacency(), vertex));
        } else {
            // findFaceVertex maps a (face, vertex) pair to a face-vertex index; a negative result,
            // where the vertex is not on that face, reads as unset.
            const int faceVertex = data.topo().findFaceVertex(target.faces[i], vertex);
            out.append(faceVertex >= 0 ? faceVertexColour(*set, faceVertex) : unsetColour());
        }
    }
    return out;
}

MStatus polyColorPerVertexCommand(const MArgDatabase& args)
{
    const char* command = "polyColorPerVertex";
    const MStringArray objects = commandObjects(args);
    // Objects are required but any count is accepted, each becoming its own target.
    if (objects.length() == 0) return commandError(command, "name the vertices, vertex-faces or meshes.");
    const char* channels[4] = {"-r", "-g", "-b", "-a"};
    bool given[4] = {false, false, false, false};
    double values[4] = {0.0, 0.0, 0.0, 0.0};
    for (int c = 0; c < 4; ++c) given[c] = args.isFlagSet(channels[c]);
    // -rgb marks red, green and blue as given even when -r, -g or -b are absent.
    if (args.isFlagSet("-rgb")) given[0] = given[1] = given[2] = true;
    // At least one channel must be named, in query and edit mode alike.
    if (!given[0] && !given[1] && !given[2] && !given[3]) return commandError(command, "give -r, -g, -b, -a or -rgb.");

    // Every target is resolved before anything is read or written, so a bad word fails the command
    // with no colours changed.
    std::vector<ColourTarget> targets(objects.length());
    for (unsigned int i = 0; i < objects.length(); ++i) {
        if (MStatus status = targetOf(objects[i], targets[i]); !status) return status;
    }
    if (args.isQuery()) {
        MPxCommand::clearResult();
        // The result is flat: for each element, the given channels in r, g, b, a order. Example:
        // -q -r -a on two vertices returns r0 a0 r1 a1.
        for (const ColourTarget& target : targets) {
            const MColorArray colours = currentColours(target);
            for (unsigned int i = 0; i < colours.length(); ++i) {
                const float rgba[4] = {colours[i].r, colours[i].g, colours[i].b, colours[i].a};
                for (int c = 0; c < 4; ++c) {
                    if (given[c]) MPxCommand::appendToResult(static_cast<double>(rgba[c]));
                }
            }
        }
        return MStatus::kSuccess;
    }
    // Values of channels not given are never used below. -rgb is read last, so its three values
    // replace any from -r, -g and -b.
    for (int c = 0; c < 4; ++c) args.getFlagArgument(channels[c], 0, values[c]);
    for (unsigned int c = 0; c < 3; ++c) args.getFlagArgument("-rgb", c, values[c]);
    for (const ColourTarget& target : targets) {
        MFnMesh mesh(target.shape);
        // A mesh with no colour sets gets colorSet1, made current, so there is a set to write
        // into.
        if (mesh.numColorSets() == 0) {
            mesh.createColorSet("colorSet1");
            mesh.setCurrentColorSetName("colorSet1");
        }
        // Starting from the current colours keeps the channels not given; only given channels are
        // overwritten.
        MColorArray colours = currentColours(target);
        MIntArray vertices, faces;
        for (unsigned int i = 0; i < colours.length(); ++i) {
            MColor& colour = colours[i];
            // An unset element starts as opaque black. Example: an unset vertex given -g 0.5
            // becomes (0, 0.5, 0, 1).
            if (colour.r == -1.0f && colour.g == -1.0f && colour.b == -1.0f && colour.a == -1.0f)
                colour = MColor(0.0f, 0.0f, 0.0f, 1.0f);
            float* rgba[4] = {&colour.r, &colour.g, &colour.b, &colour.a};
            for (int c = 0; c < 4; ++c) {
                if (given[c]) *rgba[c] = static_cast<float>(values[c]);
            }
            vertices.append(target.vertices[i]);
            if (!target.faces.empty()) faces.append(target.faces[i]);
        }
        // Whole vertices and face-vertices use different MFnMesh setters; whether the target has
        // faces decides which.
        const MStatus status = target.faces.empty() ? mesh.setVertexColors(colours, vertices)
                                                    : mesh.setFaceVertexColors(colours, faces, vertices);
        // The command stops at the first target that fails; targets already written keep their new
        // colours.
        if (!status) return commandError(command, "could not set the colours.");
    }
    return MStatus::kSuccess;
}

}  // namespace

void registerColourCommands(Interpreter& interpreter)
{
    interpreter.registerHostCommand("polyColorSet", polyColorSetCommand, colorSetSyntax);
    interpreter.registerHostCommand("polyColorPerVertex", polyColorPerVertexCommand, colorPerVertexSyntax);
}

}  // namespace mayahost
