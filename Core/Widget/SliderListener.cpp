#include "Core/Widget/SliderListener.h"

namespace widget
{

OBResultEnum SliderListener::OnValueChanged(Slider* /*slider*/, float /*value*/)
{
    return OB_OK;
}

OBResultEnum SliderListener::OnValueChanging(Slider* /*slider*/, float /*value*/)
{
    return OB_OK;
}

} // namespace widget
