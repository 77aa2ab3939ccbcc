/*
 * Walks a selection list by index and can skip items whose node lacks a given function type. The
 * constructor, next and reset each call skipFiltered after moving position_, so the iterator rests
 * on a matching item or just past the end. isDone compares position_ with the list length. The
 * getters pass position_ to the list's own index-based getters.
 */
#include <maya/MItSelectionList.h>

MItSelectionList::MItSelectionList(const MSelectionList& list, MFn::Type filter, MStatus* status)
    : list_(list), filter_(filter)
{
    skipFiltered();
    if (status) *status = MStatus::kSuccess;
}

void MItSelectionList::skipFiltered()
{
    // kInvalid turns filtering off, so every item is visited.
    if (filter_ == MFn::kInvalid) return;
    while (position_ < list_.length() && !list_.items()[position_].node.hasFn(filter_)) ++position_;
}

bool MItSelectionList::isDone(MStatus* status) const
{
    if (status) *status = MStatus::kSuccess;
    return position_ >= list_.length();
}

MStatus MItSelectionList::next()
{
    // Refusing to step once done keeps position_ from running past the list length.
    if (isDone()) return MStatus::kFailure;
    ++position_;
    skipFiltered();
    return MStatus::kSuccess;
}

MStatus MItSelectionList::reset()
{
    position_ = 0;
    skipFiltered();
    return MStatus::kSuccess;
}

MStatus MItSelectionList::getDagPath(MDagPath& path, MObject& component) const
{
    return list_.getDagPath(position_, path, component);
}

MStatus MItSelectionList::getDagPath(MDagPath& path) const { return list_.getDagPath(position_, path); }

MStatus MItSelectionList::getDependNode(MObject& node) const { return list_.getDependNode(position_, node); }

bool MItSelectionList::hasComponents(MStatus* status) const
{
    if (status) *status = isDone() ? MStatus::kFailure : MStatus::kSuccess;
    // Checks isDone first so that a finished iterator never indexes past the end of the items.
    return !isDone() && !list_.items()[position_].component.isNull();
}
