/*
 * Sets the program up, shows the equation window and runs until exec returns.
 */
#include "form1.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    forms::Program::setUp("rootcalc");
    Form1 form;
    form.show();
    return forms::Program::exec();
}
