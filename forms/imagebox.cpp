#include "imagebox.h"

namespace forms {

ImageBox::ImageBox(QWidget *parent, qint16 index, ManualDrag *drag) : DragControl(parent, index, drag)
{
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

} // namespace forms
