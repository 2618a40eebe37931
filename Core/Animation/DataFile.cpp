#include "Core/Animation/DataFile.h"

#include "Core/Base/LogSite.h"
#include "Core/Base/StreamHolder.h"
#include "Core/Base/StreamIo.h"
#include "Core/File/FileInfo.h"
#include "Core/File/FileManager.h"

#include <bit>
#include <cstdint>
#include <memory>

namespace animation
{

OBResultEnum ReadDataFile(const std::wstring& name, const wchar_t* kind,
                          const std::function<OBResultEnum(base::Stream&)>& read)
{
    const std::unique_ptr<file::FileInfo> file = file::FileManager::Instance()->OpenFile(name, nullptr, 0, nullptr);
    const base::StreamHolder stream = file ? file->Open() : base::StreamHolder();
    if (!stream)
    {
        OB_LOG_BLOCK(L"%s '%s' cannot be opened.\n", kind, name);
        return OB_FAIL;
    }
    if (read(*stream) != OB_OK)
    {
        OB_LOG_BLOCK(L"%s '%s' cannot be read.\n", kind, name);
        return OB_FAIL;
    }
    return OB_OK;
}

OBResultEnum ReadF32(base::Stream& stream, float& value)
{
    std::uint32_t bits = 0;
    if (base::StreamReadU32(stream, bits) != OB_OK)
        return OB_FAIL;
    value = std::bit_cast<float>(bits);
    return OB_OK;
}

} // namespace animation
