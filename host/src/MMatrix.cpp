/*
 * A 4x4 double matrix used with row vectors: points and vectors multiply on the left (p * m), so
 * the translation sits in row 3. The default constructor gives the identity. Products, the
 * transpose and the comparisons run plain loops over the entries. inverse uses Gauss-Jordan
 * elimination on a 4x8 augmented array.
 */
#include <maya/MMatrix.h>

#include <cmath>
#include <utility>

// Default construction fills this with the identity through setToIdentity.
const MMatrix MMatrix::identity;

MMatrix::MMatrix() { setToIdentity(); }

MMatrix::MMatrix(const double m[4][4])
{
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) matrix[r][c] = m[r][c];
}

MMatrix& MMatrix::setToIdentity()
{
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) matrix[r][c] = r == c ? 1.0 : 0.0;
    return *this;
}

MMatrix MMatrix::operator*(const MMatrix& right) const
{
    MMatrix result;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            double sum = 0.0;
            // Row-by-column product; with row vectors, p * (a * b) equals (p * a) * b, so a
            // applies first.
            for (int k = 0; k < 4; ++k) sum += matrix[r][k] * right.matrix[k][c];
            result.matrix[r][c] = sum;
        }
    return result;
}

MMatrix& MMatrix::operator*=(const MMatrix& right) { return *this = *this * right; }

bool MMatrix::operator==(const MMatrix& other) const
{
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            if (matrix[r][c] != other.matrix[r][c]) return false;
    return true;
}

bool MMatrix::isEquivalent(const MMatrix& other, double tolerance) const
{
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            if (!(std::fabs(matrix[r][c] - other.matrix[r][c]) <= tolerance)) return false;
    return true;
}

MMatrix MMatrix::transpose() const
{
    MMatrix result;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) result.matrix[r][c] = matrix[c][r];
    return result;
}

MMatrix MMatrix::inverse() const
{
    // Gauss-Jordan elimination with partial pivoting.
    double a[4][8];
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 8; ++c) a[r][c] = c < 4 ? matrix[r][c] : (c - 4 == r ? 1.0 : 0.0);
    for (int col = 0; col < 4; ++col) {
        int pivot = col;
        for (int r = col + 1; r < 4; ++r)
            if (std::fabs(a[r][col]) > std::fabs(a[pivot][col])) pivot = r;
        // A zero or non-finite pivot means there is no usable inverse, and the identity is
        // returned with no other sign of failure.
        if (!(std::fabs(a[pivot][col]) > 0.0) || !std::isfinite(a[pivot][col])) return MMatrix();
        // Moves the row with the largest magnitude in this column into place, which limits
        // rounding error.
        for (int c = 0; c < 8; ++c) std::swap(a[col][c], a[pivot][c]);
        const double scale = a[col][col];
        // Scales the pivot row so that its pivot becomes 1.
        for (int c = 0; c < 8; ++c) a[col][c] /= scale;
        for (int r = 0; r < 4; ++r) {
            if (r == col) continue;
            const double factor = a[r][col];
            // Clears this column from every other row; after all four columns the left half is the
            // identity and the right half holds the inverse.
            for (int c = 0; c < 8; ++c) a[r][c] -= factor * a[col][c];
        }
    }
    MMatrix result;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) result.matrix[r][c] = a[r][c + 4];
    return result;
}

MPoint operator*(const MPoint& p, const MMatrix& m)
{
    MPoint result;
    // Treats the point as the row vector [x y z w]; each result component is the dot product with
    // one column of m.
    result.x = p.x * m.matrix[0][0] + p.y * m.matrix[1][0] + p.z * m.matrix[2][0] + p.w * m.matrix[3][0];
    result.y = p.x * m.matrix[0][1] + p.y * m.matrix[1][1] + p.z * m.matrix[2][1] + p.w * m.matrix[3][1];
    result.z = p.x * m.matrix[0][2] + p.y * m.matrix[1][2] + p.z * m.matrix[2][2] + p.w * m.matrix[3][2];
    result.w = p.x * m.matrix[0][3] + p.y * m.matrix[1][3] + p.z * m.matrix[2][3] + p.w * m.matrix[3][3];
    // Projective divide when w is neither 1 nor 0, e.g. x 4 and w 2 become x 2 and w 1; a w of 0
    // is left untouched.
    if (result.w != 1.0 && result.w != 0.0) {
        result.x /= result.w;
        result.y /= result.w;
        result.z /= result.w;
        result.w = 1.0;
    }
    return result;
}

MVector operator*(const MVector& v, const MMatrix& m)
{
    // Vectors use only the upper 3x3, so the translation in row 3 does not move them.
    return MVector(v.x * m.matrix[0][0] + v.y * m.matrix[1][0] + v.z * m.matrix[2][0],
                   v.x * m.matrix[0][1] + v.y * m.matrix[1][1] + v.z * m.matrix[2][1],
                   v.x * m.matrix[0][2] + v.y * m.matrix[1][2] + v.z * m.matrix[2][2]);
}
