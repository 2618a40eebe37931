#include "Game/Shell/Dialogs/Upgrade/UpgradePageDots.h"

#include "Core/Layer/ImageLayer.h"
#include "Framework/LayoutLayers.h"

namespace
{

constexpr int kKindsPerPage = 3;
constexpr int kKinds = 7;

/// The three dots of element name of folder under parent, step apart around the element's
/// place; with takeStep, step becomes two widths of the element first.
void MakeDots(file::ImageContainer& folder, const std::wstring& name, layer::Layer& parent, float& step, bool takeStep,
              std::array<std::unique_ptr<layer::ImageLayer>, 3>& dots)
{
    for (std::size_t i = 0; i < dots.size(); ++i)
    {
        gui::LayoutLayer<layer::ImageLayer> made = gui::CreateImageLayer(&folder, name, &parent);
        dots[i].reset(made.layer);
        if (made.layer == nullptr || made.info == nullptr)
            continue;
        if (takeStep)
            step = 2.0f * static_cast<float>(made.info->rect.w);
        made.layer->SetX(static_cast<float>(made.info->rect.x) + step * (static_cast<float>(i) - 1.0f));
        made.layer->SetHitTestable(false);
    }
}

} // namespace

UpgradePageDots::UpgradePageDots(file::ImageContainer& folder, layer::Layer& parent)
{
    // Both rows are spaced by the empty dot's width.
    float step = 0.0f;
    MakeDots(folder, L"pages/pages_back", parent, step, true, mEmpty);
    MakeDots(folder, L"pages/pages_full", parent, step, false, mFull);
    for (const std::unique_ptr<layer::ImageLayer>& full : mFull)
    {
        if (full != nullptr)
            full->SetVisible(false);
    }
}

UpgradePageDots::~UpgradePageDots() = default;

void UpgradePageDots::Select(int kind)
{
    if (kind < 0 || kind >= kKinds)
        return;
    const auto page = static_cast<std::size_t>(kind / kKindsPerPage);
    for (std::size_t i = 0; i < mFull.size(); ++i)
    {
        if (mFull[i] != nullptr)
            mFull[i]->SetVisible(i == page);
    }
}

bool UpgradePageDots::IsFullShown(int page) const
{
    const auto index = static_cast<std::size_t>(page);
    return index < mFull.size() && mFull[index] != nullptr && mFull[index]->IsVisible();
}
