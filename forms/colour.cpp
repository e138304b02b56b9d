/*
 * Unpacks a stored colour value into a QColor or, when its top bit is set, looks its low byte up
 * in the application's palette.
 */
#include "colour.h"

#include <QApplication>
#include <QPalette>

namespace forms {

namespace {

constexpr quint32 systemColourFlag = 0x80000000u;

QColor systemColour(quint32 number)
{
    const QPalette palette = QApplication::palette();
    switch (number) {
    case 0x0D: return palette.color(QPalette::Active, QPalette::Highlight);
    case 0x0E: return palette.color(QPalette::Active, QPalette::HighlightedText);
    // Other numbers give an invalid QColor.
    default: return {};
    }
}

} // namespace

QColor colourValue(quint32 value)
{
    if (value & systemColourFlag)
        return systemColour(value & 0xFFu);
    return QColor(int(value & 0xFFu), int((value >> 8) & 0xFFu), int((value >> 16) & 0xFFu));
}

} // namespace forms
