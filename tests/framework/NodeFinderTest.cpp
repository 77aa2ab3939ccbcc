#include "framework/NodeFinder.h"

#include "SceneFixture.h"

#include <maya/MFnDagNode.h>
#include <maya/MFnDependencyNode.h>

#include <string>
#include <vector>

namespace {

// |box with its mesh boxShape and the intermediate boxShapeOrig, |other with otherShape, a
// second |BOX holding BOXSHAPE, and two ramp shaders outside the DAG.
class NodeFinderTest : public SceneTest {
protected:
    void SetUp() override
    {
        SceneTest::SetUp();
        const MObject box = create("transform", "box");
        create("mesh", "boxShape", box);
        MFnDagNode orig(create("mesh", "boxShapeOrig", box));
        ASSERT_TRUE(orig.setIntermediateObject(true));
        create("mesh", "otherShape", create("transform", "other"));
        create("mesh", "BOXSHAPE", create("transform", "BOX"));
        create("rampShader", "ramp1");
        create("rampShader", "Ramp2");
    }

    // The names of every node the finder yields, in order.
    static std::vector<std::string> found(NodeFinder& finder)
    {
        std::vector<std::string> names;
        MObject node;
        while (finder.next(node)) names.push_back(MFnDependencyNode(node).name().asChar());
        return names;
    }
};

TEST_F(NodeFinderTest, YieldsMatchesOnePerCallInIteratorOrder)
{
    using Names = std::vector<std::string>;
    struct Case {
        const char* filter;
        MFn::Type type;
        bool skipIntermediate;
        Names expected;
    };
    const Case cases[] = {
        {nullptr, MFn::kMesh, false, {"boxShape", "boxShapeOrig", "otherShape", "BOXSHAPE"}},
        {nullptr, MFn::kMesh, true, {"boxShape", "otherShape", "BOXSHAPE"}},
        {"boxshape", MFn::kMesh, true, {"boxShape", "BOXSHAPE"}},
        {"|box|boxShape", MFn::kMesh, true, {"boxShape"}},
        {"|BOX|BOXSHAPE", MFn::kMesh, true, {"BOXSHAPE"}},
        {"|BOX|boxShape", MFn::kMesh, true, {}},
        {"box|boxShape", MFn::kMesh, true, {}},
        {"boxShapeOrig", MFn::kMesh, true, {}},
        {"BOXSHAPEORIG", MFn::kMesh, false, {"boxShapeOrig"}},
        {"|box", MFn::kTransform, true, {"box"}},
        {"ramp2", MFn::kRampShader, true, {"Ramp2"}},
        {nullptr, MFn::kRampShader, true, {"ramp1", "Ramp2"}},
        // Outside the DAG there is no full path, so an empty filter matches nothing.
        {"", MFn::kRampShader, false, {}},
        {"nothing", MFn::kMesh, false, {}},
    };
    for (const Case& c : cases) {
        NodeFinder finder = c.filter ? NodeFinder(c.filter, c.type, c.skipIntermediate)
                                     : NodeFinder(c.type, c.skipIntermediate);
        EXPECT_EQ(found(finder), c.expected) << (c.filter ? c.filter : "(null)") << " skip " << c.skipIntermediate;
    }
}

}  // namespace
