/*
 * Iterates over a snapshot of the scene's nodes, taken at each reset and filtered by function
 * type, so nodes added or removed afterwards are not seen until reset runs again.
 */
#include <maya/MItDependencyNodes.h>

#include "Scene.h"

MItDependencyNodes::MItDependencyNodes(MFn::Type filter, MStatus* status) : filter_(filter)
{
    reset();
    if (status) *status = MStatus::kSuccess;
}

MStatus MItDependencyNodes::reset(MFn::Type filter)
{
    filter_ = filter;
    return reset();
}

MStatus MItDependencyNodes::reset()
{
    nodes_.clear();
    position_ = 0;
    for (const auto& node : mayahost::Scene::instance().nodes())
        if (filter_ == MFn::kInvalid || node->hasFn(filter_)) nodes_.emplace_back(node);
    return MStatus::kSuccess;
}

MObject MItDependencyNodes::thisNode(MStatus* status) const
{
    const bool ok = position_ < nodes_.size();
    if (status) *status = ok ? MStatus::kSuccess : MStatus::kFailure;
    return ok ? nodes_[position_] : MObject();
}

MStatus MItDependencyNodes::next()
{
    // At the end, next fails without moving past nodes_.size(), so isDone stays true.
    if (position_ >= nodes_.size()) return MStatus::kFailure;
    ++position_;
    return MStatus::kSuccess;
}

bool MItDependencyNodes::isDone(MStatus* status) const
{
    if (status) *status = MStatus::kSuccess;
    return position_ >= nodes_.size();
}
