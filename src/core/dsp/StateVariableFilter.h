#pragma once

namespace kiv
{
/** A two-pole state-variable filter with trapezoidal integrators. Sample is float, or Float4 for four filters at once.

    The coefficients are kept apart from the state so that channels can share them and loops can hold them in locals.
*/
template <typename Sample = float>
struct StateVariableFilter
{
    /** A cubic in place of tan (pi f), f in cycles per sample. It has no pole, so any frequency gives a stable filter.
     */
    static constexpr Sample prewarp (Sample frequency) noexcept
    {
        return (11.583946f * frequency * frequency + 3.1415927f) * frequency;
    }

    struct Coefficients
    {
        /** Takes the frequency in cycles per sample, and 1 / Q. */
        constexpr Coefficients (Sample frequency, Sample damping) noexcept
        {
            const Sample g = prewarp (frequency);
            coupling = (g + g) / ((damping + g) * g + 1.0f);
            loss = coupling * (damping + g);
            feed = coupling * g;
        }

        Sample coupling, loss, feed;
    };

    struct Output
    {
        Sample lowPass;

        /** Its gain at the centre frequency is Q. */
        Sample bandPass;
    };

    constexpr Output process (Sample input, const Coefficients& c) noexcept
    {
        // Solved for the next state, so that neither integrator waits for the other; the outputs lie halfway there.
        const Sample difference = input - ic2;
        const Sample next1 = (ic1 - c.loss * ic1) + c.coupling * difference;
        const Sample next2 = (ic2 + c.coupling * ic1) + c.feed * difference;
        const Output output { 0.5f * (ic2 + next2), 0.5f * (ic1 + next1) };
        ic1 = next1;
        ic2 = next2;
        return output;
    }

    Sample ic1 = 0.0f;
    Sample ic2 = 0.0f;
};
} // namespace kiv
