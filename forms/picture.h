#pragma once

#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

#include <optional>

namespace forms {

// Reads a bitmap file, named relative to the working folder, anew at every call; none when the
// file is missing or holds no readable bitmap.
std::optional<QPixmap> loadPicture(const QString &fileName);

// A picture brought down towards the size it is drawn at by whole factors, each block of pixels
// averaged into one, so that the smooth scaling the rest of the way has little to do.
QImage reducedPicture(const QImage &picture, QSize drawnSize);

// The same read from a file or resource, with the size the picture has there; a 24-bit bitmap
// is reduced as it is read, never held at full size.
struct ReducedPicture {
    QImage image;
    QSize fullSize;
};
ReducedPicture readReducedPicture(const QString &fileName, QSize drawnSize);

} // namespace forms
