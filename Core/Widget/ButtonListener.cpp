#include "Core/Widget/ButtonListener.h"

namespace widget
{

OBResultEnum ButtonListener::OnClick(Button* /*button*/)
{
    return OB_OK;
}

} // namespace widget
