#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// Conversions between numbers and the texts that windows show or users type.
namespace forms {

// A blank before a value that is not negative, a minus before a negative one, a point, no digit
// before the point below 1, at most seven significant digits (single precision). Magnitudes from
// 1E-04 up to below 1E+07 are written out; others take the form " 1.234568E+07", " 1E-05".
QString signedNumberText(double value);

// A 16-bit integer in decimal digits with no leading blank.
QString plainNumberText(qint16 value);

// Text to number: blanks around, an optional sign, digits with a point or a comma as the decimal
// separator, an optional exponent. Anything else is no number. A number too large for double
// reads as infinity, one too small as 0.
std::optional<double> toNumber(const QString &text);

// The characters of text from a 1-based position on, as many as there are up to length.
QString mid(const QString &text, int start, int length);

// A number rounded to the nearest 16-bit integer, halves to even; none where it doesn't fit.
std::optional<qint16> toInt16(double value);

} // namespace forms
