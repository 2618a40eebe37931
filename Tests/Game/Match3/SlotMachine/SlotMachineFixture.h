#pragma once

#include "Core/Layer/Layer.h"
#include "Game/Match3/SlotMachine/SlotMachine.h"
#include "Tests/Game/Match3/Panels/PanelFixture.h"

#include <cstddef>
#include <memory>

namespace test
{

/// A test of the slot machine of the panels' test layout (jars of capacity 10) for level index
/// kLevel, its layers under mParent; the engine's application is a test game, whose frames the
/// fifth slot's offer shows through once the test gives it a display.
class SlotMachineFixture : public PanelFixture
{
protected:
    /// The level the machine is made for.
    static constexpr int kLevel = 2;
    /// The frame time of the machine's updates.
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override;
    void TearDown() override;

    /// The level's slot machine, made anew (a start or a restart of the level).
    SlotMachine& Make();
    /// Adds chips of each colour to its jar (10 fill them).
    void FillJars(unsigned chips = 10) const;
    /// Frames until the field heard of reports spins (at most 10 s).
    void RunUntilReported(std::size_t reports) const;

    layer::Layer mParent;
    std::unique_ptr<SlotMachine> mMachine;
};

} // namespace test
