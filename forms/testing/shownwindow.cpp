/*
 * Shows a window and handles events until it is exposed, failing the test if the wait times out.
 */
#include "shownwindow.h"

#include <QTest>

namespace testing {

void showAndWait(QWidget *window)
{
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        QTest::qFail(qPrintable(QStringLiteral("the window \"%1\" did not show").arg(window->windowTitle())),
                     __FILE__, __LINE__);
}

} // namespace testing
