#pragma once

#include "Core/Render/ImageData.h"

#include <cstdint>

namespace render
{

/// A decoder of BMP, GIF, JPEG, PNG and TGA files through the DevIL library: Load decodes the
/// whole picture into 8-bit RGBA, Decode writes it top row first as 0xAARRGGBB (turning a
/// picture stored bottom row first upright) and sets the hit mask where alpha is 50 or more.
///
/// DevIL runs while some decoder holds a picture: the first initialises it, the last shuts it
/// down. A decoder gives its picture back when Decode ends, when Load fails and when it is
/// destroyed, whichever comes first.
class ImageDataDevil : public ImageData
{
public:
    /// A decoder without a picture.
    ImageDataDevil() = default;
    /// Gives back the picture, if still held.
    ~ImageDataDevil() override;

    /// Reads the whole stream and decodes it as the extension's type. OB_FAIL, logged, when the
    /// stream is empty or short, the file is one DevIL must not see (FindImageFileFault), DevIL
    /// reports an error, a pixel indexes past its palette, or a side is outside 1 to kMaxSide.
    OBResultEnum Load(base::Stream* stream, const std::wstring& extension) override;
    /// Writes the pixels and the mask, then gives the picture back.
    OBResultEnum Decode(int pitch, void* destination, HitMask* mask) override;

    /// True while some decoder holds DevIL initialised.
    static bool IsDevilRunning();
    /// True when the picture's rows were stored bottom row first.
    bool IsFlipped() const { return mFlipped; }

private:
    OBResultEnum Fail(const wchar_t* what);
    OBResultEnum ReadPicture(base::Stream* stream, const std::wstring& extension);
    OBResultEnum TakeDescription();
    void ReleasePicture();

    base::Stream* mStream = nullptr;
    std::wstring mExtension;
    bool mFlipped = false;
    const std::uint8_t* mPixels = nullptr;
    unsigned mImage = 0;
    bool mDevilHeld = false;
};

} // namespace render
