#include "Platform/Magic/Writer.h"

#include "Platform/Magic/FileFormat.h"

#include <bit>
#include <string>

namespace magic
{

namespace
{

/// Appends little-endian values to a byte vector.
class ByteSink
{
public:
    /// The bytes written so far.
    std::vector<std::uint8_t>& Bytes() { return mBytes; }
    /// False once a string was too long to write.
    bool Ok() const { return mOk; }

    void U8(std::uint8_t value) { mBytes.push_back(value); }

    void U16(std::uint16_t value)
    {
        U8(static_cast<std::uint8_t>(value));
        U8(static_cast<std::uint8_t>(value >> 8));
    }

    void U32(std::uint32_t value)
    {
        U16(static_cast<std::uint16_t>(value));
        U16(static_cast<std::uint16_t>(value >> 16));
    }

    void F32(float value) { U32(std::bit_cast<std::uint32_t>(value)); }

    void Count(std::size_t count) { U32(static_cast<std::uint32_t>(count)); }

    void String(const std::string& text)
    {
        if (text.size() > 255)
        {
            mOk = false;
            return;
        }
        U8(static_cast<std::uint8_t>(text.size()));
        mBytes.insert(mBytes.end(), text.begin(), text.end());
    }

private:
    std::vector<std::uint8_t> mBytes;
    bool mOk = true;
};

void WriteType(ByteSink& out, const ParticleTypeDesc& type)
{
    out.U32(type.additive ? format::kAdditiveFlag : 0u);
    out.U32(type.atlas);
    for (float value : {type.u0, type.v0, type.u1, type.v1, type.rate, type.life, type.lifeSpread, type.speed,
                        type.speedSpread, type.direction, type.directionSpread, type.gravityX, type.gravityY,
                        type.angle, type.angleSpread, type.spin, type.spinSpread})
        out.F32(value);
    out.Count(type.sizes.size());
    for (const SizeKey& key : type.sizes)
    {
        out.F32(key.position);
        out.F32(key.size);
    }
    out.Count(type.colors.size());
    for (const ColorKey& key : type.colors)
    {
        out.F32(key.position);
        out.U32(key.color);
    }
}

void WriteEmitter(ByteSink& out, const EmitterDesc& emitter)
{
    out.U32(emitter.interpolation ? format::kInterpolationFlag : 0u);
    out.U32(emitter.seed);
    out.F32(emitter.step);
    out.F32(emitter.duration);
    out.F32(emitter.interval1);
    out.Count(emitter.types.size());
    for (const ParticleTypeDesc& type : emitter.types)
        WriteType(out, type);
}

void WriteFolder(ByteSink& out, const std::vector<EntryDesc>& entries)
{
    out.Count(entries.size());
    for (const EntryDesc& entry : entries)
    {
        out.U8(entry.isEmitter ? format::kEmitterEntry : format::kFolderEntry);
        out.String(entry.name);
        if (entry.isEmitter)
            WriteEmitter(out, entry.emitter);
        else
            WriteFolder(out, entry.entries);
    }
}

/// Writes a u32 over four bytes already in place.
void PatchU32(std::vector<std::uint8_t>& bytes, std::size_t offset, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[offset + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Public operations

std::vector<std::uint8_t> WriteParticleFile(const LibraryDesc& library)
{
    ByteSink out;
    for (char c : format::kMagic)
        out.U8(static_cast<std::uint8_t>(c));
    out.U16(format::kVersion);
    out.U16(0);
    out.U32(0); // file size, patched below
    out.U32(0); // checksum, patched below
    out.Count(library.atlases.size());
    for (const std::string& atlas : library.atlases)
        out.String(atlas);
    WriteFolder(out, library.entries);
    if (!out.Ok())
        return {};

    std::vector<std::uint8_t>& bytes = out.Bytes();
    PatchU32(bytes, 8, static_cast<std::uint32_t>(bytes.size()));
    PatchU32(bytes, format::kChecksumOffset,
             format::Checksum(bytes.data() + format::kHeaderSize, bytes.size() - format::kHeaderSize));
    return std::move(bytes);
}

} // namespace magic
