/*
 * Starts the quiz; the QApplication has to exist before Form1, a widget, is built.
 */
#include "form1.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    forms::Program::setUp("lineup");
    Form1 form;
    form.show();
    return forms::Program::exec();
}
