// Selection lists: add keeps items as given unless asked to merge; merging and the active list
// keep one item per (DAG path, component kind), elements ascending without duplicates.

#include "SceneFixture.h"

#include <maya/MFnDoubleIndexedComponent.h>
#include <maya/MFnSingleIndexedComponent.h>
#include <maya/MGlobal.h>
#include <maya/MSelectionList.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// Each test gets the plane from makePlane and a ramp, whose object is found back through a
// selection by name.
class SelectionListTest : public SceneTest {
protected:
    void SetUp() override
    {
        SceneTest::SetUp();
        plane = makePlane();
        create("rampShader", "ramp");
        MSelectionList named;
        named.add("ramp");
        named.getDependNode(0, ramp);
    }

    // Both paths are built again on each call, from the plane's transform.
    MDagPath shape() const { return shapePath(plane); }
    MDagPath transform() const { return pathTo(plane); }

    static MObject vertices(const std::vector<int>& ids) { return single(MFn::kMeshVertComponent, ids); }
    static MObject edges(const std::vector<int>& ids) { return single(MFn::kMeshEdgeComponent, ids); }

    static MObject single(MFn::Type kind, const std::vector<int>& ids)
    {
        MFnSingleIndexedComponent fn;
        MObject component = fn.create(kind);
        for (int id : ids) fn.addElement(id);
        return component;
    }

    // (vertex, face) pairs.
    static MObject vertexFaces(const std::vector<std::pair<int, int>>& pairs)
    {
        MFnDoubleIndexedComponent fn;
        MObject component = fn.create(MFn::kMeshVtxFaceComponent);
        for (const auto& [vertex, face] : pairs) fn.addElement(vertex, face);
        return component;
    }

    // One word per item: the node's name, and for a component its kind number and elements
    // (" 1,2" for single indices, "[vertex,face]" pairs for vertex-faces).
    static std::vector<std::string> describe(const MSelectionList& list)
    {
        std::vector<std::string> words;
        for (const MSelectionList::Item& item : list.items()) {
            // A DAG item is named by the last node of its path, a plain node item by the node
            // itself.
            const MObject node = item.path.isValid() ? item.path.node() : item.node;
            std::string word = MFnDependencyNode(node).name().asChar();
            if (!item.component.isNull())
                word += ":" + std::to_string(item.component.apiType()) + elements(item.component);
            words.push_back(word);
        }
        return words;
    }

    static std::string elements(const MObject& component)
    {
        std::string text;
        if (component.hasFn(MFn::kDoubleIndexedComponent)) {
            MFnDoubleIndexedComponent fn(component);
            for (int i = 0, u = 0, v = 0; i < fn.elementCount(); ++i) {
                fn.getElement(i, u, v);
                text += "[" + std::to_string(u) + "," + std::to_string(v) + "]";
            }
            return text;
        }
        MFnSingleIndexedComponent fn(component);
        // The first element is preceded by a space and the rest by commas: vertices {3, 1} give "
        // 3,1".
        for (int i = 0; i < fn.elementCount(); ++i) text += (i ? "," : " ") + std::to_string(fn.element(i));
        return text;
    }

    static std::vector<std::string> active()
    {
        MSelectionList list;
        MGlobal::getActiveSelectionList(list);
        return describe(list);
    }

    MObject plane;
    MObject ramp;
};

using Words = std::vector<std::string>;

const std::string vtx = ":" + std::to_string(MFn::kMeshVertComponent);
const std::string edge = ":" + std::to_string(MFn::kMeshEdgeComponent);

TEST_F(SelectionListTest, AddKeepsItemsAsGivenUnlessAskedToMerge)
{
    MSelectionList list;
    // Without merging, add appends every item as it comes: two vertex items for one shape, and the
    // ramp twice.
    ASSERT_TRUE(list.add(shape(), vertices({3, 1})));
    ASSERT_TRUE(list.add(shape(), vertices({1})));
    ASSERT_TRUE(list.add(ramp));
    ASSERT_TRUE(list.add(ramp));
    EXPECT_EQ(describe(list),
              (Words{"polySurfaceShape1" + vtx + " 3,1", "polySurfaceShape1" + vtx + " 1", "ramp", "ramp"}));

    MSelectionList merged;
    const MObject given = vertices({3, 1, 3});
    // Merged vertices are sorted and have their duplicates dropped: {3, 1, 3} and then {0, 2} end
    // up as one item, 0,1,2,3.
    ASSERT_TRUE(merged.add(shape(), given, true));
    ASSERT_TRUE(merged.add(transform(), MObject::kNullObj, true));
    ASSERT_TRUE(merged.add(shape(), single(MFn::kMeshEdgeComponent, {2}), true));
    ASSERT_TRUE(merged.add(shape(), vertices({0, 2}), true));
    // The plane object is the same transform already held by path, so no new item appears; the
    // edge item stays separate from the vertex item.
    ASSERT_TRUE(merged.add(plane, true));
    ASSERT_TRUE(merged.add(ramp, true));
    ASSERT_TRUE(merged.add(ramp, true));
    EXPECT_EQ(describe(merged), (Words{"polySurfaceShape1" + vtx + " 0,1,2,3", "polySurface1",
                                       "polySurfaceShape1" + edge + " 2", "ramp"}));
    // The caller's component is not changed by the merge.
    EXPECT_EQ(elements(given), " 3,1,3");
}

