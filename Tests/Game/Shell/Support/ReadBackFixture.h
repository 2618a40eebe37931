#pragma once

#include "Tests/Game/Shell/Support/ReadBackScreen.h"

#include <gtest/gtest.h>

namespace test
{

/// A shell test (Base: ShellFixture or one derived from it) that looks at what it draws: the
/// screen started, the fonts and effects loaded through its render, the game's dialog effects.
/// The application (with the dialogs' pictures) goes before the screen's render.
template <typename Base>
class ReadBackFixture : public Base
{
protected:
    void SetUp() override
    {
        Base::SetUp();
        if (this->IsSkipped() || this->HasFatalFailure())
            return;
        ASSERT_EQ(mScreen.Start(), OB_OK);
        this->UseRender(mScreen.GetRender());
        this->UseGameEffects();
    }

    ReadBackScreen mScreen;
};

} // namespace test
