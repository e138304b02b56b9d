/*
 * Checks the quiz window as it opens, each control against a table of its properties, and then the
 * states that its buttons lead through. init() gives each test and each data row a new window, and
 * cleanup() destroys it and restarts the program, so even a test that exits leaves a running
 * program to the next. The states are compared as text built by flagsOf(), while the table is
 * checked against the real widgets: geometry, font, palette, frame and flags. Inherited and own
 * flags are kept apart, because the controls inside the closed frame differ in them.
 */
#include "form1.h"
#include "shownwindow.h"
#include "slotcaptions.h"
#include "userinput.h"

#include <QApplication>
#include <QLabel>
#include <QStringList>
#include <QTest>

#include <algorithm>

using namespace forms;

namespace {

// The flags that start, check and reset change, those that are set, in the order of the window.
QString flagsOf(const Form1 &window)
{
    // Names only the flags that are set and in a fixed order, so two states can be compared as one
    // string and a failure prints both in readable form.
    QStringList set;
    if (window.Frame1->isVisible())
        set << "Frame1 shown";
    if (window.Frame1->isEnabled())
        set << "Frame1 enabled";
    // Counts as set only if all four words are enabled; a single disabled one removes it.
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

// The colours of the stored colour values: 00BBGGRR, and the desktop's highlight colours.
const QColor lightYellow(0xFF, 0xFF, 0xC0);
// QColor takes red first, the stored value has it last: this blue is stored as 00C00000 and the
// dark red below as 00000080.
const QColor blue(0x00, 0x00, 0xC0);
const QColor darkRed(0x80, 0x00, 0x00);

// A function and not a constant like the colours above: the palette belongs to the application
// object, which doesn't exist yet when the constants of this file are initialised.
QColor highlight()
{
    return QApplication::palette().color(QPalette::Active, QPalette::Highlight);
}

QColor highlightedText()
{
    return QApplication::palette().color(QPalette::Active, QPalette::HighlightedText);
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
    void controlsAsDescribed_data();
    void controlsAsDescribed();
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
    // The window goes before the restart, so that no window of the ended run is left when the
    // program starts again.
    window.reset();
    Program::restart();
}

void Start::windowAtStart()
{
    QCOMPARE(window->windowTitle(), "Form1");
    // 9030 by 5640 twips at 15 to the pixel.
    QCOMPARE(window->size(), QSize(602, 376));
    QCOMPARE(window->Label1->caption(), "Расположи объекты в хронологическом порядке их появления");

    const QStringList words{"компьютер", "счёты", "калькулятор", "абак"};
    for (int i = 0; i <= 3; ++i) {
        QCOMPARE(window->Label2[i]->caption(), words[i]);
        QVERIFY(window->Label2[i]->isVisible());
        QVERIFY(window->Label2[i]->isEnabled());
        QCOMPARE(window->Label3[i]->caption(), QString::number(i + 1));
        // Hidden and disabled here only through Frame1. The slot numbers and slots have their own
        // flags set, as the table of controlsAsDescribed() shows, so opening the frame is enough
        // to bring them up.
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

    // Nothing has been pressed yet; a null string compares equal to "".
    QCOMPARE(window->pressedWord, "");
    QCOMPARE(window->rightAnswerCount, 0);

    // "Проверка" and "Сброс" can't be clicked yet.
    testing::click(window->Command2);
    // Clicks on disabled buttons must do nothing, so the result labels stay hidden.
    testing::click(window->Command4);
    QVERIFY(!window->Label5->isVisible());
    QVERIFY(!window->Label6->isVisible());
}

void Start::controlsAsDescribed_data()
{
    // A family of "" is the toolkit's default font, an invalid colour its default colour.
    QTest::addColumn<QString>("name");
    // -1 marks a control that isn't part of an array.
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("container");
    // A QRect used merely to carry left, top, width and height in twips; the test converts them.
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<QString>("family");
    QTest::addColumn<qreal>("points");
    QTest::addColumn<QColor>("foreColor");
    QTest::addColumn<QColor>("backColor");
    QTest::addColumn<bool>("border");
    QTest::addColumn<bool>("centred");
    // The control's own flag, not what is on screen: Label3 and Label4 have true although the
    // frame around them is closed.
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("enabled");
    const QString sansSerif = "MS Sans Serif";
    const QColor none;
    QTest::newRow("Form1") << "Form1" << -1 << "" << QRect(0, 0, 9030, 5640) << "" << 0.0 << none << none
                           << false << false << true << true;
    QTest::newRow("Label1") << "Label1" << -1 << "" << QRect(1680, 360, 5415, 735) << sansSerif << 12.0 << none
                            << none << false << true << true << true;
    // The four words stand 600 twips, or 40 pixels, apart, as do the slots and their numbers
    // inside the frame.
    const int wordTops[] = {1680, 2280, 2880, 3480};
    for (int i = 0; i <= 3; ++i) {
        QTest::addRow("Label2(%d)", i) << "Label2" << i << "" << QRect(5520, wordTops[i], 1815, 375) << sansSerif
                                       << 12.0 << blue << lightYellow << true << false << true << true;
    }
    QTest::newRow("Frame1") << "Frame1" << -1 << "" << QRect(600, 1320, 3735, 2895) << "" << 0.0 << none << none
                            << false << false << false << false;
    for (int i = 0; i <= 3; ++i) {
        // Placed relative to Frame1: the number of slot 3 (i = 2) has its top at 360 + 1200 = 1560
        // twips, pixel 104 of the frame.
        QTest::addRow("Label3(%d)", i) << "Label3" << i << "Frame1" << QRect(120, 360 + 600 * i, 375, 375)
                                       << sansSerif << 9.75 << highlightedText() << highlight() << false << true
                                       << true << true;
    }
    for (int i = 0; i <= 3; ++i) {
        // The highlight colour is the text colour here, while for the slot numbers it is the
        // background.
        QTest::addRow("Label4(%d)", i) << "Label4" << i << "Frame1" << QRect(600, 240 + 600 * i, 2775, 495)
                                       << sansSerif << 12.0 << highlight() << lightYellow << true << false << true
                                       << true;
    }
    QTest::newRow("Command1") << "Command1" << -1 << "" << QRect(480, 4920, 1455, 495) << "" << 0.0 << none << none
                              << false << false << true << true;
    QTest::newRow("Command2") << "Command2" << -1 << "" << QRect(4560, 4920, 1455, 495) << "" << 0.0 << none << none
                              << false << false << true << false;
    QTest::newRow("Command3") << "Command3" << -1 << "" << QRect(6600, 4920, 1455, 495) << "" << 0.0 << none << none
                              << false << false << true << true;
    QTest::newRow("Label5") << "Label5" << -1 << "" << QRect(4920, 4080, 2175, 615) << sansSerif << 9.75 << darkRed
                            << none << true << true << false << true;
    QTest::newRow("Label6") << "Label6" << -1 << "" << QRect(7440, 4080, 855, 615) << sansSerif << 12.0 << darkRed
                            << none << true << true << false << true;
    QTest::newRow("Command4") << "Command4" << -1 << "" << QRect(2520, 4920, 1455, 495) << "" << 0.0 << none << none
                              << false << false << true << false;
}

// Every control as the widget shows it: place in its container (15 twips to a pixel), font (1 pt
// is 20 twips), colours, border, alignment, and its own Visible and Enabled flags.
void Start::controlsAsDescribed()
{
    QFETCH(QString, name);
    QFETCH(int, index);
    QFETCH(QString, container);
    QFETCH(QRect, twips);
    QFETCH(QString, family);
    QFETCH(qreal, points);
    QFETCH(QColor, foreColor);
    QFETCH(QColor, backColor);
    QFETCH(bool, border);
    QFETCH(bool, centred);
    QFETCH(bool, visible);
    QFETCH(bool, enabled);
    // The window isn't one of its own controls, so it is taken directly; the rest are looked up by
    // name and index.
    QWidget *control = name == "Form1" ? window.get() : window->control<QWidget>(qPrintable(name), qint16(index));

    // Works the conversion out here instead of calling forms::pixels, so a mistake there would
    // show as a difference.
    const auto pixels = [](int value) { return qRound(value / 15.0); };
    // Only the size of the window is compared, as its position on the screen is up to the desktop.
    if (control == window.get()) {
        QCOMPARE(control->size(), QSize(pixels(twips.width()), pixels(twips.height())));
    } else {
        QCOMPARE(control->geometry(),
                 QRect(pixels(twips.x()), pixels(twips.y()), pixels(twips.width()), pixels(twips.height())));
        // The same left and top mean another place in another container, so the parent is compared
        // too.
        QCOMPARE(control->parentWidget(), container.isEmpty() ? window.get() : window->control<QWidget>("Frame1"));
    }

    const QFont font = control->font();
    if (family.isEmpty()) {
        QCOMPARE(font, QApplication::font());
    } else {
        QCOMPARE(font.family(), family);
        // 12 points are 240 twips, 16 pixels; 9.75 points are 195 twips, 13 pixels.
        QCOMPARE(font.pixelSize(), qRound(points * 20 / 15));
        QVERIFY(font.bold());
    }

    // Buttons paint with palette roles of their own, so both colours have to be read from the
    // roles that fit the widget.
    const bool button = qobject_cast<QPushButton *>(control);
    const QPalette::ColorRole foreRole = button ? QPalette::ButtonText : QPalette::WindowText;
    const QPalette::ColorRole backRole = button ? QPalette::Button : QPalette::Window;
    // The default palette for this widget's class, which may differ from the general one of the
    // application.
    const QPalette defaults = QApplication::palette(control);
    const auto colour = [](const QPalette &palette, QPalette::ColorRole role) {
        // Always the active group, so that a disabled button or a window without focus doesn't
        // give other colours.
        return palette.color(QPalette::Active, role);
    };
    QCOMPARE(colour(control->palette(), foreRole), foreColor.isValid() ? foreColor : colour(defaults, foreRole));
    QCOMPARE(colour(control->palette(), backRole), backColor.isValid() ? backColor : colour(defaults, backRole));

    if (auto *label = qobject_cast<QLabel *>(control)) {
        // Without this the label wouldn't fill its background, and the palette colour compared
        // above would not be seen.
        QVERIFY2(label->autoFillBackground(), "a label is opaque");
        QCOMPARE(label->frameShape(), border ? QFrame::Box : QFrame::NoFrame);
        if (border) {
            QCOMPARE(label->frameShadow(), QFrame::Plain);
            QCOMPARE(label->lineWidth(), 1);
        }
        // The mask drops the vertical part of the alignment, which the table doesn't describe.
        QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask, centred ? Qt::AlignHCenter : Qt::AlignLeft);
    }
    // isHidden() reflects the control's own flag; isVisible() would be false for everything inside
    // the closed frame.
    QCOMPARE(!control->isHidden(), visible);
    // Asking relative to the parent leaves the parent's state out, so a slot counts as enabled
    // while Frame1 is disabled. The window has no parent to ask about.
    QCOMPARE(control == window.get() ? control->isEnabled() : control->isEnabledTo(control->parentWidget()), enabled);
    QCOMPARE(control->toolTip(), "");
}

void Start::statementWrapsInsideItsBox()
{
    Label *statement = window->Label1;
    // Lays the text out in the label's real font and width, with wrapping, and returns the space
    // it takes.
    const QRect used = statement->fontMetrics().boundingRect(statement->contentsRect(), int(Qt::TextWordWrap),
                                                             statement->caption());
    // Proves that wrapping happens at all; a statement on one line would make the fit below say
    // nothing about it.
    QVERIFY2(used.height() > statement->fontMetrics().height(), "the statement takes more than one line");
    QVERIFY(statement->contentsRect().height() >= used.height());
    QVERIFY(statement->contentsRect().width() >= used.width());
}

void Start::focusAndTabOrder()
{
    // focusWidget() is null until the window is active, so the comparisons below have to wait for
    // that.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QCOMPARE(QApplication::focusWidget(), window->Command1);
    QTest::keyClick(window.get(), Qt::Key_Tab);
    // Tab passes over Command2 and Command4, which are disabled before start, and so returns to
    // Command1 after Command3.
    QCOMPARE(QApplication::focusWidget(), window->Command3);
    QTest::keyClick(window.get(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), window->Command1);

    // Space presses the focused button, here start. That enables the other two, and the focus
    // stays on Command1, so the next Tab reaches Command2.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QVERIFY(window->Frame1->isVisible());
    // Now all four take part, in the order of their numbers, and the round closes at Command1.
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
    // Reset turns off check and itself but leaves the result labels shown; compare resetUnchecked,
    // where they were already hidden.
    const QString resetAfterCheck = "Frame1 shown, Frame1 enabled, words enabled, Label5 shown, Label6 shown, "
                                    "Пуск, Выход";
    const QString resetUnchecked = "Frame1 shown, Frame1 enabled, words enabled, Пуск, Выход";

    QCOMPARE(flagsOf(*window), stored);
    testing::click(window->Command1);
    QCOMPARE(flagsOf(*window), started);
    // A second start in a row must change nothing: it sets the flags and doesn't toggle them.
    testing::click(window->Command1);
    QCOMPARE(flagsOf(*window), started);
    testing::click(window->Command2);
    QCOMPARE(flagsOf(*window), checked);
    testing::click(window->Command2);
    QCOMPARE(flagsOf(*window), checked);
    testing::click(window->Command4);
    QCOMPARE(flagsOf(*window), resetAfterCheck);
    // Start after a reset hides the result labels again and enables check and reset, so the state
    // equals that of a first start.
    testing::click(window->Command1);
    QCOMPARE(flagsOf(*window), started);
    // No check was made since the last start, so this reset leaves the result labels hidden.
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

// Exit must work from both states by a single click, with nothing to confirm.
void Start::exitEndsAtOnce()
{
    QFETCH(bool, started);
    if (started) {
        testing::click(window->Command1);
        testing::click(window->Command2);
    }
    testing::click(window->Command3);
    QVERIFY(Program::ended());
    // The window is closed but still owned by the test, so it can be asked; cleanup() destroys it
    // afterwards.
    QVERIFY(!window->isVisible());
}

QTEST_MAIN(Start)
#include "tst_start.moc"
