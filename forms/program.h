#pragma once

#include <QString>

#include <utility>

// The program as a whole: its set-up, the one place where handlers run, and its end.
namespace forms {

class Program {
public:
    // Names the program (its message boxes' title), sets its version, and sets up the Russian
    // texts of Qt's own dialogs and the stand-in fonts. Call it once, after QApplication.
    static void setUp(const char *name);

    // The event loop; returns when the program ends or its last window closes.
    static int exec();

    // Runs a handler to its end; once the program has ended no handler runs.
    template <typename Handler>
    static void runHandler(Handler &&handler)
    {
        if (ended_)
            return;
        try {
            std::forward<Handler>(handler)();
        } catch (const Ended &) {
            finish();
        }
    }

    static bool ended() { return ended_; }

    // Lets a new window run handlers again after an end, as a new run of the program would.
    static void restart() { ended_ = false; }

    // Thrown by End(): the rest of the handler that asked does not run.
    struct Ended {};

private:
    static void finish();

    static inline bool ended_ = false;
    static inline bool inEventLoop_ = false;
};

// Ends the program at once: every window closes, timers fire no more, and no further handler,
// nor the rest of the one that called it, runs.
[[noreturn]] inline void End()
{
    throw Program::Ended{};
}

} // namespace forms
