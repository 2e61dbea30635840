#pragma once

namespace kiv
{
/** Returns the bytes of an embedded file and sets size to their number, or returns null and sets 0. Any thread.

    A file anywhere under resources/ is known by its file name with underscores for punctuation: icons/play.svg is
    "play_svg". The fonts are "lato_regular_ttf" and likewise bold, italic, thin, thin_italic and black; their licence
    is "lato_licence_txt". The bytes live for ever and are followed by a zero that size does not count.
*/
const char* getNamedResource (const char* name, int& size) noexcept;

namespace resources
{
struct Entry
{
    const char* name;
    const unsigned char* data;
    int size;
};

/** The tables that the build generates. Each ends with an entry whose name is null. */
extern const Entry files[], fonts[];
} // namespace resources
} // namespace kiv
