/*
 * Single-precision 3D vector with componentwise arithmetic, a dot product through operator* and a
 * cross product through operator^. It also offers exact comparison and length-based normalisation,
 * and a scalar may stand on either side of *.
 */
#ifndef MAYAHOST_MFLOATVECTOR_H
#define MAYAHOST_MFLOATVECTOR_H

#include <cmath>

class MVector;

// A 3D vector of 32-bit floats.
class MFloatVector {
public:
    MFloatVector() = default;
    MFloatVector(float xx, float yy, float zz = 0.0f) : x(xx), y(yy), z(zz) {}
    explicit MFloatVector(const MVector& v);

    // Index 0 gives x, 1 gives y and any other value gives z, so no index reads beyond the three
    // members. The non-const overload returns a reference to the chosen one.
    float operator[](unsigned int i) const { return i == 0 ? x : i == 1 ? y : z; }
    float& operator[](unsigned int i) { return i == 0 ? x : i == 1 ? y : z; }

    MFloatVector operator+(const MFloatVector& o) const { return MFloatVector(x + o.x, y + o.y, z + o.z); }
    MFloatVector operator-(const MFloatVector& o) const { return MFloatVector(x - o.x, y - o.y, z - o.z); }
    MFloatVector operator-() const { return MFloatVector(-x, -y, -z); }
    MFloatVector operator*(float s) const { return MFloatVector(x * s, y * s, z * s); }
    MFloatVector operator/(float s) const { return MFloatVector(x / s, y / s, z / s); }
    // Dot product.
    float operator*(const MFloatVector& o) const { return x * o.x + y * o.y + z * o.z; }
    // Cross product.
    MFloatVector operator^(const MFloatVector& o) const
    {
        // For example, (1,0,0) ^ (0,1,0) gives (0,0,1).
        return MFloatVector(y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x);
    }
    MFloatVector& operator+=(const MFloatVector& o)
    {
        x += o.x; y += o.y; z += o.z;
        return *this;
    }
    bool operator==(const MFloatVector& o) const { return x == o.x && y == o.y && z == o.z; }
    bool operator!=(const MFloatVector& o) const { return !(*this == o); }

    float length() const { return std::sqrt(x * x + y * y + z * z); }
    // Unit vector in the same direction; the zero vector stays zero.
    MFloatVector normal() const
    {
        const float len = length();
        // Each component is divided by len, so (3,4,0) becomes (0.6,0.8,0). A zero or NaN length
        // fails the test and the vector comes back unchanged.
        return len > 0.0f ? MFloatVector(x / len, y / len, z / len) : *this;
    }
    MFloatVector& normalize()
    {
        *this = normal();
        return *this;
    }

    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};

// Lets the scalar come first by forwarding to the member, so both orders give the same result.
inline MFloatVector operator*(float s, const MFloatVector& v) { return v * s; }

#endif
