#pragma once

#include <QString>

#include <optional>

// The standard modal dialogs: a message box with OK only, titled with the program's name, and an
// input box with a prompt and a title. Tests put a stand-in in place of the real ones.
namespace forms {

class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual void message(const QString &text) = 0;
    // The typed text, or none when the user cancelled.
    virtual std::optional<QString> input(const QString &prompt, const QString &title) = 0;
};

void msgBox(const QString &text);
std::optional<QString> inputBox(const QString &prompt, const QString &title);

// Makes dialogs the ones shown from now on; nullptr brings back the real ones.
void setDialogs(Dialogs *dialogs);

} // namespace forms
