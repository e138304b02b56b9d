/*
 * Brings each image to RGB32 before handing it out, so that a comparison turns on pixels and not
 * on formats.
 */
#include "shownpicture.h"

namespace testing {

QImage pictureOf(const forms::ImageBox *box)
{
    return box->shownPicture().toImage().convertToFormat(QImage::Format_RGB32);
}

QImage fileImage(const QString &path)
{
    return QImage(path).convertToFormat(QImage::Format_RGB32);
}

QImage shownIn(const forms::ImageBox *box, const QImage &picture)
{
    // Converted again afterwards, because smooth scaling may return another format.
    return box->drawn(picture.convertToFormat(QImage::Format_RGB32)).convertToFormat(QImage::Format_RGB32);
}

QImage shownIn(const forms::ImageBox *box, const QString &path)
{
    return shownIn(box, fileImage(path));
}

} // namespace testing
