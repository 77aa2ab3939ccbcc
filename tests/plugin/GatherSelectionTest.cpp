/*
 * Tests `gatherSelection`, which turns a selection list into the command's meshes (one per DAG
 * path to a shape, in order of first appearance) and jobs (one per gathered item, with its
 * component or none for the whole mesh). Helpers build selections with MEL `select`, or append
 * items carrying a `mayahost::Component` to reach component kinds the `select` command cannot
 * produce. Results are turned into path strings for comparison. Further tests cover forced read
 * and write colour sets and the history step, which feeds a `polySmoothFace` node into a mesh that
 * has no construction history.
 */
#include "plugin/VertexPolyColourCommand.h"

#include "Component.h"
#include "SceneFixture.h"

#include <maya/MFnMesh.h>
#include <maya/MGlobal.h>
#include <maya/MSelectionList.h>
#include <maya/MStringArray.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

class GatherSelectionTest : public SceneTest {
protected:
    // A failing `ASSERT_TRUE` returns only from this helper, not from the calling test, which then
    // carries on with the failure already recorded.
    static void run(const std::string& mel) { ASSERT_TRUE(MGlobal::executeCommand(mel.c_str())) << mel; }

    // The active selection after `select -r items`.
    static MSelectionList selection(const std::string& items)
    {
        // `-r` replaces the active selection, so each call starts from a fresh list.
        run("select -r " + items);
        MSelectionList list;
        MGlobal::getActiveSelectionList(list);
        return list;
    }

    // An item of the shape's path with a component of the given kind.
    static void addComponent(MSelectionList& list, const char* shape, MFn::Type kind)
    {
        // Resolves the name through a temporary list to get its DAG path; a transform name gives
        // the transform's path, not its shape's.
        MSelectionList named;
        named.add(shape);
        MDagPath path;
        named.getDagPath(0, path);
        // Every synthetic component lists element 0 only; the tests vary just its kind, including
        // raw enum values.
        auto component = std::make_shared<mayahost::Component>();
        component->kind = kind;
        component->first = {0};
        // Appends the item directly as its path, node and component object.
        list.items().push_back({path, path.node(), MObject(component)});
    }

    // The shape below item i of the list.
    static MDagPath shapeOf(const MSelectionList& list, unsigned int i)
    {
        MDagPath path;
        list.getDagPath(i, path);
        // `hasHistory` is tested on the shape, so a transform's path is extended to the shape
        // below it.
        path.extendToShape();
        return path;
    }

    static Lines meshPaths(const VertexPolyColourCommand& command)
    {
        Lines paths;
        for (const MeshData* mesh : command.meshes) paths.push_back(mesh->path.fullPathName().asChar());
        return paths;
    }

    // One line per job: its mesh's full path and its component's kind ("whole" for none).
    static Lines jobLines(const VertexPolyColourCommand& command)
    {
        Lines lines;
        for (const VertexColourJob* job : command.jobs) {
            const MFn::Type kind = job->component.apiType();
            // A null component prints "whole"; the four mesh component kinds get short names; any
            // other kind prints its numeric value, as the 539 and 803 cases expect.
            const std::string what = job->component.isNull()                 ? "whole"
                                     : kind == MFn::kMeshVertComponent      ? "vtx"
                                     : kind == MFn::kMeshEdgeComponent      ? "e"
                                     : kind == MFn::kMeshPolygonComponent   ? "f"
                                     : kind == MFn::kMeshVtxFaceComponent   ? "vtxFace"
                                                                            : std::to_string(kind);
            lines.push_back(std::string(job->mesh->path.fullPathName().asChar()) + " " + what);
        }
        return lines;
    }

    static int nodesOfType(const char* type)
    {
        MStringArray names;
        // `ls -type` fills `names` with the node names, so the length counts the nodes of that
        // type in the scene.
        MGlobal::executeCommand(MString("ls -type ") + type, names);
        return static_cast<int>(names.length());
    }
};

struct GatherCase {
    const char* what;
    std::int32_t operation;
    // A function, so that each case builds its selection when it runs, after the scene has been
    // made.
    std::function<MSelectionList()> select;
    Lines meshes;
    Lines jobs;
};

