#include "Platform/Magic/Reader.h"

#include "Platform/Magic/FileFormat.h"
#include "Platform/Magic/Magic.h"

#include <bit>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <set>

namespace magic
{

namespace
{

/// A float as messages show it.
std::string Show(float value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

/// A float range as messages show it, for example "(0, 1000]".
std::string ShowRange(float low, bool lowIncluded, float high, bool highIncluded)
{
    std::string range(lowIncluded ? "[" : "(");
    range.append(Show(low)).append(", ").append(Show(high)).append(highIncluded ? "]" : ")");
    return range;
}

constexpr float kMaxStep = 1000.0f;
constexpr float kMaxDuration = 3600000.0f;
constexpr float kMaxRate = 10000.0f;
constexpr float kMaxLife = 60000.0f;
constexpr float kMaxSpreadAngle = 180.0f;

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction

Reader::Reader(const std::uint8_t* data, std::size_t size) : mData(data), mSize(size)
{
}

// ---------------------------------------------------------------------------------------------
// Public operations

bool Reader::Read(LibraryDesc& library)
{
    library = LibraryDesc();
    if (!ReadHeader())
        return false;
    if (!Count(mAtlasCount, 0, format::kMaxAtlases, "the atlas count"))
        return false;
    library.atlases.resize(mAtlasCount);
    for (std::string& atlas : library.atlases)
    {
        if (!String(atlas, "an atlas image name"))
            return false;
    }
    if (!ReadFolder(library.entries, 0, ""))
        return false;
    if (mPosition != mSize)
        return Fail(std::to_string(mSize - mPosition) + " bytes are left over after the root folder");
    return true;
}

// ---------------------------------------------------------------------------------------------
// Private helpers

bool Reader::ReadHeader()
{
    if (mSize < format::kHeaderSize)
        return Fail("the file has " + std::to_string(mSize) + " bytes, fewer than its header's 16");
    // The header's fields are all there: the reads below cannot fail.
    const std::uint8_t* magic = nullptr;
    std::uint16_t version = 0;
    std::uint16_t reserved = 0;
    std::uint32_t fileSize = 0;
    std::uint32_t checksum = 0;
    Bytes(magic, sizeof format::kMagic, "the magic");
    if (std::memcmp(magic, format::kMagic, sizeof format::kMagic) != 0)
        return Fail("not a particle file: it does not start with \"OBPL\"");
    U16(version, "the version");
    if (version != format::kVersion)
        return Fail("version " + std::to_string(version) + " is not supported (only 1 is)");
    U16(reserved, "the reserved field");
    if (reserved != 0)
        return Fail("the reserved header field is " + std::to_string(reserved) + ", not 0");
    U32(fileSize, "the file size");
    if (fileSize != mSize)
        return Fail("the header gives " + std::to_string(fileSize) + " bytes but the file has " +
                    std::to_string(mSize) + " (truncated or padded)");
    U32(checksum, "the checksum");
    if (format::Checksum(mData + format::kHeaderSize, mSize - format::kHeaderSize) != checksum)
        return Fail("the checksum does not match: the file is damaged");
    return true;
}

bool Reader::ReadFolder(std::vector<EntryDesc>& entries, int depth, const std::string& path)
{
    std::uint32_t count = 0;
    if (!Count(count, 0, format::kMaxEntries, "a folder's entry count"))
        return false;
    std::set<std::string> names;
    // Entries are added as they are read, so a count the bytes do not back allocates nothing.
    for (std::uint32_t i = 0; i < count; ++i)
    {
        EntryDesc& entry = entries.emplace_back();
        std::uint8_t kind = 0;
        if (!U8(kind, "an entry kind") || !String(entry.name, "an entry name"))
            return false;
        if (kind != format::kFolderEntry && kind != format::kEmitterEntry)
            return Fail("entry \"" + path + entry.name + "\" has kind " + std::to_string(kind) +
                        ", neither 1 (folder) nor 2 (emitter)");
        if (entry.name == "..")
            return Fail("an entry of folder \"" + path + "\" is named \"..\"");
        if (!names.insert(entry.name).second)
            return Fail("folder \"" + path + "\" holds two entries named \"" + entry.name + "\"");
        entry.isEmitter = kind == format::kEmitterEntry;
        if (entry.isEmitter)
        {
            mContext = "emitter \"" + path + entry.name + "\"";
            if (!ReadEmitter(entry.emitter))
                return false;
            mContext.clear();
            continue;
        }
        if (depth + 1 > format::kMaxDepth)
            return Fail("folder \"" + path + entry.name + "\" nests deeper than 16 folders");
        if (!ReadFolder(entry.entries, depth + 1, path + entry.name + "/"))
            return false;
    }
    return true;
}

bool Reader::ReadEmitter(EmitterDesc& emitter)
{
    std::uint32_t flags = 0;
    std::uint32_t typeCount = 0;
    if (!Flags(flags, format::kInterpolationFlag, "the emitter flags") || !U32(emitter.seed, "the seed") ||
        !Float(emitter.step, "the update step", 0.0f, false, kMaxStep, true) ||
        !Float(emitter.duration, "the duration", 0.0f, false, kMaxDuration, true) ||
        !Float(emitter.interval1, "interval 1", 0.0f, true, emitter.duration, false) ||
        !Count(typeCount, 1, format::kMaxTypes, "the particle type count"))
        return false;
    emitter.interpolation = (flags & format::kInterpolationFlag) != 0;
    emitter.types.resize(typeCount);
    const std::string emitterContext = mContext;
    double alive = 0.0;
    for (std::size_t i = 0; i < emitter.types.size(); ++i)
    {
        mContext = emitterContext + ", particle type " + std::to_string(i);
        ParticleTypeDesc& type = emitter.types[i];
        if (!ReadType(type))
            return false;
        alive += static_cast<double>(type.rate) * (static_cast<double>(type.life) + type.lifeSpread) / 1000.0;
    }
    mContext = emitterContext;
    if (alive > MAGIC_MAX_PARTICLES)
        return Fail("its particle types keep up to " + std::to_string(static_cast<long long>(std::ceil(alive))) +
                    " particles alive, more than " + std::to_string(MAGIC_MAX_PARTICLES));
    return true;
}

bool Reader::ReadType(ParticleTypeDesc& type)
{
    std::uint32_t flags = 0;
    if (!Flags(flags, format::kAdditiveFlag, "the particle type flags") || !U32(type.atlas, "the atlas index"))
        return false;
    type.additive = (flags & format::kAdditiveFlag) != 0;
    if (type.atlas >= mAtlasCount)
        return Fail("atlas index " + std::to_string(type.atlas) + " is not below the atlas count " +
                    std::to_string(mAtlasCount));
    // Every field's range; the lifetime spread is bounded by the lifetime read just before it.
    struct Field
    {
        float* value;
        const char* name;
        float low;
        bool lowIncluded;
        float high;                   // included
        const float* below = nullptr; // when set: the value must be below this one instead
    };
    const float m = format::kMaxMagnitude;
    const Field fields[] = {
        {&type.u0, "frame u0", 0.0f, true, 1.0f},
        {&type.v0, "frame v0", 0.0f, true, 1.0f},
        {&type.u1, "frame u1", 0.0f, true, 1.0f},
        {&type.v1, "frame v1", 0.0f, true, 1.0f},
        {&type.rate, "the emission rate", 0.0f, true, kMaxRate},
        {&type.life, "the lifetime", 0.0f, false, kMaxLife},
        {&type.lifeSpread, "the lifetime spread", 0.0f, true, 0.0f, &type.life},
        {&type.speed, "the speed", -m, true, m},
        {&type.speedSpread, "the speed spread", 0.0f, true, m},
        {&type.direction, "the direction", -m, true, m},
        {&type.directionSpread, "the direction spread", 0.0f, true, kMaxSpreadAngle},
        {&type.gravityX, "gravity x", -m, true, m},
        {&type.gravityY, "gravity y", -m, true, m},
        {&type.angle, "the angle", -m, true, m},
        {&type.angleSpread, "the angle spread", 0.0f, true, kMaxSpreadAngle},
        {&type.spin, "the spin", -m, true, m},
        {&type.spinSpread, "the spin spread", 0.0f, true, m},
    };
    for (const Field& field : fields)
    {
        const float high = field.below != nullptr ? *field.below : field.high;
        if (!Float(*field.value, field.name, field.low, field.lowIncluded, high, field.below == nullptr))
            return false;
    }
    return ReadKeys(type.sizes, "the size key count", "a size key position",
                    [this](SizeKey& key)
                    { return Float(key.size, "a size", 0.0f, true, format::kMaxMagnitude, true); }) &&
           ReadKeys(type.colors, "the colour key count", "a colour key position",
                    [this](ColorKey& key) { return U32(key.color, "a colour"); });
}

template <typename Key, typename ReadValue>
bool Reader::ReadKeys(std::vector<Key>& keys, const char* countName, const char* positionName, ReadValue readValue)
{
    std::uint32_t count = 0;
    if (!Count(count, 1, format::kMaxKeys, countName))
        return false;
    keys.resize(count);
    for (std::size_t i = 0; i < keys.size(); ++i)
    {
        if (!F32(keys[i].position, positionName) ||
            !KeyOrder(keys[i].position, i == 0 ? 0.0f : keys[i - 1].position, i) || !readValue(keys[i]))
            return false;
    }
    return true;
}

bool Reader::Bytes(const std::uint8_t*& out, std::size_t count, const char* what)
{
    if (mSize - mPosition < count)
        return Fail(std::string("the file ends while reading ") + what);
    out = mData + mPosition;
    mPosition += count;
    return true;
}

bool Reader::U8(std::uint8_t& out, const char* what)
{
    const std::uint8_t* bytes = nullptr;
    if (!Bytes(bytes, 1, what))
        return false;
    out = bytes[0];
    return true;
}

bool Reader::U16(std::uint16_t& out, const char* what)
{
    const std::uint8_t* bytes = nullptr;
    if (!Bytes(bytes, 2, what))
        return false;
    out = static_cast<std::uint16_t>(bytes[0] | bytes[1] << 8);
    return true;
}

bool Reader::U32(std::uint32_t& out, const char* what)
{
    const std::uint8_t* bytes = nullptr;
    if (!Bytes(bytes, 4, what))
        return false;
    out = static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
          static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
    return true;
}

bool Reader::F32(float& out, const char* what)
{
    std::uint32_t bits = 0;
    if (!U32(bits, what))
        return false;
    out = std::bit_cast<float>(bits);
    if (!std::isfinite(out))
        return Fail(std::string(what) + " is not a finite number");
    return true;
}

bool Reader::String(std::string& out, const char* what)
{
    std::uint8_t length = 0;
    const std::uint8_t* bytes = nullptr;
    if (!U8(length, what) || !Bytes(bytes, length, what))
        return false;
    if (length == 0)
        return Fail(std::string(what) + " is empty");
    if (std::memchr(bytes, 0, length) != nullptr)
        return Fail(std::string(what) + " holds a NUL byte");
    out.assign(reinterpret_cast<const char*>(bytes), length);
    return true;
}

bool Reader::Count(std::uint32_t& out, std::uint32_t low, std::uint32_t high, const char* what)
{
    if (!U32(out, what))
        return false;
    if (out < low || out > high)
        return Fail(std::string(what) + " " + std::to_string(out) + " is outside " + std::to_string(low) + ".." +
                    std::to_string(high));
    return true;
}

bool Reader::Flags(std::uint32_t& out, std::uint32_t known, const char* what)
{
    if (!U32(out, what))
        return false;
    if ((out & ~known) != 0)
        return Fail(std::string(what) + " have unknown bits set");
    return true;
}

bool Reader::Float(float& out, const char* what, float low, bool lowIncluded, float high, bool highIncluded)
{
    if (!F32(out, what))
        return false;
    const bool aboveLow = lowIncluded ? out >= low : out > low;
    const bool belowHigh = highIncluded ? out <= high : out < high;
    if (aboveLow && belowHigh)
        return true;
    return Fail(std::string(what) + " " + Show(out) + " is outside " + ShowRange(low, lowIncluded, high, highIncluded));
}

bool Reader::KeyOrder(float position, float previous, std::size_t index)
{
    if (position < 0.0f || position > 1.0f)
        return Fail("key " + std::to_string(index) + "'s position " + Show(position) + " is outside [0, 1]");
    if (position < previous)
        return Fail("key " + std::to_string(index) + "'s position " + Show(position) +
                    " comes before the previous key's");
    return true;
}

bool Reader::Fail(const std::string& reason)
{
    mError = "byte " + std::to_string(mPosition) + ": " + reason;
    if (!mContext.empty())
        mError += " (" + mContext + ")";
    return false;
}

} // namespace magic
