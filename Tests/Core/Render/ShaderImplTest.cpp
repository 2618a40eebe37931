#include "Core/Render/CommandBuffer.h"
#include "Tests/Support/Bytes.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/RecordingRender.h"
#include "Tests/Support/RecordingShaderImpl.h"
#include "Tests/Support/RecordingShaderVariable.h"
#include "Tests/Support/StreamBytes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{

/// A program "prog" of a recording render with the variables "Proj" and "TextureSampler".
struct ProgramRig
{
    ProgramRig()
    {
        auto first = std::make_unique<test::RecordingShaderVariable>(&program, "Proj");
        auto second = std::make_unique<test::RecordingShaderVariable>(&program, "TextureSampler");
        proj = first.get();
        sampler = second.get();
        EXPECT_EQ(program.AppendVariable(std::move(first)), OB_OK);
        EXPECT_EQ(program.AppendVariable(std::move(second)), OB_OK);
    }

    test::LogCapture log;
    test::RecordingRender render;
    test::RecordingShaderImpl program{&render, "prog"};
    test::RecordingShaderVariable* proj = nullptr;
    test::RecordingShaderVariable* sampler = nullptr;
    render::CommandBuffer stream;
};

TEST(ShaderImplTest, VariablesTravelAsIndexAndEightByteValueAndApplyInOrder)
{
    ProgramRig rig;
    const int matrix = 0;
    const int texture = 0;
    rig.proj->Set(&matrix);
    rig.sampler->Set(&texture);
    ASSERT_TRUE(rig.program.IsChanged());
    ASSERT_EQ(rig.program.WriteVariables(rig.stream), OB_OK);
    EXPECT_FALSE(rig.program.IsChanged());
    const std::string expected =
        test::Byte(2) + test::Byte(0) + test::AddressBytes(&matrix) + test::Byte(1) + test::AddressBytes(&texture);
    EXPECT_EQ(expected.size(), 19u);
    EXPECT_EQ(test::ReadAllBytes(rig.stream).substr(0, 19), expected);

    rig.stream.Rewind();
    ASSERT_EQ(rig.program.ReadVariables(rig.stream), OB_OK);
    EXPECT_EQ(rig.render.hooks, (std::vector<std::string>{"SetVariable Proj", "SetVariable TextureSampler"}));
    EXPECT_EQ(rig.proj->Applied(), &matrix);
    EXPECT_EQ(rig.sampler->Applied(), &texture);
}

TEST(ShaderImplTest, ReadingRefusesIndicesWithoutAVariableAndShortValues)
{
    struct Case
    {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"index 2 of two variables", test::Byte(1) + test::Byte(2) + test::AddressBytes(nullptr)},
        {"a value cut short", test::Byte(1) + test::Byte(0) + std::string(7, '\0')},
        {"a count beyond the variables sent", test::Byte(2) + test::Byte(0) + test::AddressBytes(nullptr)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ProgramRig rig;
        // The bytes end where the buffer does: its first write makes it 1028 bytes long.
        ASSERT_EQ(rig.stream.WriteU32(0), OB_OK);
        const std::string filler(1028 - 4 - c.bytes.size(), '\0');
        ASSERT_EQ(rig.stream.Write(filler.data(), static_cast<unsigned>(filler.size())), filler.size());
        ASSERT_EQ(rig.stream.Write(c.bytes.data(), static_cast<unsigned>(c.bytes.size())), c.bytes.size());
        ASSERT_EQ(rig.stream.GetSize(), 1028u);
        rig.stream.Seek(-static_cast<int>(c.bytes.size()), base::SEEK_FROM_END);
        EXPECT_EQ(rig.program.ReadVariables(rig.stream), OB_FAIL);
    }
}

TEST(ShaderImplTest, AProgramHoldsAtMost255Variables)
{
    ProgramRig rig;
    for (unsigned i = 2; i < render::ShaderImpl::kMaxVariables; ++i)
        ASSERT_EQ(rig.program.AppendVariable(std::make_unique<test::RecordingShaderVariable>(&rig.program, "v")),
                  OB_OK);
    EXPECT_EQ(rig.program.AppendVariable(std::make_unique<test::RecordingShaderVariable>(&rig.program, "v")), OB_FAIL);
    EXPECT_TRUE(rig.log.Mentions(L"at most 255"));
}

} // namespace
