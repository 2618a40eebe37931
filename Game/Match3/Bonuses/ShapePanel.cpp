#include "Game/Match3/Bonuses/ShapePanel.h"

#include "Core/Base/LogSite.h"
#include "Core/Base/WFormat.h"
#include "Core/Layer/ImageLayer.h"
#include "Core/Layer/ParticlesLayer.h"
#include "Core/Math/StepTowards.h"
#include "Core/Render/Image.h"
#include "Core/Render/ParticleEmitter.h"
#include "Framework/LayoutLayers.h"
#include "Game/Match3/Chips/GameFieldListener.h"
#include "Game/Match3/Effects/ParticlesController.h"

#include <algorithm>

namespace
{

/// The bonus icon of types 1..4.
constexpr const wchar_t* kBonusIcons[ShapePanel::kTypeCount] = {
    L"tetris_bonuses/figure_1/chain_light", L"tetris_bonuses/figure_2/lightning", L"tetris_bonuses/figure_3/chain_bomb",
    L"tetris_bonuses/figure_4/bomb"};
/// The bonus kind of types 1..4.
constexpr int kBonusKinds[ShapePanel::kTypeCount] = {4, 2, 3, 1};

/// Seconds the sparks of a new square play.
constexpr float kSparksTime = 0.5f;
/// Quarters per second the glow moves by.
constexpr float kGlowSpeed = 2.0f;

} // namespace

/// The finish delegate of the squares' sparks: it reaches the panel until the panel goes.
class ShapePanel::SparksLink : public base::Delegate1<layer::ParticlesLayer*, void>
{
public:
    /// Bound to panel.
    explicit SparksLink(ShapePanel* panel) : mPanel(panel) {}
    /// The panel, or null once it has gone.
    const void* GetObject() const override { return mPanel; }
    /// No member function identifies the binding.
    base::MethodId GetMethod() const override { return {}; }
    /// Tells the panel, while it exists, that the sparks of layer ended.
    void Invoke(layer::ParticlesLayer* layer) const override
    {
        if (mPanel != nullptr)
            mPanel->OnParticlesDone(layer);
    }
    /// The panel has gone.
    void Detach() { mPanel = nullptr; }

private:
    ShapePanel* mPanel;
};

// ---------------------------------------------------------------------------------------------
// Construction and destruction

ShapePanel::ShapePanel() : mLink(new SparksLink(this)), mLinkHolder(mLink)
{
}

ShapePanel::~ShapePanel()
{
    mLink->Detach();
    mLayers.clear();
}

// ---------------------------------------------------------------------------------------------
// Set-up

OBResultEnum ShapePanel::Init(GameFieldListener* field, file::ImageContainer* layout)
{
    mField = field;
    std::array<bool, kTypeCount + 1> available{};
    for (const int type : field != nullptr ? field->GetAvailableFigures() : std::vector<int>())
    {
        if (type >= 1 && type <= kTypeCount)
            available[static_cast<std::size_t>(type)] = true;
        else
            OB_LOG(L"Figure type %d does not exist; the figure panel leaves it out\n", type);
    }
    for (int type = 1; type <= kTypeCount; ++type)
    {
        Slot& slot = mSlots[static_cast<std::size_t>(type)];
        for (int stage = 0; stage < kStageCount; ++stage)
        {
            const std::wstring name =
                base::WFormat(L"tetris_bonuses/%d/%d_%d").Arg(type).Arg(type).Arg(stage + 1).GetResult();
            slot.stages[static_cast<std::size_t>(stage)] = MakeLayer(layout, name);
            if (slot.stages[static_cast<std::size_t>(stage)] == nullptr)
                return OB_FAIL;
            if (stage > 0)
                slot.stages[static_cast<std::size_t>(stage)]->SetVisible(false);
        }
        slot.stages.back()->SetVisible(true);
        slot.stages.back()->SetAlpha(0.0f);
    }
    for (int type = 1; type <= kTypeCount; ++type)
    {
        if (!available[static_cast<std::size_t>(type)])
            continue;
        if (const OBResultEnum built = BuildFigure(type, layout); built != OB_OK)
            return built;
    }
    mBottomFrame = MakeLayer(layout, L"frame/frame_bottom");
    return mBottomFrame != nullptr ? OB_OK : OB_FAIL;
}

