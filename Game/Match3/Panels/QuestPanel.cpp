#include "Game/Match3/Panels/QuestPanel.h"

#include "Core/Base/ImageInfo.h"
#include "Core/Base/LogSite.h"
#include "Core/Base/WFormat.h"
#include "Core/File/ImageContainer.h"
#include "Core/Layer/ImageLayer.h"
#include "Core/Layer/TextLayer.h"
#include "Core/Math/StepTowards.h"
#include "Core/Render/TextLayout.h"
#include "Core/Sound/SoundEffects.h"
#include "Framework/LayoutLayers.h"
#include "Game/Match3/Common/DropLayer.h"
#include "Game/Match3/Common/GameFont.h"
#include "Game/Match3/Common/NextRandom.h"
#include "Game/Match3/Panels/LevelResult.h"
#include "Game/Match3/Panels/QuestIconName.h"

#include <algorithm>
#include <cmath>

namespace
{

constexpr float kPulseTime = 0.5f;
constexpr float kPulseScale = 1.2f;
constexpr float kFadeSpeed = 2.0f;

/// Chip quests: any colour (0) or colour 1..4 (kinds 1..4).
bool MatchesChip(int kind, int colour)
{
    return colour != 0 && (kind == 0 || kind == colour);
}

/// Figure quests: any figure (5) or figure 1..4 (kinds 6..9).
bool MatchesFigure(int kind, int figure)
{
    return figure >= 1 && figure <= 4 && (kind == 5 || kind == 5 + figure);
}

/// Bonus quests: any bonus (10) or kind 1..4 (kinds 11..14).
bool MatchesBonus(int kind, int bonus)
{
    return bonus >= 1 && bonus <= 4 && (kind == 10 || kind == 10 + bonus);
}

/// The score quest.
bool MatchesScore(int kind, int /*unused*/)
{
    return kind == QuestPanel::kScoreQuest;
}

/// The spin quest.
bool MatchesSpin(int kind, int /*unused*/)
{
    return kind == QuestPanel::kSpinQuest;
}

/// The width a counter may take in its well: the well's ends are half circles, which the text
/// keeps out of.
float TextRoom(const base::Rect& well)
{
    return std::max(1.0f, static_cast<float>(well.w) - static_cast<float>(well.h) / 2.0f);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction and destruction

QuestPanel::~QuestPanel()
{
    for (Entry& entry : mEntries)
    {
        DropLayer(entry.icon);
        DropLayer(entry.check);
        DropLayer(entry.text);
    }
    DropLayer(mBackground);
}

// ---------------------------------------------------------------------------------------------
// Set-up

OBResultEnum QuestPanel::Init(file::ImageContainer* interfaceLayout, file::ImageContainer* iconLayout,
                              const std::vector<LevelRecord::Quest>& quests)
{
    mBackground = gui::CreateImageLayer(interfaceLayout, L"quests/quests_back", this).layer;
    if (mBackground == nullptr)
        return OB_FAIL;
    for (const LevelRecord::Quest& quest : quests)
    {
        if (mCount == mEntries.size() || quest.target < 1 || quest.kind < 0 || quest.kind >= kNoQuest)
        {
            OB_LOG(L"A quest of kind %d with target %d does not fit the quest panel; it is left out\n", quest.kind,
                   quest.target);
            continue;
        }
        if (const OBResultEnum built = BuildEntry(mCount, quest, interfaceLayout, iconLayout); built != OB_OK)
            return built;
        ++mCount;
    }
    return OB_OK;
}

OBResultEnum QuestPanel::BuildEntry(unsigned index, const LevelRecord::Quest& quest,
                                    file::ImageContainer* interfaceLayout, file::ImageContainer* iconLayout)
{
    Entry& entry = mEntries[index];
    const std::wstring prefix = base::WFormat(L"quests/quest%d/").Arg(static_cast<int>(index + 1)).GetResult();
    gui::LayoutLayer<layer::ImageLayer> icon = gui::CreateImageLayer(iconLayout, QuestIconName(quest.kind), this);
    entry.icon = icon.layer;
    gui::LayoutLayer<layer::ImageLayer> check = gui::CreateImageLayer(interfaceLayout, prefix + L"galka", this);
    entry.check = check.layer;
    if (entry.icon == nullptr || entry.check == nullptr || icon.info == nullptr || check.info == nullptr)
        return OB_FAIL;
    entry.check->SetVisible(false);
    entry.check->SetAlpha(0.0f);
    const base::Rect& c = check.info->rect;
    const base::Rect& i = icon.info->rect;
    const float iconX =
        std::ceil(static_cast<float>(c.x) + static_cast<float>(c.w) / 2.0f - static_cast<float>(i.w) / 2.0f);
    const float iconY =
        std::ceil(static_cast<float>(c.y) + static_cast<float>(c.h) / 2.0f - static_cast<float>(i.h) / 2.0f);
    entry.icon->SetPosition(math::Vector3(iconX, iconY, 0.0f));
    entry.check->SetPosition(math::Vector3(std::ceil(iconX + static_cast<float>(i.w) - static_cast<float>(c.w) / 2.0f),
                                           std::ceil(iconY + static_cast<float>(i.h) - static_cast<float>(c.h) / 2.0f),
                                           0.0f));
    entry.text = MakeCentredText(24);
    render::TextLayout tight = entry.text->GetLayout();
    tight.letterSpacing = kCounterSpacing;
    entry.text->SetLayout(tight);
    AddChild(entry.text);
    const base::ImageInfo* place = interfaceLayout->GetImageInfo(prefix + L"90_90");
    if (place == nullptr)
    {
        OB_LOG(L"The layout has no quest text place '%s'\n", prefix + L"90_90");
        return OB_FAIL;
    }
    entry.textPosition =
        math::Vector3(static_cast<float>(place->rect.x) + static_cast<float>(place->rect.w) / 2.0f,
                      static_cast<float>(place->rect.y) + static_cast<float>(place->rect.h) / 2.0f, 0.0f);
    entry.textRoom = TextRoom(place->rect);
    entry.kind = quest.kind;
    entry.target = static_cast<unsigned>(quest.target);
    ShowProgress(index);
    entry.pulse = 0.0f;
    return OB_OK;
}

// ---------------------------------------------------------------------------------------------
// Counting

void QuestPanel::CountChip(int colour)
{
    Count(MatchesChip, colour, 1);
}

void QuestPanel::CountFigure(int figure)
{
    Count(MatchesFigure, figure, 1);
}

void QuestPanel::CountBonus(int kind)
{
    Count(MatchesBonus, kind, 1);
}

void QuestPanel::AddScore(unsigned points)
{
    Count(MatchesScore, 0, points);
}

void QuestPanel::CountSpin()
{
    Count(MatchesSpin, 0, 1);
}

void QuestPanel::AddLuck(unsigned amount)
{
    std::vector<unsigned> candidates;
    for (unsigned i = 0; i < mCount; ++i)
    {
        if (mEntries[i].progress < mEntries[i].target && mEntries[i].kind != kScoreQuest)
            candidates.push_back(i);
    }
    if (candidates.empty())
        return;
    const unsigned picked = candidates[NextRandom() % candidates.size()];
    mEntries[picked].progress += amount;
    ShowProgress(picked);
}

void QuestPanel::Count(Matcher matches, int value, unsigned amount)
{
    for (unsigned i = 0; i < mCount; ++i)
    {
        if (!matches(mEntries[i].kind, value))
            continue;
        mEntries[i].progress += amount;
        ShowProgress(i);
    }
}

void QuestPanel::ShowProgress(unsigned index)
{
    Entry& entry = mEntries[index];
    if (entry.progress >= entry.target)
    {
        entry.progress = entry.target;
        entry.check->SetVisible(true);
        SoundEffects::Instance()->Play(L"game_quest_done");
    }
    if (!entry.text->IsVisible())
        return;
    entry.pulse = kPulseTime;
    entry.text->SetText(
        base::WFormat(L"%d/%d").Arg(static_cast<int>(entry.progress)).Arg(static_cast<int>(entry.target)).GetResult());
    FitText(entry);
    entry.text->SetPosition(entry.textPosition);
    entry.text->SnapToPixels();
}

void QuestPanel::FitText(Entry& entry)
{
    entry.text->CalcContentBounds();
    const math::BoundingBox& box = entry.text->GetContentBox();
    const float width = box.max.x - box.min.x;
    entry.fit = width > entry.textRoom ? entry.textRoom / width : 1.0f;
    const float scale = std::min(entry.text->GetScale().x, entry.fit); // never wider than the room now
    entry.text->SetScale({scale, scale, entry.text->GetScale().z});
}

// ---------------------------------------------------------------------------------------------
// Queries

bool QuestPanel::AreAllDone() const
{
    for (unsigned i = 0; i < mCount; ++i)
    {
        if (mEntries[i].progress < mEntries[i].target)
            return false;
    }
    return true;
}

bool QuestPanel::HasOnlyScoreQuestsLeft() const
{
    bool unfinished = false;
    for (unsigned i = 0; i < mCount; ++i)
    {
        if (mEntries[i].progress >= mEntries[i].target)
            continue;
        if (mEntries[i].kind != kScoreQuest)
            return false;
        unfinished = true;
    }
    return unfinished;
}

void QuestPanel::AddToResult(LevelResult& result) const
{
    for (unsigned i = 0; i < mCount; ++i)
        result.AddQuest(mEntries[i].kind, mEntries[i].target, mEntries[i].progress);
}

// ---------------------------------------------------------------------------------------------
// Per frame

void QuestPanel::Update(float dt)
{
    for (unsigned i = 0; i < mCount; ++i)
    {
        Entry& entry = mEntries[i];
        if (entry.check->IsVisible())
        {
            float checkAlpha = entry.check->GetAlpha();
            math::StepTowards(checkAlpha, kFadeSpeed * dt, 1.0f);
            entry.check->SetAlpha(checkAlpha);
            float textAlpha = entry.text->GetAlpha();
            if (math::StepTowards(textAlpha, kFadeSpeed * dt, 0.0f))
                entry.text->SetVisible(false);
            entry.text->SetAlpha(textAlpha);
        }
        float scale = entry.text->GetScale().x;
        const bool pulsed = math::StepTowards(entry.pulse, dt, 0.0f);
        math::StepTowards(scale, dt * entry.fit, (pulsed ? 1.0f : kPulseScale) * entry.fit);
        entry.text->SetScale({scale, scale, entry.text->GetScale().z});
    }
}
