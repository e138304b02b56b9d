#include "randomsession.h"
#include "relayrun.h"

using namespace relay;

// A long seeded session of clicks in the open windows and closes of them, checking after every
// action what must always hold. When the user has closed every window the run is over and a new
// one begins, as a new start of the program would. Replay a failure with RANDOM_SEED=<the seed>.
class RandomUse : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void thousandActions();

private:
    QList<int> openWindows() const;
    void act();
    void checkInvariants(int step);

    QRandomGenerator random;
};

void RandomUse::initTestCase()
{
    forms::Program::setUp("relay");
}

QList<int> RandomUse::openWindows() const
{
    QList<int> open;
    for (int number = 1; number <= 3; ++number) {
        const QList<forms::Form *> windows = windowsTitled(title(number));
        if (!windows.isEmpty() && windows.first()->isVisible())
            open << number;
    }
    return open;
}

void RandomUse::act()
{
    const QList<int> open = openWindows();
    const int number = open[random.bounded(int(open.size()))];
    if (random.bounded(4) == 0)
        closeByUser(number);
    else
        clickIn(number);
    if (openWindows().isEmpty()) {
        endRun();
        startRun();
    }
}

void RandomUse::checkInvariants(int step)
{
    const QString where = QString("after action %1").arg(step);
    for (int number = 1; number <= 3; ++number) {
        const QString label = labelOf(number);
        QVERIFY2(label == notBuilt || label == "Label1" || label == QString::number(number),
                 qPrintable(where + QString(": Form%1 reads ").arg(number) + label));
        QVERIFY2(windowsTitled(title(number)).size() <= 1, qPrintable(where + ": two objects of one window"));
    }
    if (!windowsTitled(title(1)).isEmpty())
        QVERIFY2(Form1::object().a == 0 || Form1::object().a == 1, qPrintable(where));
    if (!windowsTitled(title(2)).isEmpty())
        QVERIFY2(Form2::object().a == 0 || Form2::object().a == 2, qPrintable(where));
}

void RandomUse::thousandActions()
{
    startRun();
    testing::playRandomSession(random, [&] { act(); }, [&](int step) { checkInvariants(step); });
    endRun();
}

QTEST_MAIN(RandomUse)
#include "tst_randomuse.moc"
