#pragma once

#include <QWidget>

// Each program's start-up window written in plain Qt: the same widgets, places, texts, colours,
// fonts and pictures, with none of the layer. The baselines of the start-up benchmark.
namespace bench {

QWidget *plainMosaic();
QWidget *plainLineup();
QWidget *plainRootcalc();
QWidget *plainRelay();

} // namespace bench
