// SPDX-License-Identifier: GPL-3.0-or-later
// The number patterns of the windows.
#include "format.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform {

namespace {

constexpr QChar kMinus(0x2212);

} // namespace

QString shownNumber(const QString &data)
{
    QString shown = data;
    shown.replace(QLatin1Char('-'), kMinus);
    //: The decimal separator of the numbers the user reads (not of the data files).
    const QString separator = QCoreApplication::translate("Number", ".");
    if (separator != QLatin1String("."))
        shown.replace(QLatin1Char('.'), separator);
    return shown;
}

QString format(double value, const char *pattern)
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("Inf") : QString(kMinus) + QStringLiteral("Inf");
    const char *dot = std::strchr(pattern, '.');
    const int decimals = dot ? int(std::strlen(dot + 1)) : 0;
    const double scale = std::pow(10.0, decimals);
    // std::round takes halves away from zero; a tiny nudge keeps 2.675 (stored as 2.67499...)
    // from rounding down where a person reading the number expects it to go up.
    double scaled = value * scale;
    scaled = std::round(scaled + std::copysign(1e-9 * std::max(1.0, std::fabs(scaled)), scaled));
    if (scaled == 0)
        scaled = 0; // no "-0"
    return shownNumber(QString::number(scaled / scale, 'f', decimals));
}

} // namespace platform