struct MergeCase {
    const char* what;
    MSelectionList::MergeStrategy strategy;
    std::vector<int> incoming;
    Words result;
};

// The list holds the transform, vertices 1 to 3 and the ramp; the incoming item is vertices.
TEST_F(SelectionListTest, MergeAddsRemovesOrTogglesElementsOfTheItemOfThatKind)
{
    const std::string v = "polySurfaceShape1" + vtx;
    const MergeCase cases[] = {
        {"add: new elements join, in ascending order", MSelectionList::kMergeNormal, {4, 0, 2},
         {"polySurface1", v + " 0,1,2,3,4", "ramp"}},
        {"remove: the item keeps the rest", MSelectionList::kRemoveFromList, {2, 5},
         {"polySurface1", v + " 1,3", "ramp"}},
        {"remove all: the item goes", MSelectionList::kRemoveFromList, {3, 2, 1}, {"polySurface1", "ramp"}},
        {"toggle", MSelectionList::kXORWithList, {3, 4}, {"polySurface1", v + " 1,2,4", "ramp"}},
        {"toggle all off", MSelectionList::kXORWithList, {1, 2, 3}, {"polySurface1", "ramp"}},
        {"nothing incoming", MSelectionList::kRemoveFromList, {}, {"polySurface1", v + " 1,2,3", "ramp"}},
    };
    // Every case starts from a fresh list built in the same order, so the results depend only on
    // the incoming vertices and the strategy.
    for (const MergeCase& c : cases) {
        SCOPED_TRACE(c.what);
        MSelectionList list;
        list.add(transform());
        list.add(shape(), vertices({3, 1, 2}));
        list.add(ramp);
        MSelectionList other;
        other.add(shape(), vertices(c.incoming));
        // Merge reports success even when the incoming component is empty and nothing changes.
        ASSERT_TRUE(list.merge(other, c.strategy));
        EXPECT_EQ(describe(list), c.result);
    }
}

TEST_F(SelectionListTest, ItemsOfAnotherPathOrKindStaySeparate)
{
    MSelectionList list;
    // Vertex-face pairs are merged and sorted by vertex, then face: [4,1][1,1] and then [1,0][4,1]
    // give [1,0][1,1][4,1].
    list.merge(shape(), vertexFaces({{4, 1}, {1, 1}}));
    list.merge(shape(), vertices({0}));
    list.merge(shape(), vertexFaces({{1, 0}, {4, 1}}));
    list.merge(transform(), MObject::kNullObj);
    // The shape with no component is an item of its own, apart from the shape's component items.
    list.merge(shape(), MObject::kNullObj);
    list.merge(shape(), single(MFn::kComponentKind539, {2}));
    MFnDoubleIndexedComponent doubleForm;
    const MObject double539 = doubleForm.create(MFn::kComponentKind539);
    doubleForm.addElement(2, 0);
    // The single- and double-indexed forms of one kind number stay separate, while the two single
    // forms merge into 1,2.
    list.merge(shape(), double539);
    list.merge(shape(), single(MFn::kComponentKind539, {1}));
    const std::string k539 = ":" + std::to_string(MFn::kComponentKind539);
    const std::string vtxFace = ":" + std::to_string(MFn::kMeshVtxFaceComponent);
    EXPECT_EQ(describe(list), (Words{"polySurfaceShape1" + vtxFace + "[1,0][1,1][4,1]",
                                     "polySurfaceShape1" + vtx + " 0", "polySurface1", "polySurfaceShape1",
                                     "polySurfaceShape1" + k539 + " 1,2", "polySurfaceShape1" + k539 + "[2,0]"}));

    // Objects are there or not: removing the transform keeps the shape's items.
    MSelectionList objects;
    objects.add(transform());
    objects.add(ramp);
    // Six items, less the transform; the ramp was not held, so nothing else goes, leaving five.
    list.merge(objects, MSelectionList::kRemoveFromList);
    EXPECT_EQ(list.length(), 5u);
    // Toggling adds the transform and the ramp back at the end, making seven items with the ramp
    // last.
    list.merge(objects, MSelectionList::kXORWithList);
    EXPECT_EQ(describe(list).back(), "ramp");
    EXPECT_EQ(list.length(), 7u);
}

