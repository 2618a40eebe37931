#include "Core/Sound/ResourceSound.h"

#include "Core/Base/LogSite.h"
#include "Core/Base/StreamIo.h"
#include "Core/File/FileInfo.h"
#include "Core/File/FileManager.h"
#include "Core/Resource/ResourceManager.h"
#include "Platform/Bass/Bass.h"

#include <memory>
#include <string>

namespace resource
{

namespace
{

const wchar_t* const kExtensions[] = {L"", L".ogg", L".wav"};
constexpr int kExtensionCount = static_cast<int>(sizeof(kExtensions) / sizeof(kExtensions[0]));

/// The most channels a sample can play on at once.
constexpr bass::DWORD kMaxPlaybacks = 65535;

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction and destruction

ResourceSound::~ResourceSound()
{
    if (mSample != 0)
        bass::BASS_SampleFree(mSample);
}

// ---------------------------------------------------------------------------------------------
// Public operations

OBResultEnum ResourceSound::Release()
{
    return ResourceManager::Instance()->Release(this);
}

const wchar_t* const* ResourceSound::GetExtensions()
{
    return kExtensions;
}

int ResourceSound::GetExtensionCount()
{
    return kExtensionCount;
}

// ---------------------------------------------------------------------------------------------
// Protected operations

OBResultEnum ResourceSound::OnLoad()
{
    const std::unique_ptr<file::FileInfo> found =
        file::FileManager::Instance()->OpenFile(GetName(), kExtensions, kExtensionCount, nullptr);
    if (!found)
    {
        OB_LOG_BLOCK(L"Sound '%s': no sound file found.\n", GetName());
        return OB_FAIL;
    }
    const base::StreamHolder stream = found->Open();
    std::string bytes;
    if (!stream || base::StreamReadAll(*stream, bytes) != OB_OK)
    {
        OB_LOG_BLOCK(L"Sound '%s': '%s' cannot be read.\n", GetName(), found->GetResolvedName());
        return OB_FAIL;
    }
    // The library keeps a decoded copy; the bytes go with this function.
    mSample =
        bass::BASS_SampleLoad(bass::TRUE, bytes.data(), 0, static_cast<bass::DWORD>(bytes.size()), kMaxPlaybacks, 0);
    if (mSample == 0)
    {
        OB_LOG_BLOCK(L"Sound '%s': the audio library does not take '%s'.\n", GetName(), found->GetResolvedName());
        return OB_FAIL;
    }
    return OB_OK;
}

OBResultEnum ResourceSound::OnUnLoad()
{
    bass::BASS_SampleFree(mSample);
    mSample = 0;
    return OB_OK;
}

} // namespace resource
