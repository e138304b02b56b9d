#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QtMath>

// Window descriptions place and size everything in twips. One logical pixel is 15 twips,
// so Qt's own screen scaling keeps the layouts right at any scale factor.
namespace forms {

constexpr int twipsPerPixel = 15;

constexpr int pixels(int twips)
{
    return (twips + (twips >= 0 ? twipsPerPixel / 2 : -twipsPerPixel / 2)) / twipsPerPixel;
}

constexpr float twips(qreal pixels)
{
    return float(pixels * twipsPerPixel);
}

inline QRect pixelRect(int left, int top, int width, int height)
{
    return QRect(pixels(left), pixels(top), pixels(width), pixels(height));
}

} // namespace forms
