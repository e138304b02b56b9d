/*
 * Sets up relay, shows Form1 and runs the event loop.
 */
#include "form1.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    forms::Program::setUp("relay");
    Form1::object().show();
    return forms::Program::exec();
}
