/*
 * Paints a picture inside the label's frame at each repaint, from state that the setters store
 * before calling update().
 */
#include "imagebox.h"

#include <QPainter>

namespace forms {

ImageBox::ImageBox(QWidget *parent, qint16 index, ManualDrag *drag) : DragControl(parent, index, drag)
{
}

void ImageBox::setPicture(const QPixmap &picture)
{
    picture_ = picture;
    update();
}

void ImageBox::setStretch(bool stretch)
{
    stretch_ = stretch;
    update();
}

void ImageBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    drawFrame(&painter);
    // The frame is already drawn, so a box without a picture still shows its border.
    if (picture_.isNull())
        return;
    const QRect box = contentsRect();
    painter.setClipRect(box);
    if (stretch_) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(box, picture_);
    } else {
        // Drawn at its own size, with the excess clipped.
        painter.drawPixmap(box.topLeft(), picture_);
    }
}

} // namespace forms
