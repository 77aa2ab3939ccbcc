/*
 * Reads colour ramps stored as array compounds on a node. The constructor keeps the plug only when
 * its shape matches a ramp; otherwise plug_ stays null and every query reports failure. The
 * entries are read again from the node on each call through entriesOf, so no state is cached
 * between calls. getColorAtPosition sorts the entries by position, clamps positions outside the
 * ramp and blends between the two neighbouring entries.
 */
#include <maya/MColorArray.h>
#include <maya/MFloatArray.h>
#include <maya/MIntArray.h>
#include <maya/MRampAttribute.h>

#include "Node.h"

#include <algorithm>
#include <cmath>

using namespace mayahost;

namespace {

// One ramp element; index is its logical array index, not its place in position order.
struct Entry {
    int index;
    float position;
    MColor colour;
    int interp;
};

void setStatus(MStatus* status, MStatus value)
{
    if (status) *status = value;
}

// A ramp is an array compound whose children are position (float), colour (double3) and
// interpolation (int), in that order.
bool isRamp(const MPlug& plug)
{
    const Attribute* a = plug.attributePtr();
    return !plug.isNull() && plug.isArray() && a->kind == ValueKind::Compound && a->children.size() == 3 &&
           a->children[0]->kind == ValueKind::Float && a->children[1]->kind == ValueKind::Double3 &&
           a->children[2]->kind == ValueKind::Int;
}

std::vector<Entry> entriesOf(const MPlug& plug)
{
    MIntArray indices;
    // The existing logical indices come in ascending order, so the entries follow index order, not
    // position order.
    plug.getExistingArrayAttributeIndices(indices);
    std::vector<Entry> entries;
    for (int index : indices.items()) {
        MPlug element = plug.elementByLogicalIndex(static_cast<unsigned int>(index));
        Entry e{index, element.child(0).asFloat(), MColor(), element.child(2).asInt()};
        MPlug colour = element.child(1);
        // The double3 colour children are narrowed to float, and alpha is fixed at 1.
        e.colour = MColor(static_cast<float>(colour.child(0).asDouble()), static_cast<float>(colour.child(1).asDouble()),
                          static_cast<float>(colour.child(2).asDouble()), 1.0f);
        entries.push_back(e);
    }
    return entries;
}

MColor between(const Entry& a, const Entry& b, float position)
{
    // kNone holds the left colour. So does a right entry at the same position or before it, which
    // also avoids dividing by zero.
    if (a.interp == MRampAttribute::kNone || !(b.position > a.position)) return a.colour;
    float t = (position - a.position) / (b.position - a.position);
    // Smooth and spline use smoothstep, e.g. t 0.25 becomes 0.0625 * 2.5 = 0.15625; other modes
    // stay linear.
    if (a.interp == MRampAttribute::kSmooth || a.interp == MRampAttribute::kSpline) t = t * t * (3.0f - 2.0f * t);
    return MColor(a.colour.r + (b.colour.r - a.colour.r) * t, a.colour.g + (b.colour.g - a.colour.g) * t,
                  a.colour.b + (b.colour.b - a.colour.b) * t, 1.0f);
}

}  // namespace

MRampAttribute::MRampAttribute(const MPlug& plug, MStatus* status)
{
    if (isRamp(plug)) plug_ = plug;
    // isRamp is checked again here so that a rejected plug yields kInvalidParameter.
    setStatus(status, isRamp(plug) ? MStatus::kSuccess : MStatus::kInvalidParameter);
}

MRampAttribute::MRampAttribute(const MObject& node, const MObject& attribute, MStatus* status)
    : MRampAttribute(MPlug(node, attribute), status)
{
}

bool MRampAttribute::isColorRamp(MStatus* status) const
{
    setStatus(status, plug_.isNull() ? MStatus::kFailure : MStatus::kSuccess);
    return !plug_.isNull();
}

unsigned int MRampAttribute::getNumEntries(MStatus* status) const
{
    setStatus(status, plug_.isNull() ? MStatus::kFailure : MStatus::kSuccess);
    return plug_.isNull() ? 0u : static_cast<unsigned int>(entriesOf(plug_).size());
}

void MRampAttribute::getEntries(MIntArray& indices, MFloatArray& positions, MColorArray& colors, MIntArray& interps,
                                MStatus* status) const
{
    setStatus(status, plug_.isNull() ? MStatus::kFailure : MStatus::kSuccess);
    if (plug_.isNull()) return;
    indices.clear();
    positions.clear();
    colors.clear();
    interps.clear();
    for (const Entry& e : entriesOf(plug_)) {
        indices.append(e.index);
        positions.append(e.position);
        colors.append(e.colour);
        interps.append(e.interp);
    }
}

void MRampAttribute::getColorAtPosition(float position, MColor& color, MStatus* status, const MDGContext&) const
{
    if (plug_.isNull()) {
        setStatus(status, MStatus::kFailure);
        return;
    }
    setStatus(status, MStatus::kSuccess);
    std::vector<Entry> entries = entriesOf(plug_);
    // An empty ramp gives opaque black and still reports success.
    if (entries.empty()) {
        color = MColor(0.0f, 0.0f, 0.0f, 1.0f);
        return;
    }
    // stable_sort keeps entries with equal positions in index order.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.position < b.position; });
    // NaN and positions at or before the first entry take the first colour.
    if (std::isnan(position) || position <= entries.front().position) {
        color = entries.front().colour;
        return;
    }
    if (position >= entries.back().position) {
        color = entries.back().colour;
        return;
    }
    size_t left = 0;
    while (left + 1 < entries.size() && entries[left + 1].position <= position) ++left;
    color = between(entries[left], entries[left + 1], position);
}
