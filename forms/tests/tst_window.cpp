/*
 * Checks that a window built from a description has the geometry, colours, fonts, states and focus
 * order described, and that it keeps them in use. Small table tests cover the unit, colour and
 * font conversions; the rest build a form and look at its real widgets. One description serves
 * most of them, so a change to it can affect several tests at once. Tests of visibility, focus or
 * painting show the form first, since Qt settles these only for a shown window.
 */
#include "colour.h"
#include "form.h"
#include "fontdescription.h"
#include "program.h"
#include "shownwindow.h"
#include "twips.h"

#include <QAccessible>
#include <QApplication>
#include <QFontInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace forms;

namespace {

// Command1 to Command3 are listed out of their tab order, and Command2 is disabled, so the order
// of focus cannot come from the listing. Frame1 is hidden and disabled while Label2 inside it is
// neither, which lets the test see what the label takes from its container.
const WindowDescription sampleWindow{
    .caption = "Проба", .width = 6000, .height = 4500, .backColor = 0x00FFFFFF,
    .controls = {
        {.kind = Kind::Label, .name = "Label1", .left = 240, .top = 120, .width = 1500, .height = 615,
         .caption = "Длинная подпись, которая не умещается в одну строку своей рамки",
         .font = FontDescription{"MS Sans Serif", 8.25, true}, .foreColor = 0x00000080,
         .backStyle = Transparent, .alignment = Center},
        {.kind = Kind::Frame, .name = "Frame1", .left = 2400, .top = 600, .width = 3000, .height = 2000,
         .visible = false, .enabled = false, .tabIndex = 3},
        {.kind = Kind::Label, .name = "Label2", .index = 0, .container = "Frame1", .left = 120, .top = 360,
         .width = 375, .height = 375, .caption = "1", .foreColor = 0x8000000E, .backColor = 0x8000000D,
         .borderStyle = FixedSingle},
        {.kind = Kind::CommandButton, .name = "Command2", .left = 2400, .top = 3600, .width = 1455,
         .height = 495, .caption = "Второй", .enabled = false, .tabIndex = 1},
        {.kind = Kind::CommandButton, .name = "Command3", .left = 4200, .top = 3600, .width = 1455,
         .height = 495, .caption = "Третий", .tabIndex = 2},
        {.kind = Kind::CommandButton, .name = "Command1", .left = 600, .top = 3600, .width = 1455,
         .height = 495, .caption = "Первый", .font = FontDescription{"MS Sans Serif", 9.75, true},
         .tabIndex = 0, .toolTip = "Подсказка"},
        {.kind = Kind::Timer, .name = "Timer1", .enabled = false, .interval = 8000},
    }};

} // namespace

class Window : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void twipsToPixels_data();
    void twipsToPixels();
    void colourValues_data();
    void colourValues();
    void fontsKeepInStepWithTwips_data();
    void fontsKeepInStepWithTwips();
    void standInFontsHaveCyrillic_data();
    void standInFontsHaveCyrillic();
    void builtAsDescribed();
    void resizingMovesNoControl();
    void labelsWrapInsideTheirBox();
    void frameHidesAndDisablesWhatItHolds();
    void tabOrderAndFirstFocus();
    void captionsReachScreenReaders();
    void imageBoxesDrawTheirPicture_data();
    void imageBoxesDrawTheirPicture();
};

void Window::initTestCase()
{
    Program::setUp("forms");
}

// A pixel is 15 twips and the result goes to the nearest pixel: 22 / 15 is 1.47 and gives 1, 23 /
// 15 is 1.53 and gives 2.
void Window::twipsToPixels_data()
{
    QTest::addColumn<int>("twips");
    QTest::addColumn<int>("pixels");
    QTest::newRow("zero") << 0 << 0;
    QTest::newRow("one pixel") << 15 << 1;
    QTest::newRow("mosaic's title width") << 10215 << 681;
    QTest::newRow("rounded down") << 22 << 1;
    QTest::newRow("rounded up") << 23 << 2;
}

void Window::twipsToPixels()
{
    QFETCH(int, twips);
    QFETCH(int, pixels);
    // The qualification is needed: the fetched variable named pixels hides the function.
    QCOMPARE(forms::pixels(twips), pixels);
}

