/*
 * Clicks through the three relay windows and compares what they show with tables of expected
 * values. QtTest calls init before and cleanup after every data row, so each row plays its clicks
 * within a startRun and endRun of its own. A row gives the numbers of the windows to click, in
 * order, and the checks then find windows by title and read their labels. A window that has not
 * been opened yet is expected to read as notBuilt.
 */
#include "relayrun.h"
#include "twips.h"

using namespace relay;

class Counters : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void windowAsItOpens_data();
    void windowAsItOpens();
    void labelsAfterClicks_data();
    void labelsAfterClicks();
    void openWindowOnlyComesToTheFront_data();
    void openWindowOnlyComesToTheFront();
};

void Counters::initTestCase()
{
    forms::Program::setUp("relay");
}

void Counters::init()
{
    startRun();
}

void Counters::cleanup()
{
    endRun();
}

void Counters::windowAsItOpens_data()
{
    QTest::addColumn<QList<int>>("clicksBefore");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("buttonCaption");
    QTest::newRow("Form1 at start") << QList<int>{} << 1 << "переход на 2 форму";
    QTest::newRow("Form2 opened by Form1") << QList<int>{1} << 2 << "переход на 3 форму";
    QTest::newRow("Form3 opened by Form2") << QList<int>{1, 2} << 3 << "Результат";
}

void Counters::windowAsItOpens()
{
    QFETCH(QList<int>, clicksBefore);
    QFETCH(int, number);
    QFETCH(QString, buttonCaption);
    // Before the clicks Form1 alone may exist, so a row for Form2 or Form3 also proves that its
    // clicksBefore are what builds the window.
    QCOMPARE(windowsTitled(title(number)).size(), number == 1 ? 1 : 0);

    clickIn(clicksBefore);
    QCOMPARE(windowsTitled(title(number)).size(), 1);
    forms::Form &form = window(number);
    // focusWidget() belongs to the active window, so reading it before the activation arrives
    // could give null or another window's control.
    QVERIFY(QTest::qWaitForWindowActive(&form));
    auto *command1 = form.control<forms::CommandButton>("Command1");
    QCOMPARE(QApplication::focusWidget(), command1);
    QCOMPARE(command1->text(), buttonCaption);
    QCOMPARE(labelOf(number), "Label1");
    QCOMPARE(form.size(), QSize(forms::pixels(4680), forms::pixels(3090)));
}

void Counters::labelsAfterClicks_data()
{
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<QStringList>("labels");
    QTest::newRow("none") << QList<int>{} << QStringList{"Label1", notBuilt, notBuilt};
    QTest::newRow("Form1") << QList<int>{1} << QStringList{"1", "Label1", notBuilt};
    QTest::newRow("in order") << QList<int>{1, 2, 3} << QStringList{"1", "2", "3"};
    // The second click leaves Form1 at "1" and Form2 at "Label1": opening a window again counts
    // nothing in either.
    QTest::newRow("twice in Form1") << QList<int>{1, 1} << QStringList{"1", "Label1", notBuilt};
    QTest::newRow("Form1 after Form2") << QList<int>{1, 2, 1} << QStringList{"1", "2", "Label1"};
    QTest::newRow("Form3 over and over") << QList<int>{1, 2, 3, 3, 3} << QStringList{"1", "2", "3"};
    QTest::newRow("Form3 untouched by the others")
        << QList<int>{1, 2, 1, 2, 2, 1} << QStringList{"1", "2", "Label1"};
    QTest::newRow("back and forth") << QList<int>{1, 2, 3, 1, 3, 2, 1, 3} << QStringList{"1", "2", "3"};
}

void Counters::labelsAfterClicks()
{
    QFETCH(QList<int>, clicks);
    QFETCH(QStringList, labels);
    clickIn(clicks);
    QCOMPARE((QStringList{labelOf(1), labelOf(2), labelOf(3)}), labels);
}

void Counters::openWindowOnlyComesToTheFront_data()
{
    QTest::addColumn<QList<int>>("clicksBefore");
    QTest::addColumn<int>("opener");
    QTest::addColumn<QString>("openedLabel");
    QTest::newRow("Form2 before its click") << QList<int>{1} << 1 << "Label1";
    QTest::newRow("Form2 after its click") << QList<int>{1, 2} << 1 << "2";
    QTest::newRow("Form3 before its click") << QList<int>{1, 2} << 2 << "Label1";
    QTest::newRow("Form3 after its click") << QList<int>{1, 2, 3} << 2 << "3";
}

// The user goes back to the opener (a window manager would activate it at the click) and clicks
// again: the window it opened only comes to the front, as it is.
void Counters::openWindowOnlyComesToTheFront()
{
    QFETCH(QList<int>, clicksBefore);
    QFETCH(int, opener);
    QFETCH(QString, openedLabel);
    clickIn(clicksBefore);
    // Form1 opens Form2 and Form2 opens Form3, so the opened window's number is opener + 1.
    forms::Form &opened = window(opener + 1);
    QVERIFY(QTest::qWaitForWindowExposed(&opened));

    // The opener must be active first; otherwise the later wait for the opened window could
    // succeed without the click having done anything.
    window(opener).activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window(opener)));
    clickIn(opener);
    QVERIFY(QTest::qWaitForWindowActive(&opened));
    // Comparing with the pointer taken before the click shows both that no second window was made
    // and that the first was not replaced.
    QCOMPARE(windowsTitled(title(opener + 1)), QList<forms::Form *>{&opened});
    QCOMPARE(labelOf(opener + 1), openedLabel);
}

QTEST_MAIN(Counters)
#include "tst_counters.moc"
