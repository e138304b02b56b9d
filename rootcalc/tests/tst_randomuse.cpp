/*
 * Plays random passes and stray clicks against the equation window and compares what happens with
 * a separate reckoning of the same rules. For a pass, three answers are drawn, expectedPass()
 * works out the boxes, messages, root and ending they should lead to, and a real click is checked
 * against that. The last expected root is remembered between actions, so Label1 can be checked
 * after clicks and stopped passes too. When a negative discriminant ends the program, it is
 * restarted with a new window and the session goes on. Random choices have to come from the one
 * shared generator, or a seed would not replay the session.
 */
#include "form1.h"
#include "randomsession.h"

#include "numbertext.h"
#include "scripteddialogs.h"
#include "userinput.h"

#include <QTest>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>

using namespace forms;

namespace {

const QString above = QStringLiteral("дискрименант больше нуля!");
const QString below = QStringLiteral("дискрименант меньше нуля!");
const QString aIsZero = QStringLiteral("Коэффициент \u0430 не может быть нулём: уравнение не квадратное.");
const QString outOfRange = QStringLiteral("Результат вычислений слишком велик по модулю.");
const QString noNumber = QStringLiteral("Коэффициент %1 должен быть числом.");
const QString tooLarge = QStringLiteral("Коэффициент %1 слишком велик по модулю.");
const QString letters[] = {QStringLiteral("\u0430"), QStringLiteral("\u0432"), QStringLiteral("\u0441")};

// What the user types into one box, and the number it means (none for no number); no text is a cancel.
struct Answer {
    // An empty string is a real answer that is no number; only an absent text means the user
    // cancelled.
    std::optional<QString> text;
    std::optional<double> value;
};

// Values around the limits of single: 1e-40 is still nonzero there, 1e-50 becomes 0, 2e38 fits but
// its double doesn't, and 1e39 is too large. The infinity for 1e999 leads to the message "too
// large", not "no number".
const QList<Answer> unusual{
    {"1e-10", 1e-10}, {"-1e10", -1e10}, {"1e20", 1e20}, {"1e-30", 1e-30}, {"1e-40", 1e-40},
    {"1e-50", 1e-50}, {"2e38", 2e38},   {"3.4e38", 3.4e38}, {"1e39", 1e39}, {"-1e39", -1e39},
    {"1e999", std::numeric_limits<double>::infinity()}, {"0", 0.0}, {"-0,0", -0.0}, {" 5. ", 5.0}, {",5", 0.5},
};
const QStringList noNumbers{"", "  ", "abc", "inf", "nan", "1,2,3", "0x10", "12a", "1 2",
                            "e5", ".", "+-1", "1e", "--1", "1.5.2", "х"};

// Returns nothing where the window would stop the pass. An infinite input ends up there as well.
std::optional<float> single(double value)
{
    const float rounded = float(value);
    if (!std::isfinite(rounded))
        return std::nullopt;
    return rounded;
}

// What one pass over these answers does, reckoned apart from the window.
struct Pass {
    // Counts the box whose answer stops the pass too, so it is also the number of answers to
    // script.
    int asked = 0;
    QStringList messages;
    // Stays empty if the pass stops before d or if d doesn't fit a single.
    std::optional<float> d;
    std::optional<float> root;
    bool ends = false;
};

// The order of the checks is part of what is expected: cancel, no number, too large, then zero for
// the first coefficient. The first that applies decides the message and leaves the later boxes
// unasked.
Pass expectedPass(const QList<Answer> &answers)
{
    Pass pass;
    float coefficient[3] = {};
    for (int box = 0; box < 3; ++box) {
        const Answer &answer = answers[box];
        ++pass.asked;
        if (!answer.text)
            return pass;
        if (!answer.value) {
            pass.messages << noNumber.arg(letters[box]);
            return pass;
        }
        const std::optional<float> value = single(*answer.value);
        if (!value) {
            pass.messages << tooLarge.arg(letters[box]);
            return pass;
        }
        coefficient[box] = *value;
        // Tested on the rounded value, so "1e-50" and "-0,0" count as zero as well.
        if (box == 0 && *value == 0) {
            pass.messages << aIsZero;
            return pass;
        }
    }
    // Widened from the rounded singles, not taken from the typed doubles, since the window
    // computes from its float members. For 0.1 the two already differ in the ninth digit.
    const double a = coefficient[0], b = coefficient[1], c = coefficient[2];
    pass.d = single(std::pow(b, 2) - 4 * a * c);
    if (!pass.d) {
        pass.messages << outOfRange;
        return pass;
    }
    if (*pass.d < 0) {
        pass.messages << below;
        pass.ends = true;
        return pass;
    }
    // A zero d is neither told nor an ending; the pass goes straight on to the root.
    if (*pass.d > 0)
        pass.messages << above;
    const std::optional<float> top = single(-b + std::sqrt(double(*pass.d)));
    const std::optional<float> divisor = single(2 * a);
    // An overflow in the sum, the divisor or the quotient gives the same single message, so it
    // needn't be known which came first. The divisor can't be 0, because a zero was turned away at
    // the first box.
    const std::optional<float> root = top && divisor ? single(double(*top) / double(*divisor)) : std::nullopt;
    if (!root)
        pass.messages << outOfRange;
    pass.root = root;
    return pass;
}

} // namespace

