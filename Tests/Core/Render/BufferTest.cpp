#include "Core/Render/SVertexGeom.h"
#include "Core/Render/VertexFormatRegistry.h"
#include "Tests/Support/RecordingRender.h"
#include "Tests/Support/RecordingVertexBuffer.h"

#include <gtest/gtest.h>

namespace
{

TEST(BufferTest, ReserveGrantsWhatIsLeftAndNothingOnceFull)
{
    test::RecordingRender recorder;
    test::RecordingVertexBuffer buffer(&recorder, "lines");
    ASSERT_EQ(buffer.Create(*render::VertexFormatRegistry::Get(render::SVertexGeom::kFormatId), 10, true), OB_OK);
    void* out = nullptr;
    unsigned granted = 0;
    EXPECT_EQ(buffer.Reserve(1, out, granted), OB_FAIL) << "not locked";
    ASSERT_EQ(buffer.Lock(), OB_OK);

    struct Step
    {
        unsigned n;
        unsigned granted;
        int element; // where out points; -1 for null
        unsigned used;
    };
    const Step steps[] = {{8, 8, 0, 8}, {5, 2, 8, 10}, {1, 0, -1, 10}};
    const unsigned char* base = buffer.Memory().data();
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.n);
        EXPECT_EQ(buffer.Reserve(step.n, out, granted), OB_OK);
        EXPECT_EQ(granted, step.granted);
        EXPECT_EQ(out, step.element < 0 ? nullptr : base + step.element * sizeof(render::SVertexGeom));
        EXPECT_EQ(buffer.GetUsed(), step.used);
    }
    ASSERT_EQ(buffer.Unlock(), OB_OK);
    ASSERT_EQ(buffer.Lock(), OB_OK);
    EXPECT_EQ(buffer.GetUsed(), 0u) << "a lock discards";
    EXPECT_EQ(buffer.Lock(), OB_FAIL) << "locked twice";
    EXPECT_EQ(buffer.Create(*render::VertexFormatRegistry::Get(render::SVertexGeom::kFormatId), 10, true), OB_FAIL)
        << "created twice";
}

} // namespace
