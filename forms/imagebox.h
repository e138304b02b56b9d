#pragma once

#include "dragcontrol.h"

#include <QImage>
#include <QPixmap>

namespace forms {

// An image box: shows its picture, stretched to fill the box when Stretch is set, inside its
// border. It keeps the picture only as it is drawn, at the box's size in the screen's own pixels,
// so that a large picture costs what the box's pixels cost; when the box or the screen scale
// changes it makes it again, from its description's picture while it shows that one.
class ImageBox : public DragControl {
    Q_OBJECT
public:
    ImageBox(QWidget *parent, qint16 index, ManualDrag *drag);

    void setPicture(const QPixmap &picture);
    void setStretch(bool stretch);

    // The picture stored in the box's description, read anew; none when it stores none.
    QPixmap designPicture() const;
    void setDesignPicture(const QString &resource);

    // What the box shows: the size of the picture it was given, and that picture as drawn.
    QSize pictureSize() const { return pictureSize_; }
    QPixmap shownPicture() const { return shown_; }
    QImage drawn(const QImage &picture) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QSize drawnSize() const;
    QImage fitted(const QImage &reduced) const;
    QImage drawnDesign();
    void keepShown(QImage drawn);

    QString design_;
    bool showsDesign_ = false;
    QSize pictureSize_;
    QPixmap shown_;
    QSize madeForBox_;
    qreal madeForRatio_ = 0;
    bool stretch_ = false;
};

} // namespace forms
