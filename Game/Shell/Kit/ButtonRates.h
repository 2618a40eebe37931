#pragma once

// The speeds at which every game button follows the pointer, in units a second: how fast the
// hover look glows in and out, and how fast a held button shrinks and grows back. The game's
// start sets them (7 and 10) before any button exists; buttons read them every frame.

/// The speed of the hover glow (0 to 1), in units a second; 3 until the game sets it.
extern float ButtonGlowRate;
/// The speed of the press pulse (0 to 1), in units a second; 5 until the game sets it.
extern float ButtonPressRate;
