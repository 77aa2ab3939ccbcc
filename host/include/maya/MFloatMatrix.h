#ifndef MAYAHOST_MFLOATMATRIX_H
#define MAYAHOST_MFLOATMATRIX_H

// A 4x4 matrix of 32-bit floats, identity by default (row-vector convention, as MMatrix).
class MFloatMatrix {
public:
    MFloatMatrix()
    {
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c) matrix[r][c] = r == c ? 1.0f : 0.0f;
    }
    explicit MFloatMatrix(const float m[4][4])
    {
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c) matrix[r][c] = m[r][c];
    }

    float operator()(unsigned int row, unsigned int col) const { return matrix[row & 3][col & 3]; }
    float& operator()(unsigned int row, unsigned int col) { return matrix[row & 3][col & 3]; }

    float matrix[4][4];
};

#endif
