#include "Core/App/AspectRatio.h"

#include <numeric>

namespace app
{

// ---------------------------------------------------------------------------------------------
// Construction and destruction

AspectRatio::AspectRatio(int width, int height) : mWidth(width), mHeight(height)
{
    const int divisor = std::gcd(width, height);
    if (divisor == 0)
        return;
    mWidth /= divisor;
    mHeight /= divisor;
}

} // namespace app
