/*
 * Tests registering a plugin node type through mayahost and the typed-attribute and array-data
 * function sets. A counting node class records construction, destruction and postConstructor calls
 * in two file-level counters. The first test checks which registrations are refused, creates a
 * node and round-trips a double array through its attribute. It then deletes the plugin's nodes
 * and deregisters the type, checking the counters at each step.
 */
#include "mel/PluginNodeTypes.h"

#include "Node.h"
#include "SceneFixture.h"

#include <maya/MDataBlock.h>
#include <maya/MFnDependencyNode.h>
#include <maya/MFnDoubleArrayData.h>
#include <maya/MFnTypedAttribute.h>
#include <maya/MPlug.h>
#include <maya/MPxNode.h>

namespace {

// Goes up in the constructor and down in the destructor, so it counts live StoreNode objects
// across the whole test.
int alive = 0;
// Counted only when postConstructor sees doNotWrite already set and a non-null object handle.
int posted = 0;

class StoreNode : public MPxNode {
public:
    StoreNode() { ++alive; }
    ~StoreNode() override { --alive; }
    void postConstructor() override
    {
        setDoNotWrite(true);
        if (doNotWrite() && !thisMObject().isNull()) ++posted;
    }
    static void* creator() { return new StoreNode; }
    static MStatus initialize()
    {
        MFnTypedAttribute typed;
        values = typed.create("values", "vals", MFnData::kDoubleArray);
        typed.setStorable(false);
        typed.setHidden(true);
        const MStatus first = addAttribute(values);
        // A second add of the same attribute and an add of a null object must both fail; otherwise
        // initialize reports failure and registration is refused.
        const bool repeatRefused = !addAttribute(values) && !addAttribute(MObject());
        return first && repeatRefused ? MStatus::kSuccess : MStatus::kFailure;
    }
    static MObject values;
};

MObject StoreNode::values;

MStatus failingInitialize() { return MStatus::kFailure; }

class PluginNodeTest : public SceneTest {};

TEST_F(PluginNodeTest, RegisteredTypeMakesNodesWithItsAttributesAndObject)
{
    ASSERT_TRUE(mayahost::registerPluginNodeType("tests", "storeNode", MTypeId(0x7F0E1), StoreNode::creator,
                                                 StoreNode::initialize));
    EXPECT_FALSE(MPxNode::addAttribute(StoreNode::values));  // only inside an initialiser
    // A repeated name with a new id, a repeated id with a new name and a failing initialiser are
    // each refused.
    EXPECT_FALSE(mayahost::registerPluginNodeType("tests", "storeNode", MTypeId(0x7F0E2), StoreNode::creator, nullptr));
    EXPECT_FALSE(mayahost::registerPluginNodeType("tests", "other", MTypeId(0x7F0E1), StoreNode::creator, nullptr));
    EXPECT_FALSE(mayahost::registerPluginNodeType("tests", "bad", MTypeId(0x7F0E3), StoreNode::creator, failingInitialize));
    // Deregistration needs the plugin name the type was registered under.
    EXPECT_FALSE(mayahost::deregisterPluginNodeType("others", MTypeId(0x7F0E1)));

    {  // the handles keep the node object alive
        const MObject node = create("storeNode");
        ASSERT_FALSE(node.isNull());
        EXPECT_EQ(alive, 1);
        EXPECT_EQ(posted, 1);
        MFnDependencyNode fn(node);
        EXPECT_EQ(fn.typeId(), MTypeId(0x7F0E1));
        EXPECT_TRUE(fn.hasAttribute("values"));
        EXPECT_TRUE(fn.hasAttribute("nodeState"));

        MDoubleArray stored(3, 0.5);
        MFnDoubleArrayData data;
        MObject value = data.create(stored);
        ASSERT_TRUE(fn.findPlug("values").setValue(value));
        MObject read;
        ASSERT_TRUE(fn.findPlug("values").getValue(read));
        EXPECT_EQ(MFnDoubleArrayData(read).array(), stored);

        // The data block serves the inherited state attribute but fails for an attribute never
        // added to this node type.
        MDataBlock block(node);
        MStatus status;
        block.outputValue(MPxNode::state, &status);
        EXPECT_TRUE(status);
        MFnTypedAttribute foreign;
        block.outputValue(foreign.create("foreign", "fr", MFnData::kDoubleArray), &status);
        EXPECT_FALSE(status);
    }

    // The node outlives its handles and stays in the scene until deletePluginNodes removes it.
    EXPECT_EQ(mayahost::pluginNodeCount("tests"), 1u);
    mayahost::deletePluginNodes("tests");
    EXPECT_EQ(mayahost::pluginNodeCount("tests"), 0u);
    EXPECT_EQ(alive, 0);  // the node object goes with its node
    EXPECT_TRUE(mayahost::deregisterPluginNodeType("tests", MTypeId(0x7F0E1)));
    EXPECT_FALSE(mayahost::deregisterPluginNodeType("tests", MTypeId(0x7F0E1)));
    EXPECT_FALSE(mayahost::Scene::instance().findType("storeNode"));
}

TEST_F(PluginNodeTest, TypedAttributesAndArrayDataRefuseWhatTheyCannotHold)
{
    MFnTypedAttribute typed;
    MStatus status;
    // An empty long name and the kComponentList data type are both refused with a null object and
    // a failing status.
    EXPECT_TRUE(typed.create("", "x", MFnData::kDoubleArray, MObject(), &status).isNull());
    EXPECT_FALSE(status);
    EXPECT_TRUE(typed.create("name", "n", MFnData::kComponentList, MObject(), &status).isNull());
    EXPECT_FALSE(status);
    EXPECT_FALSE(typed.setHidden(true));  // attached to nothing

    // Bound to a null object, length reports 0 with a failing status and set fails.
    MFnDoubleArrayData data(MObject(), &status);
    EXPECT_FALSE(status);
    EXPECT_EQ(data.length(&status), 0u);
    EXPECT_FALSE(status);
    EXPECT_FALSE(data.set(MDoubleArray(2, 1.0)));
}

}  // namespace
