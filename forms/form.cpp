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

// Fore and back colour in one palette: each change of a widget's palette costs a pass over it.
void setColours(QWidget *widget, QPalette::ColorRole foreRole, std::optional<quint32> foreColor,
                QPalette::ColorRole backRole, std::optional<quint32> backColor)
{
    if (!foreColor && !backColor)
        return;
    QPalette palette = widget->palette();
    if (foreColor)
        palette.setColor(foreRole, colourValue(*foreColor));
    if (backColor)
        palette.setColor(backRole, colourValue(*backColor));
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
        setColours(this, QPalette::WindowText, std::nullopt, QPalette::Window, description.backColor);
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
        timer->setInterval(row.interval);
        timer->setEnabled(row.enabled);
        controls_[{row.name, row.index}] = timer;
        return timer;
    }

    QWidget *container = containerOf(row);
    QWidget *widget = nullptr;
    switch (row.kind) {
    case Kind::CommandButton: {
        auto *button = new CommandButton(QString::fromUtf8(row.caption), container);
        button->setAutoDefault(false);
        setColours(button, QPalette::ButtonText, row.foreColor, QPalette::Button, row.backColor);
        widget = button;
        break;
    }
    case Kind::Label: {
        auto *label = new Label(container, row.index, &drag_);
        label->setCaption(QString::fromUtf8(row.caption));
        label->setAlignment(labelAlignment(row.alignment));
        setBorder(label, row.borderStyle);
        setColours(label, QPalette::WindowText, row.foreColor, QPalette::Window, row.backColor);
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
    controls_[{row.name, row.index}] = widget;
    widget->setGeometry(pixelRect(row.left, row.top, row.width, row.height));
    if (row.font)
        widget->setFont(toQFont(*row.font));
    // A new control is already without tooltip, enabled, and shown with its window.
    if (row.toolTip && *row.toolTip)
        widget->setToolTip(QString::fromUtf8(row.toolTip));
    if (!row.enabled)
        widget->setEnabled(false);
    if (!row.visible)
        widget->setVisible(false);
    // Once placed, so that the picture is kept at the size it is drawn.
    if (auto *image = qobject_cast<ImageBox *>(widget); image && row.picture)
        image->setDesignPicture(QString::fromUtf8(row.picture));
    return widget;
}

QWidget *Form::containerOf(const ControlDescription &row)
{
    if (!row.container)
        return this;
    // The lookup uses index -1, so a frame that is a member of a control array can't serve as a
    // container.
    return control<Frame>(row.container);
}

void Form::setTabOrderAndFocus(const WindowDescription &description)
{
    std::vector<const ControlDescription *> rows;
    for (const ControlDescription &row : description.controls) {
        if (row.kind == Kind::CommandButton)
            rows.push_back(&row);
    }
    // Equal tab indexes keep their row order.
    std::stable_sort(rows.begin(), rows.end(),
                     [](auto *a, auto *b) { return a->tabIndex < b->tabIndex; });

    QWidget *previous = nullptr;
    bool focusGiven = false;
    for (const ControlDescription *row : rows) {
        auto *button = control<CommandButton>(row->name, row->index);
        // Buttons with tab indexes 2, 0 and 1 are chained as 0, 1, 2; if 0 is disabled, 1 gets the
        // focus.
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
