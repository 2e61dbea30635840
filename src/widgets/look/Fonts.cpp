#include "widgets/look/Fonts.h"

#include "core/Resources.h"

namespace kiv
{
namespace
{
constexpr std::array resourceNames { "lato_regular_ttf", "lato_italic_ttf", "lato_bold_ttf",
                                     "lato_black_ttf",   "lato_thin_ttf",   "lato_thin_italic_ttf" };

/** Not a static: a host may shut JUCE down and start it again without unloading the plug-in. */
struct Typefaces : juce::DeletedAtShutdown
{
    ~Typefaces() override { clearSingletonInstance(); }

    std::array<juce::Typeface::Ptr, resourceNames.size()> faces;

    JUCE_DECLARE_SINGLETON_INLINE (Typefaces, false)
};
} // namespace

juce::Typeface::Ptr getTypeface (Lato face)
{
    const auto index = static_cast<size_t> (face);
    auto& typeface = Typefaces::getInstance()->faces[index];

    if (typeface == nullptr)
    {
        auto size = 0;
        const auto* data = getNamedResource (resourceNames[index], size);
        typeface = juce::Typeface::createSystemTypefaceFor (data, static_cast<size_t> (size));
    }

    return typeface;
}

juce::Font makeFont (Lato face, float height) { return juce::FontOptions (getTypeface (face)).withHeight (height); }
} // namespace kiv
