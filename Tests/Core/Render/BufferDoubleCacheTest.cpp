#include "Core/Render/BufferDoubleCache.h"
#include "Core/Render/IndexBuffer.h"
#include "Core/Render/SVertex2D.h"
#include "Core/Render/VertexBuffer.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/RecordingRender.h"
#include "Tests/Support/RecordingVertexBuffer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using Cache2D = render::BufferDoubleCache<render::VertexBuffer<render::SVertex2D>>;

/// A started recording render; its 2D vertex cache has a main buffer "vb0" of 40960 vertices
/// and makes extra buffers of 10240 ("vb2", "vb3", ...; "vb1" is the geometry cache's).
struct CacheRig
{
    CacheRig()
    {
        render::RenderInitParam param;
        EXPECT_EQ(render.InitRender(nullptr, param), OB_OK);
        cache = render.GetVertexCache<render::SVertex2D>();
    }

    test::LogCapture log;
    test::RecordingRender render;
    Cache2D* cache = nullptr;
};

TEST(BufferDoubleCacheTest, AllocationsFillTheMainBufferThenExtraBuffersOfTheGrowthSize)
{
    struct Request
    {
        unsigned n;
        OBResultEnum result;
        std::string buffer = ""; // where it lands, when granted
        unsigned first = 0;
    };
    struct Case
    {
        const char* name;
        std::vector<Request> requests;
    };
    const Case cases[] = {
        {"above the growth size without room", {{40000, OB_OK, "vb0", 0}, {10241, OB_FAIL}}},
        {"two of 30000", {{30000, OB_OK, "vb0", 0}, {30000, OB_FAIL}}},
        {"40000 then 1000", {{40000, OB_OK, "vb0", 0}, {1000, OB_OK, "vb2", 0}}},
        {"the first extra buffer with room",
         {{40960, OB_OK, "vb0", 0}, {10000, OB_OK, "vb2", 0}, {5000, OB_OK, "vb3", 0}, {200, OB_OK, "vb2", 10000}}},
        {"exactly the growth size", {{40960, OB_OK, "vb0", 0}, {10240, OB_OK, "vb2", 0}}},
        {"the main buffer's rest", {{100, OB_OK, "vb0", 0}, {40860, OB_OK, "vb0", 100}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CacheRig rig;
        ASSERT_EQ(rig.render.BeginScene(), OB_OK);
        for (const Request& request : c.requests)
        {
            render::SVertex2D* vertices = nullptr;
            render::CacheAllocation<render::VertexBuffer<render::SVertex2D>> allocation;
            EXPECT_EQ(rig.cache->Allocate(request.n, vertices, allocation), request.result) << request.n;
            if (request.result != OB_OK)
                continue;
            const auto& buffer = dynamic_cast<const test::RecordingVertexBuffer&>(*allocation.buffer->GetImpl());
            EXPECT_EQ(buffer.Name(), request.buffer);
            EXPECT_EQ(allocation.first, request.first);
            EXPECT_EQ(allocation.count, request.n);
            EXPECT_EQ(static_cast<const void*>(vertices),
                      buffer.Memory().data() + request.first * sizeof(render::SVertex2D));
        }
    }
}

TEST(BufferDoubleCacheTest, AllocationsNeedAnOpenFrame)
{
    CacheRig rig;
    render::SVertex2D* vertices = nullptr;
    render::CacheAllocation<render::VertexBuffer<render::SVertex2D>> allocation;
    EXPECT_EQ(rig.cache->Allocate(4, vertices, allocation), OB_FAIL) << "before Begin";
    EXPECT_EQ(rig.cache->End(), OB_FAIL) << "End without Begin";
    EXPECT_EQ(rig.cache->Begin(), OB_OK);
    EXPECT_EQ(rig.cache->Begin(), OB_FAIL) << "Begin twice";
    EXPECT_EQ(rig.cache->Allocate(4, vertices, allocation), OB_OK);
    EXPECT_EQ(rig.cache->ReleaseExtraBuffers(), OB_FAIL) << "within a frame";
    EXPECT_EQ(rig.cache->End(), OB_OK);
    EXPECT_EQ(rig.cache->Allocate(4, vertices, allocation), OB_FAIL) << "after End";
    EXPECT_EQ(vertices, nullptr);
}

TEST(BufferDoubleCacheTest, ExtraBuffersStayAndEveryFrameRefillsFromTheStart)
{
    CacheRig rig;
    render::SVertex2D* vertices = nullptr;
    render::CacheAllocation<render::VertexBuffer<render::SVertex2D>> allocation;
    for (int frame = 0; frame < 2; ++frame)
    {
        SCOPED_TRACE(frame);
        rig.render.events.clear();
        ASSERT_EQ(rig.render.BeginScene(), OB_OK);
        ASSERT_EQ(rig.cache->Allocate(40000, vertices, allocation), OB_OK);
        EXPECT_EQ(allocation.first, 0u);
        ASSERT_EQ(rig.cache->Allocate(1000, vertices, allocation), OB_OK);
        EXPECT_EQ(allocation.first, 0u);
        EXPECT_EQ(rig.cache->GetExtraBufferCount(), 1u);
        ASSERT_EQ(rig.render.EndScene(), OB_OK);
        EXPECT_EQ(rig.render.events, (std::vector<std::string>{"Lock vb0", "Lock vb2", "Unlock vb0", "Unlock vb2"}));
        EXPECT_FALSE(rig.cache->GetMainBuffer()->GetImpl()->IsLocked());
    }
    EXPECT_EQ(rig.cache->ReleaseExtraBuffers(), OB_OK);
    EXPECT_EQ(rig.cache->GetExtraBufferCount(), 0u);
}

TEST(BufferDoubleCacheTest, FailedLocksAndUnlocksAreReported)
{
    CacheRig rig;
    render::SVertex2D* vertices = nullptr;
    render::CacheAllocation<render::VertexBuffer<render::SVertex2D>> allocation;
    ASSERT_EQ(rig.render.BeginScene(), OB_OK);
    rig.render.failing = {"Lock"};
    EXPECT_EQ(rig.cache->Allocate(4, vertices, allocation), OB_FAIL);
    rig.render.failing = {"Unlock vb0"};
    ASSERT_EQ(rig.cache->Allocate(40000, vertices, allocation), OB_OK);
    ASSERT_EQ(rig.cache->Allocate(1000, vertices, allocation), OB_OK);
    EXPECT_EQ(rig.cache->End(), OB_FAIL);
    EXPECT_FALSE(rig.cache->IsInFrame());
    EXPECT_FALSE(rig.cache->GetMainBuffer()->GetImpl()->IsNotReady()) << "the main buffer stays locked";
    EXPECT_EQ(rig.render.events.back(), "Unlock vb2") << "the extra buffer is still unlocked";
}

TEST(BufferDoubleCacheTest, IndexCachesGiveTheirOwnIndexSize)
{
    CacheRig rig;
    ASSERT_EQ(rig.render.BeginScene(), OB_OK);
    unsigned short* shorts = nullptr;
    unsigned int* ints = nullptr;
    render::CacheAllocation<render::IndexBuffer<unsigned short>> shortAllocation;
    render::CacheAllocation<render::IndexBuffer<unsigned int>> intAllocation;
    ASSERT_EQ(rig.render.GetIndexCache16()->Allocate(6, shorts, shortAllocation), OB_OK);
    ASSERT_EQ(rig.render.GetIndexCache32()->Allocate(6, ints, intAllocation), OB_OK);
    EXPECT_EQ(shortAllocation.buffer->GetImpl()->GetElementSize(), 2u);
    EXPECT_EQ(intAllocation.buffer->GetImpl()->GetElementSize(), 4u);
    ASSERT_EQ(rig.render.GetIndexCache16()->Allocate(10234, shorts, shortAllocation), OB_OK);
    EXPECT_EQ(rig.render.GetIndexCache16()->Allocate(1025, shorts, shortAllocation), OB_FAIL)
        << "above the 16-bit growth size of 1024 once the main buffer is full";
    EXPECT_EQ(rig.render.GetIndexCache16()->Allocate(1024, shorts, shortAllocation), OB_OK);
}

} // namespace
