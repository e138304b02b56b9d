#pragma once

#include <QLabel>
#include <QPoint>

namespace forms {

class ManualDrag;

// Mouse button codes and shift states as handlers receive them.
enum ButtonCode : qint16 { LeftButton = 1, RightButton = 2, MiddleButton = 4 };
enum ShiftState : qint16 { ShiftMask = 1, CtrlMask = 2, AltMask = 4 };

// What labels and image boxes share: a member index within a control array, the MouseDown,
// DblClick and DragDrop events, and the manual drag that a MouseDown handler begins.
class DragControl : public QLabel {
    Q_OBJECT
public:
    DragControl(QWidget *parent, qint16 index, ManualDrag *drag);

    qint16 index() const { return index_; }

    // Begins a manual drag of this control and returns at once; the drop comes as a later event.
    void beginDrag();

    bool handlesDragDrop() const;
    void raiseDragDrop(QWidget *source, QPoint point);

signals:
    void mouseDown(qint16 button, qint16 shift, float x, float y);
    void dblClick();
    void dragDrop(QWidget *source, float x, float y);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    qint16 index_;
    ManualDrag *drag_;
    QPoint pressPoint_;
};

} // namespace forms
