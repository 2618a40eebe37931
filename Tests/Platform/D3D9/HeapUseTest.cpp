#include "Platform/D3D9/HeapUse.h"
#include "Tests/Support/DeviceFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

using namespace d3d9;

namespace test
{
namespace
{

TEST(HeapUseTest, FreePagesGoBackOnceTexturesOfAScreensWorthChanged)
{
    struct Case
    {
        const char* name;
        std::vector<std::size_t> noted; ///< bytes of textures made or released
        bool returned;
    };
    constexpr std::size_t kScreen = HeapUse::kReturnAfterBytes;
    const Case cases[] = {
        {"nothing changed (a frame in play)", {}, false},
        {"a small texture", {4096}, false},
        {"one screen's worth at once", {kScreen}, true},
        {"small ones adding up", {kScreen / 2, kScreen / 4, kScreen / 4}, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        HeapUse heap;
        for (const std::size_t bytes : c.noted)
            heap.NoteTextureBytes(bytes);
        EXPECT_EQ(heap.ReturnFreePages(), c.returned);
        EXPECT_FALSE(heap.ReturnFreePages()) << "the count starts again";
    }
}

#if !defined(__SANITIZE_ADDRESS__)
// (The sanitizer's allocator is not glibc's heap.)
/// The anonymous resident memory of this process in KiB (RssAnon of /proc/self/status).
long AnonymousKiB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
    {
        if (line.rfind("RssAnon:", 0) == 0)
            return std::stol(line.substr(8));
    }
    return 0;
}

TEST(HeapUseTest, LargeBlocksFreedStayOnTheHeapUntilThePagesGoBack)
{
    HeapUse::KeepLargeBlocks();
    // Blocks of a texture's size, written, then all but the last freed: the last keeps the
    // heap's top, so nothing but handing the free pages back shrinks the process.
    constexpr std::size_t kBlock = std::size_t{1} << 20;
    constexpr int kBlocks = 24;
    std::vector<char*> blocks;
    for (int i = 0; i < kBlocks; ++i)
    {
        blocks.push_back(static_cast<char*>(std::malloc(kBlock)));
        ASSERT_NE(blocks.back(), nullptr);
        std::memset(blocks.back(), i + 1, kBlock);
    }
    for (int i = 0; i + 1 < kBlocks; ++i)
        std::free(blocks[static_cast<std::size_t>(i)]);
    const long kept = AnonymousKiB();
    HeapUse heap;
    heap.NoteTextureBytes(HeapUse::kReturnAfterBytes);
    EXPECT_TRUE(heap.ReturnFreePages());
    const long returned = AnonymousKiB();
    std::free(blocks.back());
    EXPECT_GE(kept - returned, static_cast<long>((kBlocks / 2) * (kBlock / 1024)))
        << "resident before: " << kept << " KiB, after: " << returned << " KiB";
}
#endif

TEST_F(DeviceTest, ThePresentAfterATextureOfAScreensWorthHandsTheFreePagesBack)
{
    HeapUse& heap = mDevice->Heap();
    heap.ReturnFreePages(); // whatever the device's creation noted
    {
        // 512 × 512 A8R8G8B8: a screen's worth.
        const std::vector<std::uint8_t> pixels(512u * 512u * 4u, 0x80);
        Ref<IDirect3DTexture9> texture(MakeTexture(512, 512, D3DFMT_A8R8G8B8, pixels.data()));
        ASSERT_NE(texture.Get(), nullptr);
    }
    ASSERT_EQ(mDevice->Present(nullptr, nullptr, nullptr, nullptr), D3D_OK);
    heap.NoteTextureBytes(HeapUse::kReturnAfterBytes - 1);
    EXPECT_FALSE(heap.ReturnFreePages()) << "the present handed them back and started counting again";

    // A small texture is noted, and the present does not hand pages back for it alone.
    const std::vector<std::uint8_t> small(16u * 16u * 4u, 0x40);
    Ref<IDirect3DTexture9> texture(MakeTexture(16, 16, D3DFMT_A8R8G8B8, small.data()));
    ASSERT_NE(texture.Get(), nullptr);
    EXPECT_TRUE(heap.ReturnFreePages()) << "its bytes were added to the count";
}

TEST_F(DeviceTest, APictureOfAScreensWorthHandsTheFreePagesBackAsItsUploadEnds)
{
    struct Case
    {
        const char* name;
        UINT side;
        bool returnedAtUpload;
    };
    const Case cases[] = {
        {"512 x 512: a screen's worth", 512, true},
        {"256 x 256: less", 256, false},
    };
    HeapUse& heap = mDevice->Heap();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::vector<std::uint8_t> pixels(static_cast<std::size_t>(c.side) * c.side * 4u);
        for (std::size_t i = 0; i < pixels.size(); ++i)
            pixels[i] = static_cast<std::uint8_t>(i * 7u);
        heap.ReturnFreePages();
        heap.NoteTextureBytes(HeapUse::kReturnAfterBytes - 1); // the texture's creation tips it over
        Ref<IDirect3DTexture9> texture(MakeTexture(c.side, c.side, D3DFMT_A8R8G8B8, pixels.data()));
        ASSERT_NE(texture.Get(), nullptr);
        EXPECT_EQ(heap.ReturnFreePages(), !c.returnedAtUpload) << "whether the upload handed the pages back";

        // The pages went back under the picture: a lock reads it whole, and its unlock (no first
        // upload) leaves the pages to the present.
        heap.NoteTextureBytes(HeapUse::kReturnAfterBytes);
        D3DLOCKED_RECT locked{};
        ASSERT_EQ(texture->LockRect(0, &locked, nullptr, 0), D3D_OK);
        EXPECT_EQ(std::memcmp(locked.pBits, pixels.data(), pixels.size()), 0);
        ASSERT_EQ(texture->UnlockRect(0), D3D_OK);
        EXPECT_TRUE(heap.ReturnFreePages());
    }
}

} // namespace
} // namespace test
