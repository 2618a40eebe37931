#include "Platform/D3D9/Compiler.h"
#include "Platform/D3D9/IDirect3DPixelShader9.h"

#include "Tests/Support/DeviceFixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

using namespace d3d9;

namespace test
{
namespace
{

struct Compiled
{
    HRESULT result = E_FAIL;
    Ref<ID3DXBuffer> code;
    Ref<ID3DXBuffer> errors;
    Ref<ID3DXConstantTable> table;

    std::string ErrorText() const
    {
        return errors.Get() != nullptr ? static_cast<const char*>(errors->GetBufferPointer()) : "";
    }
};

void CompileInto(Compiled& out, const std::string& source, const char* entry, const char* profile)
{
    out.result = D3DXCompileShader(source.c_str(), static_cast<UINT>(source.size()), nullptr, nullptr, entry, profile,
                                   D3DXSHADER_DEBUG, out.code.Out(), out.errors.Out(), out.table.Out());
}

TEST(CompilerTest, BuiltinStagesCompileWithTheirConstants)
{
    struct Case
    {
        BuiltinProgram program;
        ShaderStage stage;
        const char* constant; // null: none
        D3DXREGISTER_SET set;
        UINT registers;
    };
    const Case cases[] = {
        {BuiltinProgram::Geometry, ShaderStage::Vertex, "Proj", D3DXRS_FLOAT4, 4},
        {BuiltinProgram::Geometry, ShaderStage::Pixel, nullptr, D3DXRS_SAMPLER, 0},
        {BuiltinProgram::TexturedMultiply, ShaderStage::Vertex, "Proj", D3DXRS_FLOAT4, 4},
        {BuiltinProgram::TexturedMultiply, ShaderStage::Pixel, "TextureSampler", D3DXRS_SAMPLER, 1},
        {BuiltinProgram::TexturedTint, ShaderStage::Vertex, "Proj", D3DXRS_FLOAT4, 4},
        {BuiltinProgram::TexturedTint, ShaderStage::Pixel, "TextureSampler", D3DXRS_SAMPLER, 1},
    };
    for (const Case& c : cases)
    {
        const bool vertex = c.stage == ShaderStage::Vertex;
        SCOPED_TRACE(::testing::Message() << static_cast<int>(c.program) << (vertex ? " vertex" : " pixel"));
        Compiled compiled;
        CompileInto(compiled, BuiltinProgramSource(c.program, c.stage), vertex ? "vertex_shader" : "pixel_shader",
                    vertex ? "vs_1_1" : "ps_2_0");
        ASSERT_EQ(compiled.result, D3D_OK);
        EXPECT_EQ(compiled.errors.Get(), nullptr);
        ASSERT_NE(compiled.code.Get(), nullptr);
        EXPECT_EQ(compiled.table->GetConstantByName(nullptr, "TextureSampler") != nullptr,
                  c.constant != nullptr && !vertex);
        if (c.constant == nullptr)
            continue;
        D3DXCONSTANT_DESC desc{};
        UINT count = 0;
        ASSERT_EQ(
            compiled.table->GetConstantDesc(compiled.table->GetConstantByName(nullptr, c.constant), &desc, &count),
            D3D_OK);
        EXPECT_STREQ(desc.Name, c.constant);
        EXPECT_EQ(desc.RegisterSet, c.set);
        EXPECT_EQ(desc.RegisterIndex, 0u);
        EXPECT_EQ(desc.RegisterCount, c.registers);
    }
}

TEST(CompilerTest, SourcesDifferingOnlyInLayoutAndCommentsCompile)
{
    std::string source = "// the geometry program\n";
    for (const char* p = BuiltinProgramSource(BuiltinProgram::Geometry, ShaderStage::Vertex); *p != '\0'; ++p)
        source += *p == '\n' ? std::string("  /* line */\r\n\t") : std::string(1, *p);
    source.push_back('\0'); // a length that counts the terminating NUL
    Compiled compiled;
    CompileInto(compiled, source, "vertex_shader", "vs_2_0");
    EXPECT_EQ(compiled.result, D3D_OK);
}

TEST(CompilerTest, AnythingElseFailsWithTheCompilersMessage)
{
    const std::string geometryVertex = BuiltinProgramSource(BuiltinProgram::Geometry, ShaderStage::Vertex);
    struct Case
    {
        const char* name;
        std::string source;
        const char* entry;
        const char* profile;
    };
    const Case cases[] = {
        {"other source", "float4 vertex_shader() : POSITION { return 0; }", "vertex_shader", "vs_1_1"},
        {"changed source", geometryVertex + "float unused;", "vertex_shader", "vs_1_1"},
        {"other entry point", geometryVertex, "main", "vs_1_1"},
        {"pixel profile", geometryVertex, "vertex_shader", "ps_2_0"},
        {"unknown profile", geometryVertex, "vertex_shader", "fx_2_0"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Compiled compiled;
        CompileInto(compiled, c.source, c.entry, c.profile);
        EXPECT_EQ(compiled.result, E_FAIL);
        EXPECT_EQ(compiled.code.Get(), nullptr);
        EXPECT_EQ(compiled.table.Get(), nullptr);
        EXPECT_NE(compiled.ErrorText().find("error"), std::string::npos) << compiled.ErrorText();
    }
}

TEST_F(DeviceTest, ShadersAndConstantsRefuseTheWrongStage)
{
    Compiled vertex;
    CompileInto(vertex, BuiltinProgramSource(BuiltinProgram::Geometry, ShaderStage::Vertex), "vertex_shader", "vs_1_1");
    ASSERT_EQ(vertex.result, D3D_OK);
    Ref<IDirect3DPixelShader9> pixelShader;
    EXPECT_EQ(mDevice->CreatePixelShader(static_cast<const DWORD*>(vertex.code->GetBufferPointer()), pixelShader.Out()),
              D3DERR_INVALIDCALL);
    const D3DXMATRIX identity{{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};
    EXPECT_EQ(vertex.table->SetMatrix(mDevice.Get(), vertex.table->GetConstantByName(nullptr, "Missing"), &identity),
              D3DERR_INVALIDCALL);
    EXPECT_EQ(vertex.table->SetMatrix(mDevice.Get(), vertex.table->GetConstantByName(nullptr, "Proj"), &identity),
              D3D_OK);
}

} // namespace
} // namespace test
