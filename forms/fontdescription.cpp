/*
 * Turns font descriptions into QFonts sized in pixels, and names fallback families for Qt to try.
 */
#include "fontdescription.h"

#include "twips.h"

#include <QStringList>
#include <QtMath>

namespace forms {

namespace {

int pixelSize(qreal points)
{
    // 8.25 points are 165 twips, which at 15 twips a pixel would make 11 pixels.
    return qRound(points * 20 / twipsPerPixel);
}

} // namespace

QFont toQFont(const FontDescription &font)
{
    QFont qfont(QString::fromUtf8(font.family));
    qfont.setPixelSize(pixelSize(font.points));
    qfont.setBold(font.bold);
    return qfont;
}

QFont defaultFont()
{
    return toQFont({"MS Sans Serif", 8.25});
}

void registerFontSubstitutes()
{
    // Qt tries these in order where the named family isn't installed.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               QStringList{QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Courier"),
                               QStringList{QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono")});
}

} // namespace forms
