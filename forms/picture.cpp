#include "picture.h"

#include <QFile>
#include <QImageReader>
#include <QtEndian>

#include <sys/mman.h>
#include <unistd.h>

#include <vector>

namespace forms {

namespace {

// Averages each factor.width() × factor.height() block of a picture whose pixels start with their
// blue, green and red bytes, Step bytes apart; row(y) gives the bytes of row y.
template <int Step, typename Row>
QImage averaged(QSize size, QSize factor, Row row)
{
    const int kx = factor.width(), ky = factor.height();
    const int width = size.width() / kx, height = size.height() / ky;
    const quint32 n = quint32(kx * ky);
    QImage image(width, height, QImage::Format_RGB32);
    std::vector<quint32> sums(size_t(width) * 3);
    for (int y = 0; y < height; ++y) {
        std::fill(sums.begin(), sums.end(), 0);
        for (int dy = 0; dy < ky; ++dy) {
            const uchar *pixel = row(y * ky + dy);
            for (int x = 0; x < width; ++x) {
                quint32 blue = 0, green = 0, red = 0;
                for (int dx = 0; dx < kx; ++dx, pixel += Step) {
                    blue += pixel[0];
                    green += pixel[1];
                    red += pixel[2];
                }
                quint32 *sum = &sums[size_t(x) * 3];
                sum[0] += blue;
                sum[1] += green;
                sum[2] += red;
            }
        }
        auto *out = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const quint32 *sum = &sums[size_t(x) * 3];
            out[x] = qRgb(int((sum[2] + n / 2) / n), int((sum[1] + n / 2) / n), int((sum[0] + n / 2) / n));
        }
    }
    return image;
}

// Only a picture at least twice the drawn size both ways is worth a pass of its own.
QSize factor(QSize picture, QSize drawnSize)
{
    const QSize by(picture.width() / qMax(1, drawnSize.width()), picture.height() / qMax(1, drawnSize.height()));
    return by.width() >= 2 && by.height() >= 2 ? by : QSize(1, 1);
}

// Lets go of the pages of a picture stored in the program once it has been read; they stay in the
// executable and come back when it is read again.
void releasePages(const uchar *start, qint64 size)
{
    const quintptr page = quintptr(sysconf(_SC_PAGESIZE));
    const quintptr first = (quintptr(start) + page - 1) & ~(page - 1);
    const quintptr end = (quintptr(start) + quintptr(size)) & ~(page - 1);
    if (end > first)
        madvise(reinterpret_cast<void *>(first), end - first, MADV_DONTNEED);
}

ReducedPicture readReduced(const QByteArray &data, QSize drawnSize)
{
    const auto *bytes = reinterpret_cast<const uchar *>(data.constData());
    // An uncompressed 24-bit bitmap stored bottom up, with its header of 54 bytes or more.
    if (data.size() >= 54 && data.startsWith("BM") && qFromLittleEndian<quint16>(bytes + 28) == 24
        && qFromLittleEndian<quint32>(bytes + 30) == 0) {
        const qint64 offset = qFromLittleEndian<quint32>(bytes + 10);
        const qint32 width = qFromLittleEndian<qint32>(bytes + 18);
        const qint32 height = qFromLittleEndian<qint32>(bytes + 22);
        const qint64 rowSize = (qint64(width) * 3 + 3) & ~3;
        // Compared by division, so that no header can make the product overflow.
        if (width > 0 && height > 0 && offset <= data.size() && (data.size() - offset) / rowSize >= height) {
            const QSize size(width, height);
            return {averaged<3>(size, factor(size, drawnSize),
                             [&](int y) { return bytes + offset + rowSize * (height - 1 - y); }),
                    size};
        }
    }
    const QImage picture = QImage::fromData(data);
    return {reducedPicture(picture, drawnSize), picture.size()};
}

} // namespace

std::optional<QPixmap> loadPicture(const QString &fileName)
{
    QImageReader reader(fileName, "bmp");
    reader.setAutoDetectImageFormat(false);
    QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;
    return QPixmap::fromImage(std::move(image));
}

QImage reducedPicture(const QImage &picture, QSize drawnSize)
{
    const QImage pixels = picture.convertToFormat(QImage::Format_RGB32);
    const QSize by = factor(pixels.size(), drawnSize);
    if (by == QSize(1, 1))
        return pixels;
    return averaged<4>(pixels.size(), by, [&](int y) { return pixels.constScanLine(y); });
}

ReducedPicture readReducedPicture(const QString &fileName, QSize drawnSize)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // A picture stored in the program as it is, uncompressed, is read in place.
    if (fileName.startsWith(u':')) {
        if (const uchar *stored = file.map(0, file.size())) {
            ReducedPicture picture =
                readReduced(QByteArray::fromRawData(reinterpret_cast<const char *>(stored), file.size()), drawnSize);
            releasePages(stored, file.size());
            return picture;
        }
    }
    return readReduced(file.readAll(), drawnSize);
}

} // namespace forms
