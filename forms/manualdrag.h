#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace forms {

class DragControl;

// A manual drag, owned by its window: begun by a MouseDown handler, tracked while the left button
// is held, with an outline of the dragged control following the pointer. When the left button goes
// up it hit-tests the release point and, over another control that handles DragDrop and is shown
// and enabled, raises that control's DragDrop as an event of its own. The dragged control never
// moves. A drag whose window is hidden or deactivated ends with no drop, and so does one that a
// new drag replaces.
class ManualDrag : public QObject {
    Q_OBJECT
public:
    explicit ManualDrag(QWidget *window);

    void begin(DragControl *source, QPoint pressPoint);
    bool active() const { return !source_.isNull(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void follow(QPointF globalPoint);
    void finish(QPointF globalPoint);
    void end();
    DragControl *targetAt(QPoint windowPoint) const;

    QWidget *window_;
    QWidget *outline_;
    QPointer<DragControl> source_;
    QPoint pressPoint_;
};

} // namespace forms
