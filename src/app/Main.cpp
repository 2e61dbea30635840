/*
 * Hands app::App to JUCE, which makes the program's entry point.
 */
#include "app/App.h"

START_JUCE_APPLICATION (app::App)
