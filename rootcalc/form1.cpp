#include "form1.h"

#include "dialogs.h"
#include "numbertext.h"

#include "form1description.h"

#include <cmath>

using namespace forms;

namespace {

// Decided on the value rounded to single, so that 3.4028235E+38, the largest single as it is
// usually written though a little above it, fits.
bool fitsSingle(double value)
{
    return std::isfinite(float(value));
}

} // namespace

Form1::Form1() : Form(form1Description())
{
    bind(Command1, &CommandButton::clicked, [this] { Command1_Click(); });
}

void Form1::Command1_Click()
{
    try {
        Data();
        Discr();
        znac();
        // For 1, -3, 2 d is 1, so x1 is first 3 + 1 = 4, x2 is 2, and the root is 2.
        x1 = single(-double(b) + std::sqrt(double(d)));
        x2 = single(2 * double(a));
        x1 = single(double(x1) / double(x2));
        Label1->setCaption(QStringLiteral("x1= ") + signedNumberText(x1));
    } catch (const PassStopped &) {
        // The pass ends here; Label1 keeps the last root.
    }
}

void Form1::Data()
{
    a = typedCoefficient(QStringLiteral("Введи а"), QStringLiteral("Первый вопрос"));
    // Tested after narrowing to float, so a typed 1e-50, which becomes 0, is refused too, before b
    // and c are asked for.
    if (a == 0)
        stopPass(QStringLiteral("Коэффициент а не может быть нулём: уравнение не квадратное."));
    b = typedCoefficient(QStringLiteral("Введи в"), QStringLiteral("второй вопрос"));
    c = typedCoefficient(QStringLiteral("Введи с"), QStringLiteral("третий вопрос"));
}

void Form1::Discr()
{
    d = single(std::pow(double(b), 2) - 4 * double(a) * double(c));
}

void Form1::znac()
{
    if (d < 0) {
        msgBox(QStringLiteral("дискрименант меньше нуля!"));
        End();
    }
    if (d > 0)
        msgBox(QStringLiteral("дискрименант больше нуля!"));
}

void Form1::stopPass(const QString &reason)
{
    msgBox(reason);
    throw PassStopped{};
}

// The prompt ends in the coefficient's letter, which a message about the answer names.
float Form1::typedCoefficient(const QString &prompt, const QString &title)
{
    const std::optional<QString> answer = inputBox(prompt, title);
    if (!answer)
        throw PassStopped{}; // a cancel needs no message
    const QString letter = prompt.right(1);
    const std::optional<double> number = toNumber(*answer);
    if (!number)
        stopPass(QStringLiteral("Коэффициент %1 должен быть числом.").arg(letter));
    if (!fitsSingle(*number))
        stopPass(QStringLiteral("Коэффициент %1 слишком велик по модулю.").arg(letter));
    return float(*number);
}

// A value beyond single precision would turn into infinity; the pass stops instead.
float Form1::single(double value)
{
    if (!fitsSingle(value))
        stopPass(QStringLiteral("Результат вычислений слишком велик по модулю."));
    return float(value);
}
