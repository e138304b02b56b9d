#include "form1.h"
#include "shownwindow.h"
#include "slotcaptions.h"
#include "twips.h"
#include "userinput.h"

#include <QApplication>
#include <QStringList>
#include <QTest>

#include <algorithm>

using namespace forms;

namespace {

// The flags that start, check and reset change, those that are set, in the order of the window.
QString flagsOf(const Form1 &window)
{
    QStringList set;
    if (window.Frame1->isVisible())
        set << "Frame1 shown";
    if (window.Frame1->isEnabled())
        set << "Frame1 enabled";
    if (std::all_of(window.Label2.begin(), window.Label2.end(), [](Label *word) { return word->isEnabled(); }))
        set << "words enabled";
    if (window.Label5->isVisible())
        set << "Label5 shown";
    if (window.Label6->isVisible())
        set << "Label6 shown";
    for (CommandButton *button : {window.Command1, window.Command2, window.Command3, window.Command4}) {
        if (button->isEnabled())
            set << button->text();
    }
    return set.join(", ");
}

} // namespace

// The quiz window as it opens, the flags that start, check and reset change, and exit.
class Start : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void windowAtStart();
    void placesAsDescribed_data();
    void placesAsDescribed();
    void statementWrapsInsideItsBox();
    void focusAndTabOrder();
    void flagsThroughStartCheckResetAndStartAgain();
    void exitEndsAtOnce_data();
    void exitEndsAtOnce();

private:
    std::unique_ptr<Form1> window;
};

void Start::initTestCase()
{
    Program::setUp("lineup");
}

void Start::init()
{
    window = testing::openWindow<Form1>();
}

void Start::cleanup()
{
    window.reset();
    Program::restart();
}

void Start::windowAtStart()
{
    QCOMPARE(window->windowTitle(), "Form1");
    QCOMPARE(window->size(), QSize(602, 376));
    QCOMPARE(window->Label1->caption(), "Расположи объекты в хронологическом порядке их появления");

    const QStringList words{"компьютер", "счёты", "калькулятор", "абак"};
    for (int i = 0; i <= 3; ++i) {
        QCOMPARE(window->Label2[i]->caption(), words[i]);
        QVERIFY(window->Label2[i]->isVisible());
        QVERIFY(window->Label2[i]->isEnabled());
        QCOMPARE(window->Label3[i]->caption(), QString::number(i + 1));
        QVERIFY(!window->Label3[i]->isVisible());
        QVERIFY(!window->Label4[i]->isVisible());
        QVERIFY(!window->Label4[i]->isEnabled());
    }
    QCOMPARE(slotCaptions(*window), QStringList(4));
    QVERIFY(!window->Frame1->isVisible());
    QVERIFY(!window->Frame1->isEnabled());
    QVERIFY(!window->Label5->isVisible());
    QVERIFY(!window->Label6->isVisible());
    QCOMPARE(window->Label5->caption(), "Количество верных ответов");
    QCOMPARE(window->Label6->caption(), "");

    QCOMPARE(window->Command1->text(), "Пуск");
    QCOMPARE(window->Command2->text(), "Проверка");
    QCOMPARE(window->Command3->text(), "Выход");
    QCOMPARE(window->Command4->text(), "Сброс");
    QVERIFY(window->Command1->isEnabled());
    QVERIFY(!window->Command2->isEnabled());
    QVERIFY(window->Command3->isEnabled());
    QVERIFY(!window->Command4->isEnabled());

    QCOMPARE(window->pressedWord, "");
    QCOMPARE(window->rightAnswerCount, 0);

    // "Проверка" and "Сброс" can't be clicked yet.
    testing::click(window->Command2);
    testing::click(window->Command4);
    QVERIFY(!window->Label5->isVisible());
    QVERIFY(!window->Label6->isVisible());
}

