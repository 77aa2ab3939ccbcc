#include "plugin/VertexPolyColourCommand.h"

#include "SceneFixture.h"

#include <maya/MFnSingleIndexedComponent.h>
#include <maya/MGlobal.h>
#include <maya/MStringArray.h>

#include <string>
#include <vector>

namespace {

// A 2x2 plane (transform polySurface1, shape polySurfaceShape1) with colour sets; layer
// attributes go on the transform through the command language.
class ColourLayersTest : public SceneTest {
protected:
    void SetUp() override
    {
        SceneTest::SetUp();
        plane = shapePath(makePlane());
    }

    static void run(const std::string& text) { ASSERT_TRUE(MGlobal::executeCommand(text.c_str())) << text; }

    // A colour set with one colour per vertex (every face-vertex of a vertex alike), or unset.
    void addSet(const char* name, const std::vector<MColor>& perVertex = {})
    {
        MFnMesh meshFn(plane);
        ASSERT_TRUE(meshFn.createColorSet(name));
        if (perVertex.empty()) return;
        MString current;
        meshFn.getCurrentColorSetName(current);
        meshFn.setCurrentColorSetName(name);
        MColorArray colours;
        MIntArray vertices;
        for (int v = 0; v < 9; ++v) {
            colours.append(perVertex[static_cast<size_t>(v) % perVertex.size()]);
            vertices.append(v);
        }
        ASSERT_TRUE(meshFn.setVertexColors(colours, vertices));
        meshFn.setCurrentColorSetName(current);
    }
    // Layers named in order, each with default attributes, then the order and active layer given.
    static void layerAttributes(const std::vector<std::string>& layers, const std::string& order,
                                const std::string& active)
    {
        for (const std::string& layer : layers) run("TNP_Layer_CreateDefaultLayerAttribs polySurface1 " + layer);
        run("setAttr polySurface1.TNP_LayerOrder -type string \"" + order + "\"");
        run("setAttr polySurface1.TNP_Layer_Active -type string \"" + active + "\"");
    }
    MString currentSet() const
    {
        MString name;
        MFnMesh(plane).getCurrentColorSetName(name);
        return name;
    }
    // Vertex colours of a set (the unset marker where none is set).
    MColorArray setColours(const char* name) const
    {
        MColorArray colours;
        const MString setName(name);
        MFnMesh(plane).getVertexColors(colours, &setName);
        return colours;
    }
    MeshData& addMesh(VertexPolyColourCommand& command) const
    {
        command.meshes.push_back(new MeshData(plane));
        return *command.meshes.back();
    }
    // A job over the whole mesh (vertex items) or over the given vertices.
    VertexColourJob& addJob(VertexPolyColourCommand& command, const std::vector<int>& vertices = {}) const
    {
        VertexColourJob* job = new VertexColourJob(command.meshes.back());
        if (!vertices.empty()) {
            MFnSingleIndexedComponent componentFn;
            job->component = componentFn.create(MFn::kMeshVertComponent);
            for (int v : vertices) componentFn.addElement(v);
        }
        command.jobs.push_back(job);
        return *job;
    }

