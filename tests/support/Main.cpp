#include "support/Environment.h"

#include <gmock/gmock.h>

int main (int argc, char** argv)
{
    testing::InitGoogleMock (&argc, argv);

    const kiv::test::Environment environment;
    return RUN_ALL_TESTS();
}

// The sanitizers ask for their settings by these names, so that they hold however the tests are started.
#if JUCE_LINUX
    #pragma GCC visibility push(default)
extern "C" const char* __asan_default_options() { return "allocator_may_return_null=1"; }
extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1"; }
extern "C" const char* __tsan_default_options() { return "allocator_may_return_null=1:second_deadlock_stack=1"; }

// On the message thread, JUCE's MessageManagerLock destroys a private mutex of its own while still holding it.
extern "C" const char* __tsan_default_suppressions() { return "mutex:juce::MessageManagerLock\n"; }
    #pragma GCC visibility pop
#endif
