#pragma once

#include "Core/Base/Singletone.h"
#include "Core/Render/DecodedAhead.h"

#include <memory>
#include <string>

namespace base
{
class ImageInfo;
class Stream;
} // namespace base

namespace render
{

class ImageData;

/// Chooses the decoder of a picture by its file's extension and loads it.
class ImageLoader : public base::Singletone<ImageLoader>
{
public:
    /// A loaded decoder of stream, or null. A layer whose info has the raw flag gets the raw
    /// decoder, whatever the extension; otherwise the extension's first four characters, exactly and in lower case,
    /// choose: ".dds" the DDS decoder, ".bmp", ".gif", ".jpg", ".png", ".tga" the DevIL one.
    /// Null, logged, for another or no extension and for a picture its decoder cannot load.
    /// The stream stays the caller's and must outlive the decoder.
    /// A picture decoded ahead (DecodeAhead) whose file holds the stream's bytes is taken instead
    /// of decoded again.
    std::unique_ptr<ImageData> CreateImageData(base::Stream* stream, const std::wstring& extension,
                                               const base::ImageInfo* info);

    /// Starts decoding bytes, a picture file's whole contents of the extension's type, on a
    /// worker thread, for the load of that file to take (see DecodedAhead). Nothing happens for an
    /// extension no decoder that reads its whole file at once takes (only the DevIL one does).
    void DecodeAhead(std::string bytes, const std::wstring& extension);
    /// True while a picture decoded ahead waits for its load.
    bool HoldsDecodedAhead() const { return mAhead.IsHeld(); }
    /// True while the worker decoding ahead may still run (until WaitForDecodeAhead or the load).
    bool IsDecodingAhead() const { return mAhead.IsRunning(); }
    /// Waits until the worker decoding ahead, if one runs, is done; its picture stays for its load.
    void WaitForDecodeAhead() { mAhead.Wait(); }

private:
    DecodedAhead mAhead;
};

} // namespace render
