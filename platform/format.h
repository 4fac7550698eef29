// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers as the windows show them: the patterns "0", "0.0" and "0.00".
//
// Names in this file: none transliterated.
#pragma once

#include <QString>

namespace platform {

/// Formats a value with the pattern "0", "0.0" or "0.00": rounded to the nearest whole number,
/// tenth or hundredth, halves away from zero, a leading minus sign for negatives, never "-0",
/// no thousands separator. NaN shows as "NaN" and infinities as "Inf" / "-Inf".
QString format(double value, const char *pattern);

} // namespace platform
