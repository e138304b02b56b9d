// One drop on mosaic's board (the file read, the picture set, the stretched cell repainted) and one
// reset, against reading and painting the same pictures with Qt directly.
#include "form1.h"
#include "measure.h"
#include "paint.h"
#include "program.h"

#include <QApplication>
#include <QDir>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>

namespace {

QPixmap readDirectly(const QString &file)
{
    QImageReader reader(file, "bmp");
    return QPixmap::fromImage(reader.read());
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication application(argc, argv);
    forms::Program::setUp("mosaic");
    QDir::setCurrent(MOSAIC_WORKING_FOLDER);

    Form1 form;
    bench::showAndPaint(&form);
    form.pressedPieceFileName = QStringLiteral("Ris1.bmp");

    // The same four cells as plain labels that stretch their pictures inside a border, filled with
    // Qt directly.
    QWidget window;
    window.resize(form.size());
    QList<QLabel *> cells;
    for (forms::ImageBox *cell : form.Image2) {
        auto *label = new QLabel(&window);
        label->setGeometry(cell->geometry());
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
        label->setScaledContents(true);
        cells << label;
    }
    bench::showAndPaint(&window);

    // The piece is hidden by the first drop; later drops of it time the cell alone.
    const bench::Medians drop = bench::inTurns(
        101,
        [&] {
            emit form.Image2[0]->dragDrop(form.Image3[0], 0, 0);
            form.Image2[0]->repaint();
        },
        [&] {
            cells[0]->setPixmap(readDirectly("Ris1.bmp"));
            cells[0]->repaint();
        });
    const bench::Medians reset = bench::inTurns(
        101,
        [&] {
            emit form.Command3->clicked();
            for (forms::ImageBox *cell : form.Image2)
                cell->repaint();
        },
        [&] {
            for (QLabel *cell : cells) {
                cell->setPixmap(readDirectly("Ris5.bmp"));
                cell->repaint();
            }
        });

    bench::report("mosaic drop", drop);
    bench::report("mosaic reset", reset);
    return 0;
}
