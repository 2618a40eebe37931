#pragma once

#include "Core/Base/NoCopy.h"
#include "Core/Base/Result.h"

namespace math
{
class Matrix4;
}

namespace render
{

/// A program's constant on the device, of one stage: the platform side of a scalar variable.
class ShaderScalarVariableImpl : public base::NoCopy
{
public:
    ShaderScalarVariableImpl() = default;
    virtual ~ShaderScalarVariableImpl() = default;

    /// Writes a 4 × 4 matrix.
    virtual OBResultEnum SetMatrix(const math::Matrix4* matrix) = 0;
    /// Writes four floats.
    virtual OBResultEnum SetVector4(float x, float y, float z, float w) = 0;
    /// Writes three floats, sent as (x, y, z, 1).
    virtual OBResultEnum SetVector3(float x, float y, float z) = 0;
    /// Writes two floats, sent as (x, y, 0, 1).
    virtual OBResultEnum SetVector2(float x, float y) = 0;
    /// Writes one float.
    virtual OBResultEnum SetFloat(float value) = 0;
};

} // namespace render
