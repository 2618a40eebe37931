// Reading a data folder through its pack against reading the same files loose on disk, for a
// folder of the game's own size (400 files) and for 2,000 files. Each run starts fresh
// file-manager services, so the pack's index is read (mounted) once in every iteration.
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
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace
{

constexpr int kFolderCount = 20;

/// A data folder of the benchmark in a temporary folder of its own: data/ and its pack
/// data.dat, the files' paths (data/...) and their total size.
struct DataSet
{
    test::TempFolder folder;
    std::vector<std::wstring> paths;
    std::int64_t totalBytes = 0;
    bool built = false;
};

/// Writes fileCount files of 512 bytes to 16 KiB into data/ (kFolderCount folders) and packs
/// them into data.dat.
void MakeData(DataSet& data, int fileCount)
{
    const test::CurrentDirectoryGuard guard(data.folder.Path());
    for (int i = 0; i < fileCount; ++i)
    {
        char name[64];
        std::snprintf(name, sizeof name, "data/dir%02d/file%04d.bin", i % kFolderCount, i);
        const std::size_t size = 512 + (static_cast<std::size_t>(i) * 7919u) % (16 * 1024 - 512);
        data.folder.WriteFile(name, std::string(size, static_cast<char>('a' + i % 26)));
        data.paths.push_back(base::ToWide(name, base::ENCODING_UTF8));
        data.totalBytes += static_cast<std::int64_t>(size);
    }
    data.built = file::PackWriter(L"data/", L"data.dat").Write() == OB_OK;
    test::ResetEngine();
}

/// The data set of fileCount files, made on first use and removed at exit.
const DataSet& Data(int fileCount)
{
    static std::map<int, std::unique_ptr<DataSet>> sets;
    std::unique_ptr<DataSet>& data = sets[fileCount];
    if (!data)
    {
        data = std::make_unique<DataSet>();
        MakeData(*data, fileCount);
    }
    return *data;
}

/// Opens every file of the data set of state.range(0) files through fresh file-manager
/// services, from the pack when mounted, and reads it whole.
void ReadEveryFile(benchmark::State& state, bool mounted)
{
    const DataSet& data = Data(static_cast<int>(state.range(0)));
    if (!data.built)
    {
        state.SkipWithError("the benchmark's pack could not be built");
        return;
    }
    const test::CurrentDirectoryGuard guard(data.folder.Path());
    std::vector<char> buffer(16 * 1024);
    for (auto _ : state)
    {
        test::ResetEngine();
        file::FileManager* files = file::FileManager::Instance();
        if (mounted)
            files->Mount(L"data/", L"data.dat");
        std::int64_t read = 0;
        for (const std::wstring& path : data.paths)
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
        if (read != data.totalBytes)
        {
            state.SkipWithError("the files were not read whole");
            return;
        }
    }
    state.SetBytesProcessed(state.iterations() * data.totalBytes);
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(data.paths.size()));
}

// Registered pack, loose, pack, loose, so that each size's two figures are printed together.
const bool kRegistered = []
{
    for (const int files : {400, 2000})
    {
        benchmark::RegisterBenchmark("BM_ReadFromPack", ReadEveryFile, true)->Arg(files)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("BM_ReadLooseFiles", ReadEveryFile, false)
            ->Arg(files)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

} // namespace
