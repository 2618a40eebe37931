// Reading a data folder through its pack against reading the same files loose on disk.
// Run by scripts/bench, not by the tests.

#include "Core/Base/StreamHolder.h"
#include "Core/Base/Strings.h"
#include "Core/File/FileInfo.h"
#include "Core/File/FileManager.h"
#include "Core/File/PackWriter.h"
#include "Tests/Support/CurrentDirectoryGuard.h"
#include "Tests/Support/TempFolder.h"
#include "Tests/Support/TestApplication.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

namespace
{

constexpr int kFileCount = 2000;
constexpr int kFolderCount = 20;

/// The data folder of the benchmark: its file names (relative to data/) and their total size.
struct DataSet
{
    std::vector<std::wstring> paths; // data/...
    std::int64_t totalBytes = 0;
};

DataSet& Data()
{
    static DataSet data;
    return data;
}

/// Writes kFileCount files of 512 bytes to 16 KiB into data/ (kFolderCount folders) and packs
/// them into data.dat. The current folder must be the benchmark's temporary folder.
bool MakeData(const test::TempFolder& folder)
{
    for (int i = 0; i < kFileCount; ++i)
    {
        char name[64];
        std::snprintf(name, sizeof name, "dir%02d/file%04d.bin", i % kFolderCount, i);
        const std::size_t size = 512 + (static_cast<std::size_t>(i) * 7919u) % (16 * 1024 - 512);
        folder.WriteFile(std::string("data/") + name, std::string(size, static_cast<char>('a' + i % 26)));
        Data().paths.push_back(base::ToWide(std::string("data/") + name, base::ENCODING_UTF8));
        Data().totalBytes += static_cast<std::int64_t>(size);
    }
    const bool built = file::PackWriter(L"data/", L"data.dat").Write() == OB_OK;
    test::ResetEngine();
    return built;
}

/// The benchmark's temporary folder holding data/ and data.dat, made on first use and removed at
/// exit; null when the pack could not be built.
const test::TempFolder* PackFolder()
{
    static const test::TempFolder folder;
    static const bool built = [] {
        const test::CurrentDirectoryGuard guard(folder.Path());
        return MakeData(folder);
    }();
    return built ? &folder : nullptr;
}

/// Opens every file through fresh file-manager services and reads it whole.
void ReadEveryFile(benchmark::State& state, bool mounted)
{
    const test::TempFolder* folder = PackFolder();
    if (folder == nullptr)
    {
        state.SkipWithError("the benchmark's pack could not be built");
        return;
    }
    const test::CurrentDirectoryGuard guard(folder->Path());
    std::vector<char> buffer(16 * 1024);
    for (auto _ : state)
    {
        test::ResetEngine();
        file::FileManager* files = file::FileManager::Instance();
        if (mounted)
            files->Mount(L"data/", L"data.dat");
        std::int64_t read = 0;
        for (const std::wstring& path : Data().paths)
        {
            const std::unique_ptr<file::FileInfo> info = files->OpenFile(path, nullptr, 0, nullptr);
            const base::StreamHolder stream = info ? info->Open() : nullptr;
            if (!stream)
            {
                state.SkipWithError("a file cannot be opened");
                return;
            }
            read += stream->Read(buffer.data(), static_cast<unsigned>(buffer.size()));
        }
        if (read != Data().totalBytes)
        {
            state.SkipWithError("the files were not read whole");
            return;
        }
    }
    state.SetBytesProcessed(state.iterations() * Data().totalBytes);
    state.SetItemsProcessed(state.iterations() * kFileCount);
}

void BM_ReadFromPack(benchmark::State& state)
{
    ReadEveryFile(state, true);
}

void BM_ReadLooseFiles(benchmark::State& state)
{
    ReadEveryFile(state, false);
}

BENCHMARK(BM_ReadFromPack)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadLooseFiles)->Unit(benchmark::kMillisecond);

} // namespace
