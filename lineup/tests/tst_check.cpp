/*
 * Drives the quiz window with simulated clicks and drags and compares the count it shows with the
 * number of words standing in their right slots. Each test gets a fresh, already started window
 * from init(), fills slots through answer(), then presses check (Command2), reset (Command4) or
 * start (Command1) and reads back captions, flags and rightAnswerCount. In word indexes the right
 * order is 3, 1, 2, 0, and the expected counts follow from it.
 */
#include "form1.h"
#include "shownwindow.h"
#include "slotcaptions.h"
#include "userinput.h"

#include <QTest>

using namespace forms;

using Answer = QList<int>; // the word in each slot, slot 1 to slot 4; -1 for none

// The count of right slots, and the reset that clears the answer.
class Check : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void countsRightSlots_data();
    void countsRightSlots();
    void wrongWordOverARightOneCountsOneLess();
    void startHidesTheResultButKeepsIt();
    void resetAfterACheck();
    void resetThenStart();
    void dropsAfterAResetCountAfterStart();

private:
    void answer(const Answer &words);

    std::unique_ptr<Form1> window;
};

void Check::initTestCase()
{
    Program::setUp("lineup");
}

void Check::init()
{
    // The new window opens before the assignment destroys the one left by the previous test or
    // data row.
    window = testing::openWindow<Form1>();
    testing::click(window->Command1);
}

// Fills the slots from 1 to 4 by real drags, so the window's own handlers run and pressedWord ends
// as the last word dragged. A -1 leaves its slot as it was; it doesn't empty it.
void Check::answer(const Answer &words)
{
    for (int slot = 0; slot <= 3; ++slot) {
        if (words[slot] >= 0)
            testing::drag(window->Label2[words[slot]], window->Label4[slot]);
    }
}

void Check::countsRightSlots_data()
{
    QTest::addColumn<Answer>("words");
    QTest::addColumn<QString>("count");
    QTest::newRow("all empty") << Answer{-1, -1, -1, -1} << " 0";
    QTest::newRow("the right order") << Answer{3, 1, 2, 0} << " 4";
    // Slots 2 and 3 want words 1 and 2, which this order happens to put there, so it scores 2.
    QTest::newRow("the words' own order") << Answer{0, 1, 2, 3} << " 2";
    QTest::newRow("only slot 1, right") << Answer{3, -1, -1, -1} << " 1";
    QTest::newRow("right but slot 4") << Answer{3, 1, 2, -1} << " 3";
    QTest::newRow("all wrong") << Answer{0, 3, 1, 2} << " 0";
    // Each word is right in exactly one slot, so the same word in all four scores 1, whichever it
    // is.
    QTest::newRow("компьютер everywhere") << Answer{0, 0, 0, 0} << " 1";
    QTest::newRow("счёты everywhere") << Answer{1, 1, 1, 1} << " 1";
    QTest::newRow("калькулятор everywhere") << Answer{2, 2, 2, 2} << " 1";
    QTest::newRow("абак everywhere") << Answer{3, 3, 3, 3} << " 1";
}

void Check::countsRightSlots()
{
    QFETCH(Answer, words);
    QFETCH(QString, count);
    answer(words);
    const QStringList before = slotCaptions(*window);

    testing::click(window->Command2);
    QVERIFY(window->Label5->isVisible());
    QVERIFY(window->Label6->isVisible());
    QCOMPARE(window->Label6->caption(), count);
    // The caption carries a space before the number, the field only the number.
    QCOMPARE(window->rightAnswerCount, count.trimmed().toInt());
    QCOMPARE(slotCaptions(*window), before);
    QVERIFY(window->Command2->isEnabled());
    QVERIFY(window->Command4->isEnabled());

    // Every check counts afresh.
    testing::click(window->Command2);
    QCOMPARE(window->Label6->caption(), count);
}

void Check::wrongWordOverARightOneCountsOneLess()
{
    answer({3, 1, 2, 0});
    testing::click(window->Command2);
    QCOMPARE(window->Label6->caption(), " 4");
    // Word 2 belongs in slot 3. Dropped over the right word of slot 2, it leaves three slots right
    // once the check is pressed again.
    testing::drag(window->Label2[2], window->Label4[1]);
    testing::click(window->Command2);
    QCOMPARE(window->Label6->caption(), " 3");
}

void Check::startHidesTheResultButKeepsIt()
{
    answer({3, 1, -1, -1});
    testing::click(window->Command2);
    testing::click(window->Command1);
    QVERIFY(!window->Label5->isVisible());
    QVERIFY(!window->Label6->isVisible());
    QCOMPARE(window->Label6->caption(), " 2");
    QCOMPARE(window->rightAnswerCount, 2);
    QCOMPARE(slotCaptions(*window), (QStringList{"абак", "счёты", "", ""}));
    testing::click(window->Command2);
    QVERIFY(window->Label6->isVisible());
    QCOMPARE(window->Label6->caption(), " 2");
}

void Check::resetAfterACheck()
{
    answer({3, 1, 2, 0});
    testing::click(window->Command2);
    testing::click(window->Command4);
    // Four null strings, which compare equal to the empty captions.
    QCOMPARE(slotCaptions(*window), QStringList(4));
    QCOMPARE(window->rightAnswerCount, 0);
    QVERIFY(window->Label5->isVisible());
    QVERIFY(window->Label6->isVisible());
    QCOMPARE(window->Label6->caption(), "");
    QVERIFY(!window->Command2->isEnabled());
    QVERIFY(!window->Command4->isEnabled());
    // Reset leaves pressedWord alone: answer() dragged word 0 last.
    QCOMPARE(window->pressedWord, "компьютер");

    // The slots still take words while the check is unavailable.
    testing::drag(window->Label2[1], window->Label4[1]);
    QCOMPARE(slotCaptions(*window), (QStringList{"", "счёты", "", ""}));
}

void Check::resetThenStart()
{
    answer({3, 1, 2, 0});
    testing::click(window->Command2);
    testing::click(window->Command4);
    testing::click(window->Command1);
    QVERIFY(window->Command2->isEnabled());
    QVERIFY(window->Command4->isEnabled());
    QVERIFY(!window->Label6->isVisible());
    testing::click(window->Command2);
    QCOMPARE(window->Label6->caption(), " 0");
}

void Check::dropsAfterAResetCountAfterStart()
{
    // Reset disables the check but not the slots, so the drops land, and start then enables the
    // check without clearing them. Words 3 and 2 are right in slots 1 and 3, hence the 2.
    testing::click(window->Command4);
    answer({3, -1, 2, -1});
    testing::click(window->Command1);
    QCOMPARE(slotCaptions(*window), (QStringList{"абак", "", "калькулятор", ""}));
    testing::click(window->Command2);
    QCOMPARE(window->Label6->caption(), " 2");
}

// The macro creates the application object before any test runs. The class is declared in this
// .cpp with Q_OBJECT, so its generated moc code has to be included after it.
QTEST_MAIN(Check)
#include "tst_check.moc"
