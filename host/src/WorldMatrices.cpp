/*
 * Keeps one world matrix and one normal matrix, each for the last path asked for, and recomputes
 * an entry only when it does not hold for the path and the current numeric-write count.
 */
#include <maya/detail/WorldMatrices.h>

#include "Transform.h"

namespace mayahost {

const MMatrix& WorldMatrices::world(const MDagPath& path) const
{
    const std::uint64_t now = numericWriteCount();
    if (!world_.holds(path, now)) {
        world_.matrix = path.inclusiveMatrix();
        world_.path = path;
        world_.known = true;
        world_.stamp = now;
    }
    return world_.matrix;
}

const MMatrix& WorldMatrices::normal(const MDagPath& path) const
{
    const std::uint64_t now = numericWriteCount();
    if (!normal_.holds(path, now)) {
        // The inverse transpose keeps normals perpendicular to surfaces under non-uniform scale.
        normal_.matrix = world(path).inverse().transpose();
        normal_.path = path;
        normal_.known = true;
        normal_.stamp = now;
    }
    return normal_.matrix;
}

}  // namespace mayahost
