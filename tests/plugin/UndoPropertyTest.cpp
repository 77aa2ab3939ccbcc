// Random sequences of invocations of the loaded module, undos and redos on a few small meshes.
// After every step the whole scene state is compared: every undo gives back exactly the state
// before the invocation it takes back, every redo the state after it. The sequences are seeded,
// and a failure prints the seed and the script that reproduces it through the runner.

#include "ModuleFixture.h"

#include <maya/MColorArray.h>
#include <maya/MDoubleArray.h>
#include <maya/MFnDependencyNode.h>
#include <maya/MFnDoubleArrayData.h>
#include <maya/MFnMesh.h>
#include <maya/MGlobal.h>
#include <maya/MPlug.h>
#include <maya/MPlugArray.h>
#include <maya/MSelectionList.h>
#include <maya/MStringArray.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

// ======================================================================================
// Scene state
// ======================================================================================

struct SetState {
    std::string name;
    std::vector<uint32_t> bits;  // r, g, b, a of every face-vertex, as stored
    std::vector<int> indices;    // colour index of every face-vertex, -1 when unset
    bool operator==(const SetState& o) const { return name == o.name && bits == o.bits && indices == o.indices; }
};

struct MeshState {
    std::string current;
    std::vector<SetState> sets;
    bool operator==(const MeshState& o) const { return current == o.current && sets == o.sets; }
};

struct NodeState {
    std::string mesh;  // the shape feeding the node's inMesh, empty when none
    std::vector<uint64_t> colors, colorsDest;
};

// What an invocation changes and undo must give back: every mesh's colour sets with their
// colours and its current set, and which meshes have colour nodes. The lists a colour node
// stores are kept aside: they are not recorded for undo.
struct SceneState {
    std::map<std::string, MeshState> meshes;
    std::map<std::string, NodeState> nodes;

    std::vector<std::string> nodeMeshes() const
    {
        std::vector<std::string> names;
        for (const auto& [name, node] : nodes) names.push_back(node.mesh);
        std::sort(names.begin(), names.end());
        return names;
    }
    bool sameUndoState(const SceneState& o) const { return meshes == o.meshes && nodeMeshes() == o.nodeMeshes(); }
};

MStringArray query(const std::string& mel)
{
    MStringArray result;
    MGlobal::executeCommand(mel.c_str(), result);
    return result;
}

