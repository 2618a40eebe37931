#include "Tests/Platform/Bass/BassFixture.h"

#include "Platform/Bass/TestHooks.h"
#include "Tests/Support/AudioFiles.h"
#include "Tests/Support/Poll.h"

#include <algorithm>
#include <cstring>

namespace test
{

namespace
{

void Close(void* user)
{
    ++static_cast<MemoryFile*>(user)->closes;
}

bass::QWORD Length(void* user)
{
    return static_cast<MemoryFile*>(user)->bytes.size();
}

bass::DWORD Read(void* buffer, bass::DWORD length, void* user)
{
    auto* file = static_cast<MemoryFile*>(user);
    ++file->reads;
    const std::size_t count =
        std::min<std::size_t>(length, file->bytes.size() - std::min(file->position, file->bytes.size()));
    std::memcpy(buffer, file->bytes.data() + file->position, count);
    file->position += count;
    return static_cast<bass::DWORD>(count);
}

bass::BOOL Seek(bass::QWORD offset, void* user)
{
    auto* file = static_cast<MemoryFile*>(user);
    if (file->seekFails || offset > file->bytes.size())
        return bass::FALSE;
    file->position = static_cast<std::size_t>(offset);
    return bass::TRUE;
}

} // namespace

const bass::BASS_FILEPROCS MemoryFile::kProcs = {&Close, &Length, &Read, &Seek};

// ---------------------------------------------------------------------------------------------
// Public operations

void BassFixture::SetUp()
{
    ASSERT_EQ(bass::BASS_Init(-1, 44100, 0, nullptr, nullptr), bass::TRUE);
    bass::UseManualClock(true);
}

void BassFixture::TearDown()
{
    bass::ShutDown();
    bass::UseManualClock(false);
}

bass::HSAMPLE BassFixture::Load(const std::string& file, bass::DWORD max)
{
    return bass::BASS_SampleLoad(bass::TRUE, file.data(), 0, static_cast<bass::DWORD>(file.size()), max, 0);
}

bool BassFixture::WaitUntil(const std::function<bool()>& done)
{
    return PollUntil(done, [] { bass::AdvanceClock(0); });
}

MemoryFile& BassFixture::File(const std::string& bytes)
{
    MemoryFile& file = mFiles.emplace_back();
    file.bytes = bytes;
    return file;
}

void SyncLog::Record(bass::HSYNC /*handle*/, bass::DWORD channel, bass::DWORD data, void* user)
{
    auto* log = static_cast<SyncLog*>(user);
    log->lastChannel = channel;
    log->lastData = data;
    if (std::this_thread::get_id() == log->testThread)
        log->onTestThread = true;
    ++log->calls;
}

std::vector<std::int16_t> Tone(int milliseconds)
{
    return SineFrames(44100 * milliseconds / 1000, 2, 44100, 441.0, 0.5);
}

} // namespace test
