#pragma once

#include <array>
#include <utility>

namespace kiv
{
/** An array of make (0), make (1) and so on, built in place and in order, so the elements need not be movable. */
template <std::size_t size, typename Make>
auto makeArray (Make make)
{
    return [&]<std::size_t... index> (std::index_sequence<index...>)
    {
        return std::array<decltype (make (std::size_t())), size> { { make (index)... } };
    }(std::make_index_sequence<size>());
}
} // namespace kiv
