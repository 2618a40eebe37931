#include "Tests/Platform/Magic/MagicFixtures.h"

#include "Platform/Magic/FileFormat.h"
#include "Platform/Magic/Writer.h"

#include <gtest/gtest.h>

namespace magic::fixtures
{

MagicFile Open(const LibraryDesc& library)
{
    const std::vector<std::uint8_t> bytes = WriteParticleFile(library);
    const MagicFile file = Magic_OpenFileInMemory(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    EXPECT_GT(file, 0) << magic::test::LastError();
    return file;
}

MagicEmitter Load(const EmitterDesc& emitter)
{
    LibraryDesc library;
    library.atlases = {"a.png", "b.png"};
    library.entries.push_back(EntryDesc{"e", true, emitter, {}});
    const MagicEmitter handle = Magic_LoadEmitter(Open(library), "e");
    EXPECT_GT(handle, 0) << magic::test::LastError();
    return handle;
}

MagicEmitter Start(const EmitterDesc& emitter, int loopMode)
{
    const MagicEmitter handle = Load(emitter);
    EXPECT_EQ(MAGIC_OK, Magic_SetLoopMode(handle, loopMode));
    EXPECT_EQ(MAGIC_OK, Magic_EmitterToInterval1(handle, 1.0f, 0));
    return handle;
}

std::vector<DrawnList> Render(MagicEmitter emitter)
{
    std::vector<DrawnList> lists;
    MagicRenderedList list;
    EXPECT_EQ(MAGIC_OK, Magic_CreateFirstRenderedParticlesList(emitter, &list));
    while (list.count != 0)
    {
        DrawnList drawn{list.texture, list.additive != 0, std::vector<MagicParticleQuad>(list.count)};
        for (MagicParticleQuad& quad : drawn.quads)
            EXPECT_EQ(MAGIC_OK, Magic_GetNextParticleVertexes(&quad));
        lists.push_back(std::move(drawn));
        EXPECT_EQ(MAGIC_OK, Magic_CreateNextRenderedParticlesList(&list));
    }
    return lists;
}

std::vector<MagicParticleQuad> Quads(MagicEmitter emitter)
{
    std::vector<MagicParticleQuad> quads;
    for (const DrawnList& list : Render(emitter))
        quads.insert(quads.end(), list.quads.begin(), list.quads.end());
    return quads;
}

MagicPoint Centre(const MagicParticleQuad& quad)
{
    MagicPoint centre;
    for (const MagicVertex& corner : quad.corners)
    {
        centre.x += corner.x / 4.0f;
        centre.y += corner.y / 4.0f;
    }
    return centre;
}

std::vector<std::uint8_t> Reseal(std::vector<std::uint8_t> bytes)
{
    if (bytes.size() < format::kHeaderSize)
        return bytes;
    const auto put = [&bytes](std::size_t offset, std::uint32_t value)
    {
        for (std::size_t i = 0; i < 4; ++i)
            bytes[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
    };
    put(8, static_cast<std::uint32_t>(bytes.size()));
    put(format::kChecksumOffset,
        format::Checksum(bytes.data() + format::kHeaderSize, bytes.size() - format::kHeaderSize));
    return bytes;
}

} // namespace magic::fixtures
