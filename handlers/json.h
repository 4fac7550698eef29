// SPDX-License-Identifier: GPL-3.0-or-later
// A small JSON reader and writer for the scene files: objects, arrays, strings, numbers, true,
// false and null, read strictly (RFC 8259), with the place of the first fault.
//
// Names in this file: none transliterated.
#pragma once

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
/// column 7: a value was expected"). Nesting deeper than 64 is refused.
bool parse(std::string_view text, Value &value, std::string &error);

/// A string as JSON writes it, quotes included; UTF-8 is kept, control characters escaped.
std::string quoted(std::string_view text);

} // namespace handlers::json
