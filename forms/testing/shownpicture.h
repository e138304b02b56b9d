#pragma once

#include "imagebox.h"

#include <QImage>
#include <QString>

// Pictures in one format, so that what a box shows compares with a file pixel for pixel.
namespace testing {

// The picture that the box shows, as it keeps it: at its own size in device pixels.
QImage pictureOf(const forms::ImageBox *box);

QImage fileImage(const QString &path);

// A picture, or a picture file, as the box would show it.
QImage shownIn(const forms::ImageBox *box, const QImage &picture);
QImage shownIn(const forms::ImageBox *box, const QString &path);

} // namespace testing
