#include "Tests/Game/Support/BoardFixture.h"

namespace test
{

void BoardFixture::TearDown()
{
    mRig.reset();
    DiskFixture::TearDown();
}

BoardRig& BoardFixture::MakeRig(const BoardRig::Options& options)
{
    mRig.reset();
    mRig = std::make_unique<BoardRig>(mFolder, options);
    EXPECT_EQ(mRig->Ready(), OB_OK);
    return *mRig;
}

} // namespace test
