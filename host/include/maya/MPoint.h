/*
 * A homogeneous point of four doubles with vector arithmetic: point minus point gives an MVector,
 * and moving or scaling a point carries its w along unchanged.
 */
#ifndef MAYAHOST_MPOINT_H
#define MAYAHOST_MPOINT_H

#include <maya/MVector.h>

#include <cmath>

// A homogeneous point of doubles; w is 1 for ordinary points.
class MPoint {
public:
    MPoint() = default;
    MPoint(double xx, double yy, double zz = 0.0, double ww = 1.0) : x(xx), y(yy), z(zz), w(ww) {}
    // w is not set here, so it keeps its default of 1.
    MPoint(const MVector& v) : x(v.x), y(v.y), z(v.z) {}

    // Indices 0 to 2 give x, y and z, and any other index gives w; for example, p[7] reads w.
    double operator[](unsigned int i) const { return i == 0 ? x : i == 1 ? y : i == 2 ? z : w; }
    double& operator[](unsigned int i) { return i == 0 ? x : i == 1 ? y : i == 2 ? z : w; }

    MVector operator-(const MPoint& o) const { return MVector(x - o.x, y - o.y, z - o.z); }
    MPoint operator+(const MVector& v) const { return MPoint(x + v.x, y + v.y, z + v.z, w); }
    MPoint operator-(const MVector& v) const { return MPoint(x - v.x, y - v.y, z - v.z, w); }
    MPoint operator*(double s) const { return MPoint(x * s, y * s, z * s, w); }
    // Compares all four coordinates exactly, w included, with no tolerance.
    bool operator==(const MPoint& o) const { return x == o.x && y == o.y && z == o.z && w == o.w; }
    bool operator!=(const MPoint& o) const { return !(*this == o); }

    // Euclidean distance between the two points' x, y, z.
    double distanceTo(const MPoint& o) const
    {
        const double dx = x - o.x, dy = y - o.y, dz = z - o.z;
        return std::sqrt(dx * dx + dy * dy + dz * dz);
    }

    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    double w = 1.0;
};

#endif
