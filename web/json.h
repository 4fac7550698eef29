// SPDX-License-Identifier: GPL-3.0-or-later
// The JSON the browser's front end writes its state in: text appended to one string, the caller
// writing the punctuation between the values.
//
// Names in this file: none transliterated.
#pragma once

#include "handlers/json.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>

namespace web {

class Json
{
public:
    std::string text;

    void raw(std::string_view s) { text += s; }
    // A string with its quotes, backslashes and control characters escaped, as the scene files
    // write theirs.
    void string(std::string_view s) { handlers::json::appendQuoted(text, s); }
    // A number that reads back as the same double; null for one that is not finite.
    void number(double v)
    {
        if (!std::isfinite(v)) {
            text += "null";
            return;
        }
        // Whole numbers, most of a window's, without printf (−0 keeps its sign through it).
        if (std::abs(v) < 1e15 && v == std::trunc(v) && !(v == 0 && std::signbit(v))) {
            integer(static_cast<long long>(v));
            return;
        }
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%.17g", v);
        text += buffer;
    }
    void integer(long long v)
    {
        char buffer[24];
        const char *end = std::to_chars(buffer, buffer + sizeof buffer, v).ptr;
        text.append(buffer, static_cast<std::size_t>(end - buffer));
    }
    void boolean(bool b) { text += b ? "true" : "false"; }
    // A key the program names itself, which needs no escape, and its colon.
    void key(std::string_view k)
    {
        text += '"';
        text += k;
        text += "\":";
    }
};

} // namespace web
