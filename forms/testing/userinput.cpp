/*
 * Sends mouse input to the native window and not straight to a widget, so that Qt finds the
 * receiving widget itself, as with real input. Points are therefore in window coordinates
 * throughout. The drags share pressAndMove and differ in which button is released, where, and
 * whether at all.
 */
#include "userinput.h"

#include <QCoreApplication>
#include <QTest>
#include <QWindow>

namespace testing {

namespace {

QWindow *windowOf(QWidget *widget)
{
    // The handle exists only once the window has been created natively, so show the window before
    // sending it input.
    return widget->window()->windowHandle();
}

QPoint middleOf(QWidget *widget)
{
    return widget->mapTo(widget->window(), widget->rect().center());
}

// From (10, 10) to (50, 90) the moves go to (20, 30), (30, 50), (40, 70) and (50, 90), so the last
// one lands exactly on the target.
void moveInSteps(QWindow *window, QPoint from, QPoint to)
{
    // Several steps, as a hand moves: well past the drag distance before it arrives.
    for (int step = 1; step <= 4; ++step)
        QTest::mouseMove(window, from + (to - from) * step / 4);
}

void pressAndMove(QWidget *source, QPoint to, Qt::MouseButton button)
{
    QTest::mousePress(windowOf(source), button, {}, middleOf(source));
    moveInSteps(windowOf(source), middleOf(source), to);
}

void dragWith(QWidget *source, QPoint to, Qt::MouseButton button)
{
    pressAndMove(source, to, button);
    QTest::mouseRelease(windowOf(source), button, {}, to);
    // ManualDrag queues its DragDrop call, so the drop handler has run only after this.
    QCoreApplication::processEvents();
}

} // namespace

// Leaves the button down; the caller has to send the release.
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

void dragWithAnotherButtonHeld(QWidget *source, QPoint windowPoint, QWidget *target, Qt::MouseButton other)
{
    QWindow *window = windowOf(source);
    pressAndMove(source, windowPoint, Qt::LeftButton);
    QTest::mousePress(window, other, {}, windowPoint);
    QTest::mouseRelease(window, Qt::LeftButton, {}, windowPoint);
    // Delivers any drop from the left release before the other button moves on, so that the later
    // release over the target is tested by itself.
    QCoreApplication::processEvents();
    moveInSteps(window, windowPoint, middleOf(target));
    QTest::mouseRelease(window, other, {}, middleOf(target));
    QCoreApplication::processEvents();
}

void dragWithoutRelease(QWidget *source, QWidget *over)
{
    pressAndMove(source, middleOf(over), Qt::LeftButton);
}

// False when either window fails to become active in time. The second window lives until the
// return, so the first is activated while the other is still open.
bool activateAnotherWindowAndBack(QWidget *window)
{
    QWidget other;
    other.show();
    other.activateWindow();
    if (!QTest::qWaitForWindowActive(&other))
        return false;
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

} // namespace testing
