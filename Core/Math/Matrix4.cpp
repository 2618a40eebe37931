#include "Core/Math/Matrix4.h"

#include <cmath>

namespace math
{

namespace
{

/// out := a with its first n columns replaced by those of a × (upper-left n×n of b).
void MultiplyUpperColumns(const Matrix4& a, const Matrix4& b, int n, Matrix4& out)
{
    Matrix4 product = a;
    for (int row = 0; row < 4; ++row)
    {
        for (int column = 0; column < n; ++column)
        {
            float sum = 0.0f;
            for (int k = 0; k < n; ++k)
                sum += a.m[row * 4 + k] * b.m[k * 4 + column];
            product.m[row * 4 + column] = sum;
        }
    }
    out = product;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction
// ---------------------------------------------------------------------------------------------

Matrix4::Matrix4(bool identity) : m{}
{
    if (identity)
        SetIdentity();
}

// ---------------------------------------------------------------------------------------------
// Public operations
// ---------------------------------------------------------------------------------------------

void Matrix4::SetIdentity()
{
    for (int i = 0; i < 16; ++i)
        m[i] = (i % 5 == 0) ? 1.0f : 0.0f;
}

void Matrix4::Multiply(const Matrix4& a, const Matrix4& b, Matrix4& out)
{
    MultiplyUpperColumns(a, b, 4, out);
}

Matrix4 Matrix4::operator*(const Matrix4& other) const
{
    Matrix4 result(false);
    Multiply(*this, other, result);
    return result;
}

Matrix4& Matrix4::operator*=(const Matrix4& other)
{
    Multiply(*this, other, *this);
    return *this;
}

void Matrix4::SetTranslation(const Vector3& v)
{
    m[12] = v.x;
    m[13] = v.y;
    m[14] = v.z;
}

void Matrix4::Translate(const Vector3& v)
{
    m[12] += v.x;
    m[13] += v.y;
    m[14] += v.z;
}

void Matrix4::SetScale(const Vector3& v)
{
    m[0] = v.x;
    m[5] = v.y;
    m[10] = v.z;
}

void Matrix4::Scale(const Vector3& v)
{
    for (int row = 0; row < 4; ++row)
    {
        m[row * 4 + 0] *= v.x;
        m[row * 4 + 1] *= v.y;
        m[row * 4 + 2] *= v.z;
    }
}

void Matrix4::SetRotation(const Vector3& v)
{
    const float cx = std::cos(v.x);
    const float sx = std::sin(v.x);
    const float cy = std::cos(v.y);
    const float sy = std::sin(v.y);
    const float cz = std::cos(v.z);
    const float sz = std::sin(v.z);
    m[0] = cz * cy + sz * sx * sy;
    m[1] = sz * cx;
    m[2] = sz * sx * cy - cz * sy;
    m[4] = cz * sx * sy - sz * cy;
    m[5] = cz * cx;
    m[6] = sz * sy + cz * sx * cy;
    m[8] = cx * sy;
    m[9] = -sx;
    m[10] = cx * cy;
}

void Matrix4::MultiplyRotation(const Matrix4& a, const Matrix4& r, Matrix4& out)
{
    MultiplyUpperColumns(a, r, 3, out);
}

void Matrix4::Rotate(const Vector3& v)
{
    Matrix4 rotation;
    rotation.SetRotation(v);
    MultiplyRotation(*this, rotation, *this);
}

void Matrix4::TransformPoint(Vector3& v) const
{
    TransformPointTo(v, v);
}

void Matrix4::TransformPointTo(const Vector3& src, Vector3& dst) const
{
    const Vector3 in = src;
    dst.x = in.x * m[0] + in.y * m[4] + in.z * m[8] + m[12];
    dst.y = in.x * m[1] + in.y * m[5] + in.z * m[9] + m[13];
    dst.z = in.x * m[2] + in.y * m[6] + in.z * m[10] + m[14];
}

} // namespace math
