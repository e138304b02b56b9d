/*
 * Runs the program's event loop against a single-shot timer, which at the deadline sets a flag and
 * asks the loop to exit with -1.
 */
#include "programrun.h"

#include "program.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

namespace testing {

int runUntilTheProgramEnds(int deadlineMilliseconds)
{
    bool stopped = false;
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, qApp, [&stopped] {
        stopped = true;
        QApplication::exit(-1);
    });
    deadline.start(deadlineMilliseconds);
    const int status = forms::Program::exec();
    // The flag decides, since a status of -1 alone would not prove a timeout.
    if (stopped)
        QTest::qFail(qPrintable(QStringLiteral("the program had not ended after %1 ms").arg(deadlineMilliseconds)),
                     __FILE__, __LINE__);
    return status;
}

} // namespace testing
