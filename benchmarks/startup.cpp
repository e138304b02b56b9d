// The start-up window of one program, from its creation until it is exposed and painted, against
// the same window written in plain Qt, so that the ratio is what the layer adds. Built once a
// program.
#include "form1.h"
#include "measure.h"
#include "paint.h"
#include "plainwindows.h"
#include "program.h"

#include <QApplication>
#include <QPixmapCache>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication application(argc, argv);
    forms::Program::setUp(PROGRAM_NAME);

    const bench::Medians medians = bench::inTurns(
        31,
        [] {
            // Each start reads its pictures as a new process would, not from Qt's cache.
            QPixmapCache::clear();
            QWidget *window = CREATE_STARTUP_WINDOW;
            bench::showAndPaint(window);
            delete window;
        },
        [] {
            QPixmapCache::clear();
            QWidget *window = PLAIN_WINDOW;
            bench::showAndPaint(window);
            delete window;
        });
    bench::report(PROGRAM_NAME " start-up window", medians);
    return 0;
}