OBResultEnum ShapePanel::BuildFigure(int type, file::ImageContainer* layout)
{
    Slot& slot = mSlots[static_cast<std::size_t>(type)];
    slot.emptyOutline = MakeLayer(layout, base::WFormat(L"tetris_bonuses/figure_%d/teris_empty").Arg(type).GetResult());
    if (slot.emptyOutline == nullptr)
        return OB_FAIL;
    slot.bonusIcon = MakeLayer(layout, kBonusIcons[type - 1]);
    if (slot.bonusIcon == nullptr)
        return OB_FAIL;
    math::Vector3 centre;
    for (int index = 0; index < kSquareCount; ++index)
    {
        layer::ImageLayer* square = MakeLayer(
            layout,
            base::WFormat(L"tetris_bonuses/figure_%d/figure_%d_%d").Arg(type).Arg(type).Arg(index + 1).GetResult());
        if (square == nullptr)
            return OB_FAIL;
        square->SetVisible(false);
        slot.squares[static_cast<std::size_t>(index)] = square;
        centre += PictureCentre(*square);
    }
    centre /= static_cast<float>(kSquareCount);
    slot.centre = centre;
    const render::Image* first = slot.squares.front()->GetImage();
    slot.squareSize = {static_cast<float>(first->GetWidth()), static_cast<float>(first->GetHeight()), 0.0f};
    return OB_OK;
}

layer::ImageLayer* ShapePanel::MakeLayer(file::ImageContainer* layout, const std::wstring& name)
{
    gui::LayoutLayer<layer::ImageLayer> made = gui::CreateImageLayer(layout, name, this);
    mLayers.emplace_back(made.layer);
    if (made.layer == nullptr || made.layer->GetImage() == nullptr)
    {
        OB_LOG(L"The figure panel cannot be built without its picture '%s'\n", name);
        return nullptr;
    }
    return made.layer;
}

// ---------------------------------------------------------------------------------------------
// Figures

void ShapePanel::AddFigure(int type)
{
    Slot* slot = FindSlot(type);
    if (slot == nullptr || slot->squares.front() == nullptr)
    {
        OB_LOG(L"The figure panel does not show figures of type %d; the figure is not shown\n", type);
        return;
    }
    const auto index = static_cast<std::size_t>(slot->count);
    layer::ImageLayer* square = slot->squares[index];
    const math::Vector3 centre = PictureCentre(*square);
    ParticlesController* effects = mField != nullptr ? mField->GetOverlayEffects() : nullptr;
    layer::ParticlesLayer* sparks = nullptr;
    if (effects != nullptr &&
        effects->SpawnTimed("sq_01", {centre.x, centre.y}, 0.0f, kSparksTime, true, mLinkHolder, &sparks) == OB_OK)
    {
        sparks->GetEmitter()->SetRandomMode(1);
        slot->pending[index].push_back(sparks);
    }
    square->SetVisible(true);
    if (++slot->count >= kSquareCount)
    {
        slot->count = 0;
        if (effects != nullptr)
        {
            const math::Vector3 icon = PictureCentre(*slot->bonusIcon);
            effects->SpawnNamed("la_target_3", {icon.x, icon.y}, nullptr);
        }
    }
    SetFillLevel(type);
}

