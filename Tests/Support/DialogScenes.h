#pragma once

#include "Core/Base/Result.h"

#include <string>

namespace test
{

class TempFolder;

// Dialog effect scenes made with the scene writer, each of one object without a mesh:
// - kShowScene, 0 to 1 s: x from 100 to 0, y 20, dissolve from 1 to 0 (alpha = time);
// - kHideScene, 0 to 0.5 s: x from 0 to -100, y 20, dissolve from 0 to 1 (alpha = 1 - 2 × time);
// - kTwoObjectScene: the show scene with a second object.
// kEffects defines the effects "slide" (kShowScene, kHideScene) for the dialog "Slider".

/// The show scene's path.
constexpr const char* kShowScene = "scenes/show.scn";
/// The hide scene's path.
constexpr const char* kHideScene = "scenes/hide.scn";
/// The path of a scene with two objects.
constexpr const char* kTwoObjectScene = "scenes/two.scn";
/// A "DialogEffects" element giving the dialog "Slider" the effects "slide".
constexpr const char* kEffects = R"(<DialogEffects>
  <Data><Anim name="slide" show_anim_data="scenes/show.scn" hide_anim_data="scenes/hide.scn"/></Data>
  <Dialogs><Slider effects="slide"/></Dialogs>
</DialogEffects>)";

/// Writes the three scenes into folder.
void WriteDialogScenes(const TempFolder& folder);

/// Reads xml, a "DialogEffects" element, into the dialog effects manager; its result, or
/// OB_FAIL when xml is not well formed.
OBResultEnum LoadDialogEffects(const std::string& xml);

} // namespace test
