/*
 * Checks that closing a window only hides it: its object and counter stay for the windows that
 * read them, and the program ends when the last open window is closed. init() begins a run with
 * Form1 shown before each row, and cleanup() deletes the window objects after it, so counters do
 * not carry over. Clicks have to follow the order 1, 2, 3, because clickIn() aborts on a window
 * that is not open.
 */
#include "programrun.h"
#include "relayrun.h"

#include <QPointer>
#include <QTimer>

using namespace relay;

namespace {

// The windows named closed one after another from inside the program's own event loop, as main
// runs it; how many were closed when the loop ended, or -1 where it did not end.
int closedWhenTheProgramEnds(const QList<int> &closes)
{
    int closed = 0;
    QTimer user;
    // With an interval of 0 the timer closes one window per pass of the event loop. Once the list
    // is used up it does nothing, so the loop has to end by itself. If it ends early, the count is
    // smaller than the list.
    QObject::connect(&user, &QTimer::timeout, qApp, [&] {
        if (closed < closes.size())
            closeByUser(closes[closed++]);
    });
    user.start(0);
    return testing::runUntilTheProgramEnds() == 0 ? closed : -1;
}

} // namespace

class Closing : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void clickAfterEarlierWindowsClosed_data();
    void clickAfterEarlierWindowsClosed();
    void closedWindowShownAgain_data();
    void closedWindowShownAgain();
    void endsWhenLastWindowCloses_data();
    void endsWhenLastWindowCloses();
};

void Closing::initTestCase()
{
    forms::Program::setUp("relay");
}

void Closing::init()
{
    startRun();
}

void Closing::cleanup()
{
    endRun();
}

void Closing::clickAfterEarlierWindowsClosed_data()
{
    QTest::addColumn<QList<int>>("closed");
    QTest::addColumn<int>("clicked");
    QTest::addColumn<QString>("label");
    QTest::newRow("Form1 closed, click in Form2") << QList<int>{1} << 2 << "2";
    QTest::newRow("Form2 closed, click in Form3") << QList<int>{2} << 3 << "3";
    QTest::newRow("Form1 and Form2 closed, click in Form3") << QList<int>{1, 2} << 3 << "3";
}

// The counter of a closed window lives on with its object.
void Closing::clickAfterEarlierWindowsClosed()
{
    QFETCH(QList<int>, closed);
    QFETCH(int, clicked);
    QFETCH(QString, label);
    // Leaves Form1's counter at 1 and Form2's at 2, with Form3 open but not clicked. The expected
    // labels follow: 1 + 1 = 2 in Form2 and 2 + 1 = 3 in Form3.
    clickIn({1, 2});
    for (int number : closed)
        closeByUser(number);
    for (int number : closed)
        QVERIFY(!window(number).isVisible());

    clickIn(clicked);
    QCOMPARE(labelOf(clicked), label);
    // A second Form1 would start with its counter at 0 and make Form2 read 1.
    QCOMPARE(windowsTitled(title(1)).size(), 1);
    QCOMPARE(windowsTitled(title(2)).size(), 1);
}

void Closing::closedWindowShownAgain_data()
{
    QTest::addColumn<QList<int>>("clicksBefore");
    QTest::addColumn<int>("closed");
    QTest::addColumn<QString>("label");
    QTest::newRow("Form2 before its click") << QList<int>{1} << 2 << "Label1";
    QTest::newRow("Form2 after its click") << QList<int>{1, 2} << 2 << "2";
    QTest::newRow("Form3 before its click") << QList<int>{1, 2} << 3 << "Label1";
    QTest::newRow("Form3 after its click") << QList<int>{1, 2, 3} << 3 << "3";
}

// Shown again by the window before it, the window comes back as the user left it, and counts on.
void Closing::closedWindowShownAgain()
{
    QFETCH(QList<int>, clicksBefore);
    QFETCH(int, closed);
    QFETCH(QString, label);
    clickIn(clicksBefore);
    // A QPointer turns null when its object is deleted, so the checks on it below prove that the
    // closed window was kept and not rebuilt.
    const QPointer<forms::Form> object = &window(closed);
    closeByUser(closed);
    QVERIFY(object);
    QVERIFY(!object->isVisible());

    // The window before is the one whose button opens this one, so rows may close Form2 or Form3
    // but not Form1.
    clickIn(closed - 1);
    QVERIFY(object);
    QVERIFY(QTest::qWaitForWindowActive(object));
    QCOMPARE(windowsTitled(title(closed)), QList<forms::Form *>{object});
    QCOMPARE(labelOf(closed), label);
    clickIn(closed);
    QCOMPARE(labelOf(closed), QString::number(closed));
}

void Closing::endsWhenLastWindowCloses_data()
{
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<QList<int>>("closes");
    QTest::newRow("Form1 alone") << QList<int>{} << QList<int>{1};
    QTest::newRow("Form1 and Form2") << QList<int>{1} << QList<int>{1, 2};
    QTest::newRow("first to last") << QList<int>{1, 2, 3} << QList<int>{1, 2, 3};
    QTest::newRow("last to first") << QList<int>{1, 2} << QList<int>{3, 2, 1};
    QTest::newRow("Form2 first") << QList<int>{1, 2} << QList<int>{2, 1, 3};
}

void Closing::endsWhenLastWindowCloses()
{
    QFETCH(QList<int>, clicks);
    QFETCH(QList<int>, closes);
    clickIn(clicks);
    // Equal to the list's size only if the loop went on until the last close and then ended.
    QCOMPARE(closedWhenTheProgramEnds(closes), closes.size());
    // The window objects are gone once the program has ended, so cleanup() then finds nothing to
    // delete.
    QVERIFY(windowsTitled(title(1)).isEmpty());
}

QTEST_MAIN(Closing)
#include "tst_closing.moc"
