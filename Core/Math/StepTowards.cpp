#include "Core/Math/StepTowards.h"

#include <cmath>

namespace math
{

bool StepTowards(float& value, float step, float target)
{
    if (value == target)
        return true;
    if (std::fabs(value - target) < step)
    {
        value = target;
        return true;
    }
    value += (target < value) ? -step : step;
    return false;
}

} // namespace math
