#pragma once

#include "Core/File/ImageContainer.h"
#include "Tests/Support/DiskFixture.h"

#include <memory>
#include <string>

namespace test
{

/// A disk test of layouts that are read from the folder "data" and, alike, from its pack.
class LayoutFixture : public DiskFixture
{
protected:
    /// Packs the folder "data" into "data.dat" with the pack writer; the folder stays.
    static void PackData();

    /// Fresh services; with mounted, "data/" is served from "data.dat".
    void UseData(bool mounted);

    /// The layout at path, opened through the file manager.
    static std::unique_ptr<file::ImageContainer> OpenLayout(const std::wstring& path);

    /// The bytes of layer name's stream in layout; "<none>" without one.
    static std::string ReadLayer(file::ImageContainer& layout, const std::wstring& name);
};

} // namespace test
