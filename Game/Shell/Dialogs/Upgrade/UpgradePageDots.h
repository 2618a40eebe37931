#pragma once

#include <array>
#include <memory>

namespace file
{
class ImageContainer;
}

namespace layer
{
class ImageLayer;
class Layer;
} // namespace layer

/// The upgrade shop's page marks: three empty dots ("pages/pages_back") and over them three
/// full ones ("pages/pages_full"), two dot widths apart around the elements' places, the
/// full one of the page of the selected kind shown (kinds 0 to 2, 3 to 5, 6).
class UpgradePageDots
{
public:
    /// The dots of folder's elements (the folder is not kept) under parent, no full one shown.
    /// A missing picture is logged and left out.
    UpgradePageDots(file::ImageContainer& folder, layer::Layer& parent);
    /// Takes the dots out of their parent and deletes them.
    ~UpgradePageDots();
    UpgradePageDots(const UpgradePageDots&) = delete;
    UpgradePageDots& operator=(const UpgradePageDots&) = delete;

    /// Shows the full dot of kind's page alone; a kind outside 0..6 changes nothing.
    void Select(int kind);

    /// True while the full dot of page (0..2) is shown.
    bool IsFullShown(int page) const;

private:
    static constexpr std::size_t kPages = 3;

    std::array<std::unique_ptr<layer::ImageLayer>, kPages> mEmpty;
    std::array<std::unique_ptr<layer::ImageLayer>, kPages> mFull;
};
