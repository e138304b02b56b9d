#pragma once

#include "dragcontrol.h"

#include <QPixmap>

namespace forms {

// An image box: shows its picture stretched to its size when Stretch is set.
class ImageBox : public DragControl {
    Q_OBJECT
public:
    ImageBox(QWidget *parent, qint16 index, ManualDrag *drag);

    QPixmap picture() const { return pixmap(); }
    void setPicture(const QPixmap &picture) { setPixmap(picture); }
    void setStretch(bool stretch) { setScaledContents(stretch); }
};

} // namespace forms
