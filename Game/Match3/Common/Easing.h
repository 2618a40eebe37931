#pragma once

// The easing curves of the chips, the figures and the game's widgets. Each takes t clamped to
// 0..1 (0 at or below 0, 1 at or above 1) and runs from 0 to 1.

/// sin(t × π/2): fast start, slow end.
float EaseOutSine(float t);
/// 0.5 − 0.5 × cos(t × π): slow start and end.
float EaseInOutSine(float t);
/// 1 − cos(t × π/2): slow start, fast end.
float EaseInSine(float t);
