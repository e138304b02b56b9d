/*
 * Declares the description that Form2's constructor passes to its base.
 */
#pragma once

#include "description.h"

const forms::WindowDescription &form2Description();
