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

    QSize size;
    int children = 0;
    const double measured = bench::medianNanoseconds(31, [&] {
        QWidget *window = CREATE_STARTUP_WINDOW;
        bench::showAndPaint(window);
        size = window->size();
        children = int(window->findChildren<QWidget *>().size());
        delete window;
    });
    const double baseline = bench::medianNanoseconds(31, [&] {
        QWidget *window = bench::bareWindow(size, children);
        bench::showAndPaint(window);
        delete window;
    });
    bench::report(PROGRAM_NAME " start-up window", measured, baseline);
    return 0;
}
