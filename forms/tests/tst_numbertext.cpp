/*
 * Checks the conversions between numbers and text, and the rounding of a double to 16 bits,
 * through tables of input and expected result. Each test function runs once for each row of the
 * _data function that shares its name. Where a conversion can refuse its input, a column tells
 * whether a result is expected, and the value is compared only if it is.
 */
#include "numbertext.h"

#include <QTest>

#include <cmath>
#include <limits>

class NumberText : public QObject {
    Q_OBJECT
private slots:
    void signedText_data();
    void signedText();
    void plainText_data();
    void plainText();
    void textToNumber_data();
    void textToNumber();
    void roundToInt16_data();
    void roundToInt16();
};

// A number that is not negative gets a blank where the minus would stand, and no zero is written
// before the point. At most seven significant digits are kept; larger and smaller magnitudes
// change to an exponent of at least two digits.
void NumberText::signedText_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << 0.0f << " 0";
    // Negative zero compares equal to zero, so it must take the blank and not the sign its bits
    // carry.
    QTest::newRow("negative zero") << -0.0f << " 0";
    QTest::newRow("two") << 2.0f << " 2";
    QTest::newRow("minus one") << -1.0f << "-1";
    QTest::newRow("a half") << 0.5f << " .5";
    QTest::newRow("minus a half") << -0.5f << "-.5";
    QTest::newRow("minus two") << -2.0f << "-2";
    QTest::newRow("golden ratio") << float((1 + std::sqrt(5.0)) / 2) << " 1.618034";
    QTest::newRow("a third") << float(2.0 / 6.0) << " .3333333";
    QTest::newRow("seven digits") << 1234567.0f << " 1234567";
    // The last whole number of seven digits, held exactly by a float; the next row, one higher,
    // needs eight and switches to an exponent.
    QTest::newRow("largest written out") << 9999999.0f << " 9999999";
    QTest::newRow("ten million") << 1e7f << " 1E+07";
    // The float holds 12345678 exactly, so the rounding to 1.234568 is the text's own.
    QTest::newRow("rounded to seven digits") << 12345678.0f << " 1.234568E+07";
    QTest::newRow("large negative") << -3.5e20f << "-3.5E+20";
    QTest::newRow("largest single") << std::numeric_limits<float>::max() << " 3.402823E+38";
    // The lower switch lies between this row and the next: 0.0001 is written out, 0.00001 is not.
    QTest::newRow("smallest written out") << 0.0001f << " .0001";
    QTest::newRow("small") << 0.00001f << " 1E-05";
    QTest::newRow("small negative") << -2.5e-9f << "-2.5E-09";
}

void NumberText::signedText()
{
    QFETCH(float, value);
    QFETCH(QString, text);
    QCOMPARE(forms::signedNumberText(value), text);
}

// Unlike the signed form, this one puts no blank before a number. The negative row is the lowest
// value a qint16 holds.
void NumberText::plainText_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("one") << 1 << "1";
    QTest::newRow("zero") << 0 << "0";
    QTest::newRow("negative") << -32768 << "-32768";
}

void NumberText::plainText()
{
    QFETCH(int, value);
    QFETCH(QString, text);
    QCOMPARE(forms::plainNumberText(qint16(value)), text);
}

// Point and comma both separate decimals, and digits may be missing on one side of the separator
// but not on both. In the rows marked false the last column is only a filler that the test does
// not read.
void NumberText::textToNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isNumber");
    QTest::addColumn<double>("value");
    QTest::newRow("digit") << "1" << true << 1.0;
    QTest::newRow("negative") << "-3" << true << -3.0;
    QTest::newRow("plus sign") << "+2" << true << 2.0;
    QTest::newRow("point") << "2.5" << true << 2.5;
    QTest::newRow("comma") << "2,5" << true << 2.5;
    QTest::newRow("no digit before the point") << ".5" << true << 0.5;
    QTest::newRow("no digit after the comma") << "-7," << true << -7.0;
    QTest::newRow("exponent") << "1.5e3" << true << 1500.0;
    QTest::newRow("negative exponent") << "25E-1" << true << 2.5;
    QTest::newRow("blanks around") << "  4  " << true << 4.0;
    // Too small for a double still counts as a number and becomes zero; the next row reaches the
    // same result without an exponent, through 400 zeros after the point.
    QTest::newRow("too small for double") << "1e-400" << true << 0.0;
    QTest::newRow("written out below double's range")
        << QStringLiteral("0.") + QString(400, QLatin1Char('0')) + QStringLiteral("1") << true << 0.0;
    QTest::newRow("empty") << "" << false << 0.0;
    QTest::newRow("blanks only") << "   " << false << 0.0;
    QTest::newRow("word") << "два" << false << 0.0;
    // Common parsers of floating-point text accept "inf", "nan" and hexadecimal, so these rows
    // hold toNumber() to plain decimal numbers.
    QTest::newRow("infinity") << "inf" << false << 0.0;
    QTest::newRow("not a number") << "nan" << false << 0.0;
    QTest::newRow("two separators") << "1,2,3" << false << 0.0;
    QTest::newRow("hexadecimal") << "0x10" << false << 0.0;
    QTest::newRow("blank inside") << "1 2" << false << 0.0;
    QTest::newRow("sign alone") << "-" << false << 0.0;
    QTest::newRow("point alone") << "." << false << 0.0;
    QTest::newRow("exponent alone") << "e5" << false << 0.0;
    // Unicode classes this character as a decimal digit, so a test by character class alone would
    // let it in.
    QTest::newRow("other digits") << "٣" << false << 0.0;
}

void NumberText::textToNumber()
{
    QFETCH(QString, text);
    QFETCH(bool, isNumber);
    QFETCH(double, value);
    const auto number = forms::toNumber(text);
    // A mismatch leaves the function here, so the result is read below only when it holds a value.
    QCOMPARE(number.has_value(), isNumber);
    if (isNumber)
        QCOMPARE(*number, value);
}

// Halves go to the even neighbour, 2.5 to 2 and 3.5 to 4. Values beyond the 16-bit range, such as
// 32768, give no result and are not wrapped or clamped.
void NumberText::roundToInt16_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("fits");
    QTest::addColumn<int>("rounded");
    QTest::newRow("whole") << 3.0 << true << 3;
    QTest::newRow("down") << 0.4 << true << 0;
    QTest::newRow("half to even, down") << 2.5 << true << 2;
    QTest::newRow("half to even, up") << 3.5 << true << 4;
    QTest::newRow("negative") << -1.0 << true << -1;
    QTest::newRow("largest") << 32767.0 << true << 32767;
    QTest::newRow("too large") << 32768.0 << false << 0;
    QTest::newRow("too small") << -32769.0 << false << 0;
}

void NumberText::roundToInt16()
{
    QFETCH(double, value);
    QFETCH(bool, fits);
    QFETCH(int, rounded);
    const auto result = forms::toInt16(value);
    QCOMPARE(result.has_value(), fits);
    if (fits)
        QCOMPARE(int(*result), rounded);
}

// The conversions are run without an application object, so they must not come to need one.
QTEST_APPLESS_MAIN(NumberText)
#include "tst_numbertext.moc"
