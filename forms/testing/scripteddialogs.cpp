/*
 * Installs itself as the dialogs in use for its lifetime and hands out the scripted answers first
 * to last, one per input box.
 */
#include "scripteddialogs.h"

#include <QTest>

namespace testing {

ScriptedDialogs::ScriptedDialogs(QList<std::optional<QString>> answers) : answers_(std::move(answers))
{
    forms::setDialogs(this);
}

ScriptedDialogs::~ScriptedDialogs()
{
    forms::setDialogs(nullptr);
}

void ScriptedDialogs::message(const QString &text)
{
    messages << text;
}

std::optional<QString> ScriptedDialogs::input(const QString &prompt, const QString &title)
{
    prompts << prompt;
    titles << title;
    if (answers_.isEmpty()) {
        // qFail records the failure and returns, so the calling code goes on as after a cancel.
        QTest::qFail("an input box was shown that the test gave no answer for", __FILE__, __LINE__);
        return std::nullopt;
    }
    return answers_.takeFirst();
}

} // namespace testing
