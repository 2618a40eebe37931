#pragma once

#include "Platform/D3D9/BuiltinPrograms.h"
#include "Platform/D3D9/IUnknown.h"

#include <vector>

namespace d3d9
{

class IDirect3DDevice9;

/// Names a constant of a table; null names none.
using D3DXHANDLE = const char*;

/// A 4 × 4 matrix, rows first (row vectors are multiplied from the left).
struct D3DXMATRIX
{
    float m[4][4];
};

/// Four floats.
struct D3DXVECTOR4
{
    float x, y, z, w;
};

/// What a constant is and where it lives.
struct D3DXCONSTANT_DESC
{
    const char* Name;
    D3DXREGISTER_SET RegisterSet;
    UINT RegisterIndex;
    UINT RegisterCount;
};

/// The constants of one compiled stage, by name, and the setters that write them into the
/// device's constant registers of that stage.
class ID3DXConstantTable : public IUnknown
{
public:
    /// A table of the stage's constants.
    ID3DXConstantTable(ShaderStage stage, std::vector<ShaderConstant> constants);

    /// The handle of the top-level constant of that name (parent must be null); null when absent.
    D3DXHANDLE GetConstantByName(D3DXHANDLE parent, const char* name);

    /// The description of a constant; count is set to 1. D3DERR_INVALIDCALL for an unknown handle.
    HRESULT GetConstantDesc(D3DXHANDLE constant, D3DXCONSTANT_DESC* desc, UINT* count);

    /// Writes a matrix into a float constant: one column per register (register i holds column i),
    /// so that the program's row vector times the matrix reads the matrix as given.
    HRESULT SetMatrix(IDirect3DDevice9* device, D3DXHANDLE constant, const D3DXMATRIX* matrix);

    /// Writes a vector into a float constant's first register.
    HRESULT SetVector(IDirect3DDevice9* device, D3DXHANDLE constant, const D3DXVECTOR4* vector);

    /// Writes (value, 0, 0, 0) into a float constant's first register.
    HRESULT SetFloat(IDirect3DDevice9* device, D3DXHANDLE constant, float value);

private:
    /// The float constant named by the handle, or null.
    const ShaderConstant* FindFloatConstant(D3DXHANDLE constant) const;
    /// Writes count registers of four floats from the constant's first register.
    HRESULT WriteRegisters(IDirect3DDevice9* device, D3DXHANDLE constant, const float* values, UINT count);

    ShaderStage mStage;
    std::vector<ShaderConstant> mConstants;
};

using LPD3DXCONSTANTTABLE = ID3DXConstantTable*;

} // namespace d3d9
