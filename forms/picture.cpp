/*
 * Decodes the file strictly as BMP: with format detection off, another format gives none, even
 * under a bitmap's name.
 */
#include "picture.h"

#include <QImageReader>

namespace forms {

std::optional<QPixmap> loadPicture(const QString &fileName)
{
    QImageReader reader(fileName, "bmp");
    reader.setAutoDetectImageFormat(false);
    const QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;
    return QPixmap::fromImage(image);
}

} // namespace forms
