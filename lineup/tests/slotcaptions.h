#pragma once

#include "form1.h"

#include <QStringList>

// The answer as the slots show it, slot 1 to slot 4.
inline QStringList slotCaptions(const Form1 &window)
{
    QStringList captions;
    for (forms::Label *slot : window.Label4)
        captions << slot->caption();
    return captions;
}
