#pragma once

#include "Core/Base/Singletone.h"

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
    std::unique_ptr<ImageData> CreateImageData(base::Stream* stream, const std::wstring& extension,
                                               const base::ImageInfo* info);
};

} // namespace render
