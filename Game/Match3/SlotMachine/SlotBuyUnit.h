#pragma once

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

/// The slot machine's purple fifth slot: until the player buys it for the level a "buy" sign
/// with a sparkle covers it and a click on the sign asks for the offer; once bought the purple
/// back shows and the machine gets its fifth reel.
class SlotBuyUnit
{
public:
    /// Builds the purple back, the sign and its hit area in parent from layout for level index
    /// levelIndex (bought when the player's profile says so); onBought runs after a purchase.
    SlotBuyUnit(layer::Layer* parent, file::ImageContainer* layout, int levelIndex, std::function<void()> onBought);
    /// Deletes its layers.
    ~SlotBuyUnit();
    SlotBuyUnit(const SlotBuyUnit&) = delete;
    SlotBuyUnit& operator=(const SlotBuyUnit&) = delete;

    /// Sets who is asked for the offer when the sign is clicked (the purchase dialog).
    void SetOfferHandler(std::function<void()> handler) { mOnOffer = std::move(handler); }
    /// Enables or disables the sign's click (disabled while the machine spins).
    void SetEnabled(bool enabled);
    /// Advances the sparkle while not bought.
    void Update(float dt);
    /// Pays the price, records the purchase for the level and adds the fifth reel; nothing when
    /// bought already. False (logged) when the player cannot pay.
    bool Buy();

    /// True once the slot is bought.
    bool IsBought() const { return mBought; }
    /// The purple back (the fifth reel sits in it); null when missing.
    layer::ImageLayer* GetPurpleBack() const { return mPurpleBack; }
    /// The sign's hit area.
    layer::RectHitLayer* GetHitArea() const { return mHitArea; }

private:
    /// Shows the bought or the unbought look.
    void ShowBought();

    layer::Layer* mParent;
    int mLevelIndex;
    unsigned mPrice = 5;
    std::function<void()> mOnBought;
    std::function<void()> mOnOffer;
    layer::ImageLayer* mPurpleBack = nullptr;
    layer::ImageLayer* mSignBack = nullptr;
    layer::ImageLayer* mSign = nullptr;
    layer::RectHitLayer* mHitArea = nullptr;
    layer::ParticlesLayer* mSparkle = nullptr;
    std::unique_ptr<Buyer> mBuyer;
    bool mBought = false;
};
