#include "Tests/Support/DeviceFixture.h"

#include "Platform/D3D9/IDirect3DIndexBuffer9.h"
#include "Platform/D3D9/IDirect3DVertexBuffer9.h"

#include <cstring>

using namespace d3d9;

namespace test
{
namespace
{

/// Writes the whole buffer (bytes i * 3), then reads a part back and checks the lock rules.
void CheckRoundTrip(BufferResource& buffer)
{
    void* data = nullptr;
    ASSERT_EQ(buffer.Lock(0, 0, &data, D3DLOCK_DISCARD), D3D_OK);
    EXPECT_EQ(buffer.Lock(0, 0, &data, 0), D3DERR_INVALIDCALL); // locked already
    for (UINT i = 0; i < buffer.Size(); ++i)
        static_cast<std::uint8_t*>(data)[i] = static_cast<std::uint8_t>(i * 3);
    ASSERT_EQ(buffer.Unlock(), D3D_OK);
    EXPECT_EQ(buffer.Unlock(), D3DERR_INVALIDCALL);

    ASSERT_EQ(buffer.Lock(16, 8, &data, 0), D3D_OK);
    for (UINT i = 0; i < 8; ++i)
        EXPECT_EQ(static_cast<std::uint8_t*>(data)[i], static_cast<std::uint8_t>((16 + i) * 3)) << i;
    ASSERT_EQ(buffer.Unlock(), D3D_OK);
    EXPECT_EQ(buffer.Lock(60, 8, &data, 0), D3DERR_INVALIDCALL); // past the end
}

TEST_F(DeviceTest, BuffersKeepWhatLocksWrote)
{
    Ref<IDirect3DVertexBuffer9> vertices;
    ASSERT_EQ(mDevice->CreateVertexBuffer(64, D3DUSAGE_DYNAMIC | D3DUSAGE_WRITEONLY, kFvf2D, D3DPOOL_DEFAULT,
                                          vertices.Out(), nullptr),
              D3D_OK);
    CheckRoundTrip(*vertices.Get());
    for (const D3DFORMAT format : {D3DFMT_INDEX16, D3DFMT_INDEX32})
    {
        Ref<IDirect3DIndexBuffer9> indices;
        ASSERT_EQ(mDevice->CreateIndexBuffer(64, 0, format, D3DPOOL_MANAGED, indices.Out(), nullptr), D3D_OK);
        EXPECT_EQ(indices->IndexSize(), format == D3DFMT_INDEX32 ? 4u : 2u);
        CheckRoundTrip(*indices.Get());
    }
}

TEST_F(DeviceTest, BufferCreationRefusesBadArguments)
{
    Ref<IDirect3DVertexBuffer9> vertices;
    Ref<IDirect3DIndexBuffer9> indices;
    EXPECT_EQ(mDevice->CreateVertexBuffer(0, 0, 0, D3DPOOL_MANAGED, vertices.Out(), nullptr), D3DERR_INVALIDCALL);
    EXPECT_EQ(mDevice->CreateVertexBuffer(64, D3DUSAGE_DYNAMIC, 0, D3DPOOL_MANAGED, vertices.Out(), nullptr),
              D3DERR_INVALIDCALL);
    EXPECT_EQ(mDevice->CreateVertexBuffer(64, 0, 0x4, D3DPOOL_MANAGED, vertices.Out(), nullptr), D3DERR_INVALIDCALL);
    EXPECT_EQ(mDevice->CreateIndexBuffer(64, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, indices.Out(), nullptr),
              D3DERR_INVALIDCALL);
}

TEST_F(DeviceTest, DrawsPastTheEndOfTheBuffersFail)
{
    UseProgram(BuiltinProgram::Geometry, kSize, kSize);
    Ref<IDirect3DVertexBuffer9> vertices;
    Ref<IDirect3DIndexBuffer9> indices;
    ASSERT_EQ(
        mDevice->CreateVertexBuffer(3 * sizeof(VertexGeom), 0, kFvfGeom, D3DPOOL_MANAGED, vertices.Out(), nullptr),
        D3D_OK);
    ASSERT_EQ(mDevice->CreateIndexBuffer(6, 0, D3DFMT_INDEX16, D3DPOOL_MANAGED, indices.Out(), nullptr), D3D_OK);
    ASSERT_EQ(mDevice->SetFVF(kFvfGeom), D3D_OK);
    ASSERT_EQ(mDevice->SetStreamSource(0, vertices.Get(), 0, sizeof(VertexGeom)), D3D_OK);
    ASSERT_EQ(mDevice->SetIndices(indices.Get()), D3D_OK);
    ASSERT_EQ(mDevice->BeginScene(), D3D_OK);
    EXPECT_EQ(mDevice->DrawPrimitive(D3DPT_TRIANGLELIST, 0, 1), D3D_OK);
    EXPECT_EQ(mDevice->DrawPrimitive(D3DPT_TRIANGLELIST, 1, 1), D3DERR_INVALIDCALL);
    EXPECT_EQ(mDevice->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, 0, 3, 0, 1), D3D_OK);
    EXPECT_EQ(mDevice->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, 0, 3, 1, 1), D3DERR_INVALIDCALL);
    EXPECT_EQ(mDevice->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 1, 0, 3, 0, 1), D3DERR_INVALIDCALL);
    ASSERT_EQ(mDevice->EndScene(), D3D_OK);
}

} // namespace
} // namespace test
