/*
 * Clicks the equation window's buttons while scripted answers stand in for the user, then checks
 * the boxes asked, the messages told, Label1's text and whether the program has ended. Two data
 * tables feed two test bodies: one for passes that reach a root, one for passes that stop on the
 * way. The program's state outlives a single test, so it is set up once and restarted before a
 * test or data row begins. The scripted dialogs have to be in place before a click, because the
 * whole pass runs inside that click.
 */
#include "form1.h"

#include "scripteddialogs.h"
#include "userinput.h"

#include <QApplication>
#include <QTest>

#include <optional>

using Answers = QList<std::optional<QString>>;

namespace {

const QString above = QStringLiteral("дискрименант больше нуля!");
const QString below = QStringLiteral("дискрименант меньше нуля!");
// The letter is an escape because Cyrillic а looks just like Latin a, and the two don't compare
// equal.
const QString aIsZero = QStringLiteral("Коэффициент \u0430 не может быть нулём: уравнение не квадратное.");
const QString outOfRange = QStringLiteral("Результат вычислений слишком велик по модулю.");

// The window cuts the letter for its message from the end of the prompt, so callers pass the same
// Cyrillic character, as null-terminated UTF-16.
QString noNumber(const char16_t *letter)
{
    return QStringLiteral("Коэффициент %1 должен быть числом.").arg(QString::fromUtf16(letter));
}

QString tooLarge(const char16_t *letter)
{
    return QStringLiteral("Коэффициент %1 слишком велик по модулю.").arg(QString::fromUtf16(letter));
}

// 0.000…01 with more zeros than double reaches.
const QString belowDouble = QStringLiteral("0,") + QString(400, QLatin1Char('0')) + QStringLiteral("1");

// Three answers, one a box.
Answers coefficients(const char *a, const char *b, const char *c)
{
    // All three optionals are filled, so a cancel can't be expressed here; rows with a cancel or
    // with fewer answers build Answers directly.
    return {QString::fromUtf8(a), QString::fromUtf8(b), QString::fromUtf8(c)};
}

} // namespace

// Passes of the equation window, the user's answers given through stand-in input boxes.
class Passes : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void startsWithFocusOnX1();
    void pass_data();
    void pass();
    void negativeDiscriminantEndsProgram();
    void passStopped_data();
    void passStopped();
    void secondPassAsksAgain();
    void x2DoesNothing();
};

void Passes::initTestCase()
{
    forms::Program::setUp("rootcalc");
}

void Passes::init()
{
    // Qt Test runs this before each test function and again before each data row, so the ended
    // state left by negativeDiscriminantEndsProgram doesn't reach the tests after it.
    forms::Program::restart();
}

void Passes::startsWithFocusOnX1()
{
    Form1 form;
    form.show();
    // Being exposed is not enough here: focusWidget() is null until a window of the application
    // has the focus.
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(form.windowTitle(), QStringLiteral("решение квадратных уравнений"));
    QCOMPARE(form.Label1->caption(), QString());
    QCOMPARE(QApplication::focusWidget(), form.Command1);

    testing::ScriptedDialogs dialogs(coefficients("1", "-3", "2"));
    // The key goes to the window, not to the button, so the pass starts only if Command1 really
    // holds the focus.
    QTest::keyClick(form.windowHandle(), Qt::Key_Space);
    QCOMPARE(dialogs.prompts.size(), 3);
    QCOMPARE(form.Label1->caption(), QStringLiteral("x1=  2"));
}

