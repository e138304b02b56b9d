#pragma once

#include "imagebox.h"

#include <QImage>
#include <QString>

// Pictures in one format, so that what a box shows compares with a file pixel for pixel.
namespace testing {

// The picture that the box shows.
QImage pictureOf(const forms::ImageBox *box);

QImage fileImage(const QString &path);

} // namespace testing
