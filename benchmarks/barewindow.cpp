// A bare Qt window of a given size with as many plain child widgets: the baseline process for the
// peak-memory comparison. Usage: barewindow WIDTH HEIGHT CHILDREN
#include "paint.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    if (argc != 4)
        return 2;
    QWidget *window = bench::bareWindow(QSize(atoi(argv[1]), atoi(argv[2])), atoi(argv[3]));
    window->show();
    const int status = QApplication::exec();
    delete window;
    return status;
}