void Passes::pass_data()
{
    QTest::addColumn<Answers>("answers");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("label");

    // d = 9 − 8 = 1, so the root is (3 + 1) / 2 = 2. The second blank in the label is the place of
    // the sign, which a negative root fills with its minus.
    QTest::newRow("1 -3 2") << coefficients("1", "-3", "2") << QStringList{above} << "x1=  2";
    QTest::newRow("1 2 1, d zero") << coefficients("1", "2", "1") << QStringList{} << "x1= -1";
    QTest::newRow("2 1 -1") << coefficients("2", "1", "-1") << QStringList{above} << "x1=  .5";
    // With a negative a the divisor is −2, so adding √16 gives 4 / −2 = −2, the smaller of the two
    // roots.
    QTest::newRow("-1 0 4") << coefficients("-1", "0", "4") << QStringList{above} << "x1= -2";
    QTest::newRow("1 -1 -1") << coefficients("1", "-1", "-1") << QStringList{above} << "x1=  1.618034";
    QTest::newRow("3 5 -2") << coefficients("3", "5", "-2") << QStringList{above} << "x1=  .3333333";
    // Means 0.5, −1.5 and 1: d = 2.25 − 2 = 0.25, and (1.5 + 0.5) / 1 = 2.
    QTest::newRow("comma, exponent, blanks") << coefficients(" 0,5 ", "-1.5e0", "+1") << QStringList{above}
                                             << "x1=  2";
    QTest::newRow("root in exponent form") << coefficients("1e-10", "-1", "0") << QStringList{above}
                                           << "x1=  1E+10";
    // Too small a number counts as zero and is not refused: d = 0 + 16, and the root is 4 / 2 = 2.
    QTest::newRow("b too small for double") << coefficients("1", "1e-400", "-4") << QStringList{above}
                                            << "x1=  2";
    QTest::newRow("c written out below double's range") << Answers{"1", "-2", belowDouble} << QStringList{above}
                                                        << "x1=  2";
    // c is negative, so both terms of d add up: 1e38 + 1.36e38 still fits a single. The root is
    // then about (1e19 + 1.537e19) / 0.2.
    QTest::newRow("c the largest single as written") << coefficients("0.1", "-1e19", "-3.4028235E+38")
                                                     << QStringList{above} << "x1=  1.268298E+20";
    // b² − 4·a·c lands above the largest single but nearer to it than to the next power of two.
    QTest::newRow("d rounds to the largest single") << coefficients("1", "-1.8446743e19", "-6.338253e30")
                                                    << QStringList{above} << "x1=  1.844674E+19";
}

void Passes::pass()
{
    QFETCH(Answers, answers);
    QFETCH(QStringList, messages);
    QFETCH(QString, label);

    Form1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    testing::ScriptedDialogs dialogs(answers);
    testing::click(form.Command1);

    // The last letters are Cyrillic, and only the first title has a capital.
    QCOMPARE(dialogs.prompts, QStringList({QStringLiteral("Введи \u0430"), QStringLiteral("Введи \u0432"),
                                         QStringLiteral("Введи \u0441")}));
    // Plain literals serve here because the titles are compared as a whole and no lone letter has
    // to be told from its Latin twin.
    QCOMPARE(dialogs.titles, QStringList({"Первый вопрос", "второй вопрос", "третий вопрос"}));
    QCOMPARE(dialogs.messages, messages);
    QCOMPARE(form.Label1->caption(), label);
    QVERIFY(!forms::Program::ended());
}

void Passes::negativeDiscriminantEndsProgram()
{
    Form1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // The second set gives d = 0 − 4·2·1 = −8. The first leaves a root behind, so that the checks
    // below can tell kept values from fresh ones.
    testing::ScriptedDialogs dialogs(coefficients("1", "-3", "2") + coefficients("2", "0", "1"));
    testing::click(form.Command1);
    testing::click(form.Command1);

    QCOMPARE(dialogs.messages, QStringList({above, below}));
    QVERIFY(forms::Program::ended());
    QVERIFY(!form.isVisible());
    // Nothing after the message ran: x1, x2 (which would be 2·a = 4 now) and Label1 keep the first pass's.
    QCOMPARE(form.Label1->caption(), QStringLiteral("x1=  2"));
    QCOMPARE(form.x2, 2.0f);
    QCOMPARE(form.x1, 2.0f);
}

