#include "Game/Shell/Kit/ButtonRates.h"

float ButtonGlowRate = 3.0f;
float ButtonPressRate = 5.0f;
