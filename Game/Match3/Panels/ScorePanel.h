#pragma once

#include "Core/Base/Result.h"
#include "Core/Layer/Layer.h"
#include "Core/Math/Vector3.h"

#include <string>

namespace file
{
class ImageContainer;
}

namespace layer
{
class ImageLayer;
class TextLayer;
} // namespace layer

/// The level's score on its background, written in groups of three digits ("1 234 567"). A new
/// panel starts at 0; the game field adds the points of every chip and slot-machine win.
class ScorePanel : public layer::Layer
{
public:
    /// Score 0, nothing built.
    ScorePanel() = default;
    /// Deletes the panel's layers.
    ~ScorePanel() override;
    ScorePanel(const ScorePanel&) = delete;
    ScorePanel& operator=(const ScorePanel&) = delete;

    /// Builds the background "time_score/score_back" and the text centred on the element
    /// "time_score/score" of layout, showing 0. OB_FAIL (logged) when either is missing.
    OBResultEnum Init(file::ImageContainer* layout);

    /// Adds points to the score and shows it.
    void AddScore(unsigned points);
    /// Shows value in groups of three digits.
    void SetScoreText(unsigned value);

    /// The level's score.
    unsigned GetScore() const { return mScore; }
    /// The text shown, empty before Init.
    std::wstring GetScoreText() const;

    /// value in groups of three digits separated by one blank, the highest group unpadded.
    static std::wstring GroupDigits(unsigned value);

private:
    math::Vector3 mTextPosition;
    layer::TextLayer* mText = nullptr;
    layer::ImageLayer* mBackground = nullptr;
    unsigned mScore = 0;
};
