#include "Core/Render/DecodedAhead.h"

#include "Core/Base/LogMute.h"
#include "Core/Base/MemoryStream.h"
#include "Core/Base/StreamIo.h"
#include "Core/Render/ImageData.h"

#include <system_error>
#include <utility>

namespace render
{

// ---------------------------------------------------------------------------------------------
// Construction and destruction

DecodedAhead::DecodedAhead() = default;

DecodedAhead::~DecodedAhead()
{
    Wait();
}

// ---------------------------------------------------------------------------------------------
// Public operations

void DecodedAhead::Start(std::string bytes, const std::wstring& extension, std::unique_ptr<ImageData> decoder)
{
    Wait();
    mDecoder.reset(); // the picture it held goes before the stream it was read from
    mBytes = std::move(bytes);
    mExtension = extension;
    mStream = std::make_unique<base::MemoryStream>(mBytes.data(), static_cast<unsigned>(mBytes.size()));
    mDecoder = std::move(decoder);
    mDecoded = false;
    if (mDecoder == nullptr)
        return;
    try
    {
        mWorker = std::thread([this] { Decode(); });
    }
    catch (const std::system_error&)
    {
        mDecoder.reset(); // no thread to be had: the load decodes the picture itself
    }
}

void DecodedAhead::Wait()
{
    if (mWorker.joinable())
        mWorker.join();
}

std::unique_ptr<ImageData> DecodedAhead::Take(base::Stream& stream, const std::wstring& extension)
{
    Wait();
    if (mDecoder == nullptr || extension != mExtension || !HoldsBytesOf(stream))
        return nullptr;
    if (!mDecoded)
    {
        // Not decodable: its load decodes it again and says why.
        mDecoder.reset();
        return nullptr;
    }
    mBytes = {};
    mStream.reset();
    return std::move(mDecoder);
}

// ---------------------------------------------------------------------------------------------
// Private helpers

void DecodedAhead::Decode()
{
    const base::LogMute mute;
    mDecoded = mDecoder->Load(mStream.get(), mExtension) == OB_OK;
}

bool DecodedAhead::HoldsBytesOf(base::Stream& stream) const
{
    if (stream.GetSize() != mBytes.size())
        return false;
    std::string read;
    const bool same = base::StreamReadAll(stream, read) == OB_OK && read == mBytes;
    stream.Seek(0, base::SEEK_FROM_BEGIN);
    return same;
}

} // namespace render
