/*
 * Global functions backed by the Scene singleton: message output to its out and err streams, an
 * error log, the active and hilite selection lists, the selection mode, and a map of option
 * variables that hold Values. Option variables are stored as String, Int or Double values. The
 * typed getters accept only compatible kinds, while the string getter formats numbers as text. The
 * optionVar*Value functions wrap those getters, returning 0 or an empty string when the lookup
 * fails and reporting the outcome through the optional exists flag.
 */
#include <maya/MGlobal.h>
#include <maya/MSelectionList.h>

#include "Scene.h"

#include <cstdio>
#include <ostream>

using namespace mayahost;

void MGlobal::displayInfo(const MString& text)
{
    // Pending C stdio output is flushed first so it appears before this message when both reach
    // the same terminal.
    std::fflush(stdout);
    *Scene::instance().out << text.asChar() << '\n' << std::flush;
}

void MGlobal::displayWarning(const MString& text)
{
    // Warnings and errors go to the err stream with a prefix, after the same stdout flush that
    // keeps output in order.
    std::fflush(stdout);
    *Scene::instance().err << "// Warning: " << text.asChar() << '\n' << std::flush;
}

void MGlobal::displayError(const MString& text)
{
    std::fflush(stdout);
    *Scene::instance().err << "// Error: " << text.asChar() << '\n' << std::flush;
}

bool MGlobal::doErrorLogEntry(const MString& text)
{
    // Entries are appended without limit, and the call always reports success.
    Scene::instance().errorLog.push_back(text.asChar());
    return true;
}

MStatus MGlobal::getActiveSelectionList(MSelectionList& dest, bool)
{
    // The whole active list is copied into dest; the bool argument is ignored.
    dest = Scene::instance().activeList;
    return MStatus::kSuccess;
}

// The active list is always merged: one item per (DAG path, component kind) or dependency node.
// The list given is merged first, so an element it names twice counts once (also when toggling).
MStatus MGlobal::setActiveSelectionList(const MSelectionList& src, ListAdjustment mode)
{
    MSelectionList given;
    // A failing merge returns its status at once and leaves the active list untouched.
    if (MStatus status = given.merge(src); !status) return status;
    MSelectionList& active = Scene::instance().activeList;
    switch (mode) {
    case kReplaceList:
        active = given;
        break;
    case kAddToHeadOfList:
        // The old active list is merged into the given copy, which then replaces it, so the given
        // items stay at the head.
        given.merge(active);
        active = given;
        break;
    case kAddToList:
        active.merge(given, MSelectionList::kMergeNormal);
        break;
    case kRemoveFromList:
        active.merge(given, MSelectionList::kRemoveFromList);
        break;
    case kXORWithList:
        active.merge(given, MSelectionList::kXORWithList);
        break;
    }
    return MStatus::kSuccess;
}

MStatus MGlobal::clearSelectionList()
{
    Scene::instance().activeList.clear();
    return MStatus::kSuccess;
}

MStatus MGlobal::getHiliteList(MSelectionList& dest)
{
    dest = Scene::instance().hiliteList;
    return MStatus::kSuccess;
}

MStatus MGlobal::setHiliteList(const MSelectionList& src)
{
    // The hilite list is assigned as given, without the merge that is applied to the active list.
    Scene::instance().hiliteList = src;
    return MStatus::kSuccess;
}

MGlobal::MSelectionMode MGlobal::selectionMode(MStatus* status)
{
    if (status) *status = MStatus::kSuccess;
    return Scene::instance().selectionMode;
}

MStatus MGlobal::setSelectionMode(MSelectionMode mode)
{
    Scene::instance().selectionMode = mode;
    return MStatus::kSuccess;
}

MStatus MGlobal::getSelectionListByName(const MString& name, MSelectionList& list)
{
    MSelectionList found;
    // A fresh list is built from the one name; list is overwritten only on success and otherwise
    // keeps its old contents.
    const MStatus status = found.add(name);
    if (status) list = found;
    return status;
}

namespace {

// Returns a pointer into the option variable map, which is usable only while that entry stays in
// the map.
const Value* optionVar(const MString& name)
{
    const auto& vars = Scene::instance().optionVars;
    auto found = vars.find(name.asChar());
    return found == vars.end() ? nullptr : &found->second;
}

// Int values print as integers and all other kinds with up to nine significant digits; for example
// 2.5 gives "2.5" and 1.0/3 gives "0.333333333".
std::string numberText(const Value& v)
{
    char buffer[64];
    if (v.kind == ValueKind::Int)
        std::snprintf(buffer, sizeof buffer, "%d", static_cast<int>(v.number[0]));
    else
        std::snprintf(buffer, sizeof buffer, "%.9g", v.number[0]);
    return buffer;
}

}  // namespace

bool MGlobal::getOptionVarValue(const MString& name, MString& value)
{
    const Value* v = optionVar(name);
    if (!v) return false;
    // String values are returned as they stand; any other kind is formatted from its first number.
    value = v->kind == ValueKind::String ? v->text.c_str() : numberText(*v).c_str();
    return true;
}

bool MGlobal::getOptionVarValue(const MString& name, int& value)
{
    const Value* v = optionVar(name);
    // Only Int values count; a Double or String option variable makes this return false and leaves
    // value untouched.
    if (!v || v->kind != ValueKind::Int) return false;
    value = static_cast<int>(v->number[0]);
    return true;
}

bool MGlobal::getOptionVarValue(const MString& name, double& value)
{
    const Value* v = optionVar(name);
    // An Int value is accepted and widened to double; a String value is rejected.
    if (!v || (v->kind != ValueKind::Int && v->kind != ValueKind::Double)) return false;
    value = v->number[0];
    return true;
}

bool MGlobal::setOptionVarValue(const MString& name, const MString& value)
{
    // Setting replaces any existing value whatever its kind, so a variable that held an int
    // becomes a string.
    Scene::instance().optionVars[name.asChar()] = Value::ofString(value.asChar());
    return true;
}

bool MGlobal::setOptionVarValue(const MString& name, int value)
{
    Scene::instance().optionVars[name.asChar()] = Value::ofNumber(ValueKind::Int, value);
    return true;
}

bool MGlobal::setOptionVarValue(const MString& name, double value)
{
    Scene::instance().optionVars[name.asChar()] = Value::ofNumber(ValueKind::Double, value);
    return true;
}

bool MGlobal::optionVarExists(const MString& name) { return optionVar(name) != nullptr; }

void MGlobal::removeOptionVar(const MString& name) { Scene::instance().optionVars.erase(name.asChar()); }

// Because the string getter formats numbers, a numeric variable read here yields its text; for
// example Int 3 gives "3".
MString MGlobal::optionVarStringValue(const MString& name, bool* exists)
{
    MString value;
    const bool found = getOptionVarValue(name, value);
    if (exists) *exists = found;
    return value;
}

int MGlobal::optionVarIntValue(const MString& name, bool* exists)
{
    int value = 0;
    // value starts at 0, so a missing or non-Int variable returns 0.
    const bool found = getOptionVarValue(name, value);
    if (exists) *exists = found;
    return value;
}

double MGlobal::optionVarDoubleValue(const MString& name, bool* exists)
{
    double value = 0.0;
    const bool found = getOptionVarValue(name, value);
    if (exists) *exists = found;
    return value;
}
