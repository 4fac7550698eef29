// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers as the user reads them on the windows, in the readout and in the descriptions: the
// patterns "0", "0.0" and "0.00", a true minus sign and the decimal separator of the program's
// language. Files and the command line keep the ASCII form: they are data.
//
// Names in this file: none transliterated.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace model {

/// Formats a value with the pattern "0", "0.0" or "0.00": rounded to the nearest whole number,
/// tenth or hundredth, halves away from zero, the minus sign U+2212 for negatives, never "−0",
/// no thousands separator, the decimal separator of the program's language ("0.54" in English,
/// "0,54" in Greek). NaN shows as "NaN" and infinities as "Inf" / "−Inf". UTF-8.
std::string format(double value, const char *pattern);
/// A number written as data ("-12.5", "1e-05", as skiafoto-profile prints it) as the user reads
/// it: the minus signs U+2212 and the decimal separator of the program's language.
std::string shownNumber(const std::string &data);

/// The pattern with %1, %2, … %9 replaced by the values in order (as a translated text carries
/// them, in the order its language puts them); a place without a value stays as written.
std::string fill(std::string_view pattern, std::initializer_list<std::string_view> values);

/// The parts one after another, `between` between each two.
std::string joined(const std::vector<std::string> &parts, std::string_view between);

} // namespace model