    MDagPath plane;
};

struct LayerFields {
    std::string name;
    bool visible;
    BlendMode mode;
    float amount;
};

std::vector<LayerFields> fieldsOf(const MeshData& mesh)
{
    std::vector<LayerFields> fields;
    for (const LayerInfo* layer : mesh.layers) fields.push_back({layer->name.asChar(), layer->visible, layer->blendMode, layer->amount});
    return fields;
}

bool operator==(const LayerFields& a, const LayerFields& b)
{
    return a.name == b.name && a.visible == b.visible && a.mode == b.mode && a.amount == b.amount;
}

std::ostream& operator<<(std::ostream& os, const LayerFields& f)
{
    return os << "{" << f.name << " " << f.visible << " " << f.mode << " " << f.amount << "}";
}


// The stack, its blend settings and the active layer come from the transform. A per-layer
// attribute that cannot be read as its type keeps the default; the active layer becomes the
// current colour set and the set readers read, recorded for undo.
TEST_F(ColourLayersTest, LoadingBuildsTheStackFromTheTransform)
{
    addSet("base");
    addSet("mid");
    addSet("top");
    addSet("TNP_MasterComp");
    layerAttributes({"base", "top"}, "base,mid,top", "top");
    run("setAttr polySurface1.TNP_Layer_base_Visible 0");
    run("setAttr polySurface1.TNP_Layer_top_BlendMode -type string \"Add\"");
    run("setAttr polySurface1.TNP_Layer_top_BlendAmount 150");
    run("addAttr -ln TNP_Layer_mid_BlendAmount -dt string polySurface1");
    run("setAttr polySurface1.TNP_Layer_mid_BlendAmount -type string \"50\"");
    run("addAttr -ln TNP_Layer_mid_BlendMode -at double polySurface1");

    VertexPolyColourCommand command;
    MeshData& mesh = addMesh(command);
    ASSERT_EQ(mesh.readColourSet, "base");
    const std::vector<LayerFields> expected = {
        {"base", false, Replace, 1.0f}, {"mid", true, Replace, 1.0f}, {"top", true, Add, 1.5f}};

    // A second load in the same invocation rebuilds the same stack.
    for (size_t load = 1; load <= 2; ++load) {
        command.loadLayers();
        EXPECT_TRUE(mesh.isLayered);
        EXPECT_EQ(fieldsOf(mesh), expected);
        ASSERT_EQ(mesh.layers.size(), 3u);
        EXPECT_EQ(mesh.activeLayer, mesh.layers[2]);
        EXPECT_EQ(currentSet(), "top");
        EXPECT_EQ(mesh.readColourSet, "top");
        EXPECT_EQ(command.undoList.size(), load);
    }
    command.undoIt();
    EXPECT_EQ(currentSet(), "base");
    command.redoIt();
    EXPECT_EQ(currentSet(), "top");
}

// Which meshes are layered: an exact, case-sensitive match of the master-composite name, which
// the option variable may replace. A layered mesh without an order has no layers.
TEST_F(ColourLayersTest, MeshIsLayeredByItsMasterCompositeSet)
{
    struct Case {
        const char* finalName;  // option variable, or null
        std::vector<const char*> sets;
        bool layered;
    };
    const Case cases[] = {
        {nullptr, {"colorSet1"}, false},
        {nullptr, {"colorSet1", "TNP_MasterComp"}, true},
        {nullptr, {"tnp_mastercomp"}, false},
        {"finalSet", {"TNP_MasterComp"}, false},
        {"finalSet", {"TNP_MasterComp", "finalSet"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sets.back());
        SetUp();
        for (const char* set : c.sets) addSet(set);
        if (c.finalName) MGlobal::setOptionVarValue("QM_TNP_Final_Layer_Name", c.finalName);
        VertexPolyColourCommand command;
        MeshData& mesh = addMesh(command);
        command.loadLayers();
        EXPECT_EQ(mesh.isLayered, c.layered);
        EXPECT_TRUE(mesh.layers.empty());
        EXPECT_EQ(mesh.activeLayer, nullptr);
        EXPECT_EQ(mesh.readColourSet, c.sets.front());
        EXPECT_TRUE(command.undoList.empty());
    }
}

// An active name that matches no layer exactly leaves the current set and readColourSet alone.
TEST_F(ColourLayersTest, UnmatchedActiveLayerSwitchesNothing)
{
    addSet("base");
    addSet("top");
    addSet("TNP_MasterComp");
    layerAttributes({"base", "top"}, "base,top", "Top");
    VertexPolyColourCommand command;
    MeshData& mesh = addMesh(command);
    command.loadLayers();
    EXPECT_EQ(mesh.layers.size(), 2u);
    EXPECT_EQ(mesh.activeLayer, nullptr);
    EXPECT_EQ(currentSet(), "base");
    EXPECT_EQ(mesh.readColourSet, "base");
    EXPECT_TRUE(command.undoList.empty());

    run("deleteAttr polySurface1.TNP_Layer_Active");
    command.loadLayers();
    EXPECT_EQ(mesh.layers.size(), 2u);
    EXPECT_EQ(mesh.activeLayer, nullptr);
}

// A layer named twice gives two records; the later one is active and the switch is made (and
// recorded) twice. Without undo the switch is made and nothing is recorded.
TEST_F(ColourLayersTest, RepeatedActiveLayerSwitchesOncePerRecord)
{
    addSet("a");
    addSet("b");
    addSet("TNP_MasterComp");
    layerAttributes({"a", "b"}, "a,b,a", "a");
    run("polyColorSet -currentColorSet -colorSet b polySurface1");
    for (const bool undoable : {true, false}) {
        SCOPED_TRACE(undoable);
        VertexPolyColourCommand command;
        command.undoable = undoable;
        MeshData& mesh = addMesh(command);
        command.loadLayers();
        ASSERT_EQ(mesh.layers.size(), 3u);
        EXPECT_EQ(mesh.activeLayer, mesh.layers[2]);
        EXPECT_EQ(currentSet(), "a");
        EXPECT_EQ(command.undoList.size(), undoable ? 2u : 0u);
        command.undoIt();
        EXPECT_EQ(currentSet(), undoable ? "b" : "a");
    }
}

}  // namespace
