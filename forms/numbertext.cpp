#include "numbertext.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>
#include <cstdio>
#include <limits>

namespace forms {

QString signedNumberText(double value)
{
    if (value == 0 || std::isnan(value))
        value = 0; // no "-0"

    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.7G", std::fabs(value));
    QString digits = QString::fromLatin1(buffer);
    // 0.5 becomes " .5" and -0.25 becomes "-.25".
    if (digits.startsWith(QLatin1String("0.")))
        digits.remove(0, 1);
    return (value < 0 ? QLatin1Char('-') : QLatin1Char(' ')) + digits;
}

QString plainNumberText(qint16 value)
{
    return QString::number(value);
}

std::optional<double> toNumber(const QString &text)
{
    static const QRegularExpression number(
        QStringLiteral(R"(^[+-]?([0-9]+([.,][0-9]*)?|[.,][0-9]+)([eE][+-]?[0-9]+)?$)"));
    QString trimmed = text.trimmed();
    if (!number.match(trimmed).hasMatch())
        return std::nullopt;
    trimmed.replace(QLatin1Char(','), QLatin1Char('.'));
    // The pattern has made it a number. Qt fails only on one beyond double's range, and its value
    // is then what the number reads as: infinity when too large, 0 when too small.
    return QLocale::c().toDouble(trimmed);
}

QString mid(const QString &text, int start, int length)
{
    return text.mid(start - 1, length);
}

std::optional<qint16> toInt16(double value)
{
    const double rounded = std::nearbyint(value);
    // Written as a negated range test so that NaN fails too; 32767.5 rounds to 32768 and gives
    // none.
    if (!(rounded >= std::numeric_limits<qint16>::min() && rounded <= std::numeric_limits<qint16>::max()))
        return std::nullopt;
    return qint16(rounded);
}

} // namespace forms
