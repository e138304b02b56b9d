#pragma once

#include <QWidget>

#include <memory>
#include <utility>

// Windows as a test opens them: shown, and exposed by the platform before any input is sent.
namespace testing {

// Shows the window and waits until it is exposed; fails the test where it never is.
void showAndWait(QWidget *window);

template <typename Window, typename... Arguments>
std::unique_ptr<Window> openWindow(Arguments &&...arguments)
{
    auto window = std::make_unique<Window>(std::forward<Arguments>(arguments)...);
    showAndWait(window.get());
    return window;
}

} // namespace testing