// A long seeded session of passes with answers good and bad, and clicks that start none, checking
// after every action what must always hold. Replay a failure with RANDOM_SEED=<the printed seed>.
class RandomUse : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void thousandActions();

private:
    void openWindow();
    Answer anyAnswer();
    Answer plainNumber();
    void x1Pass();
    void act(int action);
    void checkInvariants(int step);

    QRandomGenerator random;
    std::unique_ptr<Form1> window;
    // The root Label1 should be showing, or nothing while the current window has not shown one.
    std::optional<float> shownRoot;
};

void RandomUse::initTestCase()
{
    Program::setUp("rootcalc");
}

void RandomUse::openWindow()
{
    window = std::make_unique<Form1>();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // A new window starts with an empty Label1, so the root of the previous one must be forgotten.
    shownRoot.reset();
}

// Small numbers mostly, so that most passes get as far as the root: integers, decimals with a point
// or a comma, integers scaled by an exponent, some with blanks around.
Answer RandomUse::plainNumber()
{
    const int places = random.bounded(3);
    const int scale = places == 0 ? 1 : places == 1 ? 10 : 100;
    // The upper bound of bounded() is exclusive, hence the + 1: with two places, units runs from
    // −1200 to 1200, which means −12 to 12.
    const int units = random.bounded(-12 * scale, 12 * scale + 1);
    QString text;
    if (places == 0) {
        // The plus is kept to numbers that aren't negative; "+-3" would be no number.
        text = (units >= 0 && random.bounded(4) == 0 ? "+" : "") + QString::number(units);
    } else if (random.bounded(3) == 0) {
        // Units −350 with two places become "-350e-2", that is −3.5.
        text = QString("%1%2-%3").arg(units).arg(random.bounded(2) ? "e" : "E").arg(places);
    } else {
        // Padding keeps the inner zero: units −305 with two places leave 5, which becomes "05" for
        // "-3.05".
        const QString fraction = QString::number(std::abs(units) % scale).rightJustified(places, QChar('0'));
        // The sign is written on its own because the whole part can lose it: −5 / 100 is 0 in
        // integers, yet the text must be "-0.05".
        text = QString("%1%2%3%4")
                   .arg(units < 0 ? "-" : "")
                   .arg(std::abs(units) / scale)
                   .arg(random.bounded(2) ? "." : ",")
                   .arg(fraction);
    }
    if (random.bounded(5) == 0)
        text = QString(random.bounded(3), QChar(' ')) + text + QString(random.bounded(3), QChar(' '));
    return {text, double(units) / scale};
}

Answer RandomUse::anyAnswer()
{
    // Of twenty draws, on average thirteen are plain numbers, two unusual ones, four no numbers
    // and one a cancel. Three boxes must go well for a root, so bad answers are kept rare.
    const int kind = random.bounded(20);
    if (kind < 13)
        return plainNumber();
    if (kind < 15)
        return unusual[random.bounded(int(unusual.size()))];
    if (kind < 19)
        return {noNumbers[random.bounded(int(noNumbers.size()))], std::nullopt};
    return {std::nullopt, std::nullopt};
}

