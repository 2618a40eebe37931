#pragma once

#include "Platform/Magic/Description.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace magic
{

/// Checks a particle file (format in Magic.h) strictly and reads it into a library description.
/// Never reads outside the bytes given, and allocates only for what those bytes hold.
class Reader
{
public:
    /// A reader of the size bytes at data, which must outlive it.
    Reader(const std::uint8_t* data, std::size_t size);

    /// Reads the whole file into library; false when it is rejected (Error says why).
    bool Read(LibraryDesc& library);
    /// Why the file was rejected; empty while it was not.
    const std::string& Error() const { return mError; }

private:
    bool ReadHeader();
    bool ReadFolder(std::vector<EntryDesc>& entries, int depth, const std::string& path);
    bool ReadEmitter(EmitterDesc& emitter);
    bool ReadType(ParticleTypeDesc& type);
    template <typename Key, typename ReadValue>
    bool ReadKeys(std::vector<Key>& keys, const char* countName, const char* positionName, ReadValue readValue);

    bool Bytes(const std::uint8_t*& out, std::size_t count, const char* what);
    bool U8(std::uint8_t& out, const char* what);
    bool U16(std::uint16_t& out, const char* what);
    bool U32(std::uint32_t& out, const char* what);
    bool F32(float& out, const char* what);
    bool String(std::string& out, const char* what);
    bool Count(std::uint32_t& out, std::uint32_t low, std::uint32_t high, const char* what);
    bool Flags(std::uint32_t& out, std::uint32_t known, const char* what);
    bool Float(float& out, const char* what, float low, bool lowIncluded, float high, bool highIncluded);
    bool KeyOrder(float position, float previous, std::size_t index);
    bool Fail(const std::string& reason);

    const std::uint8_t* mData;
    std::size_t mSize;
    std::size_t mPosition = 0;
    std::uint32_t mAtlasCount = 0;
    std::string mContext; // the emitter and type being read, for messages
    std::string mError;
};

} // namespace magic
