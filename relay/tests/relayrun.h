#pragma once

#include "form1.h"
#include "form2.h"
#include "form3.h"
#include "shownwindow.h"
#include "userinput.h"

#include <QApplication>
#include <QTest>
#include <QWindow>

// The window objects live for the whole run, so each test is a run of its own: begun as main()
// begins it, with Form1 shown, and ended by deleting every window object, after which the next
// use of a class's name makes a new one with its counter at 0.
namespace relay {

inline void startRun()
{
    testing::showAndWait(&Form1::object());
}

// The window objects that exist now with this title, whatever the class's name would make.
inline QList<forms::Form *> windowsTitled(const QString &title)
{
    QList<forms::Form *> windows;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *form = qobject_cast<forms::Form *>(widget);
        if (form && form->windowTitle() == title)
            windows << form;
    }
    return windows;
}

inline void endRun()
{
    for (const char *title : {"Form1", "Form2", "Form3"})
        qDeleteAll(windowsTitled(QString::fromUtf8(title)));
}

inline forms::Form &window(int number)
{
    switch (number) {
    case 1: return Form1::object();
    case 2: return Form2::object();
    default: return Form3::object();
    }
}

inline QString title(int number)
{
    return QStringLiteral("Form%1").arg(number);
}

inline const QString notBuilt = QStringLiteral("(not built)");

inline QString labelOf(int number)
{
    const QList<forms::Form *> windows = windowsTitled(title(number));
    return windows.isEmpty() ? notBuilt : windows.first()->control<forms::Label>("Label1")->caption();
}

// A user's click on the button of an open window.
inline void clickIn(int number)
{
    forms::Form &form = window(number);
    if (!form.isVisible() || !QTest::qWaitForWindowExposed(&form))
        qFatal("Form%d is not open to click in", number);
    testing::click(form.control<forms::CommandButton>("Command1"));
}

inline void clickIn(const QList<int> &numbers)
{
    for (int number : numbers)
        clickIn(number);
}

// As the window's close button does: the close request comes through the platform.
inline void closeByUser(int number)
{
    window(number).windowHandle()->close();
    QCoreApplication::processEvents();
}

} // namespace relay
