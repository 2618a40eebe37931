#include "Tests/Support/ControlLayoutFixture.h"

#include "Framework/GuiDefaults.h"
#include "Tests/Support/ImageFixtures.h"

namespace test
{

void ControlLayoutFixture::SetUp()
{
    LayoutFixture::SetUp();
    mFolder.WriteFile("data/gui/control/layers.xml", R"(<Layers>
  <Layer name="deco" x="130" y="70" width="8" height="8"/>
  <Layer name="a" x="10" y="10" width="20" height="20"/>
  <Layer name="b" x="40" y="0" width="10" height="10"/>
  <Layer name="ghost" x="5" y="5" width="4" height="4"/>
</Layers>)");
    for (const char* picture : {"deco", "a", "b"})
        WriteImageFixture(mFolder, std::string("data/gui/control/") + picture + ".png", "picture.png");
    UseData(false);
    gui::GuiDefaults::SetRender(&mRender);
}

void ControlLayoutFixture::TearDown()
{
    gui::GuiDefaults::SetRender(nullptr);
    LayoutFixture::TearDown();
}

} // namespace test
