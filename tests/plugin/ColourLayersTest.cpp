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

}  // namespace
