#include "Tests/Support/DeviceFixture.h"

#include "Platform/D3D9/IDirect3DIndexBuffer9.h"
#include "Platform/D3D9/IDirect3DVertexBuffer9.h"

#include <cstring>
#include <utility>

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

/// Six vertices of a rectangle from x0 to x1, from the top row down to bottom.
void WriteColumn(VertexGeom* at, float x0, float x1, float bottom, std::uint32_t colour)
{
    const VertexGeom corners[4] = {{x0 - 0.5f, -0.5f, 0, colour},
                                   {x1 - 0.5f, -0.5f, 0, colour},
                                   {x1 - 0.5f, bottom - 0.5f, 0, colour},
                                   {x0 - 0.5f, bottom - 0.5f, 0, colour}};
    const int order[6] = {0, 1, 2, 0, 2, 3};
    for (int i = 0; i < 6; ++i)
        at[i] = corners[order[i]];
}

TEST_F(DeviceTest, DrawsReadWhatTheLocksOfLargeBuffersWroteWherePartsStayUnwritten)
{
    UseProgram(BuiltinProgram::Geometry, kSize, kSize);
    // Several upload steps long: the draws read the first vertices and the last ones.
    constexpr UINT kVertices = 3 * BufferResource::kUploadStep / sizeof(VertexGeom);
    constexpr UINT kLast = kVertices - 6;
    Ref<IDirect3DVertexBuffer9> vertices;
    ASSERT_EQ(mDevice->CreateVertexBuffer(kVertices * sizeof(VertexGeom), D3DUSAGE_DYNAMIC | D3DUSAGE_WRITEONLY,
                                          kFvfGeom, D3DPOOL_DEFAULT, vertices.Out(), nullptr),
              D3D_OK);
    ASSERT_EQ(mDevice->SetFVF(kFvfGeom), D3D_OK);
    ASSERT_EQ(mDevice->SetStreamSource(0, vertices.Get(), 0, sizeof(VertexGeom)), D3D_OK);
    const auto write = [&](UINT first, DWORD flags, float x0, float x1, std::uint32_t colour)
    {
        void* data = nullptr;
        const UINT offset = first * sizeof(VertexGeom);
        ASSERT_EQ(vertices->Lock(flags == D3DLOCK_DISCARD ? 0 : offset, 0, &data, flags), D3D_OK);
        const UINT skip = flags == D3DLOCK_DISCARD ? first : 0;
        WriteColumn(static_cast<VertexGeom*>(data) + skip, x0, x1, static_cast<float>(kSize), colour);
        ASSERT_EQ(vertices->Unlock(), D3D_OK);
    };
    const auto drawBoth = [&]() -> std::pair<std::uint32_t, std::uint32_t>
    {
        ClearTo(0xFF000000);
        EXPECT_EQ(mDevice->BeginScene(), D3D_OK);
        EXPECT_EQ(mDevice->DrawPrimitive(D3DPT_TRIANGLELIST, 0, 2), D3D_OK);
        EXPECT_EQ(mDevice->DrawPrimitive(D3DPT_TRIANGLELIST, kLast, 2), D3D_OK);
        EXPECT_EQ(mDevice->EndScene(), D3D_OK);
        const std::vector<std::uint32_t> pixels = ReadBackBuffer();
        return std::make_pair(pixels[kSize * 8 + 4], pixels[kSize * 8 + 28]);
    };

    write(0, D3DLOCK_DISCARD, 0, 16, 0xFFFF0000);
    write(kLast, 0, 16, 32, 0xFF00FF00);
    EXPECT_EQ(drawBoth(), std::make_pair(0xFFFF0000u, 0xFF00FF00u)) << "both ends of a buffer written in two locks";
    write(kLast, 0, 16, 32, 0xFF0000FF);
    EXPECT_EQ(drawBoth(), std::make_pair(0xFFFF0000u, 0xFF0000FFu)) << "the end written again";
    write(0, D3DLOCK_DISCARD, 0, 16, 0xFFFFFFFF);
    write(kLast, D3DLOCK_DISCARD, 16, 32, 0xFFFFFF00);
    EXPECT_EQ(drawBoth().second, 0xFFFFFF00u) << "the last of two discarding locks";
}

} // namespace
} // namespace test
