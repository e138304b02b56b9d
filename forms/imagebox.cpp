#include "imagebox.h"

#include <QPainter>

namespace forms {

ImageBox::ImageBox(QWidget *parent, qint16 index, ManualDrag *drag) : DragControl(parent, index, drag)
{
}

void ImageBox::setPicture(const QPixmap &picture)
{
    showsDesign_ = false;
    keep(picture.toImage());
}

void ImageBox::setStretch(bool stretch)
{
    stretch_ = stretch;
    madeForRatio_ = 0;
    update();
}

QPixmap ImageBox::designPicture() const
{
    return design_.isEmpty() ? QPixmap() : QPixmap(design_);
}

void ImageBox::setDesignPicture(const QString &resource)
{
    design_ = resource;
    showsDesign_ = true;
    keep(QImage(resource));
}

QImage ImageBox::drawn(const QImage &picture) const
{
    const QSize box = contentsRect().size();
    if (!stretch_)
        return picture.copy(picture.rect().intersected(QRect(QPoint(), box)));
    const qreal ratio = devicePixelRatioF();
    QImage image = picture.scaled(box * ratio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    image.setDevicePixelRatio(ratio);
    return image;
}

void ImageBox::keep(const QImage &picture)
{
    pictureSize_ = picture.size();
    make(picture);
    update();
}

void ImageBox::make(const QImage &picture)
{
    madeForBox_ = contentsRect().size();
    madeForRatio_ = devicePixelRatioF();
    shown_ = picture.isNull() ? QPixmap() : QPixmap::fromImage(drawn(picture));
}

void ImageBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    drawFrame(&painter);
    if (shown_.isNull())
        return;
    const QRect box = contentsRect();
    if (box.size() != madeForBox_ || devicePixelRatioF() != madeForRatio_)
        make(showsDesign_ ? QImage(design_) : shown_.toImage());
    painter.setClipRect(box);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, stretch_);
    painter.drawPixmap(box.topLeft(), shown_);
}

} // namespace forms
