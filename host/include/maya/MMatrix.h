#ifndef MAYAHOST_MMATRIX_H
#define MAYAHOST_MMATRIX_H

#include <maya/MPoint.h>
#include <maya/MVector.h>

// A 4x4 matrix of doubles, identity by default. Points and vectors are row vectors multiplied
// on the left (p * M), so a product A * B applies A first, then B.
class MMatrix {
public:
    MMatrix();
    explicit MMatrix(const double m[4][4]);

    double operator()(unsigned int row, unsigned int col) const { return matrix[row & 3][col & 3]; }
    double& operator()(unsigned int row, unsigned int col) { return matrix[row & 3][col & 3]; }
    MMatrix operator*(const MMatrix& right) const;
    MMatrix& operator*=(const MMatrix& right);
    bool operator==(const MMatrix& other) const;
    bool operator!=(const MMatrix& other) const { return !(*this == other); }

    MMatrix transpose() const;
    // The inverse; a singular matrix gives the identity.
    MMatrix inverse() const;
    MMatrix& setToIdentity();
    bool isEquivalent(const MMatrix& other, double tolerance = 1e-10) const;

    static const MMatrix identity;

    double matrix[4][4];
};

MPoint operator*(const MPoint& point, const MMatrix& m);
// Vectors take no translation.
MVector operator*(const MVector& vector, const MMatrix& m);

#endif
