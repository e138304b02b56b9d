#pragma once

#include "dialogs.h"

#include <QList>
#include <QString>

#include <optional>

// Stands in for the real dialogs while it lives: records every message and prompt, and answers
// input boxes from a script (an empty optional is a cancel).
namespace testing {

class ScriptedDialogs : public forms::Dialogs {
public:
    explicit ScriptedDialogs(QList<std::optional<QString>> answers = {});
    ~ScriptedDialogs() override;

    void message(const QString &text) override;
    std::optional<QString> input(const QString &prompt, const QString &title) override;

    QStringList messages;
    QStringList prompts;
    QStringList titles;

private:
    QList<std::optional<QString>> answers_;
};

} // namespace testing
