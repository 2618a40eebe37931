#include "Tests/Game/Match3/SlotMachine/SlotMachineFixture.h"

#include "Tests/Game/Support/TestGameApplication.h"
#include "Tests/Support/TestApplication.h"

namespace test
{

void SlotMachineFixture::SetUp()
{
    TestGameApplication::Install(); // before the engine makes its application
    PanelFixture::SetUp();
}

void SlotMachineFixture::TearDown()
{
    mMachine.reset();
    SetApplicationFactory(nullptr);
    PanelFixture::TearDown();
}

SlotMachine& SlotMachineFixture::Make()
{
    mMachine.reset();
    mMachine = std::make_unique<SlotMachine>(&mField, &mParent, kLevel);
    return *mMachine;
}

void SlotMachineFixture::FillJars(unsigned chips) const
{
    for (int colour = 1; colour <= 4; ++colour)
        mMachine->AddChips(colour, chips);
}

void SlotMachineFixture::RunUntilReported(std::size_t reports) const
{
    for (int frame = 0; frame < 600 && mField.shuffles.size() < reports; ++frame)
        mMachine->Update(kFrame);
}

} // namespace test
