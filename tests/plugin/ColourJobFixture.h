#ifndef TINTARA_TESTS_PLUGIN_COLOURJOBFIXTURE_H
#define TINTARA_TESTS_PLUGIN_COLOURJOBFIXTURE_H

// A command object over a small scene: the 2x2 plane of SceneTest with two painted colour sets,
// and helpers to add jobs and read back what the mesh holds.

#include "SceneFixture.h"
#include "plugin/VertexPolyColourCommand.h"

#include <maya/MColorArray.h>
#include <maya/MFnDoubleIndexedComponent.h>
#include <maya/MFnMesh.h>
#include <maya/MFnSingleIndexedComponent.h>
#include <maya/MIntArray.h>
#include <maya/MStringArray.h>

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

// The colour painted on face-vertex (face, vertex) of the set tagged `tag`: distinct per corner
// and per set.
inline MColor cornerColour(int face, int vertex, float tag)
{
    return MColor(0.125f * static_cast<float>(face), 0.0625f * static_cast<float>(vertex), tag, 0.5f);
}

inline std::vector<int> toVector(const MIntArray& a)
{
    std::vector<int> v;
    for (unsigned int i = 0; i < a.length(); ++i) v.push_back(a[i]);
    return v;
}

inline bool sameColour(const MColor& x, const MColor& y) { return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a; }

inline void expectSameColours(const MColorArray& actual, const MColorArray& expected)
{
    ASSERT_EQ(actual.length(), expected.length());
    for (unsigned int i = 0; i < actual.length(); ++i)
        EXPECT_TRUE(sameColour(actual[i], expected[i]))
            << "item " << i << ": (" << actual[i].r << ", " << actual[i].g << ", " << actual[i].b << ", "
            << actual[i].a << ") expected (" << expected[i].r << ", " << expected[i].g << ", " << expected[i].b
            << ", " << expected[i].a << ")";
}

class ColourJobTest : public SceneTest {
protected:
    void SetUp() override
    {
        SceneTest::SetUp();
        shape = shapePath(makePlane());
    }
    // The command's records and modifiers go before the scene is emptied.
    void TearDown() override
    {
        owner.reset();
        SceneTest::TearDown();
    }

    // Makes set `name` on the shape (current when it is the first) and paints every corner of it
    // with cornerColour(face, vertex, tag).
    void paintSet(const char* name, float tag)
    {
        MFnMesh fn(shape);
        fn.createColorSet(name);
        const MString previous = fn.currentColorSetName();
        fn.setCurrentColorSetName(name);
        MColorArray colours;
        MIntArray faces, vertices, corner;
        for (int face = 0; face < fn.numPolygons(); ++face) {
            fn.getPolygonVertices(face, corner);
            for (unsigned int j = 0; j < corner.length(); ++j) {
                colours.append(cornerColour(face, corner[j], tag));
                faces.append(face);
                vertices.append(corner[j]);
            }
        }
        ASSERT_TRUE(fn.setFaceVertexColors(colours, faces, vertices));
        fn.setCurrentColorSetName(previous.length() ? previous : MString(name));
    }

    MeshData& addMesh()
    {
        command().meshes.push_back(new MeshData(shape));
        return *command().meshes.back();
    }
    VertexColourJob& addJob(const MObject& component = MObject::kNullObj)
    {
        MeshData* mesh = command().meshes.empty() ? &addMesh() : command().meshes.back();
        command().jobs.push_back(new VertexColourJob(mesh));
        command().jobs.back()->component = component;
        return *command().jobs.back();
    }

    static MObject singleComponent(MFn::Type kind, std::initializer_list<int> elements)
    {
        MFnSingleIndexedComponent fn;
        MObject component = fn.create(kind);
        for (int e : elements) fn.addElement(e);
        return component;
    }
    // (vertex, face) pairs.
    static MObject vertexFaceComponent(std::initializer_list<std::pair<int, int>> pairs)
    {
        MFnDoubleIndexedComponent fn;
        MObject component = fn.create(MFn::kMeshVtxFaceComponent);
        for (const auto& p : pairs) fn.addElement(p.first, p.second);
        return component;
    }

    // The vertex colours of `vertices` in set `set` as the mesh reports them.
    MColorArray vertexColours(const std::vector<int>& vertices, const char* set) const
    {
        MFnMesh fn(shape);
        MColorArray all, picked;
        const MString name(set);
        fn.getVertexColors(all, &name);
        for (int v : vertices) picked.append(all[static_cast<unsigned int>(v)]);
        return picked;
    }
    static MColorArray cornerColours(const std::vector<int>& faces, const std::vector<int>& vertices, float tag)
    {
        MColorArray colours;
        for (size_t i = 0; i < faces.size(); ++i) colours.append(cornerColour(faces[i], vertices[i], tag));
        return colours;
    }
    MColorArray faceVertexColours(const char* set) const
    {
        MColorArray colours;
        const MString name(set);
        MFnMesh(shape).getFaceVertexColors(colours, &name);
        return colours;
    }
    MString currentSet() const { return MFnMesh(shape).currentColorSetName(); }

    MDagPath shape;

    VertexPolyColourCommand& command() { return *owner; }
    // Replaces the command object by a new one (the old one's records and modifiers go with it).
    void freshCommand() { owner = std::make_unique<VertexPolyColourCommand>(); }

    std::unique_ptr<VertexPolyColourCommand> owner = std::make_unique<VertexPolyColourCommand>();
};

#endif