// Two planes with construction history, p and q: nothing here runs the history step.
TEST_F(GatherSelectionTest, SelectionItemsBecomeMeshesAndJobs)
{
    run("polyPlane -sx 2 -sy 2 -n p");
    run("polyPlane -sx 2 -sy 2 -n q");
    // Creates `q1`, a second DAG path to the same `qShape`.
    run("instance q");
    // A dependency node with no DAG path, used by the case that expects it to be skipped.
    run("createNode constant3d");

    const GatherCase cases[] = {
        {"an object and then its vertices: one mesh, two jobs in selection order", OpRefresh,
         [] { return selection("p p.vtx[0:2]"); }, {"|p|pShape"}, {"|p|pShape whole", "|p|pShape vtx"}},
        {"vertices and faces of one mesh", OpRefresh, [] { return selection("p.vtx[1] p.f[0]"); }, {"|p|pShape"},
         {"|p|pShape vtx", "|p|pShape f"}},
        {"edges and vertex-faces of two meshes, meshes in order of first appearance; the active list holds "
         "one edge item for q",
         OpRefresh, [] { return selection("q.e[0] p.vtxFace[0][0] q.e[1]"); }, {"|q|qShape", "|p|pShape"},
         {"|q|qShape e", "|p|pShape vtxFace"}},
        {"a shape selected directly, and its transform: the same mesh", OpRefresh,
         [] { return selection("|q|qShape q"); }, {"|q|qShape"}, {"|q|qShape whole", "|q|qShape whole"}},
        {"two instances of one shape are two meshes", OpRefresh, [] { return selection("q q1"); },
         {"|q|qShape", "|q1|qShape"}, {"|q|qShape whole", "|q1|qShape whole"}},
        {"a dependency node is skipped", OpRefresh, [] { return selection("constant3d1 p"); }, {"|p|pShape"},
         {"|p|pShape whole"}},
        {"the two further component kinds are gathered, any other kind is skipped", OpRefresh,
         [] {
             MSelectionList list;
             // Kinds 539 and 803 are gathered whether the item names the shape or the transform,
             // while `kSingleIndexedComponent` yields no job.
             addComponent(list, "pShape", static_cast<MFn::Type>(539));
             addComponent(list, "p", MFn::kSingleIndexedComponent);
             addComponent(list, "p", static_cast<MFn::Type>(803));
             return list;
         },
         {"|p|pShape"}, {"|p|pShape 539", "|p|pShape 803"}},
        {"composite only gathers whole meshes, whatever the component kind", OpCompositeOnly,
         [] {
             // In composite-only mode every item becomes a whole-mesh job, so p gets two jobs but
             // is still only one mesh.
             MSelectionList list = selection("p.f[0] q.vtx[3]");
             addComponent(list, "p", MFn::kSingleIndexedComponent);
             return list;
         },
         {"|p|pShape", "|q|qShape"}, {"|p|pShape whole", "|q|qShape whole", "|p|pShape whole"}},
        {"nothing selected", OpRefresh, [] { return MSelectionList(); }, {}, {}},
    };
    // Each case uses a fresh command, so meshes and jobs from earlier cases do not pile up.
    for (const GatherCase& c : cases) {
        SCOPED_TRACE(c.what);
        VertexPolyColourCommand command;
        command.operation = c.operation;
        command.gatherSelection(c.select());
        EXPECT_EQ(meshPaths(command), c.meshes);
        EXPECT_EQ(jobLines(command), c.jobs);
        // Both planes already have construction history, so no history node is created and, below,
        // no `polySmoothFace` exists.
        EXPECT_FALSE(command.historyCreated);
    }
    EXPECT_EQ(nodesOfType("polySmoothFace"), 0);
}

// A transform without a shape stays the mesh's path: the stage goes on without a mesh below it.
TEST_F(GatherSelectionTest, TransformWithoutShapeIsKeyedOnTheTransform)
{
    run("createNode transform -n empty");
    VertexPolyColourCommand command;
    command.gatherSelection(selection("empty"));
    // `extendToShape` finds no shape, so the transform's own path is kept as the mesh key.
    EXPECT_EQ(meshPaths(command), Lines{"|empty"});
    EXPECT_EQ(jobLines(command), Lines{"|empty whole"});
}

struct ForcedCase {
    const char* what;
    const char* forceRead;
    const char* forceWrite;
    Lines jobs;
    // readColourSet and writeColourSet of a and of b
    Lines sets;
};

