/*
 * Shares the window description and the empty-cell picture's path.
 */
#pragma once

#include "description.h"

const forms::WindowDescription &form1Description();

inline constexpr const char *emptyCellDesignPicture = ":/pictures/emptycell.bmp";
