#pragma once

#include "dragcontrol.h"

namespace forms {

// A label: its caption wraps at blanks inside its box, from the top, in its alignment.
class Label : public DragControl {
    Q_OBJECT
public:
    Label(QWidget *parent, qint16 index, ManualDrag *drag);

    QString caption() const { return text(); }
    void setCaption(const QString &caption) { setText(caption); }
};

} // namespace forms
