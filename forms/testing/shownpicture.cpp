#include "shownpicture.h"

namespace testing {

QImage pictureOf(const forms::ImageBox *box)
{
    return box->picture().toImage().convertToFormat(QImage::Format_RGB32);
}

QImage fileImage(const QString &path)
{
    return QImage(path).convertToFormat(QImage::Format_RGB32);
}

} // namespace testing
