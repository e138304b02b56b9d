/*
 * Turns a picture into a pixmap of the drawn size ahead of painting, so that most paints only copy
 * pixels. Both picture setters pass through keepShown, which notes the box size and screen ratio
 * that the pixmap was made for. paintEvent compares those notes with the present values and makes
 * the pixmap again when they differ, from the design resource or, after setPicture, from the
 * pixmap it already holds.
 */
#include "imagebox.h"

#include "picture.h"

#include <QPainter>

namespace forms {

ImageBox::ImageBox(QWidget *parent, qint16 index, ManualDrag *drag) : DragControl(parent, index, drag)
{
}

void ImageBox::setPicture(const QPixmap &picture)
{
    showsDesign_ = false;
    const QImage image = picture.toImage();
    pictureSize_ = image.size();
    keepShown(drawn(image));
    update();
}

void ImageBox::setStretch(bool stretch)
{
    stretch_ = stretch;
    // No screen has the ratio 0, so the next paint finds a mismatch and makes the picture again in
    // the new mode.
    madeForRatio_ = 0;
    update();
}

QPixmap ImageBox::designPicture() const
{
    // Read past Qt's pixmap cache, which would keep it.
    return design_.isEmpty() ? QPixmap() : QPixmap::fromImage(QImage(design_));
}

void ImageBox::setDesignPicture(const QString &resource)
{
    design_ = resource;
    showsDesign_ = true;
    keepShown(drawnDesign());
    update();
}

QImage ImageBox::drawn(const QImage &picture) const
{
    if (!stretch_)
        return picture.copy(picture.rect().intersected(QRect(QPoint(), contentsRect().size())));
    return fitted(reducedPicture(picture, drawnSize()));
}

QSize ImageBox::drawnSize() const
{
    // Device pixels: a box of 100 × 80 at ratio 1.5 needs 150 × 120.
    return contentsRect().size() * devicePixelRatioF();
}

QImage ImageBox::fitted(const QImage &reduced) const
{
    QImage image = reduced.scaled(drawnSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Without the ratio those 150 × 120 pixels would be drawn half as large again as the box.
    image.setDevicePixelRatio(devicePixelRatioF());
    return image;
}

QImage ImageBox::drawnDesign()
{
    if (!stretch_) {
        const QImage picture(design_);
        pictureSize_ = picture.size();
        return drawn(picture);
    }
    const ReducedPicture picture = readReducedPicture(design_, drawnSize());
    // The image is already reduced here, so the full size has to come from the reader.
    pictureSize_ = picture.fullSize;
    return fitted(picture.image);
}

void ImageBox::keepShown(QImage drawn)
{
    madeForBox_ = contentsRect().size();
    madeForRatio_ = devicePixelRatioF();
    shown_ = drawn.isNull() ? QPixmap() : QPixmap::fromImage(std::move(drawn));
}

void ImageBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    drawFrame(&painter);
    if (shown_.isNull())
        return;
    const QRect box = contentsRect();
    if (box.size() != madeForBox_ || devicePixelRatioF() != madeForRatio_)
        keepShown(showsDesign_ ? drawnDesign() : drawn(shown_.toImage()));
    painter.setClipRect(box);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, stretch_);
    painter.drawPixmap(box.topLeft(), shown_);
}

} // namespace forms
