#pragma once

#include "dragcontrol.h"

#include <QPixmap>

namespace forms {

// An image box: shows its picture, stretched to fill the box when Stretch is set, inside its
// border. Stretching is drawn straight into the box rather than by scaling the picture first,
// so that a large picture costs what the box's own pixels cost.
class ImageBox : public DragControl {
    Q_OBJECT
public:
    ImageBox(QWidget *parent, qint16 index, ManualDrag *drag);

    QPixmap picture() const { return picture_; }
    void setPicture(const QPixmap &picture);
    void setStretch(bool stretch);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap picture_;
    bool stretch_ = false;
};

} // namespace forms
