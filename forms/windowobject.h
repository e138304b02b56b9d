#pragma once

#include <QApplication>
#include <QPointer>

namespace forms {

// The one object of a window class for the whole run, reached by the class's name:
// Form2::object() makes it on first use. Closing the window only hides it, so the object and its
// variables live on to the end of the run, and a window shown again comes back as the user left it.
template <typename Window>
class WindowObject {
public:
    static Window &object()
    {
        static QPointer<Window> theObject;
        if (!theObject) {
            theObject = new Window;
            // Deleted as the event loop ends, while the application that its widgets need is still there.
            QObject::connect(qApp, &QCoreApplication::aboutToQuit, theObject, &QObject::deleteLater);
        }
        return *theObject;
    }

    // Shows the window without blocking: the first time as built, later only brought to the front
    // as it is.
    void showInFront()
    {
        auto &window = static_cast<Window &>(*this);
        window.show();
        window.raise();
        window.activateWindow();
    }
};

} // namespace forms