// Red is in the lowest byte and blue in the third, the reverse of QRgb: 0x00C0FFFF is red 255,
// green 255, blue 192. Values with the top bit set name a system colour instead.
void Window::colourValues_data()
{
    QTest::addColumn<quint32>("value");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("white") << 0x00FFFFFFu << QColor(255, 255, 255);
    QTest::newRow("dark red") << 0x00000080u << QColor(128, 0, 0);
    QTest::newRow("light yellow") << 0x00C0FFFFu << QColor(255, 255, 192);
    QTest::newRow("blue") << 0x00C00000u << QColor(0, 0, 192);
    // The expected system colours are read from the running palette, so the rows hold under
    // whatever theme is set.
    QTest::newRow("highlight")
        << 0x8000000Du << QApplication::palette().color(QPalette::Active, QPalette::Highlight);
    QTest::newRow("highlighted text")
        << 0x8000000Eu << QApplication::palette().color(QPalette::Active, QPalette::HighlightedText);
}

void Window::colourValues()
{
    QFETCH(quint32, value);
    QFETCH(QColor, colour);
    QCOMPARE(colourValue(value), colour);
}

// A point is 20 twips and a pixel 15, so the pixel size is points times 4 / 3: 8.25 gives 11 and
// 19.5 gives 26. Fixing it in pixels keeps the text in proportion to the controls whatever the
// screen's resolution.
void Window::fontsKeepInStepWithTwips_data()
{
    QTest::addColumn<qreal>("points");
    QTest::addColumn<int>("pixelSize");
    QTest::newRow("8.25") << 8.25 << 11;
    QTest::newRow("9.75") << 9.75 << 13;
    QTest::newRow("12") << 12.0 << 16;
    QTest::newRow("19.5") << 19.5 << 26;
}

void Window::fontsKeepInStepWithTwips()
{
    QFETCH(qreal, points);
    QFETCH(int, pixelSize);
    const QFont font = toQFont({"MS Sans Serif", points, true});
    QCOMPARE(font.pixelSize(), pixelSize);
    QVERIFY(font.bold());
}

void Window::standInFontsHaveCyrillic_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QStringList>("standIns");
    QTest::newRow("sans") << "MS Sans Serif" << QStringList{"Liberation Sans", "DejaVu Sans"};
    QTest::newRow("Courier") << "Courier" << QStringList{"Liberation Mono", "DejaVu Sans Mono"};
}

void Window::standInFontsHaveCyrillic()
{
    QFETCH(QString, family);
    QFETCH(QStringList, standIns);
    // The bytes behind qPrintable() live only until the end of this statement, so the font must
    // not depend on them afterwards.
    const QFont font = toQFont({qPrintable(family), 12, true});
    // The font keeps the name asked for, while QFontInfo below tells which installed family really
    // stands in for it. Either listed family will do.
    QCOMPARE(font.family(), family);
    QVERIFY2(standIns.contains(QFontInfo(font).family()), qPrintable(QFontInfo(font).family()));
    QVERIFY(QFontMetrics(font).inFont(QChar(u'Ж')));
}

void Window::builtAsDescribed()
{
    Form form(sampleWindow);
    QCOMPARE(form.windowTitle(), "Проба");
    QCOMPARE(form.size(), QSize(400, 300));
    QCOMPARE(form.palette().color(QPalette::Window), QColor(Qt::white));

    auto *title = form.control<Label>("Label1");
    // 240, 120, 1500 and 615 twips divided by 15.
    QCOMPARE(title->geometry(), QRect(16, 8, 100, 41));
    QCOMPARE(title->palette().color(QPalette::WindowText), QColor(128, 0, 0));
    // A transparent label must not fill its background, or it would cover what lies behind it.
    QVERIFY(!title->autoFillBackground());
    QCOMPARE(title->alignment(), Qt::AlignHCenter | Qt::AlignTop);
    QCOMPARE(title->font().pixelSize(), 11);

    auto *number = form.control<Label>("Label2", 0);
    QCOMPARE(number->parentWidget(), form.control<Frame>("Frame1"));
    // The position counts from the frame and not from the window: 120 and 360 twips are 8 and 24
    // pixels.
    QCOMPARE(number->geometry(), QRect(8, 24, 25, 25));
    QCOMPARE(number->index(), 0);
    QCOMPARE(number->frameShape(), QFrame::Box);
    QVERIFY(number->autoFillBackground());
    QCOMPARE(number->palette().color(QPalette::Window), colourValue(0x8000000D));

    auto *first = form.control<CommandButton>("Command1");
    QCOMPARE(first->toolTip(), "Подсказка");
    QCOMPARE(first->font().pixelSize(), 13);
    QVERIFY(!form.control<CommandButton>("Command2")->isEnabled());

    auto *timer = form.control<Timer>("Timer1");
    QVERIFY(!timer->isEnabled());
    QCOMPARE(timer->interval(), 8000);
}