uint32_t bitsOf(float value)
{
    uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

SetState readSet(const MFnMesh& meshFn, const MString& name)
{
    SetState set{name.asChar(), {}, {}};
    MColorArray colours;
    meshFn.getFaceVertexColors(colours, &name);
    for (unsigned int i = 0; i < colours.length(); ++i) {
        for (const float channel : {colours[i].r, colours[i].g, colours[i].b, colours[i].a})
            set.bits.push_back(bitsOf(channel));
    }
    MIntArray corners;
    for (int face = 0; face < meshFn.numPolygons(); ++face) {
        meshFn.getPolygonVertices(face, corners);
        for (unsigned int corner = 0; corner < corners.length(); ++corner) {
            int index = -2;
            meshFn.getFaceVertexColorIndex(face, static_cast<int>(corner), index, &name);
            set.indices.push_back(index);
        }
    }
    return set;
}

MSelectionList listNamed(const MString& name)
{
    MSelectionList list;
    list.add(name);
    return list;
}

MDagPath pathNamed(const MString& name)
{
    MDagPath path;
    listNamed(name).getDagPath(0, path);
    return path;
}

MeshState readMesh(const MString& shapeName)
{
    const MFnMesh meshFn(pathNamed(shapeName));
    MeshState mesh;
    MString current;
    meshFn.getCurrentColorSetName(current);
    mesh.current = current.asChar();
    MStringArray setNames;
    meshFn.getColorSetNames(setNames);
    for (unsigned int i = 0; i < setNames.length(); ++i) mesh.sets.push_back(readSet(meshFn, setNames[i]));
    return mesh;
}

std::vector<uint64_t> storedList(const MFnDependencyNode& nodeFn, const char* attribute)
{
    MObject data;
    nodeFn.findPlug(attribute, true).getValue(data);
    const MDoubleArray values = MFnDoubleArrayData(data).array();
    std::vector<uint64_t> bits(values.length());
    for (unsigned int i = 0; i < values.length(); ++i) std::memcpy(&bits[i], &values[i], sizeof bits[i]);
    return bits;
}

NodeState readNode(const MString& nodeName)
{
    MObject object;
    listNamed(nodeName).getDependNode(0, object);
    const MFnDependencyNode nodeFn(object);
    NodeState node;
    MPlugArray sources;
    nodeFn.findPlug("inMesh", true).connectedTo(sources, true, false);
    if (sources.length() != 0) node.mesh = MFnDependencyNode(sources[0].node()).name().asChar();
    node.colors = storedList(nodeFn, "colors");
    node.colorsDest = storedList(nodeFn, "colorsDest");
    return node;
}

SceneState readScene()
{
    SceneState scene;
    const MStringArray shapes = query("ls -type mesh -l");
    for (unsigned int i = 0; i < shapes.length(); ++i) scene.meshes[shapes[i].asChar()] = readMesh(shapes[i]);
    const MStringArray nodes = query("ls -type QM_TNP_PolyColourNode");
    for (unsigned int i = 0; i < nodes.length(); ++i) scene.nodes[nodes[i].asChar()] = readNode(nodes[i]);
    return scene;
}

float floatOf(uint32_t bits)
{
    float value = 0.0f;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// The first difference of each mesh, for the failure message.
std::string differences(const SceneState& expected, const SceneState& actual)
{
    std::ostringstream text;
    for (const auto& [name, mesh] : expected.meshes) {
        const auto found = actual.meshes.find(name);
        if (found == actual.meshes.end()) {
            text << name << ": missing\n";
            continue;
        }
        const MeshState& other = found->second;
        if (mesh.current != other.current)
            text << name << ": current set " << other.current << ", expected " << mesh.current << "\n";
        std::string names, otherNames;
        for (const SetState& set : mesh.sets) names += set.name + " ";
        for (const SetState& set : other.sets) otherNames += set.name + " ";
        if (names != otherNames) {
            text << name << ": sets " << otherNames << ", expected " << names << "\n";
            continue;
        }
        for (size_t s = 0; s < mesh.sets.size(); ++s) {
            const SetState& want = mesh.sets[s];
            const SetState& got = other.sets[s];
            for (size_t i = 0; i < want.indices.size() && i < got.indices.size(); ++i) {
                const bool sameBits = std::equal(want.bits.begin() + 4 * i, want.bits.begin() + 4 * i + 4,
                                                 got.bits.begin() + 4 * i);
                if (want.indices[i] == got.indices[i] && sameBits) continue;
                text << name << "." << want.name << " face-vertex " << i << ": index " << got.indices[i] << " ("
                     << floatOf(got.bits[4 * i]) << ", " << floatOf(got.bits[4 * i + 1]) << ", "
                     << floatOf(got.bits[4 * i + 2]) << ", " << floatOf(got.bits[4 * i + 3]) << "), expected index "
                     << want.indices[i] << " (" << floatOf(want.bits[4 * i]) << ", " << floatOf(want.bits[4 * i + 1])
                     << ", " << floatOf(want.bits[4 * i + 2]) << ", " << floatOf(want.bits[4 * i + 3]) << ")\n";
                break;
            }
        }
    }
    if (expected.nodeMeshes() != actual.nodeMeshes()) {
        text << "colour nodes on:";
        for (const std::string& mesh : actual.nodeMeshes()) text << " " << mesh;
        text << "; expected on:";
        for (const std::string& mesh : expected.nodeMeshes()) text << " " << mesh;
        text << "\n";
    }
    return text.str();
}

// ======================================================================================
// Random scripts
// ======================================================================================

class Random {
public:
    explicit Random(unsigned int seed) : engine_(seed) {}
    unsigned int below(unsigned int n) { return static_cast<unsigned int>(engine_() % n); }
    bool chance(unsigned int percent) { return below(100) < percent; }
    const std::string& pick(const std::vector<std::string>& items) { return items[below(items.size())]; }
    // Mostly round values and the edges of the colour range, sometimes anything in -0.5..1.5.
    std::string number()
    {
        static const std::vector<std::string> round = {"0", "1", "0.5", "0.25", "0.75", "-0.25", "1.25", "2", "0.37"};
        if (chance(60)) return pick(round);
        char text[32];
        std::snprintf(text, sizeof text, "%.6g", static_cast<double>(below(2001)) / 1000.0 - 0.5);
        return text;
    }
    std::string numbers(int count)
    {
        std::string text;
        for (int i = 0; i < count; ++i) text += " " + number();
        return text;
    }

private:
    std::mt19937 engine_;
};

// A selectable mesh: its transform, the full path of its shape, element counts and (vertex,
// face) corners.
struct MeshInfo {
    std::string transform, shape;
    int vertices = 0, edges = 0, faces = 0;
    std::vector<std::pair<int, int>> corners;
};

const std::vector<std::string> kOperations = {
    "0",   "1",   "2",   "3",   "4",   "100", "101", "200", "201", "202", "203", "204", "205",
    "300", "301", "304", "305", "306", "307", "308", "309", "400", "401", "402", "403", "404",
    "405", "406", "500", "501", "502", "503", "504", "900", "901", "250"};
const std::vector<std::string> kBlendModes = {"replace", "add", "subtract", "multiply", "screen", "overlay",
                                              "lighten", "darken", "dodge", "burn", "difference",
                                              "hue replace", "saturation replace", "colour replace",
                                              "value replace"};
const std::vector<std::string> kChannels = {"red", "green", "blue", "alpha", "hue", "saturation", "value"};
const std::vector<std::string> kLetters = {"r", "g", "b", "a", "rgb", "ga", "hsv", "rgba", "", "sv"};
const std::vector<std::string> kSets = {"cs2", "L1", "L2", "colorSet1", "TNP_MasterComp", "missing"};

// Every flag an operation may read; each operation reads its own and passes over the rest.
// One draw per expression, so a seed gives the same script whatever order a compiler chooses.
std::string randomFlags(Random& random)
{
    std::string flags;
    auto maybe = [&](unsigned int percent, const std::string& flag) {
        if (random.chance(percent)) flags += " " + flag;
    };
    maybe(12, "-noUndo");
    maybe(10, "-forceComponent " + std::to_string(random.below(4)));
    maybe(8, "-forceReadColourSet " + random.pick(kSets));
    maybe(8, "-forceWriteColourSet " + random.pick(kSets));
    maybe(30, "-channelMask \"" + random.pick(kLetters) + "\"");
    maybe(25, "-blend" + random.numbers(1));
    maybe(25, "-blendMode \"" + random.pick(kBlendModes) + "\"");
    maybe(20, "-masterBlend" + random.numbers(1));
    for (const char* flag : {"-colorR", "-colorG", "-colorB", "-colorA", "-colorS", "-colorV"})
        maybe(40, flag + random.numbers(1));
    maybe(40, "-colorH " + std::to_string(random.below(720)));
    for (const char* flag : {"-nodeSource", "-nodeSource2", "-nodeDest", "-nodeDestSource", "-nodeWriteDest"})
        maybe(12, flag);
    maybe(20, "-invert \"" + random.pick(kLetters) + "\"");
    maybe(20, "-posterize \"" + random.pick(kLetters) + "\"");
    maybe(20, "-posterizeAmount " + std::to_string(random.below(6)));
    maybe(20, "-levels" + random.numbers(5));
    for (const char* flag : {"-brightness", "-contrast", "-contrastA"}) maybe(15, flag + random.numbers(1));
    for (const char* flag : {"-clampR", "-clampA", "-clampS"}) maybe(15, flag + random.numbers(2));
    maybe(20, "-clampH 0 " + std::to_string(random.below(360)));
    maybe(20, "-channelSrc " + random.pick(kChannels));
    maybe(20, "-channelDst " + random.pick(kChannels));
    maybe(20, "-colorArray 8" + random.numbers(8));
    maybe(15, "-samplePoint" + random.numbers(3));
    maybe(15, "-numSamples " + std::to_string(random.below(5)));
    maybe(15, "-minmaxRGBA -averageRGBA -uniqueColours");
    maybe(20, "-space " + random.pick({"world", "object"}));
    maybe(40, "-gradientType " + random.pick({"X", "Y", "Z", "Spherical", "W"}));
    for (const char* flag : {"-gradCol1", "-gradCol2"}) maybe(20, flag + random.numbers(4));
    maybe(15, "-gradientRepeat " + random.pick({"Wrap", "Clamp", "Mirror"}));
    for (const char* flag : {"-gradientRepeats", "-gradientOffset"}) maybe(15, flag + random.numbers(1));
    maybe(10, "-gradientReverse");
    maybe(10, "-gradientOverrideCenter -gradientStartPos" + random.numbers(3));
    maybe(10, "-gradientOverrideRadius -gradientRadius" + random.numbers(1));
    maybe(10, "-gradientWorldBoundsMin -1 -1 -1 -gradientWorldBoundsMax" + random.numbers(3));
    maybe(10, "-gradientRampNode ramp");
    maybe(60, "-texture3DNode " + random.pick({"chk", "grey"}));
    maybe(10, "-noiseScaleX" + random.numbers(1));
    maybe(10, "-texture3DOffset" + random.numbers(3));
    return flags;
}

std::string vertexItem(Random& random, const MeshInfo& mesh)
{
    return mesh.transform + ".vtx[" + std::to_string(random.below(static_cast<unsigned int>(mesh.vertices))) + "]";
}

std::string cornerItem(Random& random, const MeshInfo& mesh)
{
    const auto& [vertex, face] = mesh.corners[random.below(mesh.corners.size())];
    return mesh.transform + ".vtxFace[" + std::to_string(vertex) + "][" + std::to_string(face) + "]";
}

// One selection word: the object, or vertices, an edge, faces or a vertex-face of it.
std::string randomItem(Random& random, const MeshInfo& mesh)
{
    const auto index = [&](int count) { return std::to_string(random.below(static_cast<unsigned int>(count))); };
    switch (random.below(7)) {
    case 0: return random.chance(50) ? mesh.transform : mesh.shape;
    case 1: return vertexItem(random, mesh);
    case 2: {
        const int first = static_cast<int>(random.below(static_cast<unsigned int>(mesh.vertices)));
        const int last = first + static_cast<int>(random.below(static_cast<unsigned int>(mesh.vertices - first)));
        return mesh.transform + ".vtx[" + std::to_string(first) + ":" + std::to_string(last) + "]";
    }
    case 3: return mesh.transform + ".e[" + index(mesh.edges) + "]";
    case 4: return mesh.transform + ".f[" + index(mesh.faces) + "]";
    case 5: return mesh.transform + ".f[*]";
    default: return cornerItem(random, mesh);
    }
}

// ======================================================================================
// The sequence runner
// ======================================================================================

// Runs one seeded sequence. `states_` holds the state at the start of the undo history and after
// each invocation in it; `done_` counts the invocations not undone.
class Sequence {
public:
    // Messages of the commands go to `messages`; a failing command shows its own.
    Sequence(unsigned int seed, std::ostringstream& messages) : seed_(seed), random_(seed), messages_(messages) {}

    void buildScene();
    // False once a check failed (the failure is reported).
    bool step();

private:
    void run(const std::string& mel);
    void startHistory();
    bool invoke();
    bool undoOrRedo(bool undoing);
    bool expectState(const SceneState& expected, const SceneState& before, const char* what);
    void changeLayerSettings();
    void editScene();
    void paint(const std::string& mesh, const std::string& set, const std::string& item);
    std::string reproduction() const;

    unsigned int seed_;
    Random random_;
    std::ostringstream& messages_;
    std::vector<std::string> script_;
    std::vector<MeshInfo> meshes_;
    std::vector<SceneState> states_;
    size_t done_ = 0;
};

void Sequence::run(const std::string& mel)
{
    script_.push_back(mel + ";");
    messages_.str("");
    // As typed by a user: undoable commands enter the undo queue.
    if (!MGlobal::executeCommand(mel.c_str(), false, true))
        ADD_FAILURE() << "failed: " << mel << "\n" << messages_.str() << reproduction();
}

std::string Sequence::reproduction() const
{
    std::string text = "seed " + std::to_string(seed_) + "; the script up to here:\nloadPlugin Tintara;\n";
    for (const std::string& line : script_) text += line + "\n";
    return text;
}

MeshInfo describeMesh(const std::string& transform)
{
    MDagPath path = pathNamed(transform.c_str());
    path.extendToShape();
    const MFnMesh meshFn(path);
    MeshInfo mesh{transform, path.fullPathName().asChar(), meshFn.numVertices(), meshFn.numEdges(),
                  meshFn.numPolygons(), {}};
    MIntArray vertices;
    for (int face = 0; face < mesh.faces; ++face) {
        meshFn.getPolygonVertices(face, vertices);
        for (unsigned int i = 0; i < vertices.length(); ++i) mesh.corners.emplace_back(vertices[i], face);
    }
    return mesh;
}

void Sequence::paint(const std::string& mesh, const std::string& set, const std::string& item)
{
    run("polyColorSet -currentColorSet -colorSet " + set + " " + mesh);
    const std::string colour = "-rgb" + random_.numbers(3);
    run("polyColorPerVertex " + colour + " -a" + random_.numbers(1) + " " + item);
}

// a: a plane without history or colour set; b: a cube with two painted sets; c: a layered plane
// with layers L1 and L2 over TNP_MasterComp; each with an instance (a1, b1, c1). d: a layered
// plane whose only set is the master. Two textures to sample and a ramp.
void Sequence::buildScene()
{
    run("polyPlane -w 1 -h 1 -sx 2 -sy 2 -ch 0 -n a");
    run("polyCube -n b");
    run("polyColorSet -create -colorSet cs1 b");
    run("polyColorSet -create -colorSet cs2 b");
    for (int v = 0; v < 8; ++v) paint("b", "cs1", "b.vtx[" + std::to_string(v) + "]");
    paint("b", "cs2", "b.vtxFace[2][0]");
    paint("b", "cs2", "b.vtx[5]");
    run("polyColorSet -currentColorSet -colorSet cs1 b");
    run("instance b");
    run("polyPlane -sx 2 -sy 2 -n c");
    for (const char* set : {"L1", "L2", "TNP_MasterComp"})
        run(std::string("polyColorSet -create -colorSet ") + set + " c");
    for (int v = 0; v < 9; v += 2) paint("c", "L1", "c.vtx[" + std::to_string(v) + "]");
    for (int v = 1; v < 9; v += 3) paint("c", "L2", "c.vtx[" + std::to_string(v) + "]");
    run("polyColorSet -currentColorSet -colorSet TNP_MasterComp c");
    run("TNP_Layer_CreateDefaultLayerAttribs c L1");
    run("TNP_Layer_CreateDefaultLayerAttribs c L2");
    run("polyPlane -sx 1 -sy 1 -n d");
    run("polyColorSet -create -colorSet TNP_MasterComp d");
    run("instance a");
    run("instance c");
    run("createNode checker3d -n chk");
    run("createNode constant3d -n grey");
    run("createNode rampShader -n ramp");
    for (const char* transform : {"a", "a1", "b", "b1", "c", "c1", "d"}) meshes_.push_back(describeMesh(transform));
    startHistory();
}

void Sequence::startHistory()
{
    run("flushUndo");
    states_.assign(1, readScene());
    done_ = 0;
}

bool Sequence::step()
{
    const unsigned int roll = random_.below(100);
    if (roll < 45) return invoke();
    if (roll < 70 && done_ > 0) return undoOrRedo(true);
    if (roll < 85 && done_ + 1 < states_.size()) return undoOrRedo(false);
    if (roll < 95)
        changeLayerSettings();
    else
        editScene();
    return true;
}

bool Sequence::invoke()
{
    std::string selection;
    const unsigned int items = random_.below(4);
    for (unsigned int i = 0; i < items; ++i) {
        const MeshInfo& mesh = meshes_[random_.below(meshes_.size())];
        selection += " " + randomItem(random_, mesh);
    }
    run(items == 0 ? "select -cl" : "select -r" + selection);

    const std::string flags = randomFlags(random_);
    run("QM_VertexPolyColour -op " + random_.pick(kOperations) + flags);
    const SceneState after = readScene();
    states_.resize(done_ + 1);

    if (flags.find("-noUndo") != std::string::npos) {
        // Nothing is recorded: undo and redo change nothing, and the earlier history no longer
        // leads back to an earlier state, so it starts again here.
        run("undo");
        if (!expectState(after, after, "undo of an invocation without undo")) return false;
        run("redo");
        if (!expectState(after, after, "redo of an invocation without undo")) return false;
        startHistory();
        return true;
    }
    states_.push_back(after);
    ++done_;
    return true;
}

bool Sequence::undoOrRedo(bool undoing)
{
    const SceneState before = readScene();
    run(undoing ? "undo" : "redo");
    done_ = undoing ? done_ - 1 : done_ + 1;
    return expectState(states_[done_], before, undoing ? "undo" : "redo");
}

// The state must be the expected one; the lists stored in colour nodes that exist before and
// after the step are left as they were.
bool Sequence::expectState(const SceneState& expected, const SceneState& before, const char* what)
{
    const SceneState actual = readScene();
    if (!expected.sameUndoState(actual)) {
        ADD_FAILURE() << what << " gave another state:\n" << differences(expected, actual) << reproduction();
        return false;
    }
    for (const auto& [name, node] : actual.nodes) {
        const auto found = before.nodes.find(name);
        if (found == before.nodes.end()) continue;
        if (found->second.colors != node.colors || found->second.colorsDest != node.colorsDest) {
            ADD_FAILURE() << what << " changed the lists stored in " << name << "\n" << reproduction();
            return false;
        }
    }
    return true;
}

// Layer attributes and option variables are no part of the state undo gives back, so they may
// change anywhere in the history.
void Sequence::changeLayerSettings()
{
    switch (random_.below(7)) {
    case 0:
        run("setAttr c.TNP_Layer_Active -type string \"" + random_.pick({"", "L1", "L2", "Ghost", "colorSet1"}) + "\"");
        break;
    case 1:
        run("setAttr c.TNP_LayerOrder -type string " + random_.pick({"L1,L2", "L2,L1", "L1,L2,Ghost", "L1,L2,L1"}));
        break;
    case 2: run("setAttr c.TNP_Layer_L1_Visible " + std::to_string(random_.below(2))); break;
    case 3: run("setAttr c.TNP_Layer_L2_Visible " + std::to_string(random_.below(2))); break;
    case 4:
        run("setAttr c.TNP_Layer_L2_BlendMode -type string \"" + random_.pick(kBlendModes) + "\"");
        run("setAttr c.TNP_Layer_L2_BlendAmount " + std::to_string(random_.below(151)));
        break;
    case 5:
        run("optionVar -sv QM_TNP_Layers_ViewMode \"" + random_.pick({"Active Layer", "Final Composite"}) + "\"");
        break;
    default:
        if (random_.chance(50))
            run("optionVar -sv QM_TNP_Final_Layer_Name L2");
        else
            run("optionVar -remove QM_TNP_Final_Layer_Name");
        break;
    }
}

// A change of the state itself by the user: the undo history starts again after it.
void Sequence::editScene()
{
    const MeshInfo& mesh = meshes_[random_.below(meshes_.size())];
    const MeshState state = readMesh(mesh.shape.c_str());
    const SceneState scene = readScene();
    if (random_.chance(30) && !scene.nodes.empty()) {
        run("delete " + scene.nodes.begin()->first);
    } else if (!state.sets.empty()) {
        const std::string& set = state.sets[random_.below(state.sets.size())].name;
        const std::string item = random_.chance(50) ? vertexItem(random_, mesh) : cornerItem(random_, mesh);
        if (random_.chance(50))
            paint(mesh.transform, set, item);
        else
            run("polyColorSet -currentColorSet -colorSet " + set + " " + mesh.transform);
    }
    startHistory();
}

// ======================================================================================
// The test
// ======================================================================================

// One seeded sequence per test, so a failure names its seed.
class UndoPropertyTest : public ModuleTest, public testing::WithParamInterface<unsigned int> {};

TEST_P(UndoPropertyTest, UndoAndRedoGiveBackTheWholeState)
{
    Sequence sequence(GetParam(), err);
    sequence.buildScene();
    for (int step = 0; step < 300 && !HasFailure(); ++step) {
        if (!sequence.step()) break;
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, UndoPropertyTest, testing::Range(1u, 13u));

}  // namespace
