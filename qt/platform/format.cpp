// SPDX-License-Identifier: GPL-3.0-or-later
// The model's number patterns, as Qt's strings.
#include "format.h"

#include "model/format.h"

namespace platform {

QString format(double value, const char *pattern)
{
    return QString::fromStdString(model::format(value, pattern));
}

QString shownNumber(const QString &data)
{
    return QString::fromStdString(model::shownNumber(data.toStdString()));
}

} // namespace platform
