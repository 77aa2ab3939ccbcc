/*
 * A 3D vector of doubles with component access, arithmetic, a dot product through * and a cross
 * product through ^, and normalisation. This header also defines MFloatVector's constructor from
 * MVector, because that constructor needs this class complete, so the two vector types convert
 * both ways.
 */
#ifndef MAYAHOST_MVECTOR_H
#define MAYAHOST_MVECTOR_H

#include <maya/MFloatVector.h>
#include <maya/MStatus.h>

#include <cmath>

// A 3D vector of doubles.
class MVector {
public:
    MVector() = default;
    MVector(double xx, double yy, double zz = 0.0) : x(xx), y(yy), z(zz) {}
    // Widens each float coordinate to double.
    MVector(const MFloatVector& v) : x(v.x), y(v.y), z(v.z) {}

    // Index 0 gives x, index 1 gives y, and any other index gives z; for example, v[5] reads z.
    double operator[](unsigned int i) const { return i == 0 ? x : i == 1 ? y : z; }
    double& operator[](unsigned int i) { return i == 0 ? x : i == 1 ? y : z; }

    MVector operator+(const MVector& o) const { return MVector(x + o.x, y + o.y, z + o.z); }
    MVector operator-(const MVector& o) const { return MVector(x - o.x, y - o.y, z - o.z); }
    MVector operator-() const { return MVector(-x, -y, -z); }
    MVector operator*(double s) const { return MVector(x * s, y * s, z * s); }
    MVector operator/(double s) const { return MVector(x / s, y / s, z / s); }
    // Dot product.
    double operator*(const MVector& o) const { return x * o.x + y * o.y + z * o.z; }
    // Cross product.
    MVector operator^(const MVector& o) const { return MVector(y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x); }
    MVector& operator+=(const MVector& o)
    {
        x += o.x; y += o.y; z += o.z;
        return *this;
    }
    bool operator==(const MVector& o) const { return x == o.x && y == o.y && z == o.z; }
    bool operator!=(const MVector& o) const { return !(*this == o); }

    double length() const { return std::sqrt(x * x + y * y + z * z); }
    // Unit vector in the same direction; the zero vector stays zero.
    MVector normal() const
    {
        const double len = length();
        return len > 0.0 ? MVector(x / len, y / len, z / len) : *this;
    }
    MStatus normalize();

    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

// A scalar on the left forwards to v * s, so 2.0 * v equals v * 2.0.
inline MVector operator*(double s, const MVector& v) { return v * s; }

// Narrows each double coordinate to float.
inline MFloatVector::MFloatVector(const MVector& v)
    : x(static_cast<float>(v.x)), y(static_cast<float>(v.y)), z(static_cast<float>(v.z))
{
}

// Always reports success, even for the zero vector, which normal() leaves at zero.
inline MStatus MVector::normalize()
{
    *this = normal();
    return MStatus::kSuccess;
}

#endif