void Passes::passStopped_data()
{
    QTest::addColumn<Answers>("answers");
    QTest::addColumn<QStringList>("messages");

    // A row lists just the answers its pass consumes, since passStopped() derives the expected
    // number of boxes from the list's length.
    QTest::newRow("a no number") << Answers{"abc"} << QStringList{noNumber(u"а")};
    QTest::newRow("b empty") << Answers{"1", ""} << QStringList{noNumber(u"в")};
    QTest::newRow("c blanks only") << Answers{"1", "-3", "  "} << QStringList{noNumber(u"с")};
    QTest::newRow("b three parts") << Answers{"1", "1,2,3"} << QStringList{noNumber(u"в")};
    QTest::newRow("a infinity") << Answers{"inf"} << QStringList{noNumber(u"а")};
    QTest::newRow("a zero") << Answers{"0"} << QStringList{aIsZero};
    // Minus zero compares equal to zero, so it is refused like a plain 0.
    QTest::newRow("a minus zero") << Answers{"-0,0"} << QStringList{aIsZero};
    // 1e-50 is a nonzero double, but the window tests a after rounding it to single, where it has
    // become 0.
    QTest::newRow("a zero in single") << Answers{"1e-50"} << QStringList{aIsZero};
    QTest::newRow("a too small for double") << Answers{"1e-400"} << QStringList{aIsZero};
    QTest::newRow("a too large") << Answers{"3.5e38"} << QStringList{tooLarge(u"а")};
    // One unit more in the last digit than the largest single as usually written, and enough to
    // round to infinity.
    QTest::newRow("a rounds beyond the largest single") << Answers{"3.4028236E+38"}
                                                        << QStringList{tooLarge(u"а")};
    // Beyond even double, yet reported as too large; the text "inf" above is reported as no
    // number.
    QTest::newRow("b beyond double") << Answers{"1", "1e999"} << QStringList{tooLarge(u"в")};
    QTest::newRow("c too large negative") << Answers{"1", "0", "-1e39"} << QStringList{tooLarge(u"с")};
    // b² = 1e40 doesn't fit a single, so the pass stops before it tells the sign of d.
    QTest::newRow("d too large") << coefficients("1", "1e20", "0") << QStringList{outOfRange};
    // a itself fits and d is 0, which brings no message; the divisor 4e38 is what overflows.
    QTest::newRow("2a too large") << coefficients("2e38", "0", "0") << QStringList{outOfRange};
    // d = 1e20 fits, so its sign is told first; then 2e10 / 2e-30 = 1e40 stops the pass.
    QTest::newRow("root too large") << coefficients("1e-30", "-1e10", "0") << QStringList{above, outOfRange};
    QTest::newRow("cancel at a") << Answers{std::nullopt} << QStringList{};
    QTest::newRow("cancel at b") << Answers{"1", std::nullopt} << QStringList{};
    QTest::newRow("cancel at c") << Answers{"1", "-3", std::nullopt} << QStringList{};
}

// A pass that can't go on stops after its message, asks nothing further, keeps Label1's text,
// and the program goes on: the next pass works.
void Passes::passStopped()
{
    QFETCH(Answers, answers);
    QFETCH(QStringList, messages);

    Form1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // The first pass has d = 0 and so tells nothing, which leaves dialogs.messages to the stopped
    // pass alone. The last three answers wait for the third click.
    testing::ScriptedDialogs dialogs(coefficients("1", "2", "1") + answers + coefficients("1", "-3", "2"));
    testing::click(form.Command1);
    testing::click(form.Command1);

    // Had the stopped pass asked on, it would have eaten into the last set and raised this count.
    QCOMPARE(dialogs.prompts.size(), 3 + answers.size());
    QCOMPARE(dialogs.messages, messages);
    QCOMPARE(form.Label1->caption(), QStringLiteral("x1= -1"));

    QVERIFY(!forms::Program::ended());
    // Comes after the comparison of messages, because this pass adds one of its own about d.
    testing::click(form.Command1);
    QCOMPARE(form.Label1->caption(), QStringLiteral("x1=  2"));
}

void Passes::secondPassAsksAgain()
{
    Form1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    testing::ScriptedDialogs dialogs(coefficients("1", "-3", "2") + coefficients("1", "2", "1"));
    testing::click(form.Command1);
    QCOMPARE(form.Label1->caption(), QStringLiteral("x1=  2"));
    testing::click(form.Command1);

    QCOMPARE(dialogs.prompts.size(), 6);
    // One message for two passes: the second has d = 0.
    QCOMPARE(dialogs.messages, QStringList{above});
    QCOMPARE(form.Label1->caption(), QStringLiteral("x1= -1"));
}

void Passes::x2DoesNothing()
{
    Form1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    testing::ScriptedDialogs dialogs(coefficients("1", "-3", "2"));
    // Clicked both before and after a pass, to show that it neither starts one nor clears a root
    // already shown.
    testing::click(form.Command2);
    QCOMPARE(form.Label1->caption(), QString());
    testing::click(form.Command1);
    testing::click(form.Command2);

    QCOMPARE(dialogs.prompts.size(), 3);
    QCOMPARE(dialogs.messages, QStringList{above});
    QCOMPARE(form.Label1->caption(), QStringLiteral("x1=  2"));
    QVERIFY(form.isVisible());
}

// Supplies main() with a QApplication. The moc include after it is needed because the Q_OBJECT
// class is declared in a .cpp file.
QTEST_MAIN(Passes)
#include "tst_passes.moc"
