#pragma once

#include <QPoint>
#include <QWidget>

// Pointer input as a user gives it: sent to the window, so that presses, moves and releases go
// through the same implicit grab a real pointer does. Points are inside the widget named.
namespace testing {

void press(QWidget *widget, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers modifiers = {});
void click(QWidget *widget, Qt::MouseButton button = Qt::LeftButton);
void doubleClick(QWidget *widget);

// A left-button drag from the middle of source to the middle of target, delivered to its end.
void drag(QWidget *source, QWidget *target);
// The same, released at a point of the source's window (which may lie outside it).
void drag(QWidget *source, QPoint windowPoint);
// The same with another button, which begins no drag.
void drag(QWidget *source, QWidget *target, Qt::MouseButton button);
// A left-button drag released at a point of the source's window while another button, pressed on
// the way there, is held; that one goes up over the middle of target.
void dragWithAnotherButtonHeld(QWidget *source, QPoint windowPoint, QWidget *target, Qt::MouseButton other);
// A left-button drag from the middle of source to the middle of over whose release never comes,
// as where another program takes the pointer.
void dragWithoutRelease(QWidget *source, QWidget *over);

// The user turns to another window and back, as a window manager's switch would; false where
// either did not become active.
[[nodiscard]] bool activateAnotherWindowAndBack(QWidget *window);

} // namespace testing
