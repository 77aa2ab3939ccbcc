// Test plug-in: the command tpStore keeps a list of numbers in a new tpStoreNode node, with undo
// and redo; the node type has a hidden double-array attribute "values" and is never written out.

#include <maya/MArgDatabase.h>
#include <maya/MArgList.h>
#include <maya/MDGModifier.h>
#include <maya/MDataBlock.h>
#include <maya/MDoubleArray.h>
#include <maya/MFnDependencyNode.h>
#include <maya/MFnDoubleArrayData.h>
#include <maya/MFnPlugin.h>
#include <maya/MFnTypedAttribute.h>
#include <maya/MGlobal.h>
#include <maya/MPlug.h>
#include <maya/MPxCommand.h>
#include <maya/MPxNode.h>
#include <maya/MSyntax.h>
#include <maya/MTypeId.h>

namespace {

// Counts loads of this copy of the module: 1 after every fresh load.
int initialiseCount = 0;

// Registered as tpStoreNode; each instance carries the "values" attribute and nothing else of its
// own.
class StoreNode : public MPxNode {
public:
    static void* creator() { return new StoreNode; }
    static MStatus initialize()
    {
        MFnTypedAttribute typed;
        // The static handle is filled once here and shared by every instance; addAttribute must
        // follow before any node of this type is made.
        values = typed.create("values", "vals", MFnData::kDoubleArray);
        typed.setStorable(false);
        typed.setHidden(true);
        return addAttribute(values);
    }
    // Runs after the node exists, so setDoNotWrite keeps each tpStoreNode out of saved scenes.
    void postConstructor() override { setDoNotWrite(true); }
    // Derives no output from "values"; it only fetches the output handle of the built-in state
    // attribute and passes on its status.
    MStatus compute(const MPlug&, MDataBlock& data) override
    {
        MStatus status;
        data.outputValue(MPxNode::state, &status);
        return status;
    }

    static const MTypeId id;
    static MObject values;
};

// The same id is used by registerNode and deregisterNode, and the refusal check below reuses it
// under another name.
const MTypeId StoreNode::id(0x7F0F1);
MObject StoreNode::values;

// tpStore [-add N] -valueArray COUNT V...: makes a tpStoreNode holding the values, each plus N.
class StoreCommand : public MPxCommand {
public:
    static void* creator() { return new StoreCommand; }
    static MSyntax newSyntax()
    {
        MSyntax syntax;
        syntax.addFlag("-a", "-add", MSyntax::kDouble);
        syntax.addFlag("-va", "-valueArray");
        syntax.useSelectionAsDefault(false);
        syntax.enableQuery(false);
        syntax.enableEdit(false);
        return syntax;
    }

    MStatus doIt(const MArgList& args) override
    {
        // The return of getFlagArgument is not checked, so add keeps 0.0 when -add is absent and
        // the values pass through unchanged.
        MArgDatabase db(syntax(), args);
        double add = 0.0;
        db.getFlagArgument("-add", 0, add);
        MDoubleArray values;
        // flagIndex finds -valueArray; the pre-increment moves past the flag to the count, and get
        // reads that count and then that many doubles.
        unsigned int index = args.flagIndex("-va", "-valueArray");
        if (index == MArgList::kInvalidArgIndex || !args.get(++index, values)) {
            displayError("tpStore: -valueArray needs a count and that many numbers");
            return MStatus::kFailure;
        }
        // Example: tpStore -add 1 -va 2 3 4 gives the count 2, reads 3 and 4, and stores 4 and 5.
        for (unsigned int i = 0; i < values.length(); ++i) values[i] += add;

        MStatus status;
        // createNode only queues the node in modifier_; the doIt call creates it, and the same
        // modifier is replayed by undoIt and redoIt.
        const MObject node = modifier_.createNode("tpStoreNode", &status);
        if (!status || !modifier_.doIt()) return MStatus::kFailure;
        MFnDependencyNode fn(node);
        MFnDoubleArrayData data;
        MObject stored = data.create(values);
        fn.findPlug("values").setValue(stored);
        // The command result is the name of the new node.
        setResult(fn.name());
        return MStatus::kSuccess;
    }
    MStatus undoIt() override { return modifier_.undoIt(); }
    MStatus redoIt() override { return modifier_.doIt(); }
    bool isUndoable() const override { return true; }

private:
    MDGModifier modifier_;
};

}  // namespace

// Each fresh load raises initialiseCount to 1; registration failures are printed, but kSuccess is
// still returned.
extern "C" __attribute__((visibility("default"))) MStatus initializePlugin(MObject object)
{
    ++initialiseCount;
    MFnPlugin plugin(object, "Tintara tests", "1.0", "Any");
    MStatus status = plugin.registerCommand("tpStore", StoreCommand::creator, StoreCommand::newSyntax);
    if (!status) status.perror("registerCommand tpStore");
    status = plugin.registerNode("tpStoreNode", StoreNode::id, StoreNode::creator, StoreNode::initialize,
                                 MPxNode::kDependNode);
    if (!status) status.perror("registerNode tpStoreNode");
    // Names the MEL procedures run when the plug-in's UI is created and removed.
    plugin.registerUI("tpCreateUI", "tpDeleteUI");
    MGlobal::displayInfo(MString("testPlugin initialised ") + initialiseCount + " time(s) in this load");

    // Names and ids that are taken, and things this plug-in never registered, are refused.
    const bool refused = !plugin.registerCommand("tpStore", StoreCommand::creator) &&
                         !plugin.registerCommand("print", StoreCommand::creator) &&
                         !plugin.registerNode("transform", MTypeId(0x7F0F2), StoreNode::creator, StoreNode::initialize) &&
                         !plugin.registerNode("tpOther", StoreNode::id, StoreNode::creator, StoreNode::initialize) &&
                         !plugin.deregisterCommand("ls") && !plugin.deregisterNode(MTypeId(0x7F0F3));
    // Prints "yes" only when all six calls fail; the && chain stops at the first call that
    // succeeds.
    MGlobal::displayInfo(MString("testPlugin: taken or foreign registrations refused: ") + (refused ? "yes" : "no"));
    return MStatus::kSuccess;
}

// Deregisters the node type and then the command; failures are printed and kSuccess is still
// returned.
extern "C" __attribute__((visibility("default"))) MStatus uninitializePlugin(MObject object)
{
    MFnPlugin plugin(object);
    MStatus status = plugin.deregisterNode(StoreNode::id);
    if (!status) status.perror("deregisterNode tpStoreNode");
    status = plugin.deregisterCommand("tpStore");
    if (!status) status.perror("deregisterCommand tpStore");
    return MStatus::kSuccess;
}