void Window::resizingMovesNoControl()
{
    Form form(sampleWindow);
    testing::showAndWait(&form);
    auto *button = form.control<CommandButton>("Command3");
    const QRect before = button->geometry();
    form.resize(900, 700);
    // Lets any layout work posted by the resize run, so that a control moved late would be caught.
    QCoreApplication::processEvents();
    QCOMPARE(button->geometry(), before);
}

void Window::labelsWrapInsideTheirBox()
{
    Form form(sampleWindow);
    auto *title = form.control<Label>("Label1");
    QVERIFY(title->wordWrap());
    // Measures the caption as wrapped text in the label's own box. More than one line's height
    // proves that it wrapped, and the width check below that no word sticks out at the side.
    const QRect used = title->fontMetrics().boundingRect(title->contentsRect(), int(Qt::TextWordWrap),
                                                         title->caption());
    QVERIFY2(used.height() > title->fontMetrics().height(), "the caption takes more than one line");
    QVERIFY(title->contentsRect().width() >= used.width());
}

void Window::frameHidesAndDisablesWhatItHolds()
{
    Form form(sampleWindow);
    testing::showAndWait(&form);
    auto *frame = form.control<Frame>("Frame1");
    auto *number = form.control<Label>("Label2", 0);
    // Qt reports a child as visible or enabled only if its ancestors are too, so the label follows
    // the frame although its own settings were not changed.
    QVERIFY(!number->isVisible());
    QVERIFY(!number->isEnabled());
    frame->setVisible(true);
    QVERIFY(number->isVisible());
    // Showing the frame must not enable it as well: the two states are lifted separately.
    QVERIFY(!number->isEnabled());
    frame->setEnabled(true);
    QVERIFY(number->isEnabled());
}

void Window::tabOrderAndFirstFocus()
{
    Form form(sampleWindow);
    form.show();
    // Until the window is active no widget of it has the keyboard focus, and the checks below
    // would find none.
    QVERIFY(QTest::qWaitForWindowActive(&form));
    auto *first = form.control<CommandButton>("Command1");
    auto *third = form.control<CommandButton>("Command3");
    QCOMPARE(QApplication::focusWidget(), first);
    QTest::keyClick(&form, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), third); // the disabled one is passed over
    // Enabled while the focus is on the third button. Tab goes round to the first, since the frame
    // is hidden, and only the Tab after that shows the second button in its place in the order.
    form.control<CommandButton>("Command2")->setEnabled(true);
    QTest::keyClick(&form, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), first);
    QTest::keyClick(&form, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form.control<CommandButton>("Command2"));
}

void Window::captionsReachScreenReaders()
{
    Form form(sampleWindow);
    testing::showAndWait(&form);
    auto *title = form.control<Label>("Label1");
    // Changed after the form was built and shown, so the accessible name has to follow the current
    // caption and not the one described.
    title->setCaption("Новая подпись");
    QAccessibleInterface *label = QAccessible::queryAccessibleInterface(title);
    QVERIFY(label);
    QCOMPARE(label->text(QAccessible::Name), "Новая подпись");
    QAccessibleInterface *button = QAccessible::queryAccessibleInterface(form.control<CommandButton>("Command1"));
    QVERIFY(button);
    QCOMPARE(button->text(QAccessible::Name), "Первый");
}

// The box has room for 40 by 40 pixels, so a side of 2 is enlarged, 100 is reduced, and 100
// without stretching is cut off at the box's edges.
void Window::imageBoxesDrawTheirPicture_data()
{
    QTest::addColumn<bool>("stretch");
    QTest::addColumn<int>("side");
    QTest::newRow("stretched up") << true << 2;
    QTest::newRow("stretched down") << true << 100;
    QTest::newRow("at its own size") << false << 100;
}

