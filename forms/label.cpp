/*
 * Sets up a label that shows markup literally, wraps and aligns top left.
 */
#include "label.h"

namespace forms {

Label::Label(QWidget *parent, qint16 index, ManualDrag *drag) : DragControl(parent, index, drag)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

} // namespace forms