// Mesh a has the colour sets base (current) and paint; mesh b only base.
TEST_F(GatherSelectionTest, ForcedColourSetsLeaveMeshesWithoutThemJobless)
{
    run("polyPlane -sx 1 -sy 1 -n a");
    run("polyPlane -sx 1 -sy 1 -n b");
    run("polyColorSet -create -colorSet base a");
    run("polyColorSet -create -colorSet paint a");
    run("polyColorSet -create -colorSet base b");

    // A forced name is matched with its case. A mesh lacking a forced set stays in `meshes` but
    // gets no job. Example: forcing read "paint" and write "other" gives a no job, since it lacks
    // "other"; a's read set stays "paint", and b's stays "base" because b lacks "paint".
    const ForcedCase cases[] = {
        {"none forced", "", "", {"|a|aShape whole", "|b|bShape whole"}, {"base", "", "base", ""}},
        {"read set only a has", "paint", "", {"|a|aShape whole"}, {"paint", "", "base", ""}},
        {"write set only a has", "", "paint", {"|a|aShape whole"}, {"base", "paint", "base", ""}},
        {"both have the read set, only a the write set", "base", "paint", {"|a|aShape whole"},
         {"base", "paint", "base", ""}},
        {"a missing write set keeps the forced read set", "paint", "other", {}, {"paint", "", "base", ""}},
        {"names match with their case", "Paint", "", {}, {"base", "", "base", ""}},
    };
    for (const ForcedCase& c : cases) {
        SCOPED_TRACE(c.what);
        VertexPolyColourCommand command;
        command.forceReadColourSet = c.forceRead;
        command.forceWriteColourSet = c.forceWrite;
        command.gatherSelection(selection("a b"));
        // Every case keeps both meshes, even when one or both get no job.
        ASSERT_EQ(meshPaths(command), (Lines{"|a|aShape", "|b|bShape"}));
        EXPECT_EQ(jobLines(command), c.jobs);
        Lines sets;
        for (const MeshData* mesh : command.meshes) {
            sets.push_back(mesh->readColourSet.asChar());
            sets.push_back(mesh->writeColourSet.asChar());
        }
        EXPECT_EQ(sets, c.sets);
    }
}

// bare has no construction history and is selected twice; built has its creation node.
TEST_F(GatherSelectionTest, HistoryIsAddedOncePerMeshWithoutIt)
{
    // `-ch 0` makes the plane without construction history, so the history step must add some.
    run("polyPlane -sx 1 -sy 1 -ch 0 -n bare");
    run("polyPlane -sx 1 -sy 1 -n built");
    // bare is selected twice, as an object and by a vertex, but it gets only one history node.
    const MSelectionList selected = selection("bare built bare.vtx[0]");
    EXPECT_FALSE(VertexPolyColourCommand::hasHistory(shapeOf(selected, 0)));
    EXPECT_TRUE(VertexPolyColourCommand::hasHistory(shapeOf(selected, 1)));

    VertexPolyColourCommand command;
    command.gatherSelection(selected);

    EXPECT_TRUE(command.historyCreated);
    EXPECT_EQ(nodesOfType("polySmoothFace"), 1);
    MStringArray feeding;
    MGlobal::executeCommand("listConnections bareShape.inMesh", feeding);
    ASSERT_EQ(feeding.length(), 1u);
    EXPECT_EQ(feeding[0], "polySmoothFace1");
    MGlobal::executeCommand("listConnections builtShape.inMesh", feeding);
    ASSERT_EQ(feeding.length(), 1u);
    EXPECT_EQ(feeding[0], "polyPlane1");
    // The reloaded function set works on the mesh.
    EXPECT_EQ(command.meshes[0]->meshFn->numVertices(), 4);
    EXPECT_EQ(jobLines(command), (Lines{"|bare|bareShape whole", "|built|builtShape whole", "|bare|bareShape vtx"}));

    // A second command sees that bare now has history and adds no further node.
    VertexPolyColourCommand again;
    again.gatherSelection(selected);
    EXPECT_FALSE(again.historyCreated);
    EXPECT_EQ(nodesOfType("polySmoothFace"), 1);
}

// After the history step, `savedColourSet` holds the mesh's current set "base", while the forced
// "paint" stays the read set.
TEST_F(GatherSelectionTest, ForcedReadSetSurvivesTheHistoryStep)
{
    run("polyPlane -sx 1 -sy 1 -ch 0 -n bare");
    run("polyColorSet -create -colorSet base bare");
    run("polyColorSet -create -colorSet paint bare");

    VertexPolyColourCommand command;
    command.forceReadColourSet = "paint";
    command.gatherSelection(selection("bare"));

    ASSERT_TRUE(command.historyCreated);
    ASSERT_EQ(command.meshes.size(), 1u);
    EXPECT_EQ(command.meshes[0]->savedColourSet, "base");
    EXPECT_EQ(command.meshes[0]->readColourSet, "paint");
}

}  // namespace
