#pragma once

#include "Tests/Game/Support/BoardRig.h"
#include "Tests/Support/DiskFixture.h"

#include <memory>

namespace test
{

/// A test of the game's board: fresh engine services in a temporary current folder, the main
/// log captured, and a BoardRig made on demand (the shared random counter starts at 0).
class BoardFixture : public DiskFixture
{
protected:
    /// Deletes the rig, then the services.
    void TearDown() override;
    /// Makes the rig with options (replacing one made before); the test fails when the board
    /// cannot be set up.
    BoardRig& MakeRig(const BoardRig::Options& options = {});

    std::unique_ptr<BoardRig> mRig;
};

} // namespace test
