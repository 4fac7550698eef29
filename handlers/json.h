// SPDX-License-Identifier: GPL-3.0-or-later
// A small JSON reader and writer for the scene files: objects, arrays, strings, numbers, true,
// false and null, read strictly (RFC 8259, UTF-8 only), with the place of the first fault as an
// editor shows it, and the file's own text quoted in a message on one short, clean line.
//
// Names in this file: none transliterated.
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace handlers::json {

struct Value;
using Object = std::map<std::string, Value>;
using Array = std::vector<Value>;

struct Value
{
    std::variant<std::nullptr_t, bool, double, std::string, std::shared_ptr<Array>,
                 std::shared_ptr<Object>>
        v = nullptr;
    /// A number as the text writes it ("2147483648", "1e308"): a message quotes this, not the
    /// double's own digits.
    std::string written;

    bool isNumber() const { return std::holds_alternative<double>(v); }
    bool isBool() const { return std::holds_alternative<bool>(v); }
    bool isString() const { return std::holds_alternative<std::string>(v); }
    bool isObject() const { return std::holds_alternative<std::shared_ptr<Object>>(v); }
    double number() const { return std::get<double>(v); }
    bool boolean() const { return std::get<bool>(v); }
    const std::string &string() const { return std::get<std::string>(v); }
    const Object &object() const { return *std::get<std::shared_ptr<Object>>(v); }
};

/// The value of a JSON text, or nothing with `error` saying where it is not JSON ("line 3,
/// column 7: a value was expected"). Lines end at LF, CR LF or CR; a column counts characters
/// (a tab, an "é" and a "€" are one each). Bytes that are not UTF-8, a NUL (raw or \u0000) and
/// half a surrogate pair are refused; nesting deeper than 64 is refused.
bool parse(std::string_view text, Value &value, std::string &error);

/// A piece of a file's text as a message quotes it: on one line, a control character shown as
/// its escape ("\n", "\u0001"), a byte that is not UTF-8 as "\xff", at most `longest`
/// characters with "…" where it is cut.
std::string shown(std::string_view text, std::size_t longest = 40);

/// A string as JSON writes it, quotes included; UTF-8 is kept, control characters escaped.
std::string quoted(std::string_view text);
/// The same, appended to `out`.
void appendQuoted(std::string &out, std::string_view text);

} // namespace handlers::json
