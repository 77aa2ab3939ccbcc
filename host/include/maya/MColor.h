#ifndef MAYAHOST_MCOLOR_H
#define MAYAHOST_MCOLOR_H

#include <maya/MStatus.h>

#include <ostream>

// An RGBA colour of four 32-bit floats. The default colour is opaque black (0, 0, 0, 1).
class MColor {
public:
    MColor() = default;
    MColor(float red, float green, float blue, float alpha = 1.0f) : r(red), g(green), b(blue), a(alpha) {}
    explicit MColor(const float rgba[4]) : r(rgba[0]), g(rgba[1]), b(rgba[2]), a(rgba[3]) {}

    // Exact comparison of all four channels (a NaN channel never compares equal).
    bool operator==(const MColor& other) const
    {
        return r == other.r && g == other.g && b == other.b && a == other.a;
    }
    bool operator!=(const MColor& other) const { return !(*this == other); }

    // Channel by index 0..3 (r, g, b, a).
    float operator[](unsigned int index) const { return index == 0 ? r : index == 1 ? g : index == 2 ? b : a; }
    MStatus get(float rgba[4]) const;

    MColor operator+(const MColor& other) const { return MColor(r + other.r, g + other.g, b + other.b, a + other.a); }
    MColor operator-(const MColor& other) const { return MColor(r - other.r, g - other.g, b - other.b, a - other.a); }
    MColor operator*(float scale) const { return MColor(r * scale, g * scale, b * scale, a * scale); }
    MColor& operator+=(const MColor& other)
    {
        r += other.r; g += other.g; b += other.b; a += other.a;
        return *this;
    }

    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;
};

inline MStatus MColor::get(float rgba[4]) const
{
    rgba[0] = r; rgba[1] = g; rgba[2] = b; rgba[3] = a;
    return MStatus::kSuccess;
}

std::ostream& operator<<(std::ostream& os, const MColor& colour);

#endif
