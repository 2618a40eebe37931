#pragma once

#include "Core/Resource/Resource.h"

#include <cstdint>

namespace resource
{

/// A sound effect's sample, shared by name: the whole file decoded by the audio library. The
/// resource name is the file's path, with or without its extension: the file is looked for
/// under the name as it is, then with ".ogg", then with ".wav".
class ResourceSound : public Resource
{
public:
    /// A sound without a sample.
    ResourceSound() = default;
    /// Frees the sample if it is still held.
    ~ResourceSound() override;

    /// Hands the sound back to the resource manager.
    OBResultEnum Release() override;

    /// The extensions tried, in order: "" (the name as it is), ".ogg", ".wav".
    static const wchar_t* const* GetExtensions();
    /// The number of entries of GetExtensions: 3.
    static int GetExtensionCount();

    /// The audio library's sample; 0 while not loaded.
    std::uint32_t GetSample() const { return mSample; }

protected:
    /// Reads the file through the file manager and makes the sample; a missing or unreadable
    /// file and data the library refuses are logged and fail.
    OBResultEnum OnLoad() override;
    /// Frees the sample. Returns OB_OK.
    OBResultEnum OnUnLoad() override;

private:
    std::uint32_t mSample = 0;
};

} // namespace resource
