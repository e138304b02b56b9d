// The start-up window of one program, from its creation until it is exposed and painted, against
// a bare Qt window of the same size with as many plain child widgets. Built once a program.
#include "form1.h"
#include "measure.h"
#include "paint.h"
#include "program.h"

#include <QApplication>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication application(argc, argv);
    forms::Program::setUp(PROGRAM_NAME);

    // The bare window copies the size and the number of widgets of the program's own.
    QWidget *sample = CREATE_STARTUP_WINDOW;
    const QSize size = sample->size();
    const int children = int(sample->findChildren<QWidget *>().size());
    delete sample;

    const bench::Medians medians = bench::inTurns(
        31,
        [] {
            QWidget *window = CREATE_STARTUP_WINDOW;
            bench::showAndPaint(window);
            delete window;
        },
        [&] {
            QWidget *window = bench::bareWindow(size, children);
            bench::showAndPaint(window);
            delete window;
        });
    bench::report(PROGRAM_NAME " start-up window", medians);
    return 0;
}
