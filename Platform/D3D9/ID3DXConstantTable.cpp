#include "Platform/D3D9/ID3DXConstantTable.h"

#include "Platform/D3D9/IDirect3DDevice9.h"

#include <cstring>

namespace d3d9
{

// ---------------------------------------------------------------------------------------------
// Construction

ID3DXConstantTable::ID3DXConstantTable(ShaderStage stage, std::vector<ShaderConstant> constants)
    : mStage(stage), mConstants(std::move(constants))
{
}

// ---------------------------------------------------------------------------------------------
// Public operations

D3DXHANDLE ID3DXConstantTable::GetConstantByName(D3DXHANDLE parent, const char* name)
{
    if (parent != nullptr || name == nullptr)
        return nullptr;
    for (const ShaderConstant& constant : mConstants)
    {
        if (std::strcmp(constant.name, name) == 0)
            return constant.name;
    }
    return nullptr;
}

HRESULT ID3DXConstantTable::GetConstantDesc(D3DXHANDLE constant, D3DXCONSTANT_DESC* desc, UINT* count)
{
    if (constant == nullptr || desc == nullptr)
        return D3DERR_INVALIDCALL;
    for (const ShaderConstant& entry : mConstants)
    {
        if (entry.name == constant)
        {
            *desc = {entry.name, entry.registerSet, entry.registerIndex, entry.registerCount};
            if (count != nullptr)
                *count = 1;
            return D3D_OK;
        }
    }
    return D3DERR_INVALIDCALL;
}

HRESULT ID3DXConstantTable::SetMatrix(IDirect3DDevice9* device, D3DXHANDLE constant, const D3DXMATRIX* matrix)
{
    if (matrix == nullptr)
        return D3DERR_INVALIDCALL;
    float columns[16];
    for (int column = 0; column < 4; ++column)
        for (int row = 0; row < 4; ++row)
            columns[column * 4 + row] = matrix->m[row][column];
    return WriteRegisters(device, constant, columns, 4);
}

HRESULT ID3DXConstantTable::SetVector(IDirect3DDevice9* device, D3DXHANDLE constant, const D3DXVECTOR4* vector)
{
    if (vector == nullptr)
        return D3DERR_INVALIDCALL;
    const float values[4] = {vector->x, vector->y, vector->z, vector->w};
    return WriteRegisters(device, constant, values, 1);
}

HRESULT ID3DXConstantTable::SetFloat(IDirect3DDevice9* device, D3DXHANDLE constant, float value)
{
    const float values[4] = {value, 0.0f, 0.0f, 0.0f};
    return WriteRegisters(device, constant, values, 1);
}

// ---------------------------------------------------------------------------------------------
// Private helpers

const ShaderConstant* ID3DXConstantTable::FindFloatConstant(D3DXHANDLE constant) const
{
    for (const ShaderConstant& entry : mConstants)
    {
        if (entry.name == constant && entry.registerSet == D3DXRS_FLOAT4)
            return &entry;
    }
    return nullptr;
}

HRESULT ID3DXConstantTable::WriteRegisters(IDirect3DDevice9* device, D3DXHANDLE constant, const float* values,
                                           UINT count)
{
    const ShaderConstant* entry = FindFloatConstant(constant);
    if (device == nullptr || constant == nullptr || entry == nullptr)
        return D3DERR_INVALIDCALL;
    const UINT registers = count < entry->registerCount ? count : entry->registerCount;
    if (mStage == ShaderStage::Vertex)
        return device->SetVertexShaderConstantF(entry->registerIndex, values, registers);
    return device->SetPixelShaderConstantF(entry->registerIndex, values, registers);
}

} // namespace d3d9
