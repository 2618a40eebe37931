#include "Core/Render/CommandBuffer.h"
#include "Tests/Support/Bytes.h"
#include "Tests/Support/StreamBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace
{

TEST(CommandBufferTest, GrowsByHalfItsSizeOrToTheNeedPlus1024)
{
    struct Step
    {
        unsigned write;
        unsigned size;
    };
    // 4 → 0 × 1.5 is too small: 4 + 1024; 1024 more fit exactly; 1 more: 1028 × 1.5 = 1542;
    // 5000 more need 6029, above 1542 × 1.5 = 2313: 6029 + 1024.
    const Step steps[] = {{4, 1028}, {1024, 1028}, {1, 1542}, {5000, 7053}};
    render::CommandBuffer buffer;
    std::string written;
    for (const Step& step : steps)
    {
        const std::string bytes(step.write, static_cast<char>('a' + written.size() % 26));
        ASSERT_EQ(buffer.Write(bytes.data(), step.write), step.write);
        written += bytes;
        EXPECT_EQ(buffer.GetSize(), step.size) << "after " << written.size() << " bytes";
    }
    EXPECT_EQ(test::ReadAllBytes(buffer).substr(0, written.size()), written);

    // A frame rewinds and overwrites; the buffer keeps its size.
    ASSERT_EQ(buffer.Rewind(), OB_OK);
    ASSERT_EQ(buffer.WriteU32(7), OB_OK);
    EXPECT_EQ(buffer.GetPosition(), 4u);
    EXPECT_EQ(buffer.GetSize(), 7053u);
}

TEST(CommandBufferTest, ValuesAreLittleEndianAndReferencesKeepAll64Bits)
{
    const auto* object = reinterpret_cast<const void*>(static_cast<std::uintptr_t>(0x1122334455667788ull));
    render::CommandBuffer buffer;
    ASSERT_EQ(buffer.WriteU32(0xA1B2C3D4u), OB_OK);
    ASSERT_EQ(buffer.WriteI32(-2), OB_OK);
    ASSERT_EQ(buffer.WriteF32(0.5f), OB_OK);
    ASSERT_EQ(buffer.WriteByte(9), OB_OK);
    ASSERT_EQ(buffer.WriteReference(object), OB_OK);
    ASSERT_EQ(buffer.WriteWords({0x01020304u, 5}), OB_OK);
    ASSERT_EQ(buffer.WriteOpcodeAndReference(6, object), OB_OK);
    const unsigned end = buffer.GetPosition();
    const std::string address("\x88\x77\x66\x55\x44\x33\x22\x11", 8);
    const std::string expected = std::string("\xD4\xC3\xB2\xA1\xFE\xFF\xFF\xFF", 8) + test::F32(0.5f) + "\x09" +
                                 address + std::string("\x04\x03\x02\x01\x05\0\0\0\x06\0\0\0", 12) + address;
    EXPECT_EQ(test::ReadAllBytes(buffer).substr(0, end), expected);
    buffer.Rewind();
    std::uint32_t word = 0;
    std::int32_t number = 0;
    float value = 0.0f;
    std::uint8_t byte = 0;
    const void* read = nullptr;
    ASSERT_EQ(buffer.ReadU32(word), OB_OK);
    ASSERT_EQ(buffer.ReadI32(number), OB_OK);
    ASSERT_EQ(buffer.ReadF32(value), OB_OK);
    ASSERT_EQ(buffer.ReadByte(byte), OB_OK);
    ASSERT_EQ(buffer.ReadReference(read), OB_OK);
    std::uint32_t words[3] = {};
    ASSERT_EQ(buffer.ReadWords(words, 3), OB_OK);
    EXPECT_EQ(words[0], 0x01020304u);
    EXPECT_EQ(words[1], 5u);
    EXPECT_EQ(words[2], 6u);
    EXPECT_EQ(word, 0xA1B2C3D4u);
    EXPECT_EQ(number, -2);
    EXPECT_EQ(value, 0.5f);
    EXPECT_EQ(byte, 9);
    EXPECT_EQ(read, object);

    // A reference or words cut short at the end of the buffer fail, and so do more words than
    // one call takes.
    buffer.Seek(-5, base::SEEK_FROM_END);
    EXPECT_EQ(buffer.ReadReference(read), OB_FAIL);
    buffer.Seek(-5, base::SEEK_FROM_END);
    EXPECT_EQ(buffer.ReadWords(words, 2), OB_FAIL);
    std::uint32_t many[render::CommandBuffer::kMaxWords + 1] = {};
    EXPECT_EQ(buffer.ReadWords(many, render::CommandBuffer::kMaxWords + 1), OB_FAIL);
    EXPECT_EQ(buffer.WriteWords({1, 2, 3, 4, 5, 6, 7, 8, 9}), OB_FAIL);
}

} // namespace
