#pragma once

#include <memory>
#include <string>
#include <thread>

namespace base
{
class MemoryStream;
class Stream;
} // namespace base

namespace render
{

class ImageData;

/// A picture decoded on a worker thread ahead of its load, so that the decoding runs while the
/// thread that needs it waits on something else (the window and its context being made). The load
/// of a file with the same bytes and extension takes the decoded picture instead of decoding it.
///
/// The decoders' library is not thread-safe: nothing else decodes until Wait or Take returned.
/// The worker logs nothing: a picture it cannot decode is decoded again by its load, which
/// reports why as it always does.
class DecodedAhead
{
public:
    DecodedAhead();
    /// Waits for the worker; a picture not taken goes with it.
    ~DecodedAhead();
    DecodedAhead(const DecodedAhead&) = delete;
    DecodedAhead& operator=(const DecodedAhead&) = delete;

    /// Starts decoder decoding bytes, a picture file's whole contents of the extension's type, on
    /// a worker thread. A picture decoded before and not taken goes.
    void Start(std::string bytes, const std::wstring& extension, std::unique_ptr<ImageData> decoder);

    /// Waits until the worker, if one runs, is done.
    void Wait();

    /// After Wait: the decoded picture when stream holds exactly the bytes given to Start and
    /// extension is theirs (it is taken); otherwise null. A stream read to compare is left at its
    /// start. The picture's decoder read the whole file in its
    /// Load: it needs no stream after.
    std::unique_ptr<ImageData> Take(base::Stream& stream, const std::wstring& extension);

    /// True while a decoded picture (or one being decoded) waits to be taken.
    bool IsHeld() const { return mDecoder != nullptr; }

    /// True from Start until Wait (or Take) returned: the worker may still be decoding.
    bool IsRunning() const { return mWorker.joinable(); }

private:
    void Decode();
    bool HoldsBytesOf(base::Stream& stream) const;

    std::thread mWorker;
    std::string mBytes;
    std::wstring mExtension;
    std::unique_ptr<base::MemoryStream> mStream;
    std::unique_ptr<ImageData> mDecoder;
    bool mDecoded = false;
};

} // namespace render
