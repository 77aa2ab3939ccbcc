#ifndef MAYAHOST_DETAIL_WORLDMATRICES_H
#define MAYAHOST_DETAIL_WORLDMATRICES_H

// The world matrices of a path, kept between reads. Not an SDK header.

#include <maya/MDagPath.h>
#include <maya/MMatrix.h>

#include <cstdint>

namespace mayahost {

// A path's inclusive matrix, and its inverse transposed (for normals). Each is worked out on
// first use and again only for another path or after a transform value may have changed, so
// many reads of points or normals along one path pay for it once.
class WorldMatrices {
public:
    const MMatrix& world(const MDagPath& path) const;
    const MMatrix& normal(const MDagPath& path) const;

private:
    struct Kept {
        MDagPath path;
        MMatrix matrix;
        bool known = false;
        std::uint64_t stamp = 0;  // numericWriteCount() when worked out

        bool holds(const MDagPath& wanted, std::uint64_t now) const { return known && stamp == now && path == wanted; }
    };

    mutable Kept world_;
    mutable Kept normal_;
};

}  // namespace mayahost

#endif
