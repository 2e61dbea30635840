#pragma once

#include "core/parameters/FloatParameter.h"

namespace kiv
{
/** The parameters of a document, in order, on their way to it. */
struct ParameterLayout
{
    /** Returns the parameter, which keeps its address for life, so that others can be linked to it. */
    template <typename Parameter>
    Parameter& add (std::unique_ptr<Parameter> parameter)
    {
        auto& added = *parameter;
        parameters.push_back (std::move (parameter));
        return added;
    }

    template <typename Parameter, typename... Arguments>
    Parameter& add (Arguments&&... arguments)
    {
        return add (std::make_unique<Parameter> (std::forward<Arguments> (arguments)...));
    }

    std::vector<std::unique_ptr<FloatParameter>> parameters;
};
} // namespace kiv
