#pragma once

#include <cstddef>

namespace d3d9
{

/// How the device's process uses glibc's heap: the one place that tunes the allocator.
/// - Large blocks stay on the heap once freed (KeepLargeBlocks): Mesa's software renderer
///   allocates and frees blocks of megabytes every frame (its scenes and vertex stages), and
///   mapping each fresh from the kernel would page-fault through all of them again every frame.
/// - The price is that the heap keeps what a screen's textures and their decoding buffers left
///   when the screen went, at its highest water mark, and the next screen's differently sized
///   blocks fill it only in part. So once textures of at least a screen's worth
///   (kReturnAfterBytes) were made or released, the next present hands the heap's free pages
///   back to the kernel (ReturnFreePages): the frames in between are the frames of a screen
///   change, the ones in play make and release no textures and keep their blocks.
class HeapUse
{
public:
    /// Bytes of textures made or released after which the free pages go back.
    static constexpr std::size_t kReturnAfterBytes = std::size_t{1} << 20;

    /// Sets the allocator's limits for the process (once, whatever the number of calls).
    static void KeepLargeBlocks();

    /// Notes that textures of bytes were made or released.
    void NoteTextureBytes(std::size_t bytes) { mChangedBytes += bytes; }

    /// Notes that the driver's shader compiler let go of what it keeps: as much as a screen's
    /// textures.
    void NoteCompilerReleased() { mChangedBytes += kReturnAfterBytes; }

    /// After a present: hands the heap's free pages back when enough textures changed since the
    /// last time; true when it did.
    bool ReturnFreePages();

private:
    std::size_t mChangedBytes = 0;
};

} // namespace d3d9