void Window::imageBoxesDrawTheirPicture()
{
    QFETCH(bool, stretch);
    QFETCH(int, side);
    // Four quarters of plain colours, roughened so that averaging blocks of pixels shows. The box
    // holds 40 × 40 pixels: a larger picture is brought down by whole factors first, and a tiny
    // one stretched smoothly blends its quarters in the middle.
    const QRgb quarters[2][2] = {{qRgb(255, 0, 0), qRgb(0, 255, 0)}, {qRgb(0, 0, 255), qRgb(255, 255, 0)}};
    QImage picture(side, side, QImage::Format_RGB32);
    // The integer division 2 * y / side picks the quarter: with a side of 100, row 49 gives 0 and
    // row 50 gives 1. The roughening flips at most the low four bits of each colour channel, a
    // change of 15 at most, and leaves alpha alone.
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x)
            picture.setPixel(x, y, quarters[2 * y / side][2 * x / side] ^ ((x * 7 + y * 13) % 16 * 0x010101));
    }
    QTemporaryDir folder;
    // The description keeps a bare pointer into these bytes, so they and the folder are declared
    // before the form and outlive it. BMP stores the pixels without loss, which the exact
    // comparisons below need.
    const QByteArray file = folder.filePath("picture.bmp").toUtf8();
    QVERIFY(picture.save(QString::fromUtf8(file)));
    const WindowDescription window{
        .caption = "Рисунок", .width = 1500, .height = 1500, .backColor = 0x00FFFFFF,
        .controls = {{.kind = Kind::Image, .name = "Image1", .left = 150, .top = 150, .width = 630,
                      .height = 630, .borderStyle = FixedSingle, .stretch = stretch, .picture = file.constData()}}};
    Form form(window);
    auto *box = form.control<ImageBox>("Image1");
    testing::showAndWait(&form);

    // The grabbed image is in device pixels while the box's coordinates are not, so each position
    // is multiplied by this ratio before a pixel is read.
    const qreal ratio = box->devicePixelRatioF();
    QCOMPARE(box->pictureSize(), QSize(side, side));
    QCOMPARE(box->designPicture().toImage().convertToFormat(QImage::Format_RGB32), picture);
    const QImage shown = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect inside = box->contentsRect();
    // The tolerance of 24 in each channel leaves room for the roughening of up to 15 and for some
    // blending by the scaling.
    const auto near = [&](int x, int y, QColor expected) {
        const QColor seen(shown.pixel(QPoint(x, y) * ratio));
        return qAbs(seen.red() - expected.red()) < 24 && qAbs(seen.green() - expected.green()) < 24
            && qAbs(seen.blue() - expected.blue()) < 24;
    };
    if (stretch) {
        QCOMPARE(box->shownPicture().size(), inside.size() * ratio);
        // Read from its file as it is drawn, the picture comes out as the box draws one it is given.
        QCOMPARE(box->shownPicture().toImage().convertToFormat(QImage::Format_RGB32),
                 box->drawn(picture).convertToFormat(QImage::Format_RGB32));
        QVERIFY(near(inside.left(), inside.top(), Qt::red));
        QVERIFY(near(inside.right(), inside.bottom(), Qt::yellow));
        QVERIFY(near(inside.right(), inside.top(), Qt::green));
        const QColor middle(shown.pixel(inside.center() * ratio));
        // A smooth blend of the four quarters is about red 127, green 127, blue 63. Without
        // blending the middle would show one quarter alone, and each quarter has a channel near
        // zero that fails one of these limits.
        if (side == 2)
            QVERIFY2(middle.red() > 60 && middle.green() > 60 && middle.blue() > 30, qPrintable(middle.name()));
    } else {
        QCOMPARE(box->shownPicture().size(), inside.size());
        // Drawn at its own size, the picture starts at the box's top left corner and its pixels
        // come through unchanged, so this comparison is exact.
        QCOMPARE(QColor(shown.pixel((inside.topLeft() + QPoint(3, 5)) * ratio)), QColor(picture.pixel(3, 5)));
        // The box ends at picture pixel (39, 39), still inside the red quarter, which reaches to
        // 49.
        QVERIFY(near(inside.right(), inside.bottom(), Qt::red));
    }

    // A box made larger draws its stored picture again at its new size, not the one it kept.
    box->resize(box->size() * 2);
    // Unlike update(), repaint() paints before it returns, so the picture read next belongs to the
    // new size.
    box->repaint();
    const QImage again = box->shownPicture().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(again, box->drawn(picture).convertToFormat(QImage::Format_RGB32));
}

// Widgets, palettes and fonts need a QApplication, which this main function creates before the
// tests run.
QTEST_MAIN(Window)
#include "tst_window.moc"