void Start::placesAsDescribed_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("container");
    QTest::addColumn<QRect>("place");
    QTest::newRow("statement") << "Label1" << -1 << "" << pixelRect(1680, 360, 5415, 735);
    QTest::newRow("first word") << "Label2" << 0 << "" << pixelRect(5520, 1680, 1815, 375);
    QTest::newRow("last word") << "Label2" << 3 << "" << pixelRect(5520, 3480, 1815, 375);
    QTest::newRow("frame") << "Frame1" << -1 << "" << pixelRect(600, 1320, 3735, 2895);
    QTest::newRow("number 3") << "Label3" << 2 << "Frame1" << pixelRect(120, 1560, 375, 375);
    QTest::newRow("slot 1") << "Label4" << 0 << "Frame1" << pixelRect(600, 240, 2775, 495);
    QTest::newRow("slot 4") << "Label4" << 3 << "Frame1" << pixelRect(600, 2040, 2775, 495);
    QTest::newRow("Пуск") << "Command1" << -1 << "" << pixelRect(480, 4920, 1455, 495);
    QTest::newRow("Сброс") << "Command4" << -1 << "" << pixelRect(2520, 4920, 1455, 495);
    QTest::newRow("Проверка") << "Command2" << -1 << "" << pixelRect(4560, 4920, 1455, 495);
    QTest::newRow("Выход") << "Command3" << -1 << "" << pixelRect(6600, 4920, 1455, 495);
    QTest::newRow("result caption") << "Label5" << -1 << "" << pixelRect(4920, 4080, 2175, 615);
    QTest::newRow("count") << "Label6" << -1 << "" << pixelRect(7440, 4080, 855, 615);
}

void Start::placesAsDescribed()
{
    QFETCH(QString, name);
    QFETCH(int, index);
    QFETCH(QString, container);
    QFETCH(QRect, place);
    auto *control = window->control<QWidget>(qPrintable(name), qint16(index));
    QCOMPARE(control->geometry(), place);
    QCOMPARE(control->parentWidget(), container.isEmpty() ? window.get() : window->control<QWidget>("Frame1"));
}

void Start::statementWrapsInsideItsBox()
{
    Label *statement = window->Label1;
    const QRect used = statement->fontMetrics().boundingRect(statement->contentsRect(), int(Qt::TextWordWrap),
                                                             statement->caption());
    QVERIFY2(used.height() > statement->fontMetrics().height(), "the statement takes more than one line");
    QVERIFY(statement->contentsRect().height() >= used.height());
    QVERIFY(statement->contentsRect().width() >= used.width());
}

void Start::focusAndTabOrder()
{
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QCOMPARE(QApplication::focusWidget(), window->Command1);
    QTest::keyClick(window.get(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), window->Command3);
    QTest::keyClick(window.get(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), window->Command1);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QVERIFY(window->Frame1->isVisible());
    for (CommandButton *next : {window->Command2, window->Command3, window->Command4, window->Command1}) {
        QTest::keyClick(window.get(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
}

void Start::flagsThroughStartCheckResetAndStartAgain()
{
    const QString stored = "words enabled, Пуск, Выход";
    const QString started = "Frame1 shown, Frame1 enabled, words enabled, Пуск, Проверка, Выход, Сброс";
    const QString checked = "Frame1 shown, Frame1 enabled, words enabled, Label5 shown, Label6 shown, "
                            "Пуск, Проверка, Выход, Сброс";
    const QString resetAfterCheck = "Frame1 shown, Frame1 enabled, words enabled, Label5 shown, Label6 shown, "
                                    "Пуск, Выход";
    const QString resetUnchecked = "Frame1 shown, Frame1 enabled, words enabled, Пуск, Выход";

    QCOMPARE(flagsOf(*window), stored);
    testing::click(window->Command1);
    QCOMPARE(flagsOf(*window), started);
    testing::click(window->Command1);
    QCOMPARE(flagsOf(*window), started);
    testing::click(window->Command2);
    QCOMPARE(flagsOf(*window), checked);
    testing::click(window->Command2);
    QCOMPARE(flagsOf(*window), checked);
    testing::click(window->Command4);
    QCOMPARE(flagsOf(*window), resetAfterCheck);
    testing::click(window->Command1);
    QCOMPARE(flagsOf(*window), started);
    testing::click(window->Command4);
    QCOMPARE(flagsOf(*window), resetUnchecked);
    testing::click(window->Command1);
    QCOMPARE(flagsOf(*window), started);
}

void Start::exitEndsAtOnce_data()
{
    QTest::addColumn<bool>("started");
    QTest::newRow("right after opening") << false;
    QTest::newRow("after start and a check") << true;
}

void Start::exitEndsAtOnce()
{
    QFETCH(bool, started);
    if (started) {
        testing::click(window->Command1);
        testing::click(window->Command2);
    }
    testing::click(window->Command3);
    QVERIFY(Program::ended());
    QVERIFY(!window->isVisible());
}

QTEST_MAIN(Start)
#include "tst_start.moc"