void ShapePanel::SetFillLevel(int type)
{
    Slot* slot = FindSlot(type);
    if (slot == nullptr)
        return;
    int shown = 0;
    for (int index = kSquareCount; index > 0 && shown == 0; --index)
    {
        if (!slot->pending[static_cast<std::size_t>(index - 1)].empty())
            shown = index;
    }
    shown = std::max(shown, slot->count);
    for (int index = shown; index < kSquareCount; ++index)
    {
        if (layer::ImageLayer* square = slot->squares[static_cast<std::size_t>(index)])
            square->SetVisible(false);
    }
    slot->fill = static_cast<float>(shown) / static_cast<float>(kSquareCount);
}

void ShapePanel::OnParticlesDone(layer::ParticlesLayer* layer)
{
    for (int type = 1; type <= kTypeCount; ++type)
    {
        for (std::vector<layer::ParticlesLayer*>& pending : mSlots[static_cast<std::size_t>(type)].pending)
        {
            const auto found = std::find(pending.begin(), pending.end(), layer);
            if (found == pending.end())
                continue;
            pending.erase(found);
            SetFillLevel(type);
            return;
        }
    }
}

void ShapePanel::Update(float dt)
{
    for (int type = 1; type <= kTypeCount; ++type)
    {
        Slot& slot = mSlots[static_cast<std::size_t>(type)];
        math::StepTowards(slot.shownFill, kGlowSpeed * dt, slot.fill);
        if (slot.stages.back() != nullptr)
            slot.stages.back()->SetAlpha(slot.shownFill);
    }
}

int ShapePanel::TakeBonusForFigure(int type)
{
    Slot* slot = FindSlot(type);
    if (slot == nullptr)
        return 0;
    if (++slot->awarded < kSquareCount)
        return 0;
    slot->awarded = 0;
    return GetBonusKind(type);
}

// ---------------------------------------------------------------------------------------------
// Lookups

math::Vector3 ShapePanel::GetFigureCentre(int type) const
{
    return SlotValue(type, &Slot::centre);
}

math::Vector3 ShapePanel::GetSquareSize(int type) const
{
    return SlotValue(type, &Slot::squareSize);
}

int ShapePanel::GetCount(int type) const
{
    return SlotValue(type, &Slot::count);
}

int ShapePanel::GetAwardCount(int type) const
{
    return SlotValue(type, &Slot::awarded);
}

float ShapePanel::GetFill(int type) const
{
    return SlotValue(type, &Slot::fill);
}

float ShapePanel::GetShownFill(int type) const
{
    return SlotValue(type, &Slot::shownFill);
}

layer::ImageLayer* ShapePanel::GetSquare(int type, int index) const
{
    const Slot* slot = FindSlot(type);
    return slot != nullptr && index >= 0 && index < kSquareCount ? slot->squares[static_cast<std::size_t>(index)]
                                                                 : nullptr;
}

layer::ImageLayer* ShapePanel::GetStage(int type, int index) const
{
    const Slot* slot = FindSlot(type);
    return slot != nullptr && index >= 0 && index < kStageCount ? slot->stages[static_cast<std::size_t>(index)]
                                                                : nullptr;
}

int ShapePanel::GetBonusKind(int type)
{
    return type >= 1 && type <= kTypeCount ? kBonusKinds[type - 1] : 0;
}

ShapePanel::Slot* ShapePanel::FindSlot(int type)
{
    return type >= 1 && type <= kTypeCount ? &mSlots[static_cast<std::size_t>(type)] : nullptr;
}

const ShapePanel::Slot* ShapePanel::FindSlot(int type) const
{
    return type >= 1 && type <= kTypeCount ? &mSlots[static_cast<std::size_t>(type)] : nullptr;
}

math::Vector3 ShapePanel::PictureCentre(const layer::ImageLayer& layer)
{
    const render::Image* image = layer.GetImage();
    const float width = image != nullptr ? static_cast<float>(image->GetWidth()) : 0.0f;
    const float height = image != nullptr ? static_cast<float>(image->GetHeight()) : 0.0f;
    return layer.GetPosition() + math::Vector3(width * 0.5f, height * 0.5f, 0.0f);
}
