#include "Core/Math/Matrix3.h"

namespace math
{

// ---------------------------------------------------------------------------------------------
// Construction
// ---------------------------------------------------------------------------------------------

Matrix3::Matrix3(bool identity) : m{}
{
    if (identity)
        SetIdentity();
}

// ---------------------------------------------------------------------------------------------
// Public operations
// ---------------------------------------------------------------------------------------------

void Matrix3::SetIdentity()
{
    for (int i = 0; i < 9; ++i)
        m[i] = (i % 4 == 0) ? 1.0f : 0.0f;
}

void Matrix3::Multiply(const Matrix3& a, const Matrix3& b, Matrix3& out)
{
    Matrix3 product(false);
    for (int row = 0; row < 3; ++row)
    {
        for (int column = 0; column < 3; ++column)
        {
            float sum = 0.0f;
            for (int k = 0; k < 3; ++k)
                sum += a.m[row * 3 + k] * b.m[k * 3 + column];
            product.m[row * 3 + column] = sum;
        }
    }
    out = product;
}

} // namespace math
