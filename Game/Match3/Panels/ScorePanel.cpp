#include "Game/Match3/Panels/ScorePanel.h"

#include "Core/Base/ImageInfo.h"
#include "Core/Base/LogSite.h"
#include "Core/Base/WFormat.h"
#include "Core/File/ImageContainer.h"
#include "Core/Layer/ImageLayer.h"
#include "Core/Layer/TextLayer.h"
#include "Framework/LayoutLayers.h"
#include "Game/Match3/Common/DropLayer.h"
#include "Game/Match3/Common/GameFont.h"

// ---------------------------------------------------------------------------------------------
// Construction and destruction

ScorePanel::~ScorePanel()
{
    DropLayer(mText);
    DropLayer(mBackground);
}

// ---------------------------------------------------------------------------------------------
// Set-up

OBResultEnum ScorePanel::Init(file::ImageContainer* layout)
{
    gui::LayoutLayer<layer::ImageLayer> background = gui::CreateImageLayer(layout, L"time_score/score_back", this);
    mBackground = background.layer;
    if (mBackground == nullptr || background.info == nullptr)
        return OB_FAIL;
    const base::ImageInfo* place = layout->GetImageInfo(L"time_score/score");
    if (place == nullptr)
    {
        OB_LOG(L"The layout has no score text place 'time_score/score'\n");
        return OB_FAIL;
    }
    const base::Rect& back = background.info->rect;
    mTextPosition = {static_cast<float>(place->rect.x + place->rect.w / 2 - back.x),
                     static_cast<float>(place->rect.y + place->rect.h / 2 - back.y), 0.0f};
    mText = MakeCentredText(32);
    mBackground->AddChild(mText);
    SetScoreText(0);
    return OB_OK;
}

// ---------------------------------------------------------------------------------------------
// Score

void ScorePanel::AddScore(unsigned points)
{
    mScore += points;
    SetScoreText(mScore);
}

void ScorePanel::SetScoreText(unsigned value)
{
    if (mText == nullptr)
        return;
    mText->SetText(GroupDigits(value));
    mText->SetPosition(mTextPosition);
    mText->SnapToPixels();
}

std::wstring ScorePanel::GetScoreText() const
{
    return mText != nullptr ? mText->GetText() : std::wstring();
}

std::wstring ScorePanel::GroupDigits(unsigned value)
{
    std::wstring text;
    unsigned rest = value;
    do
    {
        if (!text.empty())
            text.insert(0, L" ");
        const int group = static_cast<int>(rest % 1000);
        text.insert(0, base::WFormat(rest < 1000 ? L"%d" : L"%03d").Arg(group).GetResult());
        rest /= 1000;
    } while (rest != 0);
    return text;
}
