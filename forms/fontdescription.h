#pragma once

#include <QFont>
#include <QString>

// A font as window descriptions give it. Sizes are kept in step with the twips rather than with
// the desktop's DPI, so text fits the boxes it was laid out for: 1 pt is 20 twips.
namespace forms {

struct FontDescription {
    const char *family;
    qreal points;
    bool bold = false;
    int charset = 204; // Cyrillic; Qt's fonts are Unicode, so it needs no handling of its own
};

QFont toQFont(const FontDescription &font);

// The platform's default font, for controls whose description gives none.
QFont defaultFont();

// Registers the free fonts that stand in for the families the descriptions name.
void registerFontSubstitutes();

} // namespace forms
