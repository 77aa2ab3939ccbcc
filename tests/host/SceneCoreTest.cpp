/*
 * Tests the core of the scene host: node naming and numbering, instanced shapes and extending
 * paths to shapes, world matrices, typed plug reads and writes, array-element plug paths,
 * connection order, iterating nodes by kind, selection lists together with the global active and
 * hilite state, message streams, option variables and the linear unit. Each test starts from the
 * empty scene SceneTest gives it, builds nodes with the fixture's create, then checks the results
 * through the API function sets and at times directly through mayahost::Scene.
 */
#include "SceneFixture.h"

#include <maya/MDistance.h>
#include <maya/MFnDependencyNode.h>
#include <maya/MGlobal.h>
#include <maya/MItDependencyNodes.h>
#include <maya/MIntArray.h>
#include <maya/MItSelectionList.h>
#include <maya/MPlugArray.h>
#include <maya/MSelectionList.h>
#include <maya/MStringArray.h>

namespace {

using Names = std::vector<std::string>;

// Uses up the iterator it is given, which is left done.
Names namesOf(MItDependencyNodes& it)
{
    Names names;
    for (; !it.isDone(); it.next()) names.push_back(MFnDependencyNode(it.thisNode()).name().asChar());
    return names;
}

// A taken name has its trailing number raised (pPlane1 becomes pPlane2); a taken name with no
// number gets 1 appended (box becomes box1); an empty name gives the type name plus 1.
TEST_F(SceneTest, NamesAreUniqueAndNumberedAndInvalidNamesAreRefused)
{
    EXPECT_EQ(MFnDependencyNode(create("transform", "pPlane1")).name(), "pPlane1");
    EXPECT_EQ(MFnDependencyNode(create("transform", "pPlane1")).name(), "pPlane2");
    EXPECT_EQ(MFnDependencyNode(create("transform", "box")).name(), "box");
    EXPECT_EQ(MFnDependencyNode(create("transform", "box")).name(), "box1");
    EXPECT_EQ(MFnDependencyNode(create("rampShader")).name(), "rampShader1");

    MStatus status;
    MFnDependencyNode fn;
    // A name that starts with a digit is refused: the object is null and the status fails.
    EXPECT_TRUE(fn.create("transform", "9lives", &status).isNull());
    EXPECT_FALSE(status);
    // An unknown type is refused even though the name is empty.
    EXPECT_TRUE(fn.create("noSuchType", "", &status).isNull());
    EXPECT_FALSE(status);

    MFnDependencyNode box(MObject(mayahost::Scene::instance().findNode("box")));
    // A name with a space is refused, and the node keeps its old name.
    box.setName("a b", false, &status);
    EXPECT_FALSE(status);
    EXPECT_EQ(box.name(), "box");
    // setName returns the name actually given: pPlane1 and pPlane2 are both taken, so the node
    // becomes pPlane3.
    EXPECT_EQ(box.setName("pPlane1"), "pPlane3");
}

TEST_F(SceneTest, InstancedShapeHasOnePathPerParent)
{
    MObject t1 = create("transform", "pPlane1");
    MObject shape = create("mesh", "pPlaneShape1", t1);
    MObject t2 = create("transform", "pPlane2");
    // The true keeps the shape's first parent, so the shape gains a second parent rather than
    // moving.
    ASSERT_TRUE(MFnDagNode(t2).addChild(shape, MFnDagNode::kNextPos, true));

    MDagPath first = pathTo(t1), second = pathTo(t2);
    ASSERT_TRUE(first.extendToShape());
    ASSERT_TRUE(second.extendToShape());
    EXPECT_EQ(first.fullPathName(), "|pPlane1|pPlaneShape1");
    EXPECT_EQ(second.fullPathName(), "|pPlane2|pPlaneShape1");
    // Both paths end at the same node; only the parent on the way differs.
    EXPECT_EQ(first.node(), second.node());
    // A DAG function set built from a path reports that path, not the path through the first
    // parent.
    EXPECT_EQ(MFnDagNode(second).fullPathName(), "|pPlane2|pPlaneShape1");
    EXPECT_EQ(second.transform(), t2);

    MFnDagNode shapeFn(shape);
    EXPECT_EQ(shapeFn.parentCount(), 2u);
    // Parents are numbered in the order they were added; an index past the last one gives a null
    // object.
    EXPECT_EQ(shapeFn.parent(1), t2);
    EXPECT_TRUE(shapeFn.parent(2).isNull());
    EXPECT_EQ(MFnDagNode(t1).childCount(), 1u);

    // A transform with two shapes, or none, does not extend.
    create("mesh", "extraShape", t1);
    MDagPath ambiguous = pathTo(t1);
    // With two shapes under pPlane1, the extension fails and leaves the path as it was.
    EXPECT_FALSE(ambiguous.extendToShape());
    EXPECT_EQ(ambiguous.fullPathName(), "|pPlane1");
    MDagPath empty = pathTo(create("transform", "empty"));
    EXPECT_FALSE(empty.extendToShape());

    // Intermediate shapes are passed over.
    MFnDagNode(MObject(mayahost::Scene::instance().findNode("extraShape"))).setIntermediateObject(true);
    // Once extraShape is intermediate, only one shape counts, so the same path now extends.
    EXPECT_TRUE(ambiguous.extendToShape());
    EXPECT_EQ(ambiguous.fullPathName(), "|pPlane1|pPlaneShape1");
}

TEST_F(SceneTest, DagFunctionSetOnANonDagNodeGivesNoPath)
{
    MObject ramp = create("rampShader", "ramp1");
    MStatus status;
    MFnDagNode dag(ramp, &status);
    EXPECT_FALSE(status);
    // A function set on a non-DAG node gives an empty path and false flags instead of failing.
    EXPECT_EQ(dag.fullPathName(), "");
    EXPECT_FALSE(dag.isIntermediateObject());
}

TEST_F(SceneTest, WorldMatrixIsTheProductOfTheParents)
{
    MObject outer = create("transform", "outer");
    MObject inner = create("transform", "inner", outer);
    MFnDependencyNode outerFn(outer), innerFn(inner);
    outerFn.findPlug("translateX").setValue(10.0);
    outerFn.findPlug("scaleY").setValue(2.0);
    innerFn.findPlug("translateY").setValue(1.0);
    innerFn.findPlug("rotateZ").setValue(90.0);

    // The point is a row vector multiplied on the left, so inner's own transform applies before
    // its parent's.
    const MPoint p = MPoint(1, 0, 0) * pathTo(inner).inclusiveMatrix();
    // Rotate (1,0,0) to (0,1,0), move up 1, scale y by 2, move x by 10.
    EXPECT_NEAR(p.x, 10.0, 1e-12);
    EXPECT_NEAR(p.y, 4.0, 1e-12);
    EXPECT_NEAR(p.z, 0.0, 1e-12);
    const MMatrix m = pathTo(inner).inclusiveMatrix();
    // The inverse is checked as well, so a matrix that happens to map this one point right but is
    // singular still fails.
    EXPECT_TRUE((m * m.inverse()).isEquivalent(MMatrix::identity));
}

TEST_F(SceneTest, PlugsReadAndWriteTypedValues)
{
    MObject node = create("checker3d", "checker");
    MFnDependencyNode fn(node);
    MPlug cellSize = fn.findPlug("cellSize");
    double size = 0;
    ASSERT_TRUE(cellSize.getValue(size));
    // An unset plug reads its default.
    EXPECT_EQ(size, 1.0);
    // A float write to this plug is accepted, and reading 2.5 back as an int gives 2.
    EXPECT_TRUE(cellSize.setValue(2.5f));
    int asInt = 0;
    EXPECT_TRUE(cellSize.getValue(asInt));
    EXPECT_EQ(asInt, 2);
    MString text("unchanged");
    // A failed read leaves the output variable untouched, and a string write to a numeric plug is
    // refused.
    EXPECT_FALSE(cellSize.getValue(text));
    EXPECT_EQ(text, "unchanged");
    EXPECT_FALSE(cellSize.setValue(MString("x")));

    MPlug colour = fn.findPlug("color1");
    EXPECT_EQ(colour.name(), "checker.color1");
    EXPECT_TRUE(colour.isCompound());
    EXPECT_EQ(colour.numChildren(), 3u);
    EXPECT_EQ(colour.child(1).name(), "checker.color1G");
    // The compound itself takes no single value; its children, named with the suffixes R, G and B,
    // are written one by one, and R keeps its default of 1.0.
    EXPECT_FALSE(colour.setValue(1.0));
    EXPECT_TRUE(colour.child(1).setValue(0.25));
    EXPECT_EQ(fn.findPlug("color1G").asDouble(), 0.25);
    EXPECT_EQ(fn.findPlug("color1R").asDouble(), 1.0);

    MStatus status;
    EXPECT_TRUE(fn.findPlug("noSuchAttr", &status).isNull());
    EXPECT_FALSE(status);
    EXPECT_FALSE(fn.hasAttribute("noSuchAttr"));
    // The short attribute name is found as well as the long one.
    EXPECT_TRUE(fn.hasAttribute("cs"));
}

TEST_F(SceneTest, ArrayElementsAndChildrenAreAddressedByPath)
{
    MObject ramp = create("rampShader", "r");
    MFnDependencyNode fn(ramp);
    // A plug built from a node and a path string; writing to it creates element 3 of the array.
    MPlug position(mayahost::sharedObjectAs<mayahost::Node>(ramp), "color[3].color_Position");
    ASSERT_FALSE(position.isNull());
    EXPECT_TRUE(position.setValue(0.5));
    EXPECT_EQ(position.name(), "r.color[3].color_Position");
    EXPECT_EQ(fn.findPlug("color").elementByLogicalIndex(3).child(0).asFloat(), 0.5f);
    EXPECT_EQ(fn.findPlug("color").elementByLogicalIndex(7).child(2).asInt(), 1);  // linear by default

    MIntArray indices;
    // Only element 3 exists, so reading element 7 above returned defaults without adding that
    // element.
    EXPECT_EQ(fn.findPlug("color").getExistingArrayAttributeIndices(indices), 1u);
    EXPECT_EQ(indices[0], 3);
    // Each path is refused with a null plug: a missing index, a non-numeric index, an index on a
    // non-array attribute, an unknown child, and a path one level too deep.
    for (const char* bad : {"color.color_Position", "color[x]", "translate[0]", "color[1].nothing", "color[1].color_Color.r"})
        EXPECT_TRUE(MPlug(mayahost::sharedObjectAs<mayahost::Node>(ramp), bad).isNull()) << bad;
}

TEST_F(SceneTest, ConnectionsAreListedInTheOrderMade)
{
    MObject shape = create("mesh", "shape");
    MObject a = create("checker3d", "a");
    MObject b = create("checker3d", "b");
    auto node = [](const MObject& o) { return mayahost::objectAs<mayahost::Node>(o); };
    mayahost::Scene& scene = mayahost::Scene::instance();
    ASSERT_TRUE(scene.connect(*node(shape), "outMesh", *node(b), "color1"));
    ASSERT_TRUE(scene.connect(*node(shape), "outMesh", *node(a), "color1"));
    ASSERT_TRUE(scene.connect(*node(a), "outColor", *node(shape), "inMesh"));
    // The earlier connection into inMesh stays and this one is refused.
    EXPECT_FALSE(scene.connect(*node(b), "outColor", *node(shape), "inMesh"));  // one input per plug

    MPlugArray plugs;
    MFnDependencyNode shapeFn(shape);
    // Destinations of one source are listed in the order they were connected, so b comes before a.
    EXPECT_TRUE(shapeFn.findPlug("outMesh").connectedTo(plugs, true, true));
    ASSERT_EQ(plugs.length(), 2u);
    EXPECT_EQ(plugs[0].name(), "b.color1");
    EXPECT_EQ(plugs[1].node(), a);
    // Asking only for sources: outMesh has no input, so the call fails and the array is emptied.
    EXPECT_FALSE(shapeFn.findPlug("outMesh").connectedTo(plugs, true, false));
    EXPECT_EQ(plugs.length(), 0u);
    EXPECT_TRUE(shapeFn.findPlug("inMesh").connectedTo(plugs, true, false));
    EXPECT_EQ(plugs[0].name(), "a.outColor");
}

TEST_F(SceneTest, DependencyNodesIterateByKindInCreationOrder)
{
    create("rampShader", "ramp2");
    MObject t = create("transform", "t1");
    create("mesh", "m1", t);
    create("rampShader", "ramp1");
    create("checker3d", "tex");
    MItDependencyNodes ramps(MFn::kRampShader);
    // Nodes come in creation order, not name order; kDagNode matches both the transform and the
    // mesh, and kTexture3d matches the checker.
    EXPECT_EQ(namesOf(ramps), (Names{"ramp2", "ramp1"}));
    MItDependencyNodes dag(MFn::kDagNode);
    EXPECT_EQ(namesOf(dag), (Names{"t1", "m1"}));
    MItDependencyNodes textures(MFn::kTexture3d);
    EXPECT_EQ(namesOf(textures), (Names{"tex"}));
    // Pins the distance between these two MFn::Type enumerators as the host numbers them.
    EXPECT_EQ(static_cast<int>(MFn::kNodeKind430) - static_cast<int>(MFn::kMesh), 134);
}

TEST_F(SceneTest, SelectionListsKeepPathsComponentsAndNodes)
{
    MObject t = create("transform", "pCube1");
    MObject shape = create("mesh", "pCubeShape1", t);
    MObject ramp = create("rampShader", "ramp1");
    MSelectionList list;
    // Full paths, objects and unique short names are accepted; "|pCubeShape1" is not a path, since
    // the shape lies under pCube1, and an unknown name fails, leaving three items.
    EXPECT_TRUE(list.add("|pCube1|pCubeShape1"));
    EXPECT_TRUE(list.add(ramp));
    EXPECT_TRUE(list.add("pCube1"));
    EXPECT_FALSE(list.add("|pCubeShape1"));
    EXPECT_FALSE(list.add("nothing"));
    ASSERT_EQ(list.length(), 3u);

    MDagPath path;
    MObject component;
    EXPECT_TRUE(list.getDagPath(0, path, component));
    EXPECT_EQ(path.node(), shape);
    EXPECT_TRUE(component.isNull());
    MDagPath untouched = path;
    // Asking a non-DAG item for a path fails and leaves the path argument as it was.
    EXPECT_FALSE(list.getDagPath(1, untouched, component));
    EXPECT_EQ(untouched, path);
    MObject node;
    EXPECT_TRUE(list.getDependNode(1, node));
    EXPECT_EQ(node, ramp);

    // The filter passes over the shape and the ramp, so only the transform is visited.
    MItSelectionList it(list, MFn::kTransform);
    ASSERT_FALSE(it.isDone());
    it.getDagPath(path);
    EXPECT_EQ(path.fullPathName(), "|pCube1");
    it.next();
    EXPECT_TRUE(it.isDone());

    // Active list, hilite list and mode are kept by the host; deleting a node drops it.
    MGlobal::setActiveSelectionList(list);
    MSelectionList hilite;
    hilite.add(t);
    MGlobal::setHiliteList(hilite);
    MGlobal::setSelectionMode(MGlobal::kSelectComponentMode);
    MSelectionList active;
    MGlobal::getActiveSelectionList(active);
    EXPECT_EQ(active.length(), 3u);
    // Removing the ramp from the scene also drops it from the active list; the hilite list and the
    // selection mode are unaffected.
    mayahost::Scene::instance().removeNode(mayahost::sharedObjectAs<mayahost::Node>(ramp));
    MGlobal::getActiveSelectionList(active);
    EXPECT_EQ(active.length(), 2u);
    MGlobal::getHiliteList(hilite);
    EXPECT_EQ(hilite.length(), 1u);
    EXPECT_EQ(MGlobal::selectionMode(), MGlobal::kSelectComponentMode);
    MGlobal::clearSelectionList();
    MGlobal::getActiveSelectionList(active);
    EXPECT_EQ(active.length(), 0u);
}

TEST_F(SceneTest, MessagesGoToTheirStreamsInTheHostFormat)
{
    MGlobal::displayInfo("plain text");
    MGlobal::displayWarning("careful");
    MGlobal::displayError("broken");
    // Info goes to the out stream as it is; warnings and errors go to the err stream with their
    // prefixes, each ending in a newline.
    EXPECT_EQ(out.str(), "plain text\n");
    EXPECT_EQ(err.str(), "// Warning: careful\n// Error: broken\n");
    // Error-log entries are kept on the scene instead of being printed.
    EXPECT_TRUE(MGlobal::doErrorLogEntry("error"));
    EXPECT_EQ(mayahost::Scene::instance().errorLog, std::vector<std::string>{"error"});
}

TEST_F(SceneTest, OptionVariablesAndLinearUnit)
{
    MString text("default");
    // A missing variable reports false and leaves the caller's value unchanged.
    EXPECT_FALSE(MGlobal::getOptionVarValue("QM_TNP_Final_Layer_Name", text));
    EXPECT_EQ(text, "default");
    MGlobal::setOptionVarValue("QM_TNP_Final_Layer_Name", MString("Master"));
    EXPECT_TRUE(MGlobal::getOptionVarValue("QM_TNP_Final_Layer_Name", text));
    EXPECT_EQ(text, "Master");
    int number = 7;
    // A value stored as a string is not read as an int, and the int keeps its 7.
    EXPECT_FALSE(MGlobal::getOptionVarValue("QM_TNP_Final_Layer_Name", number));
    EXPECT_EQ(number, 7);
    MGlobal::setOptionVarValue("count", 3);
    // An int variable can be read back as its text, "3".
    EXPECT_TRUE(MGlobal::getOptionVarValue("count", text));
    EXPECT_EQ(text, "3");
    MGlobal::removeOptionVar("count");
    EXPECT_FALSE(MGlobal::optionVarExists("count"));

    // With the default unit, UI and internal values match; after switching to metres, 2 m reads as
    // 200 internal units and 50 internal units as 0.5 m.
    EXPECT_EQ(MDistance::uiToInternal(2.0), 2.0);
    MDistance::setUIUnit(MDistance::kMeters);
    EXPECT_EQ(MDistance::uiToInternal(2.0), 200.0);
    EXPECT_EQ(MDistance::internalToUI(50.0), 0.5);
    // An invalid unit is refused and the current unit stays metres.
    EXPECT_FALSE(MDistance::setUIUnit(MDistance::kInvalid));
    EXPECT_EQ(MDistance::uiUnit(), MDistance::kMeters);
}

}  // namespace
