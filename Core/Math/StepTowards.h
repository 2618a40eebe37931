#pragma once

namespace math
{

/// Moves value by step towards target and returns false; when value is already the target, or
/// within less than one step of it, value becomes the target and true is returned. Called every
/// frame with step = speed × dt until it returns true.
bool StepTowards(float& value, float step, float target);

} // namespace math
