#include "plainwindows.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <tuple>

namespace bench {

namespace {

// Places as the programs give them, in twips: 15 to a pixel.
QRect at(int left, int top, int width, int height)
{
    const auto px = [](int twips) { return (twips + 7) / 15; };
    return QRect(px(left), px(top), px(width), px(height));
}

QFont font(const char *family, int pixels, bool bold)
{
    QFont font(QString::fromUtf8(family));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

void setColour(QWidget *widget, QPalette::ColorRole role, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

QWidget *window(const char *caption, int width, int height)
{
    auto *window = new QWidget;
    window->setWindowTitle(QString::fromUtf8(caption));
    window->resize(at(0, 0, width, height).size());
    return window;
}

QLabel *label(QWidget *parent, QRect place, const char *caption)
{
    auto *label = new QLabel(QString::fromUtf8(caption), parent);
    label->setGeometry(place);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QPushButton *button(QWidget *parent, QRect place, const char *caption)
{
    auto *button = new QPushButton(QString::fromUtf8(caption), parent);
    button->setGeometry(place);
    button->setAutoDefault(false);
    return button;
}

QLabel *picture(QWidget *parent, QRect place, const char *resource)
{
    auto *image = new QLabel(parent);
    image->setGeometry(place);
    image->setFrameStyle(QFrame::Box | QFrame::Plain);
    image->setScaledContents(true);
    image->setPixmap(QPixmap(QString::fromUtf8(resource)));
    return image;
}

} // namespace

QWidget *plainMosaic()
{
    QWidget *form = window("Form1", 10455, 6600);
    setColour(form, QPalette::Window, Qt::white);
    form->setAutoFillBackground(true);
    QLabel *title = label(form, at(240, 120, 10215, 615), "Собери картинку по образцу!");
    title->setFont(font("Courier", 26, true));
    setColour(title, QPalette::WindowText, QColor(128, 0, 0));
    title->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    picture(form, at(720, 960, 2295, 2295), ":/pictures/sample.bmp");
    for (const QPoint cell : {QPoint(4200, 840), QPoint(4200, 2640), QPoint(6240, 840), QPoint(6240, 2640)})
        picture(form, at(cell.x(), cell.y(), 2055, 1815), ":/pictures/emptycell.bmp");
    for (int k = 0; k < 4; ++k)
        picture(form, at(480 + 1440 * k, 4920, 1215, 1215), qPrintable(QString(":/pictures/piece%1.bmp").arg(k)));
    QLabel *help = label(form, at(240, 3480, 3735, 975), "Label1");
    help->setFont(font("MS Sans Serif", 11, true));
    help->setAutoFillBackground(true);
    help->hide();
    const struct { int left, top; const char *caption, *toolTip; } buttons[] = {
        {8160, 5760, "Выход", "Выход из программы"}, {6360, 5760, "Проверка", "Проверить результат"},
        {8160, 5160, "Сброс", "Начать сначала"}, {6360, 5160, "Справка", "Что делать"}};
    QPushButton *first = nullptr;
    for (const auto &row : buttons) {
        QPushButton *b = button(form, at(row.left, row.top, 1455, 375), row.caption);
        b->setFont(font("MS Sans Serif", 13, true));
        b->setToolTip(QString::fromUtf8(row.toolTip));
        first = first ? first : b;
    }
    first->setFocus();
    auto *timer = new QTimer(form);
    timer->setInterval(8000);
    return form;
}

QWidget *plainLineup()
{
    QWidget *form = window("Form1", 9030, 5640);
    const QColor lightYellow(255, 255, 192), blue(0, 0, 192), darkRed(128, 0, 0);
    const QColor highlight = form->palette().color(QPalette::Highlight);
    const QColor highlightedText = form->palette().color(QPalette::HighlightedText);
    QLabel *title = label(form, at(1680, 360, 5415, 735), "Расположи объекты в хронологическом порядке их появления");
    title->setFont(font("MS Sans Serif", 16, true));
    title->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    title->setAutoFillBackground(true);
    const char *words[] = {"компьютер", "счёты", "калькулятор", "абак"};
    for (int i = 0; i < 4; ++i) {
        QLabel *word = label(form, at(5520, 1680 + 600 * i, 1815, 375), words[i]);
        word->setFont(font("MS Sans Serif", 16, true));
        word->setFrameStyle(QFrame::Box | QFrame::Plain);
        setColour(word, QPalette::WindowText, blue);
        setColour(word, QPalette::Window, lightYellow);
        word->setAutoFillBackground(true);
    }
    auto *frame = new QGroupBox(form);
    frame->setGeometry(at(600, 1320, 3735, 2895));
    for (int i = 0; i < 4; ++i) {
        QLabel *number = label(frame, at(120, 360 + 600 * i, 375, 375), qPrintable(QString::number(i + 1)));
        number->setFont(font("MS Sans Serif", 13, true));
        number->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        setColour(number, QPalette::WindowText, highlightedText);
        setColour(number, QPalette::Window, highlight);
        number->setAutoFillBackground(true);
        QLabel *slot = label(frame, at(600, 240 + 600 * i, 2775, 495), "");
        slot->setFont(font("MS Sans Serif", 16, true));
        slot->setFrameStyle(QFrame::Box | QFrame::Plain);
        setColour(slot, QPalette::WindowText, highlight);
        setColour(slot, QPalette::Window, lightYellow);
        slot->setAutoFillBackground(true);
    }
    frame->hide();
    frame->setEnabled(false);
    QPushButton *start = button(form, at(480, 4920, 1455, 495), "Пуск");
    button(form, at(4560, 4920, 1455, 495), "Проверка")->setEnabled(false);
    button(form, at(6600, 4920, 1455, 495), "Выход");
    for (const auto &[place, caption, pixels] : {std::tuple(at(4920, 4080, 2175, 615), "Количество верных ответов", 13),
                                                 std::tuple(at(7440, 4080, 855, 615), "", 16)}) {
        QLabel *result = label(form, place, caption);
        result->setFont(font("MS Sans Serif", pixels, true));
        result->setFrameStyle(QFrame::Box | QFrame::Plain);
        result->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        setColour(result, QPalette::WindowText, darkRed);
        result->setAutoFillBackground(true);
        result->hide();
    }
    button(form, at(2520, 4920, 1455, 495), "Сброс")->setEnabled(false);
    start->setFocus();
    return form;
}

QWidget *plainRootcalc()
{
    QWidget *form = window("решение квадратных уравнений", 4680, 3090);
    button(form, at(1680, 360, 1335, 495), "x1")->setFocus();
    button(form, at(1680, 1080, 1335, 615), "x2");
    label(form, at(360, 1920, 4095, 615), "")->setAutoFillBackground(true);
    return form;
}

QWidget *plainRelay()
{
    QWidget *form = window("Form1", 4680, 3090);
    button(form, at(360, 240, 2415, 855), "переход на 2 форму")->setFocus();
    label(form, at(2160, 1560, 1335, 855), "Label1")->setAutoFillBackground(true);
    return form;
}

} // namespace bench
