#pragma once

#include "widgets/layout/HoverFade.h"

namespace kiv
{
/** A widget that stays in the background until the pointer is over it. Constructed like the widget. */
template <typename Widget>
struct Transparent : Widget
{
    using Widget::Widget;

private:
    HoverFade hoverFade { *this };
};
} // namespace kiv
