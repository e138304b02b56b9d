#pragma once

// The layer between the programs and Qt Widgets. A program describes each window as a table
// (description.h: places in twips, colour values, font descriptions) and derives its window class
// from Form, which builds the controls from that table: command buttons, labels and image boxes
// (DragControl, with MouseDown, DblClick and DragDrop), frames and timers. Form also owns the
// window's ManualDrag and binds handlers so that each runs through Program, which ends the program
// at once on End(). Dialogs, picture files, number text and the one object of a window class
// have headers of their own.

#include "description.h"
#include "imagebox.h"
#include "label.h"
#include "manualdrag.h"
#include "program.h"
#include "timer.h"

#include <QGroupBox>
#include <QPushButton>
#include <QWidget>

#include <array>
#include <map>
#include <string>
#include <type_traits>
#include <utility>

namespace forms {

using CommandButton = QPushButton;
using Frame = QGroupBox;

// A window built from its description: every control made, placed and set as its row gives,
// the tab order by tab index and the first focus on the first control in it that takes focus.
// Handlers are bound with bind(), which runs each one to its end, and none once the program ended.
class Form : public QWidget {
    Q_OBJECT
public:
    explicit Form(const WindowDescription &description, QWidget *parent = nullptr);

    template <typename T>
    T *control(const char *name, qint16 index = -1) const;

    template <typename T, std::size_t N>
    std::array<T *, N> controlArray(const char *name) const
    {
        std::array<T *, N> members{};
        for (std::size_t i = 0; i < N; ++i)
            members[i] = control<T>(name, qint16(i));
        return members;
    }

    ManualDrag &drag() { return drag_; }

protected:
    template <typename Sender, typename Signal, typename Handler>
    void bind(Sender *sender, Signal signal, Handler handler)
    {
        // A handler that takes none of the signal's arguments (a button's Click) gets none.
        connect(sender, signal, this, [handler](auto... arguments) {
            Program::runHandler([&] {
                if constexpr (std::is_invocable_v<Handler, decltype(arguments)...>)
                    handler(arguments...);
                else
                    handler();
            });
        });
    }

private:
    QObject *build(const ControlDescription &row);
    QWidget *containerOf(const ControlDescription &row);
    void setTabOrderAndFocus(const WindowDescription &description);

    ManualDrag drag_;
    // Each control by its name and its index in its array (-1 for none), as the description gives them.
    std::map<std::pair<std::string, qint16>, QObject *> controls_;
};

template <typename T>
T *Form::control(const char *name, qint16 index) const
{
    const auto found = controls_.find({name, index});
    if (found != controls_.end()) {
        if (auto *member = qobject_cast<T *>(found->second))
            return member;
    }
    qFatal("%s has no control %s(%d)", qPrintable(windowTitle()), name, index);
}

} // namespace forms
