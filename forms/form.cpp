#include "form.h"

#include "colour.h"
#include "twips.h"

#include <algorithm>

namespace forms {

namespace {

Qt::Alignment labelAlignment(Alignment alignment)
{
    switch (alignment) {
    case RightJustify: return Qt::AlignRight | Qt::AlignTop;
    case Center: return Qt::AlignHCenter | Qt::AlignTop;
    default: return Qt::AlignLeft | Qt::AlignTop;
    }
}

void setColour(QWidget *widget, QPalette::ColorRole role, std::optional<quint32> value)
{
    if (!value)
        return;
    QPalette palette = widget->palette();
    palette.setColor(role, colourValue(*value));
    widget->setPalette(palette);
}

void setBorder(QLabel *label, BorderStyle style)
{
    if (style == FixedSingle) {
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
        label->setLineWidth(1);
    }
}

} // namespace

Form::Form(const WindowDescription &description, QWidget *parent) : QWidget(parent), drag_(this)
{
    setWindowTitle(QString::fromUtf8(description.caption));
    resize(pixels(description.width), pixels(description.height));
    if (description.backColor) {
        setColour(this, QPalette::Window, description.backColor);
        setAutoFillBackground(true);
    }
    // Frames first, so that the controls they hold have their container whatever the row order.
    for (const ControlDescription &row : description.controls) {
        if (row.kind == Kind::Frame)
            build(row);
    }
    for (const ControlDescription &row : description.controls) {
        if (row.kind != Kind::Frame)
            build(row);
    }
    setTabOrderAndFocus(description);
}

QObject *Form::build(const ControlDescription &row)
{
    if (row.kind == Kind::Timer) {
        auto *timer = new Timer(this);
        timer->setObjectName(QString::fromUtf8(row.name));
        timer->setProperty("index", row.index);
        timer->setInterval(row.interval);
        timer->setEnabled(row.enabled);
        return timer;
    }

    QWidget *container = containerOf(row);
    QWidget *widget = nullptr;
    switch (row.kind) {
    case Kind::CommandButton: {
        auto *button = new CommandButton(QString::fromUtf8(row.caption), container);
        button->setAutoDefault(false);
        setColour(button, QPalette::ButtonText, row.foreColor);
        setColour(button, QPalette::Button, row.backColor);
        widget = button;
        break;
    }
    case Kind::Label: {
        auto *label = new Label(container, row.index, &drag_);
        label->setCaption(QString::fromUtf8(row.caption));
        label->setAlignment(labelAlignment(row.alignment));
        setBorder(label, row.borderStyle);
        setColour(label, QPalette::WindowText, row.foreColor);
        setColour(label, QPalette::Window, row.backColor);
        label->setAutoFillBackground(row.backStyle == Opaque);
        widget = label;
        break;
    }
    case Kind::Image: {
        auto *image = new ImageBox(container, row.index, &drag_);
        setBorder(image, row.borderStyle);
        image->setStretch(row.stretch);
        widget = image;
        break;
    }
    case Kind::Frame: {
        auto *frame = new Frame(QString::fromUtf8(row.caption), container);
        widget = frame;
        break;
    }
    case Kind::Timer:
        break;
    }

    widget->setObjectName(QString::fromUtf8(row.name));
    widget->setProperty("index", row.index);
    widget->setProperty("tabIndex", row.tabIndex);
    widget->setGeometry(pixelRect(row.left, row.top, row.width, row.height));
    if (row.font)
        widget->setFont(toQFont(*row.font));
    widget->setToolTip(QString::fromUtf8(row.toolTip));
    widget->setEnabled(row.enabled);
    widget->setVisible(row.visible);
    // Once placed, so that the picture is kept at the size it is drawn.
    if (auto *image = qobject_cast<ImageBox *>(widget); image && row.picture)
        image->setDesignPicture(QString::fromUtf8(row.picture));
    return widget;
}

QWidget *Form::containerOf(const ControlDescription &row)
{
    if (!row.container)
        return this;
    return control<Frame>(row.container);
}

void Form::setTabOrderAndFocus(const WindowDescription &description)
{
    std::vector<const ControlDescription *> rows;
    for (const ControlDescription &row : description.controls) {
        if (row.kind == Kind::CommandButton)
            rows.push_back(&row);
    }
    std::stable_sort(rows.begin(), rows.end(),
                     [](auto *a, auto *b) { return a->tabIndex < b->tabIndex; });

    QWidget *previous = nullptr;
    bool focusGiven = false;
    for (const ControlDescription *row : rows) {
        auto *button = control<CommandButton>(row->name, row->index);
        if (previous)
            QWidget::setTabOrder(previous, button);
        previous = button;
        if (!focusGiven && row->visible && row->enabled) {
            button->setFocus();
            focusGiven = true;
        }
    }
}

} // namespace forms
