// optionVar and currentUnit.

#include "mel/HostCommands.h"
#include "mel/Interpreter.h"

#include "Scene.h"

#include <maya/MDistance.h>
#include <maya/MPxCommand.h>

namespace mayahost {

namespace {

MSyntax optionVarSyntax()
{
    MSyntax syntax;
    // -sv takes a name and a string value, -iv a name and an int, -fv a name and a double; the
    // remaining flags take only the name.
    syntax.addFlag("-sv", "-stringValue", MSyntax::kString, MSyntax::kString);
    syntax.addFlag("-iv", "-intValue", MSyntax::kString, MSyntax::kLong);
    syntax.addFlag("-fv", "-floatValue", MSyntax::kString, MSyntax::kDouble);
    syntax.addFlag("-q", "-query", MSyntax::kString);
    syntax.addFlag("-ex", "-exists", MSyntax::kString);
    syntax.addFlag("-rm", "-remove", MSyntax::kString);
    return syntax;
}

MStatus optionVarCommand(const MArgDatabase& args)
{
    if (MStatus status = expectObjectCount("optionVar", commandObjects(args), 0); !status) return status;
    // Exactly one flag is allowed, so each call does a single action; none or two flags make the
    // command fail.
    if (args.numberOfFlagsUsed() != 1) return commandError("optionVar", "give exactly one of -sv, -iv, -fv, -q, -exists, -remove.");
    MString name, text;
    int number = 0;
    double real = 0.0;
    // Only the flag that was given yields its arguments, so this chain of checks picks that flag's
    // action.
    if (args.getFlagArgument("-sv", 0, name) && args.getFlagArgument("-sv", 1, text)) {
        MGlobal::setOptionVarValue(name, text);
    } else if (args.getFlagArgument("-iv", 0, name) && args.getFlagArgument("-iv", 1, number)) {
        MGlobal::setOptionVarValue(name, number);
    } else if (args.getFlagArgument("-fv", 0, name) && args.getFlagArgument("-fv", 1, real)) {
        MGlobal::setOptionVarValue(name, real);
    } else if (args.getFlagArgument("-ex", 0, name)) {
        // -exists returns 1 or 0.
        MPxCommand::setResult(MGlobal::optionVarExists(name) ? 1 : 0);
    } else if (args.getFlagArgument("-rm", 0, name)) {
        MGlobal::removeOptionVar(name);
    } else if (args.getFlagArgument("-q", 0, name)) {
        // -q reads the scene's optionVars map directly: a missing name gives 0, a String entry its
        // text, an Int entry its first number cast to int, and any other kind its first number as
        // a double.
        const auto found = Scene::instance().optionVars.find(name.asChar());
        if (found == Scene::instance().optionVars.end())
            MPxCommand::setResult(0);
        else if (found->second.kind == ValueKind::String)
            MPxCommand::setResult(MString(found->second.text.c_str()));
        else if (found->second.kind == ValueKind::Int)
            MPxCommand::setResult(static_cast<int>(found->second.number[0]));
        else
            MPxCommand::setResult(found->second.number[0]);
    }
    return MStatus::kSuccess;
}

struct UnitName {
    const char* name;
    MDistance::Unit unit;
};

// currentUnit accepts and reports only these short names, each tied to one MDistance unit.
const UnitName kUnits[] = {
    {"mm", MDistance::kMillimeters}, {"cm", MDistance::kCentimeters}, {"m", MDistance::kMeters},
    {"km", MDistance::kKilometers},  {"in", MDistance::kInches},      {"ft", MDistance::kFeet},
    {"yd", MDistance::kYards},       {"mi", MDistance::kMiles},
};

MSyntax currentUnitSyntax()
{
    MSyntax syntax;
    syntax.addFlag("-l", "-linear", MSyntax::kString);
    syntax.enableQuery();
    return syntax;
}

MStatus currentUnitCommand(const MArgDatabase& args)
{
    if (MStatus status = expectObjectCount("currentUnit", commandObjects(args), 0); !status) return status;
    // The query reports the short name of the current UI unit; a unit missing from the table
    // leaves no result set.
    if (args.isQuery()) {
        for (const UnitName& unit : kUnits) {
            if (unit.unit == MDistance::uiUnit()) MPxCommand::setResult(unit.name);
        }
        return MStatus::kSuccess;
    }
    MString name;
    if (!args.getFlagArgument("-linear", 0, name)) return commandError("currentUnit", "give -linear UNIT or -q -linear.");
    for (const UnitName& unit : kUnits) {
        // The name must match exactly, as in "cm"; setUIUnit's status becomes the command's
        // status.
        if (name == unit.name) return MDistance::setUIUnit(unit.unit);
    }
    return commandError("currentUnit", "Unknown linear unit \"" + std::string(name.asChar()) + "\" (mm, cm, m, km, in, ft, yd, mi).");
}

}  // namespace

void registerSettingsCommands(Interpreter& interpreter)
{
    interpreter.registerHostCommand("optionVar", optionVarCommand, optionVarSyntax);
    interpreter.registerHostCommand("currentUnit", currentUnitCommand, currentUnitSyntax);
}

}  // namespace mayahost
