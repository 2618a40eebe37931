#include "Core/Render/DX9/IndexBufferImplDX9.h"
#include "Core/Render/DX9/VertexBufferImplDX9.h"
#include "Core/Render/SVertex2D.h"
#include "Core/Render/SVertexGeom.h"
#include "Core/Render/VertexFormatRegistry.h"
#include "Tests/Support/DeviceDX9Fixture.h"
#include "Tests/Support/LogCapture.h"

#include <cstring>

namespace test
{
namespace
{

using Maker =
    std::function<OBResultEnum(render::Render*, d3d9::IDirect3DDevice9*, bool, std::unique_ptr<render::Buffer>&)>;

/// One kind of buffer made through the render's factories.
struct Kind
{
    const char* name;
    unsigned elementSize;
    Maker make;
    d3d9::BufferResource* (*resource)(render::Buffer&);
};

template <class DX9>
d3d9::BufferResource* ResourceOf(render::Buffer& buffer)
{
    return static_cast<DX9&>(buffer).GetDeviceBuffer();
}

/// Six 2D vertices.
OBResultEnum MakeVertices(render::Render* render, d3d9::IDirect3DDevice9* device, bool dynamic,
                          std::unique_ptr<render::Buffer>& out)
{
    std::unique_ptr<render::VertexBufferImpl> made;
    const OBResultEnum result = render::VertexBufferImplDX9::Make(
        render, device, *render::VertexFormatRegistry::Get(render::SVertex2D::kFormatId), 6, dynamic, made);
    out.reset(made.release());
    return result;
}

/// Six indices of size bytes.
Maker IndexMaker(unsigned size)
{
    return [size](render::Render* render, d3d9::IDirect3DDevice9* device, bool dynamic,
                  std::unique_ptr<render::Buffer>& out)
    {
        std::unique_ptr<render::IndexBufferImpl> made;
        const OBResultEnum result = render::IndexBufferImplDX9::Make(render, device, size, 6, dynamic, made);
        out.reset(made.release());
        return result;
    };
}

const std::vector<Kind>& Kinds()
{
    static const std::vector<Kind> kinds = {
        {"2D vertices", 32, &MakeVertices, &ResourceOf<render::VertexBufferImplDX9>},
        {"32-bit indices", 4, IndexMaker(4), &ResourceOf<render::IndexBufferImplDX9>},
        {"16-bit indices", 2, IndexMaker(2), &ResourceOf<render::IndexBufferImplDX9>},
    };
    return kinds;
}

/// The device buffer's bytes, read through a lock that keeps them.
std::string DeviceBytes(d3d9::BufferResource* resource)
{
    void* data = nullptr;
    if (resource == nullptr || resource->Lock(0, 0, &data, 0) != d3d9::D3D_OK)
        return "";
    std::string bytes(static_cast<const char*>(data), resource->Size());
    resource->Unlock();
    return bytes;
}

TEST_F(DeviceDX9Test, BufferLocksDiscardAndReachTheDevice)
{
    for (const Kind& kind : Kinds())
    {
        SCOPED_TRACE(kind.name);
        std::unique_ptr<render::Buffer> buffer;
        ASSERT_EQ(kind.make(&mRender, mDevice, true, buffer), OB_OK);
        EXPECT_EQ(buffer->GetElementSize(), kind.elementSize);
        EXPECT_EQ(buffer->GetCapacity(), 6u);
        EXPECT_TRUE(buffer->IsNotReady()) << "not locked";
        EXPECT_EQ(buffer->Unlock(), OB_FAIL) << "not locked";
        const unsigned bytes = 6 * kind.elementSize;
        for (const char fill : {'\x11', '\x5A'})
        {
            ASSERT_EQ(buffer->Lock(), OB_OK);
            EXPECT_EQ(buffer->Lock(), OB_FAIL) << "locked twice";
            EXPECT_FALSE(buffer->IsNotReady());
            void* out = nullptr;
            unsigned granted = 0;
            ASSERT_EQ(buffer->Reserve(6, out, granted), OB_OK);
            ASSERT_EQ(granted, 6u);
            std::memset(out, fill, bytes);
            ASSERT_EQ(buffer->Unlock(), OB_OK);
            EXPECT_EQ(buffer->GetUsed(), 0u);
            EXPECT_EQ(DeviceBytes(kind.resource(*buffer)), std::string(bytes, fill));
        }
    }
}

TEST_F(DeviceDX9Test, DynamicBuffersComeBackAfterALossStaticOnesStay)
{
    std::vector<std::unique_ptr<render::Buffer>> dynamic(Kinds().size()), managed(Kinds().size());
    for (std::size_t i = 0; i < Kinds().size(); ++i)
    {
        ASSERT_EQ(Kinds()[i].make(&mRender, mDevice, true, dynamic[i]), OB_OK);
        ASSERT_EQ(Kinds()[i].make(&mRender, mDevice, false, managed[i]), OB_OK);
    }
    ASSERT_EQ(dynamic[0]->Lock(), OB_OK) << "a lock the loss ends";
    ASSERT_TRUE(LoseAndReset(
        [&]
        {
            for (std::size_t i = 0; i < Kinds().size(); ++i)
            {
                EXPECT_EQ(dynamic[i]->OnLostDevice(), OB_OK);
                EXPECT_EQ(managed[i]->OnLostDevice(), OB_OK);
                EXPECT_EQ(Kinds()[i].resource(*dynamic[i]), nullptr);
                EXPECT_NE(Kinds()[i].resource(*managed[i]), nullptr);
            }
            EXPECT_FALSE(dynamic[0]->IsLocked());
            EXPECT_EQ(dynamic[0]->Lock(), OB_FAIL) << "nothing to lock while lost";
        }));
    for (std::size_t i = 0; i < Kinds().size(); ++i)
    {
        SCOPED_TRACE(Kinds()[i].name);
        EXPECT_EQ(dynamic[i]->OnResetDevice(), OB_OK);
        ASSERT_NE(Kinds()[i].resource(*dynamic[i]), nullptr);
        EXPECT_EQ(Kinds()[i].resource(*dynamic[i])->Size(), 6 * Kinds()[i].elementSize);
        EXPECT_EQ(dynamic[i]->Lock(), OB_OK);
        EXPECT_EQ(dynamic[i]->Unlock(), OB_OK);
    }
}

TEST_F(DeviceDX9Test, BufferCreationFailuresLeaveNoBuffer)
{
    const render::VertexFormat& geom = *render::VertexFormatRegistry::Get(render::SVertexGeom::kFormatId);
    render::VertexBufferImplDX9 vertices(&mRender, mDevice);
    ASSERT_EQ(vertices.Create(geom, 4, true), OB_OK);
    EXPECT_EQ(vertices.GetFormatId(), geom.GetId());
    EXPECT_EQ(vertices.GetFvf(), 0x42u);
    EXPECT_EQ(vertices.Create(geom, 4, true), OB_FAIL) << "created twice";

    const LogCapture log;
    std::unique_ptr<render::IndexBufferImpl> indices;
    EXPECT_EQ(render::IndexBufferImplDX9::Make(&mRender, mDevice, 3, 4, true, indices), OB_FAIL);
    EXPECT_EQ(indices, nullptr);
    EXPECT_TRUE(log.Mentions(L"indices of 2 or 4 bytes, not 3"));
    std::unique_ptr<render::VertexBufferImpl> huge;
    EXPECT_EQ(render::VertexBufferImplDX9::Make(&mRender, mDevice, geom, 0x40000000u, true, huge), OB_FAIL);
    EXPECT_EQ(huge, nullptr);
    EXPECT_EQ(mRender.GetBuffers().size(), 1u) << "only the buffer that was made";
}

} // namespace
} // namespace test
