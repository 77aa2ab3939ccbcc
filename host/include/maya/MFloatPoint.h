/*
 * Single-precision homogeneous point. Conversion from MPoint narrows all four coordinates to
 * float. Subtracting two points gives an MFloatVector of x, y and z, and comparison is exact on
 * all four.
 */
#ifndef MAYAHOST_MFLOATPOINT_H
#define MAYAHOST_MFLOATPOINT_H

#include <maya/MFloatVector.h>
#include <maya/MPoint.h>

#include <cmath>

// A homogeneous point of 32-bit floats; w is 1 for ordinary points.
class MFloatPoint {
public:
    MFloatPoint() = default;
    MFloatPoint(float xx, float yy, float zz = 0.0f, float ww = 1.0f) : x(xx), y(yy), z(zz), w(ww) {}
    explicit MFloatPoint(const MPoint& p)
        : x(static_cast<float>(p.x)), y(static_cast<float>(p.y)), z(static_cast<float>(p.z)), w(static_cast<float>(p.w))
    {
    }

    // Any index above 2 gives w.
    float operator[](unsigned int i) const { return i == 0 ? x : i == 1 ? y : i == 2 ? z : w; }
    MFloatVector operator-(const MFloatPoint& o) const { return MFloatVector(x - o.x, y - o.y, z - o.z); }
    bool operator==(const MFloatPoint& o) const { return x == o.x && y == o.y && z == o.z && w == o.w; }
    bool operator!=(const MFloatPoint& o) const { return !(*this == o); }
    // Ignores w; (0,0,0) to (3,4,0) gives 5.
    float distanceTo(const MFloatPoint& o) const
    {
        const float dx = x - o.x, dy = y - o.y, dz = z - o.z;
        return std::sqrt(dx * dx + dy * dy + dz * dz);
    }

    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;
};

#endif
