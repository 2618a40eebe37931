#pragma once

#include "Core/Base/Result.h"

#include <functional>
#include <memory>

namespace file
{
class ImageContainer;
}

namespace layer
{
class ImageLayer;
class Layer;
class ParticlesLayer;
class RectHitLayer;
} // namespace layer

class Buyer;
class BuyBonusDialog;

/// The slot machine's purple fifth slot: until the player buys it for the level a "buy" sign
/// with a sparkle covers it and a click on the sign shows the offer (BuyBonusDialog, built with
/// the unit); once bought the purple back shows and the machine gets its fifth reel. The slot
/// cannot be bought while the machine spins, so that every spin ends with the reels it began.
class SlotBuyUnit
{
public:
    /// Builds the purple back, the sign and its hit area in parent from layout for level index
    /// levelIndex (bought when the player's profile says so); onBought runs after a purchase.
    SlotBuyUnit(layer::Layer* parent, file::ImageContainer* layout, int levelIndex, std::function<void()> onBought);
    /// Deletes its layers and the offer.
    ~SlotBuyUnit();
    SlotBuyUnit(const SlotBuyUnit&) = delete;
    SlotBuyUnit& operator=(const SlotBuyUnit&) = delete;

    /// Shows the offer above the game screen (at the frame manager's next update), its tip
    /// chosen for the player's crystals now; nothing when it is shown already. OB_FAIL (logged)
    /// without a frame manager.
    OBResultEnum ShowOffer();
    /// Enables or disables the sign's click and the purchase (disabled while the machine spins).
    void SetEnabled(bool enabled);
    /// Advances the sparkle while not bought.
    void Update(float dt);
    /// Pays the price, closes the offer, records the purchase for the level and adds the fifth
    /// reel; nothing when bought already. False (logged) when the player cannot pay or the
    /// machine spins.
    bool Buy();

    /// True once the slot is bought.
    bool IsBought() const { return mBought; }
    /// The purple back (the fifth reel sits in it); null when missing.
    layer::ImageLayer* GetPurpleBack() const { return mPurpleBack; }
    /// The sign's hit area.
    layer::RectHitLayer* GetHitArea() const { return mHitArea; }
    /// The offer.
    BuyBonusDialog& GetOffer() const { return *mOffer; }

private:
    /// Shows the bought or the unbought look.
    void ShowBought();

    layer::Layer* mParent;
    int mLevelIndex;
    unsigned mPrice = 5;
    std::function<void()> mOnBought;
    layer::ImageLayer* mPurpleBack = nullptr;
    layer::ImageLayer* mSignBack = nullptr;
    layer::ImageLayer* mSign = nullptr;
    layer::RectHitLayer* mHitArea = nullptr;
    layer::ParticlesLayer* mSparkle = nullptr;
    std::unique_ptr<Buyer> mBuyer;
    std::unique_ptr<BuyBonusDialog> mOffer;
    bool mBought = false;
};
