#pragma once

#include <array>
#include <memory>
#include <vector>

namespace file
{
class ImageContainer;
}

namespace layer
{
class ImageLayer;
class Layer;
class ParticlesLayer;
} // namespace layer

class ColourJar;
class ShuffleAnimator;
class ShuffleListener;
class SlotBuyUnit;
class SlotResultIcon;

/// The slot machine of a level with four chip colours: collected chips fill four colour jars;
/// when all are full the machine spins one reel per jar (and the purple fifth reel once bought),
/// each reel's result icon flies to the panel it pays into, and the first arrival reports the
/// spin's result kinds to the listener, exactly once a spin. Jars that fill up again during a
/// spin start the next spin once the machine is idle after the payment.
class SlotMachine
{
public:
    /// Result kinds of a reel (its value & 3).
    enum ResultKind
    {
        RESULT_TIME = 0,    ///< time or moves
        RESULT_LUCK = 1,    ///< progress on a quest
        RESULT_SCORE = 2,   ///< points
        RESULT_CRYSTAL = 3, ///< crystals
    };

    /// Builds the jars, the buy unit, the frames, the "slot" effect, the reels and result icons
    /// into parent from "data/gui/interface" for level index levelIndex, and fills the jars'
    /// capacity from the player's slot-machine upgrade. Missing pictures are logged.
    SlotMachine(ShuffleListener* listener, layer::Layer* parent, int levelIndex);
    /// Deletes everything it built.
    ~SlotMachine();
    SlotMachine(const SlotMachine&) = delete;
    SlotMachine& operator=(const SlotMachine&) = delete;

    /// Adds n collected chips of colour (1..4) to its jar; when every jar is full, spins (or,
    /// during a spin, spins once the machine is idle again).
    void AddChips(int colour, unsigned n);
    /// Advances the reels, the result icons, the effects, the buy unit and the middle frame;
    /// starts a spin that waited for the machine to be idle.
    void Update(float dt);
    /// True when no spin runs.
    bool IsIdle() const { return mReady; }
    /// The fifth slot was bought: a purple reel and its result icon join.
    void OnFifthSlotBought();

    /// The jars, in the order green, yellow, blue, red.
    const std::vector<std::unique_ptr<ColourJar>>& GetJars() const { return mJars; }
    /// The reels, one a jar in jar order, then the purple one.
    const std::vector<std::unique_ptr<ShuffleAnimator>>& GetReels() const { return mReels; }
    /// The result icons, one a reel.
    const std::vector<std::unique_ptr<SlotResultIcon>>& GetIcons() const { return mIcons; }
    /// The buy unit.
    SlotBuyUnit& GetBuyUnit() const { return *mBuyUnit; }
    /// The result kinds of the last spin, one a reel.
    std::vector<int> ResultKinds() const;
    /// True when a spin waits for the machine to be idle.
    bool IsSpinPending() const { return mSpinPending; }
    /// The capacity of each jar.
    unsigned GetCapacity() const { return mCapacity; }

private:
    /// Starts a spin: values drawn, icons prepared, reels started, jars emptied.
    void Spin();
    /// A reel stopped; when all did, the icons grow and fly.
    void OnReelStopped(ShuffleAnimator* reel);
    /// The first icon of a spin arrived: the spin ends and is paid.
    void OnIconArrived();
    /// Adds the reel in parent and its result icon of colour (0 purple).
    void AddReel(layer::Layer* parent, int colour);
    /// Sets every jar's capacity from the player's upgrade (emptying the jars).
    void SetCapacity();
    /// True when every jar is full.
    bool AreJarsFull() const;
    /// Shows or hides every jar's fill and gem.
    void ShowJars(bool show);
    /// x of colour's back (0 purple), layout coordinates.
    int BackX(int colour) const;

    ShuffleListener* mListener;
    layer::Layer* mParent;
    int mLevelIndex;
    std::unique_ptr<file::ImageContainer> mLayout;
    int mCounter = 0;
    float mMiddleFade = 0.0f;
    layer::ImageLayer* mFrame = nullptr;
    layer::ImageLayer* mMiddleFrame = nullptr;
    std::vector<std::unique_ptr<ColourJar>> mJars;
    std::unique_ptr<SlotBuyUnit> mBuyUnit;
    std::array<int, 5> mValues{};
    std::vector<std::unique_ptr<ShuffleAnimator>> mReels;
    std::vector<std::unique_ptr<SlotResultIcon>> mIcons;
    layer::ParticlesLayer* mSlotEffect = nullptr;
    bool mMiddleFading = false;
    bool mReady = true;
    bool mSpinPending = false;
    unsigned mCapacity = 0;
};
