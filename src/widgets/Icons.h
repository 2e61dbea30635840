#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace kiv
{
/** An embedded SVG drawing. Calling it makes a new drawable, so it serves wherever an icon getter is asked for. */
struct Icon
{
    /** Null when there is no such resource. */
    std::unique_ptr<juce::Drawable> operator()() const;

    const char* resourceName;
};

/** Two corners of the unit square, pointing outwards. */
juce::Path makeMaximiseIcon();

/** Two corners of the unit square, pointing inwards. */
juce::Path makeRestoreIcon();
} // namespace kiv

namespace kiv::icons
{
// Units and modulation sources: a tile that covers 100 to 500 of a 600-unit canvas.
inline constexpr Icon play { "play_svg" };
inline constexpr Icon gen { "gen_svg" };
inline constexpr Icon comb { "comb_svg" };
inline constexpr Icon band { "band_svg" };
inline constexpr Icon pitch { "pitch_svg" };
inline constexpr Icon time { "time_svg" };
inline constexpr Icon gain { "gain_svg" };
inline constexpr Icon viz { "viz_svg" };
inline constexpr Icon agitation { "agitation_svg" };
inline constexpr Icon peak { "peak_svg" };
inline constexpr Icon control { "control_svg" };

// The program and its maker.
inline constexpr Icon application { "app_icon_svg" };
inline constexpr Icon whiteLogo { "qorkiv_white_svg" };

// Button glyphs, in opaque black: a button replaces that colour with its own.
inline constexpr Icon arrowDropDown { "arrow_drop_down_svg" };
inline constexpr Icon arrowDropUp { "arrow_drop_up_svg" };
inline constexpr Icon audioFile { "audio_file_svg" };
inline constexpr Icon automations { "automations_svg" };
inline constexpr Icon bypass { "bypass_svg" };
inline constexpr Icon clearBuffer { "clear_buffer_svg" };
inline constexpr Icon close { "close_svg" };
inline constexpr Icon dice { "dice_svg" };
inline constexpr Icon file { "file_svg" };
inline constexpr Icon folder { "folder_svg" };
inline constexpr Icon freeze { "freeze_svg" };
inline constexpr Icon freezeCircled { "freeze_circled_svg" };
inline constexpr Icon grid { "grid_svg" };
inline constexpr Icon info { "info_svg" };
inline constexpr Icon list { "list_svg" };
inline constexpr Icon lock { "lock_svg" };
inline constexpr Icon loop { "loop_svg" };
inline constexpr Icon menu { "menu_svg" };
inline constexpr Icon more { "more_svg" };
inline constexpr Icon open { "open_svg" };
inline constexpr Icon pause { "pause_svg" };
inline constexpr Icon pauseCircled { "pause_circled_svg" };
inline constexpr Icon playCircled { "play_circled_svg" };
inline constexpr Icon playIcon { "play_icon_svg" };
inline constexpr Icon plus { "plus_svg" };
inline constexpr Icon plusBold { "plus_bold_svg" };
inline constexpr Icon redo { "redo_svg" };
inline constexpr Icon resume { "resume_svg" };
inline constexpr Icon resumeCircled { "resume_circled_svg" };
inline constexpr Icon saveAs { "save_as_svg" };
inline constexpr Icon settings { "settings_svg" };
inline constexpr Icon spectrogram { "spectrogram_svg" };
inline constexpr Icon stop { "stop_svg" };
inline constexpr Icon stopwatch { "stopwatch_svg" };
inline constexpr Icon trash { "trash_svg" };
inline constexpr Icon undo { "undo_svg" };
inline constexpr Icon warning { "warning_svg" };
inline constexpr Icon waveform { "waveform_svg" };
inline constexpr Icon waveforms { "waveforms_svg" };
inline constexpr Icon wires { "wires_svg" };
inline constexpr Icon zoomReset { "zoom_reset_svg" };
} // namespace kiv::icons
