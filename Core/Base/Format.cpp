#include "Core/Base/Format.h"

namespace base
{

Format& Format::Arg(int value)
{
    ArgInt(value);
    return *this;
}

} // namespace base
