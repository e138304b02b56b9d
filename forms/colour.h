#pragma once

#include <QColor>
#include <QtGlobal>

// Colour values as window descriptions store them: 00BBGGRR is a fixed colour with red in the
// low byte, 800000nn is the desktop's system colour number nn, read from the palette.
namespace forms {

QColor colourValue(quint32 value);

} // namespace forms