// Merging a whole list adds all the elements of one path and kind at once; the list must come
// out as merging the items one by one makes it, empty components (which only code makes)
// included: an empty held item goes, and its kind comes back at the end of the list.
TEST_F(SelectionListTest, AddingAListIsAddingItsItemsOneByOne)
{
    const MObject none = vertices({});
    const struct {
        const char* what;
        std::vector<MObject> held;  // vertex or edge components, then the ramp
        std::vector<MObject> incoming;
    } cases[] = {
        {"one kind named often", {vertices({5})}, {vertices({4}), edges({1}), vertices({0, 4}), vertices({8})}},
        {"an empty held item goes at the first empty word", {none}, {none, edges({2}), vertices({3}), vertices({1})}},
        {"an empty held item takes the first elements", {none}, {vertices({3}), none, vertices({1})}},
        {"empty words only", {vertices({2})}, {none, none}},
        {"nothing held", {}, {none, vertices({6, 6}), edges({0}), none, vertices({1})}},
    };
    // Both lists start out the same; one takes the incoming list in a single merge, the other
    // takes its items one by one.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MSelectionList atOnce, oneByOne, incoming;
        for (const MObject& held : c.held) {
            atOnce.add(shape(), held);
            oneByOne.add(shape(), held);
        }
        atOnce.add(ramp);
        oneByOne.add(ramp);
        for (const MObject& component : c.incoming) incoming.add(shape(), component);
        ASSERT_TRUE(atOnce.merge(incoming));
        for (const MObject& component : c.incoming) ASSERT_TRUE(oneByOne.merge(shape(), component));
        EXPECT_EQ(describe(atOnce), describe(oneByOne));
    }
}

TEST_F(SelectionListTest, RefusedMergeChangesNothing)
{
    MSelectionList list;
    list.add(shape(), vertices({1}));
    MSelectionList bad;
    bad.add(shape(), vertices({2}));
    // An item with neither a path nor a node is pushed directly, without add checking it.
    bad.items().push_back({MDagPath(), MObject(), MObject()});  // neither path nor node
    // The whole merge is refused, so the valid vertex 2 before the bad item is not applied either.
    EXPECT_EQ(list.merge(bad), MStatus::kInvalidParameter);
    EXPECT_EQ(list.merge(MDagPath(), vertices({2})), MStatus::kInvalidParameter);
    // A dependency node passed as the component is refused.
    EXPECT_EQ(list.merge(shape(), ramp), MStatus::kInvalidParameter);
    // The active list also refuses the bad list and stays empty.
    EXPECT_EQ(MGlobal::setActiveSelectionList(bad, MGlobal::kAddToList), MStatus::kInvalidParameter);
    EXPECT_EQ(describe(list), Words{"polySurfaceShape1" + vtx + " 1"});
    EXPECT_EQ(active(), Words{});
}

struct ActiveCase {
    const char* what;
    MGlobal::ListAdjustment mode;
    Words result;
};

// The active list holds vertices 1 and 2 and the ramp; the list given holds vertex 2 twice,
// vertex 4 and the transform.
TEST_F(SelectionListTest, ActiveListMergesWhatEveryAdjustmentGivesIt)
{
    const std::string v = "polySurfaceShape1" + vtx;
    // The given list is merged before it is applied: vertex 2, although named twice, is toggled
    // only once, so 1,2 toggled with 2,4 gives 1,4; at the head, the vertex item and the transform
    // come before the ramp.
    const ActiveCase cases[] = {
        {"replace", MGlobal::kReplaceList, {v + " 2,4", "polySurface1"}},
        {"add", MGlobal::kAddToList, {v + " 1,2,4", "ramp", "polySurface1"}},
        {"add at the head", MGlobal::kAddToHeadOfList, {v + " 1,2,4", "polySurface1", "ramp"}},
        {"remove", MGlobal::kRemoveFromList, {v + " 1", "ramp"}},
        {"toggle", MGlobal::kXORWithList, {v + " 1,4", "ramp", "polySurface1"}},
    };
    for (const ActiveCase& c : cases) {
        SCOPED_TRACE(c.what);
        MSelectionList start;
        start.add(shape(), vertices({2, 1}));
        start.add(ramp);
        ASSERT_TRUE(MGlobal::setActiveSelectionList(start));
        MSelectionList given;
        given.add(shape(), vertices({2}));
        given.add(shape(), vertices({4, 2}));
        given.add(transform());
        ASSERT_TRUE(MGlobal::setActiveSelectionList(given, c.mode));
        EXPECT_EQ(active(), c.result);
    }
}

// A list read from the active list keeps what it held when the active list changes later.
TEST_F(SelectionListTest, SavedActiveListIsNotChangedByLaterSelections)
{
    MSelectionList first;
    first.add(shape(), vertices({1}));
    MGlobal::setActiveSelectionList(first);
    MSelectionList saved;
    MGlobal::getActiveSelectionList(saved);
    MSelectionList more;
    more.add(shape(), vertices({0}));
    MGlobal::setActiveSelectionList(more, MGlobal::kAddToList);
    MGlobal::setActiveSelectionList(first, MGlobal::kXORWithList);
    // Toggling {1} against the active {0, 1} leaves vertex 0 alone.
    EXPECT_EQ(active(), Words{"polySurfaceShape1" + vtx + " 0"});
    // The saved list still holds vertex 1, so reading the active list gave a separate copy.
    EXPECT_EQ(describe(saved), Words{"polySurfaceShape1" + vtx + " 1"});
}

}  // namespace
