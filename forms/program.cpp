/*
 * Prepares the one QApplication, runs its loop and ends it; finish() and runHandler() share the
 * static ended_ flag.
 */
#include "program.h"

#include "fontdescription.h"
#include "timer.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <QWidget>

namespace forms {

void Program::setUp(const char *name)
{
    QApplication::setApplicationName(QString::fromUtf8(name));
    QApplication::setApplicationVersion(QStringLiteral(PROJECT_VERSION));

    // The programs speak Russian, so Qt's own buttons do too, whatever the user's locale.
    auto *translator = new QTranslator(qApp);
    if (translator->load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);

    registerFontSubstitutes();
    QApplication::setFont(defaultFont());
}

int Program::exec()
{
    inEventLoop_ = true;
    const int status = QApplication::exec();
    inEventLoop_ = false;
    return status;
}

void Program::finish()
{
    // Set before the windows are hidden, so that runHandler() refuses a handler set off by the
    // hiding itself.
    ended_ = true;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        for (Timer *timer : window->findChildren<Timer *>())
            timer->stop();
        window->hide();
    }
    // Tests that process events without exec() leave this false, and then only the windows and
    // timers are stopped.
    if (inEventLoop_)
        QApplication::exit(0);
}

} // namespace forms
