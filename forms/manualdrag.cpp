#include "manualdrag.h"

#include "dragcontrol.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

namespace forms {

namespace {

// The grey frame that follows the pointer in place of the dragged control.
class DragOutline : public QWidget {
public:
    explicit DragOutline(QWidget *window) : QWidget(window)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        hide();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setPen(QPen(Qt::darkGray, 2));
        painter.drawRect(rect().adjusted(1, 1, -1, -1));
    }
};

} // namespace

ManualDrag::ManualDrag(QWidget *window)
    : window_(window), outline_(new DragOutline(window))
{
}

void ManualDrag::begin(DragControl *source, QPoint pressPoint)
{
    // A drag still armed here lost its release somewhere else; the new press stands for itself.
    end();
    source_ = source;
    pressPoint_ = pressPoint;
    outline_->resize(source->size());
    outline_->move(source->mapTo(window_, QPoint(0, 0)));
    outline_->raise();
    outline_->show();
    qApp->installEventFilter(this);
}

bool ManualDrag::eventFilter(QObject *watched, QEvent *event)
{
    // Mouse events reach the window first and then the widget; follow them once, at the widget.
    if (!watched->isWidgetType())
        return false;
    if (watched == window_ && (event->type() == QEvent::Hide || event->type() == QEvent::WindowDeactivate)) {
        // The release may now go to another window, or nowhere: the drag ends with no drop.
        end();
    } else if (event->type() == QEvent::MouseMove) {
        follow(static_cast<QMouseEvent *>(event)->globalPosition());
    } else if (event->type() == QEvent::MouseButtonRelease) {
        // The drag is the left button's: other buttons go up and down under it and change nothing.
        auto *release = static_cast<QMouseEvent *>(event);
        if (release->button() == Qt::LeftButton)
            finish(release->globalPosition());
    }
    return false;
}

void ManualDrag::follow(QPointF globalPoint)
{
    if (!source_)
        return;
    // Pressed at (5, 3) with the pointer now at (105, 53) in the window, the outline goes to (100,
    // 50).
    outline_->move(window_->mapFromGlobal(globalPoint.toPoint()) - pressPoint_);
}

void ManualDrag::finish(QPointF globalPoint)
{
    QPointer<DragControl> source = source_;
    end();

    const QPoint windowPoint = window_->mapFromGlobal(globalPoint.toPoint());
    QPointer<DragControl> target = targetAt(windowPoint);
    if (!source || !target || target == source)
        return;
    const QPoint targetPoint = target->mapFrom(window_, windowPoint);
    QMetaObject::invokeMethod(
        target, [source, target, targetPoint] {
            if (source && target)
                target->raiseDragDrop(source, targetPoint);
        },
        Qt::QueuedConnection);
}

void ManualDrag::end()
{
    qApp->removeEventFilter(this);
    outline_->hide();
    source_.clear();
}

DragControl *ManualDrag::targetAt(QPoint windowPoint) const
{
    if (!window_->rect().contains(windowPoint))
        return nullptr;
    auto *target = qobject_cast<DragControl *>(window_->childAt(windowPoint));
    if (!target || !target->isVisible() || !target->isEnabled() || !target->handlesDragDrop())
        return nullptr;
    return target;
}

} // namespace forms
