#pragma once

#include "Game/Shell/Kit/BrannicButton.h"

#include <memory>
#include <string>
#include <vector>

namespace layer
{
class ParticlesLayer;
}

/// A button of the main menu: a game button that bursts a particle effect over itself when the
/// pointer enters it, at most once each hover interval (0.5 s). Each burst plays once as a child
/// of the button's layer and goes when it has ended. An effect the particle library does not
/// have gives no burst.
class MainMenuButton : public BrannicButton
{
public:
    /// Seconds between two bursts at least.
    static constexpr float kHoverInterval = 0.5f;

    /// A button without pictures yet; the first burst may come once an interval has passed.
    MainMenuButton();
    /// Takes every burst off the button's layer and deletes it, then the button goes.
    ~MainMenuButton() override;

    /// Builds the button as BrannicButton::Init does and keeps hoverEffect, the effect to burst.
    OBResultEnum Init(file::ImageContainer* folder, const std::wstring& normal, const std::wstring& hover,
                      const std::wstring& shape, const std::string& hoverEffect);

    /// The game button's look and sound; entering it bursts when an interval has passed since
    /// the last burst.
    OBResultEnum OnStateChanged(int state) override;
    /// The game button's pulse; the clock of the bursts; the bursts playing advance, the ended
    /// ones go.
    OBResultEnum OnUpdate(float dt) override;
    /// Starts a burst now (the clock starts again, also when the effect is missing).
    void StartHoverBurst();

    /// The effect burst on entering.
    const std::string& GetHoverEffect() const { return mHoverEffect; }
    /// The bursts still playing, oldest first.
    const std::vector<std::unique_ptr<layer::ParticlesLayer>>& GetBursts() const { return mBursts; }
    /// The bursts started so far (those of a missing effect included).
    int GetBurstsStarted() const { return mBurstsStarted; }

private:
    /// Advances burst by dt while it plays (true); an ended burst leaves the button's layer
    /// (false), for the caller to delete.
    bool AdvanceBurst(layer::ParticlesLayer& burst, float dt);

    std::string mHoverEffect;
    std::vector<std::unique_ptr<layer::ParticlesLayer>> mBursts;
    float mSinceBurst = 0.0f;
    int mBurstsStarted = 0;
};