void RandomUse::x1Pass()
{
    // Elements in braces are evaluated from left to right, so the draws fall to the boxes in a
    // fixed order.
    QList<Answer> answers{anyAnswer(), anyAnswer(), anyAnswer()};
    if (random.bounded(8) == 0) { // d is zero: a·(x − r)²
        const int a = random.bounded(1, 5) * (random.bounded(2) ? 1 : -1);
        const int r = random.bounded(-5, 6);
        answers.clear();
        // d = (2ar)² − 4a·ar² = 0 exactly, as such small integers lose nothing in floating point.
        // With a = −3 and r = 2 the answers are −3, 12 and −12, and the root is −12 / −6 = 2.
        for (const int coefficient : {a, -2 * a * r, a * r * r})
            answers << Answer{QString::number(coefficient), double(coefficient)};
    }
    const Pass pass = expectedPass(answers);
    QList<std::optional<QString>> script;
    QStringList typed;
    // Answers after the stopping one are left out of the script and of the failure text.
    for (int box = 0; box < pass.asked; ++box) {
        script << answers[box].text;
        typed << (answers[box].text ? QString("\"%1\"").arg(*answers[box].text) : QString("cancel"));
    }
    const QString where = "answers " + typed.join(", ") + ": ";

    testing::ScriptedDialogs dialogs(script);
    testing::click(window->Command1);
    QVERIFY2(dialogs.prompts.size() == pass.asked, qPrintable(where + "other boxes asked"));
    QVERIFY2(dialogs.messages == pass.messages,
             qPrintable(where + "told " + dialogs.messages.join(" / ") + ", not " + pass.messages.join(" / ")));
    QVERIFY2(Program::ended() == pass.ends, qPrintable(where + "the program's end"));
    // messages is not empty here: the checks above have already matched it with an expected
    // ending, which includes one message.
    if (Program::ended()) {
        QVERIFY2(dialogs.messages.last() == below, qPrintable(where + "ended without the message"));
        QVERIFY2(pass.d && *pass.d < 0, qPrintable(where + "ended while d is not negative"));
        QVERIFY2(!window->isVisible(), qPrintable(where + "ended but the window shows"));
        // Restart and new window come before the return, since checkInvariants() runs next and
        // expects a running program and a visible window.
        Program::restart();
        openWindow();
        return;
    }
    // A stopped pass leaves the remembered root alone, just as the window leaves Label1.
    if (pass.root)
        shownRoot = pass.root;
}

void RandomUse::act(int action)
{
    // Of the actions 0 to 9, six are passes. The switch below has no default and relies on the
    // caller's bound of 10.
    if (action < 6) {
        x1Pass();
        return;
    }
    // None of these asks or tells anything.
    testing::ScriptedDialogs dialogs;
    const Qt::MouseButton otherButton = random.bounded(2) ? Qt::RightButton : Qt::MiddleButton;
    QWidget *button = random.bounded(2) ? window->Command1 : window->Command2;
    // The cast gives both branches a common type, which Label and Form1 pointers don't have by
    // themselves.
    QWidget *elsewhere = random.bounded(2) ? static_cast<QWidget *>(window->Label1) : window.get();
    switch (action) {
    case 6: case 7: testing::click(window->Command2); break;
    case 8: testing::click(button, otherButton); break;
    case 9: testing::click(elsewhere, random.bounded(2) ? Qt::LeftButton : otherButton); break;
    }
    QVERIFY2(dialogs.prompts.isEmpty() && dialogs.messages.isEmpty(), "a click that starts no pass showed a box");
}

// An empty label is right only before the first root; after that it must hold the remembered one,
// whatever was clicked since. The tolerance covers rounding to seven digits, which is off by at
// most 5e-7 of the value; a root of 0 must be shown as exactly 0.
void RandomUse::checkInvariants(int step)
{
    const QString where = QString("after action %1: ").arg(step);
    QVERIFY2(!Program::ended() && window->isVisible(), qPrintable(where + "the program ended"));
    const QString caption = window->Label1->caption();
    if (caption.isEmpty()) {
        QVERIFY2(!shownRoot, qPrintable(where + "the root is gone"));
        return;
    }
    QVERIFY2(caption.startsWith("x1= "), qPrintable(where + "Label1 shows " + caption));
    // Skips the four characters of "x1= ". In "x1=  .5" that leaves " .5", whose blank is the
    // place of the sign.
    const std::optional<double> shown = toNumber(caption.mid(4).trimmed());
    QVERIFY2(shown && std::isfinite(*shown), qPrintable(where + "Label1 shows " + caption));
    QVERIFY2(shownRoot, qPrintable(where + "Label1 shows " + caption + " before any root"));
    // Seven significant digits are shown.
    QVERIFY2(std::fabs(*shown - *shownRoot) <= 1e-6 * std::fabs(*shownRoot),
             qPrintable(where + "Label1 shows " + caption + ", not " + signedNumberText(*shownRoot)));
}

void RandomUse::thousandActions()
{
    // act() and checkInvariants() both use the window, so it must be open before the session
    // starts.
    openWindow();
    testing::playRandomSession(
        random, [&] { act(random.bounded(10)); }, [&](int step) { checkInvariants(step); });
}

QTEST_MAIN(RandomUse)
#include "tst_randomuse.moc"
