#include "plugin/VertexPolyColourCommand.h"

#include "SceneFixture.h"

#include <maya/MFnSingleIndexedComponent.h>
#include <maya/MGlobal.h>

#include <ostream>
#include <string>
#include <vector>

// Colour lists print their colours when a comparison fails.
void PrintTo(const MColorArray& colours, std::ostream* os)
{
    for (unsigned int i = 0; i < colours.length(); ++i)
        *os << "(" << colours[i].r << ", " << colours[i].g << ", " << colours[i].b << ", " << colours[i].a << ") ";
}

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
    for (const LayerInfo* layer : mesh.layers)
        fields.push_back({layer->name.asChar(), layer->visible, layer->blendMode, layer->amount});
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

// Compositing fixture: sets base, mid (never painted) and top, see-through at vertex 0; the
// stack is base under top.
class CompositeTest : public ColourLayersTest {
protected:
    void SetUp() override
    {
        ColourLayersTest::SetUp();
        addSet("base", {kBase});
        addSet("mid");
        addSet("top", {MColor(1.0f, 1.0f, 1.0f, 0.0f), kTop, kTop, kTop, kTop, kTop, kTop, kTop, kTop});
        addSet("TNP_MasterComp");
        layerAttributes({"base", "mid", "top"}, "base,top", "");
    }
    // Loads the layers and composites one job (the whole mesh, or the given vertices).
    void composite(VertexPolyColourCommand& command, const std::vector<int>& vertices = {})
    {
        addMesh(command);
        command.loadLayers();
        addJob(command, vertices);
        command.compositeAllLayers();
    }
    static MColorArray repeated(const MColor& colour, const MColor& first)
    {
        MColorArray colours(9, colour);
        colours[0] = first;
        return colours;
    }

    const MColor kBase{0.25f, 0.5f, 0.75f, 0.5f};
    const MColor kTop{0.75f, 0.25f, 0.5f, 1.0f};
    const MColor kUnset{-1.0f, -1.0f, -1.0f, -1.0f};
};

