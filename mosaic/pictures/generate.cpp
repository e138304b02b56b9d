// Draws mosaic's pictures: a sample whose four quarters differ at a glance (sun, balloon, house,
// apple tree), its quarters as the four pieces, and the navy empty cell. Writes them as 24-bit
// uncompressed bitmaps: the window's own pictures into one folder, the five files that the program
// reads at run time into another.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <array>
#include <cstdio>

namespace {

QImage drawSample()
{
    QImage image(682, 468, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);

    QLinearGradient sky(0, 0, 0, 233);
    sky.setColorAt(0, QColor(70, 150, 235));
    sky.setColorAt(1, QColor(190, 225, 255));
    p.fillRect(0, 0, 682, 233, sky);
    p.fillRect(0, 233, 682, 235, QColor(80, 175, 60));

    // Top left: the sun.
    p.setPen(QPen(QColor(255, 200, 0), 10, Qt::SolidLine, Qt::RoundCap));
    for (int ray = 0; ray < 12; ++ray) {
        const qreal angle = ray * M_PI / 6;
        p.drawLine(QPointF(170 + 75 * qCos(angle), 115 + 75 * qSin(angle)),
                   QPointF(170 + 105 * qCos(angle), 115 + 105 * qSin(angle)));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 220, 0));
    p.drawEllipse(QPointF(170, 115), 60, 60);

    // Top right: a cloud and a striped balloon.
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(420, 60), 40, 25);
    p.drawEllipse(QPointF(455, 50), 35, 30);
    p.drawEllipse(QPointF(490, 62), 38, 22);
    const std::array<QColor, 4> stripes{QColor(230, 30, 40), QColor(255, 150, 0), QColor(250, 230, 40),
                                        QColor(150, 40, 180)};
    QPainterPath balloon;
    balloon.addEllipse(QRectF(520, 40, 110, 130));
    p.save();
    p.setClipPath(balloon);
    for (int i = 0; i < 4; ++i)
        p.fillRect(QRectF(520 + i * 27.5, 40, 27.5, 130), stripes[i]);
    p.restore();
    p.setPen(QPen(QColor(90, 60, 30), 2));
    p.drawLine(555, 160, 565, 195);
    p.drawLine(595, 160, 585, 195);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(140, 90, 40));
    p.drawRect(560, 195, 30, 22);

    // Bottom left: a red house with a brown roof.
    p.setBrush(QColor(200, 40, 30));
    p.drawRect(90, 320, 170, 120);
    p.setBrush(QColor(110, 60, 20));
    p.drawPolygon(QPolygonF({QPointF(70, 322), QPointF(175, 250), QPointF(280, 322)}));
    p.setBrush(QColor(250, 240, 150));
    p.drawRect(115, 345, 45, 40);
    p.setBrush(QColor(80, 45, 15));
    p.drawRect(190, 365, 45, 75);

    // Bottom right: an apple tree beside a pond.
    p.setBrush(QColor(120, 75, 30));
    p.drawRect(440, 330, 26, 110);
    p.setBrush(QColor(20, 110, 30));
    p.drawEllipse(QPointF(453, 310), 75, 65);
    p.setBrush(QColor(230, 20, 20));
    for (const QPointF apple : {QPointF(420, 290), QPointF(470, 280), QPointF(490, 330), QPointF(430, 335),
                                QPointF(455, 260)})
        p.drawEllipse(apple, 9, 9);
    p.setBrush(QColor(40, 90, 220));
    p.drawEllipse(QPointF(600, 410), 65, 30);
    return image;
}

QImage drawEmptyCell()
{
    QImage image(100, 91, QImage::Format_RGB32);
    image.fill(QColor(0, 0, 128));
    for (int x = 0; x < image.width(); ++x)
        image.setPixel(x, image.height() - 1, qRgb(0, 0, 0));
    return image;
}

// The quarters as the pieces cut them: the left ones the first 345 columns, the right ones the
// other 337; the top ones from the first 233 rows, the bottom ones from the other 235.
const std::array<QRect, 4> pieceRects{QRect(0, 0, 345, 231), QRect(0, 233, 345, 234),
                                      QRect(345, 0, 337, 232), QRect(344, 233, 338, 234)};

void put16(QByteArray &out, quint16 v) { out.append(char(v & 0xFF)).append(char(v >> 8)); }
void put32(QByteArray &out, quint32 v) { put16(out, quint16(v & 0xFFFF)); put16(out, quint16(v >> 16)); }

bool writeBitmap(const QImage &image, const QString &path)
{
    const int rowSize = (image.width() * 3 + 3) & ~3;
    const quint32 dataSize = quint32(rowSize * image.height());
    QByteArray out;
    out.append("BM");
    put32(out, 54 + dataSize);
    put32(out, 0);
    put32(out, 54);
    put32(out, 40);
    put32(out, quint32(image.width()));
    put32(out, quint32(image.height()));
    put16(out, 1);
    put16(out, 24);
    put32(out, 0); // no compression
    put32(out, dataSize);
    put32(out, 2835); // 72 dots per inch
    put32(out, 2835);
    put32(out, 0);
    put32(out, 0);
    for (int y = image.height() - 1; y >= 0; --y) {
        const int start = out.size();
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            out.append(char(qBlue(pixel))).append(char(qGreen(pixel))).append(char(qRed(pixel)));
        }
        out.append(QByteArray(rowSize - (out.size() - start), '\0'));
    }
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(out) == out.size();
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s PICTURES_FOLDER WORKING_FOLDER\n", argv[0]);
        return 2;
    }
    const QDir pictures(QString::fromLocal8Bit(argv[1]));
    const QDir working(QString::fromLocal8Bit(argv[2]));
    QDir().mkpath(pictures.path());
    QDir().mkpath(working.path());

    const QImage sample = drawSample();
    const QImage emptyCell = drawEmptyCell();
    bool ok = writeBitmap(sample, pictures.filePath("sample.bmp"))
              && writeBitmap(emptyCell, pictures.filePath("emptycell.bmp"))
              && writeBitmap(emptyCell, working.filePath("Ris5.bmp"));
    for (int k = 0; k < 4; ++k) {
        const QImage piece = sample.copy(pieceRects[k]);
        ok = ok && writeBitmap(piece, pictures.filePath(QString("piece%1.bmp").arg(k)))
             && writeBitmap(piece, working.filePath(QString("Ris%1.bmp").arg(k + 1)));
    }
    if (!ok)
        std::fprintf(stderr, "could not write the pictures\n");
    return ok ? 0 : 1;
}
