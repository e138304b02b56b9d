/*
 * Finds a widget's top-level window and a point in that window's coordinates, then has QTest send
 * the mouse events there. Clicks and drags process pending events before they return, so what they
 * queued has mostly run by then; press() alone leaves the button held.
 */
#include "userinput.h"

#include <QCoreApplication>
#include <QTest>
#include <QWindow>

namespace testing {

namespace {

QWindow *windowOf(QWidget *widget)
{
    // Null until the top-level widget has a native window, so show the window before any input.
    return widget->window()->windowHandle();
}

QPoint middleOf(QWidget *widget)
{
    return widget->mapTo(widget->window(), widget->rect().center());
}

void dragWith(QWidget *source, QPoint to, Qt::MouseButton button)
{
    QWindow *window = windowOf(source);
    // From (10, 10) to (110, 50) the moves go to (35, 20), (60, 30), (85, 40) and (110, 50).
    const QPoint from = middleOf(source);
    QTest::mousePress(window, button, {}, from);
    // Several steps, as a hand moves: well past the drag distance before it arrives.
    for (int step = 1; step <= 4; ++step)
        QTest::mouseMove(window, from + (to - from) * step / 4);
    QTest::mouseRelease(window, button, {}, to);
    QCoreApplication::processEvents();
}

} // namespace

void press(QWidget *widget, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    QTest::mousePress(windowOf(widget), button, modifiers, middleOf(widget));
}

void click(QWidget *widget, Qt::MouseButton button)
{
    QTest::mouseClick(windowOf(widget), button, {}, middleOf(widget));
    QCoreApplication::processEvents();
}

void doubleClick(QWidget *widget)
{
    QTest::mouseDClick(windowOf(widget), Qt::LeftButton, {}, middleOf(widget));
    QCoreApplication::processEvents();
}

void drag(QWidget *source, QWidget *target)
{
    dragWith(source, middleOf(target), Qt::LeftButton);
}

void drag(QWidget *source, QPoint windowPoint)
{
    dragWith(source, windowPoint, Qt::LeftButton);
}

void drag(QWidget *source, QWidget *target, Qt::MouseButton button)
{
    dragWith(source, middleOf(target), button);
}

} // namespace testing
