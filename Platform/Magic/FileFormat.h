#pragma once

// Constants of the particle file format shared by the reader and the writer (Magic.h describes it).

#include <cstddef>
#include <cstdint>

namespace magic::format
{

/// The file's first four bytes.
constexpr char kMagic[4] = {'O', 'B', 'P', 'L'};
/// The one version this library reads and writes.
constexpr std::uint16_t kVersion = 1;
/// Bytes of the header: magic, version, reserved, file size, checksum.
constexpr std::size_t kHeaderSize = 16;
/// Offset of the checksum in the header.
constexpr std::size_t kChecksumOffset = 12;

/// Entry kind: a folder.
constexpr std::uint8_t kFolderEntry = 1;
/// Entry kind: an emitter.
constexpr std::uint8_t kEmitterEntry = 2;

/// Emitter flag: interpolation mode on at load.
constexpr std::uint32_t kInterpolationFlag = 1;
/// Particle type flag: additive blending.
constexpr std::uint32_t kAdditiveFlag = 1;

/// The most atlas images a file lists.
constexpr std::uint32_t kMaxAtlases = 256;
/// The most entries a folder holds.
constexpr std::uint32_t kMaxEntries = 4096;
/// The deepest a folder nests below the root.
constexpr int kMaxDepth = 16;
/// The most particle types an emitter has.
constexpr std::uint32_t kMaxTypes = 16;
/// The most keys of a size or colour curve.
constexpr std::uint32_t kMaxKeys = 16;
/// The largest magnitude of any float in the file.
constexpr float kMaxMagnitude = 1.0e6f;

/// The file's checksum over the bytes after the header: CRC-32 as zlib computes it.
std::uint32_t Checksum(const std::uint8_t* body, std::size_t size);

} // namespace magic::format
