#pragma once

#include "Core/Base/Delegate.h"
#include "Core/Base/Result.h"
#include "Core/Base/SharedPtr.h"
#include "Core/Layer/Layer.h"
#include "Core/Math/Vector3.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace file
{
class ImageContainer;
}
namespace layer
{
class ImageLayer;
class ParticlesLayer;
} // namespace layer

class GameFieldListener;

/// The figure panel: one slot per figure type (1 L, 2 I, 3 S, 4 O) on a plate whose glow follows
/// the slot's fill. Each figure that arrives lights the next of its slot's four squares with a
/// burst of sparks; the fourth empties the slot again once its sparks have ended.
///
/// The award of bonus chips does not wait for the figures to arrive: every figure of a released
/// path is counted when the path is released, and every fourth of a type earns that type's
/// bonus. The squares only show the figures that have arrived.
class ShapePanel : public layer::Layer
{
public:
    /// Figure types are 1..kTypeCount.
    static constexpr int kTypeCount = 4;
    /// Squares of a slot; every kSquareCount-th figure of a type earns a bonus.
    static constexpr int kSquareCount = 4;
    /// Stage pictures of a slot; the last is the glow that follows the fill.
    static constexpr int kStageCount = 5;

    /// Nothing built.
    ShapePanel();
    /// Deletes the panel's layers; sparks still playing no longer reach it.
    ~ShapePanel() override;
    ShapePanel(const ShapePanel&) = delete;
    ShapePanel& operator=(const ShapePanel&) = delete;

    /// Builds the panel from layout: the stage pictures of every slot, and for each figure type
    /// field makes available its empty outline, bonus icon and four hidden squares; the bottom
    /// frame on top. field (not owned) must outlive the panel. The first failure is returned
    /// (logged).
    OBResultEnum Init(GameFieldListener* field, file::ImageContainer* layout);
    /// A figure of type arrived: its next square lights up with sparks; the fourth empties the
    /// slot's count and plays the bonus icon's effect.
    void AddFigure(int type);
    /// Hides the squares of type beyond the figures shown (arrived, or sparks still playing)
    /// and sets the fill the glow moves towards.
    void SetFillLevel(int type);
    /// The sparks of layer have ended: its square no longer holds the slot's fill.
    void OnParticlesDone(layer::ParticlesLayer* layer);
    /// Moves every slot's glow towards its fill by at most 2 × dt.
    void Update(float dt);
    /// Counts one more figure of type for the awards; returns the bonus kind the figure earns
    /// (every fourth of a type), or 0.
    int TakeBonusForFigure(int type);

    /// The centre of type's squares, where its figures fly to; (0, 0, 0) for a type the panel
    /// does not show.
    math::Vector3 GetFigureCentre(int type) const;
    /// The size (width, height, 0) of one of type's squares; zero for a type the panel does not
    /// show.
    math::Vector3 GetSquareSize(int type) const;
    /// The figures of type shown since the slot last emptied (0..3).
    int GetCount(int type) const;
    /// The figures of type counted for the awards since its last award (0..3).
    int GetAwardCount(int type) const;
    /// The fill of type's slot in quarters (0..1).
    float GetFill(int type) const;
    /// The fill type's glow shows (0..1).
    float GetShownFill(int type) const;
    /// Square index (0..3) of type, or null when the panel does not show the type.
    layer::ImageLayer* GetSquare(int type, int index) const;
    /// Stage index (0..4) of type's slot, or null.
    layer::ImageLayer* GetStage(int type, int index) const;
    /// The bonus kind of figure type (1 L: 4, 2 I: 2, 3 S: 3, 4 O: 1), or 0 outside 1..4.
    static int GetBonusKind(int type);

private:
    class SparksLink;

    /// One figure type's slot.
    struct Slot
    {
        std::array<layer::ImageLayer*, kSquareCount> squares{};                ///< hidden until filled
        std::array<layer::ImageLayer*, kStageCount> stages{};                  ///< the plate's stages
        int count = 0;                                                         ///< figures shown since it last emptied
        int awarded = 0;                                                       ///< figures counted since the last award
        float fill = 0.0f;                                                     ///< target fill, quarters
        float shownFill = 0.0f;                                                ///< the glow's fill
        math::Vector3 centre;                                                  ///< mean centre of the squares
        math::Vector3 squareSize;                                              ///< width and height of a square
        layer::ImageLayer* bonusIcon = nullptr;                                ///< the bonus the slot earns
        layer::ImageLayer* emptyOutline = nullptr;                             ///< the figure's outline
        std::array<std::vector<layer::ParticlesLayer*>, kSquareCount> pending; ///< sparks still playing
    };

    /// A new image layer of element name of layout on top of the panel's children, kept for
    /// deletion; null (logged) when its picture cannot be made.
    layer::ImageLayer* MakeLayer(file::ImageContainer* layout, const std::wstring& name);
    /// Builds the outline, bonus icon and squares of type.
    OBResultEnum BuildFigure(int type, file::ImageContainer* layout);
    /// The slot of type, or null outside 1..4.
    Slot* FindSlot(int type);
    /// The slot of type, or null outside 1..4.
    const Slot* FindSlot(int type) const;
    /// field of type's slot, or its zero value outside 1..4.
    template <typename T>
    T SlotValue(int type, T Slot::*field) const
    {
        const Slot* slot = FindSlot(type);
        return slot != nullptr ? slot->*field : T();
    }
    /// The centre of layer's picture, in the panel's coordinates.
    static math::Vector3 PictureCentre(const layer::ImageLayer& layer);

    GameFieldListener* mField = nullptr;
    std::array<Slot, kTypeCount + 1> mSlots{};
    layer::ImageLayer* mBottomFrame = nullptr;
    std::vector<std::unique_ptr<layer::ImageLayer>> mLayers;
    SparksLink* mLink = nullptr; ///< owned by mLinkHolder
    base::SharedPtr<base::Delegate1<layer::ParticlesLayer*, void>> mLinkHolder;
};
