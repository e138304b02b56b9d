#include "dragcontrol.h"

#include "manualdrag.h"
#include "twips.h"

#include <QMetaMethod>
#include <QMouseEvent>

namespace forms {

namespace {

qint16 buttonCode(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton: return LeftButton;
    case Qt::RightButton: return RightButton;
    case Qt::MiddleButton: return MiddleButton;
    default: return 0;
    }
}

qint16 shiftState(Qt::KeyboardModifiers modifiers)
{
    qint16 state = 0;
    if (modifiers & Qt::ShiftModifier) state |= ShiftMask;
    if (modifiers & Qt::ControlModifier) state |= CtrlMask;
    if (modifiers & Qt::AltModifier) state |= AltMask;
    return state;
}

} // namespace

DragControl::DragControl(QWidget *parent, qint16 index, ManualDrag *drag)
    : QLabel(parent), index_(index), drag_(drag)
{
}

void DragControl::beginDrag()
{
    drag_->begin(this, pressPoint_);
}

bool DragControl::handlesDragDrop() const
{
    return isSignalConnected(QMetaMethod::fromSignal(&DragControl::dragDrop));
}

void DragControl::raiseDragDrop(QWidget *source, QPoint point)
{
    emit dragDrop(source, twips(point.x()), twips(point.y()));
}

void DragControl::mousePressEvent(QMouseEvent *event)
{
    pressPoint_ = event->position().toPoint();
    emit mouseDown(buttonCode(event->button()), shiftState(event->modifiers()),
                   twips(event->position().x()), twips(event->position().y()));
}

void DragControl::mouseDoubleClickEvent(QMouseEvent *event)
{
    // A control without a DblClick handler takes the second press of a double click as a press,
    // so that a quick second drag of the same word or piece still begins.
    if (isSignalConnected(QMetaMethod::fromSignal(&DragControl::dblClick)))
        emit dblClick();
    else
        mousePressEvent(event);
}

} // namespace forms
