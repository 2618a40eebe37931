#include "Core/Animation/DataFile.h"

#include "Core/Base/LogSite.h"
#include "Core/Base/MemoryStream.h"
#include "Core/Base/StreamHolder.h"
#include "Core/Base/StreamIo.h"
#include "Core/File/FileInfo.h"
#include "Core/File/FileManager.h"

#include <bit>
#include <cstdint>
#include <memory>
#include <string>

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
    // The readers take their many small fields from memory rather than from the file one by one.
    std::string bytes;
    const bool whole = base::StreamReadAll(*stream, bytes) == OB_OK;
    base::MemoryStream memory(bytes.data(), static_cast<unsigned>(bytes.size()));
    if (!whole || read(memory) != OB_OK)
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
