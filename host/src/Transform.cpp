/*
 * Builds a transform node's local matrix from its translate, rotate and scale plug values, and
 * keeps a process-wide count of numeric plug writes that cached matrices compare against to tell
 * whether they are still current.
 */
#include "Transform.h"

#include "PlugRef.h"

#include <cmath>

namespace mayahost {

namespace {

const Value& valueOf(const Node& node, const char* name)
{
    PlugRef ref;
    resolvePlug(node, name, ref);
    return plugValue(node, ref);
}

MMatrix rotation(int axis, double degrees)
{
    const double radians = degrees * (M_PI / 180.0);
    const double c = std::cos(radians), s = std::sin(radians);
    MMatrix m;
    // The two other axes, taken cyclically: axis 0 (x) gives a = 1, b = 2 and axis 2 (z) gives a =
    // 0, b = 1, so the rotated axis's own row and column stay as in the identity.
    const int a = (axis + 1) % 3, b = (axis + 2) % 3;
    m.matrix[a][a] = c;
    m.matrix[a][b] = s;
    m.matrix[b][a] = -s;
    m.matrix[b][b] = c;
    return m;
}

std::uint64_t numericWrites = 0;

}  // namespace

std::uint64_t numericWriteCount() { return numericWrites; }

void countNumericWrite() { ++numericWrites; }

MMatrix localMatrix(const Node& node)
{
    if (node.type->apiType != MFn::kTransform) return MMatrix();
    const Value& t = valueOf(node, "translate");
    const Value& r = valueOf(node, "rotate");
    const Value& s = valueOf(node, "scale");
    MMatrix scale;
    for (int i = 0; i < 3; ++i) scale.matrix[i][i] = s.number[i];
    MMatrix translate;
    // Translation sits in row 3, so points are row vectors on the left and the product below
    // applies scale first and translation last.
    for (int i = 0; i < 3; ++i) translate.matrix[3][i] = t.number[i];
    return scale * rotation(0, r.number[0]) * rotation(1, r.number[1]) * rotation(2, r.number[2]) * translate;
}

}  // namespace mayahost
