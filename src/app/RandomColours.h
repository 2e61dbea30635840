#pragma once

#include "widgets/look/LookAndFeel.h"

namespace app
{
/** Gives the look a random scheme of dark backgrounds and light texts. The caller tells the components. */
void randomizeColourScheme (kiv::common::LookAndFeel& look);
} // namespace app
