#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>

namespace bench {

// Shows a window and returns once it has been exposed and painted.
inline void showAndPaint(QWidget *window)
{
    struct PaintSeen : QObject {
        bool seen = false;
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Paint)
                seen = true;
            return false;
        }
    } paint;
    window->installEventFilter(&paint);
    window->show();
    while (!paint.seen)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    window->removeEventFilter(&paint);
}

// A bare Qt window of the given size with as many plain child widgets, for a baseline.
inline QWidget *bareWindow(QSize size, int children)
{
    auto *window = new QWidget;
    window->resize(size);
    for (int i = 0; i < children; ++i)
        (new QWidget(window))->setGeometry(10 + i, 10 + i, 40, 20);
    return window;
}

} // namespace bench