// The bottom visible layer enters unchanged whatever its mode and amount (unset colours become
// opaque black); each later visible layer is blended over the composite and mixed in by its
// own alpha, the composite keeping the larger alpha.
TEST_F(CompositeTest, VisibleLayersAreLaidBottomToTop)
{
    const MColor grey(0.37f, 0.37f, 0.37f, 1.0f);
    const std::string set = "setAttr polySurface1.";
    struct Case {
        const char* label;
        std::vector<std::string> commands;
        MColorArray master;
    };
    const std::vector<Case> cases = {
        {"upper replace at 100", {}, repeated(kTop, kBase)},
        {"bottom only, add at 50",
         {set + "TNP_LayerOrder -type string base", set + "TNP_Layer_base_BlendMode -type string add",
          set + "TNP_Layer_base_BlendAmount 50"},
         MColorArray(9, kBase)},
        {"unset bottom, half-transparent layer over it", {set + "TNP_LayerOrder -type string mid,base"},
         MColorArray(9, MColor(0.125f, 0.25f, 0.375f, 1.0f))},
        {"hidden middle", {set + "TNP_LayerOrder -type string base,mid,top", set + "TNP_Layer_mid_Visible 0"},
         repeated(kTop, kBase)},
        {"upper at amount 0", {set + "TNP_Layer_top_BlendAmount 0"}, MColorArray(9, kBase)},
        {"upper add at 50", {set + "TNP_Layer_top_BlendMode -type string add", set + "TNP_Layer_top_BlendAmount 50"},
         repeated(MColor(0.625f, 0.625f, 0.875f, 0.75f), kBase)},
        {"all hidden", {set + "TNP_Layer_base_Visible 0", set + "TNP_Layer_top_Visible 0"}, MColorArray(9, grey)},
        {"no layer order", {"deleteAttr polySurface1.TNP_LayerOrder"}, MColorArray(9, grey)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        SetUp();
        for (const std::string& command : c.commands) run(command);
        VertexPolyColourCommand command;
        composite(command);
        EXPECT_EQ(setColours("TNP_MasterComp"), c.master);
        EXPECT_EQ(setColours("base"), MColorArray(9, kBase));
        EXPECT_EQ(setColours("mid"), MColorArray(9, kUnset));
    }
}

// Only the job's items are written; the saved set is current again afterwards, and undo takes
// the composite and the switches back.
TEST_F(CompositeTest, WritesTheJobsItemsAndUndoes)
{
    VertexPolyColourCommand command;
    MeshData& mesh = addMesh(command);
    run("setAttr polySurface1.TNP_Layer_Active -type string top");
    command.loadLayers();
    ASSERT_EQ(currentSet(), "top");
    addJob(command, {4, 0});
    command.compositeAllLayers();

    MColorArray expected(9, kUnset);
    expected[0] = kBase;
    expected[4] = kTop;
    EXPECT_EQ(setColours("TNP_MasterComp"), expected);
    EXPECT_EQ(currentSet(), "base");
    EXPECT_EQ(mesh.readColourSet, "base");

    command.undoIt();
    EXPECT_EQ(setColours("TNP_MasterComp"), MColorArray(9, kUnset));
    EXPECT_EQ(currentSet(), "base");
    command.redoIt();
    EXPECT_EQ(setColours("TNP_MasterComp"), expected);
    command.undoIt();

    // Without undo the same composite is written and nothing is recorded.
    VertexPolyColourCommand noUndo;
    noUndo.undoable = false;
    composite(noUndo, {4, 0});
    EXPECT_EQ(setColours("TNP_MasterComp"), expected);
    EXPECT_TRUE(noUndo.undoList.empty());
}

// Compositing makes each visible layer current in turn; undo ends on the set that was current
// before it, and redo on the saved set.
TEST_F(CompositeTest, UndoEndsOnTheSetCurrentBeforeCompositing)
{
    run("polyColorSet -currentColorSet -colorSet mid polySurface1");
    VertexPolyColourCommand command;
    composite(command);
    EXPECT_EQ(currentSet(), "mid");
    run("polyColorSet -currentColorSet -colorSet base polySurface1");
    command.undoIt();
    EXPECT_EQ(currentSet(), "mid");
    EXPECT_EQ(setColours("TNP_MasterComp"), MColorArray(9, kUnset));
    command.redoIt();
    EXPECT_EQ(currentSet(), "mid");
    EXPECT_EQ(setColours("TNP_MasterComp"), repeated(kTop, kBase));
}

// Only the exact view mode "Active Layer" turns compositing off.
TEST_F(CompositeTest, ActiveLayerViewModeSkipsCompositing)
{
    for (const char* mode : {"Active Layer", "active layer", "Final Composite", ""}) {
        SCOPED_TRACE(mode);
        SetUp();
        out.str("");
        MGlobal::setOptionVarValue("QM_TNP_Layers_ViewMode", mode);
        VertexPolyColourCommand command;
        command.verbose = true;
        composite(command);
        const bool off = std::string(mode) == "Active Layer";
        EXPECT_EQ(setColours("TNP_MasterComp"), off ? MColorArray(9, kUnset) : repeated(kTop, kBase));
        EXPECT_EQ(command.undoList.empty(), off);
        EXPECT_EQ(out.str().substr(0, 22), off ? "" : "CompositeLayers: base\n");
    }
}

// The master composite can be another set, named by the option variable.
TEST_F(CompositeTest, FinalLayerNameOptionNamesTheTargetSet)
{
    addSet("final");
    MGlobal::setOptionVarValue("QM_TNP_Final_Layer_Name", "final");
    VertexPolyColourCommand command;
    composite(command);
    EXPECT_TRUE(command.meshes[0]->isLayered);
    EXPECT_EQ(setColours("final"), repeated(kTop, kBase));
    EXPECT_EQ(setColours("TNP_MasterComp"), MColorArray(9, kUnset));
}

// When the master composite cannot be made current the failure is reported and no set is
// written, so the layer that is current at that moment keeps its colours.
TEST_F(CompositeTest, MissingMasterSetIsReportedAndNothingIsOverwritten)
{
    VertexPolyColourCommand command;
    addMesh(command);
    command.loadLayers();
    addJob(command);
    MGlobal::setOptionVarValue("QM_TNP_Final_Layer_Name", "missing");
    testing::internal::CaptureStderr();
    command.compositeAllLayers();
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(errors.rfind("\nAPI error detected in .\\VertexPolyColourCommand_Layers at line 260\n", 0), 0u) << errors;
    EXPECT_EQ(setColours("top"), repeated(kTop, MColor(1.0f, 1.0f, 1.0f, 0.0f)));
    EXPECT_EQ(currentSet(), "base");
}

// A layer whose set does not exist reads as unset: opaque black once cleaned.
TEST_F(CompositeTest, LayerWithoutAColourSetReadsAsUnset)
{
    run("setAttr polySurface1.TNP_LayerOrder -type string ghost,top");
    VertexPolyColourCommand command;
    composite(command);
    EXPECT_EQ(setColours("TNP_MasterComp"), repeated(kTop, MColor(0.0f, 0.0f, 0.0f, 1.0f)));
    EXPECT_EQ(setColours("top"), repeated(kTop, MColor(1.0f, 1.0f, 1.0f, 0.0f)));
    EXPECT_EQ(err.str(), "");
}

}  // namespace
