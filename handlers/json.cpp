// SPDX-License-Identifier: GPL-3.0-or-later
// The JSON reader and writer.
//
// Names in this file: none transliterated.
#include "json.h"

#include "model/desktop.h"
#include "model/format.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace handlers::json {

namespace {

constexpr int kDeepest = 64;

class Reader
{
public:
    explicit Reader(std::string_view text)
        : m_text(text)
    {
    }

    bool document(Value &value)
    {
        space();
        if (!read(value, 0))
            return false;
        space();
        if (m_at != m_text.size())
            return fail(
                SKIAFOTO_TRANSLATE_NOOP("Json", "the text goes on after the end of the value"));
        return true;
    }

    std::string error;

private:
    bool fail(const char *why)
    {
        if (!error.empty())
            return false;
        int line = 1, column = 1;
        for (std::size_t i = 0; i < m_at && i < m_text.size(); ++i) {
            if (m_text[i] == '\n') {
                ++line;
                column = 1;
            } else if ((static_cast<unsigned char>(m_text[i]) & 0xC0) != 0x80) {
                ++column;
            }
        }
        error = model::fill(
            model::translate("Json", "line %1, column %2: %3"),
            {std::to_string(line), std::to_string(column), model::translate("Json", why)});
        return false;
    }

    void space()
    {
        while (m_at < m_text.size()
               && (m_text[m_at] == ' ' || m_text[m_at] == '\t' || m_text[m_at] == '\n'
                   || m_text[m_at] == '\r'))
            ++m_at;
    }

    bool literal(std::string_view word)
    {
        if (m_text.substr(m_at, word.size()) != word)
            return fail(SKIAFOTO_TRANSLATE_NOOP("Json", "a value was expected"));
        m_at += word.size();
        return true;
    }

    bool read(Value &value, int depth)
    {
        if (depth > kDeepest)
            return fail(SKIAFOTO_TRANSLATE_NOOP("Json", "the values are nested too deep"));
        if (m_at >= m_text.size())
            return fail(
                SKIAFOTO_TRANSLATE_NOOP("Json", "the text ends where a value was expected"));
        switch (m_text[m_at]) {
        case '{':
            return object(value, depth);
        case '[':
            return array(value, depth);
        case '"': {
            std::string s;
            if (!string(s))
                return false;
            value.v = std::move(s);
            return true;
        }
        case 't':
            value.v = true;
            return literal("true");
        case 'f':
            value.v = false;
            return literal("false");
        case 'n':
            value.v = nullptr;
            return literal("null");
        default:
            return number(value);
        }
    }

    bool object(Value &value, int depth)
    {
        auto members = std::make_shared<Object>();
        ++m_at;
        space();
        if (m_at < m_text.size() && m_text[m_at] == '}') {
            ++m_at;
            value.v = members;
            return true;
        }
        for (;;) {
            space();
            if (m_at >= m_text.size() || m_text[m_at] != '"')
                return fail(SKIAFOTO_TRANSLATE_NOOP("Json", "a name in quotes was expected"));
            std::string name;
            if (!string(name))
                return false;
            space();
            if (m_at >= m_text.size() || m_text[m_at] != ':')
                return fail(SKIAFOTO_TRANSLATE_NOOP("Json", "':' was expected after the name"));
            ++m_at;
            space();
            Value member;
            if (!read(member, depth + 1))
                return false;
            if (members->count(name))
                return fail(SKIAFOTO_TRANSLATE_NOOP("Json", "a name comes twice in one object"));
            members->emplace(std::move(name), std::move(member));
            space();
            if (m_at < m_text.size() && m_text[m_at] == ',') {
                ++m_at;
                continue;
            }
            if (m_at < m_text.size() && m_text[m_at] == '}') {
                ++m_at;
                value.v = members;
                return true;
            }
            return fail(SKIAFOTO_TRANSLATE_NOOP("Json", "',' or '}' was expected"));
        }
    }

    bool array(Value &value, int depth)
    {
        auto items = std::make_shared<Array>();
        ++m_at;
        space();
        if (m_at < m_text.size() && m_text[m_at] == ']') {
            ++m_at;
            value.v = items;
            return true;
        }
        for (;;) {
            space();
            Value item;
            if (!read(item, depth + 1))
                return false;
            items->push_back(std::move(item));
            space();
            if (m_at < m_text.size() && m_text[m_at] == ',') {
                ++m_at;
                continue;
            }
            if (m_at < m_text.size() && m_text[m_at] == ']') {
                ++m_at;
                value.v = items;
                return true;
            }
            return fail(SKIAFOTO_TRANSLATE_NOOP("Json", "',' or ']' was expected"));
        }
    }

    static void utf8(std::string &out, unsigned long c)
    {
        if (c < 0x80) {
            out += char(c);
        } else if (c < 0x800) {
            out += char(0xC0 | (c >> 6));
            out += char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += char(0xE0 | (c >> 12));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        } else {
            out += char(0xF0 | (c >> 18));
            out += char(0x80 | ((c >> 12) & 0x3F));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        }
    }

    bool hex4(unsigned long &c)
    {
        if (m_at + 4 > m_text.size())
            return fail(
                SKIAFOTO_TRANSLATE_NOOP("Json", "four hexadecimal digits were expected after \\u"));
        c = 0;
        for (int i = 0; i < 4; ++i) {
            const char h = m_text[m_at++];
            c <<= 4;
            if (h >= '0' && h <= '9')
                c |= unsigned(h - '0');
            else if (h >= 'a' && h <= 'f')
                c |= unsigned(h - 'a' + 10);
            else if (h >= 'A' && h <= 'F')
                c |= unsigned(h - 'A' + 10);
            else
                return fail(SKIAFOTO_TRANSLATE_NOOP(
                    "Json", "four hexadecimal digits were expected after \\u"));
        }
        return true;
    }

    bool string(std::string &out)
    {
        ++m_at; // the opening quote
        for (;;) {
            if (m_at >= m_text.size())
                return fail(SKIAFOTO_TRANSLATE_NOOP("Json", "the text ends inside a string"));
            const unsigned char c = static_cast<unsigned char>(m_text[m_at]);
            if (c == '"') {
                ++m_at;
                return true;
            }
            if (c < 0x20)
                return fail(
                    SKIAFOTO_TRANSLATE_NOOP("Json", "a control character stands in a string"));
            if (c != '\\') {
                out += char(c);
                ++m_at;
                continue;
            }
            ++m_at;
            if (m_at >= m_text.size())
                return fail(SKIAFOTO_TRANSLATE_NOOP("Json", "the text ends inside a string"));
            const char e = m_text[m_at++];
            switch (e) {
            case '"':
                out += '"';
                break;
            case '\\':
                out += '\\';
                break;
            case '/':
                out += '/';
                break;
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case 'u': {
                unsigned long code = 0;
                if (!hex4(code))
                    return false;
                if (code >= 0xD800 && code < 0xDC00) {
                    unsigned long low = 0;
                    if (m_text.substr(m_at, 2) != "\\u")
                        return fail(SKIAFOTO_TRANSLATE_NOOP("Json", "a surrogate pair is cut"));
                    m_at += 2;
                    if (!hex4(low) || low < 0xDC00 || low > 0xDFFF)
                        return fail(SKIAFOTO_TRANSLATE_NOOP("Json", "a surrogate pair is cut"));
                    code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                } else if (code >= 0xDC00 && code < 0xE000) {
                    return fail(SKIAFOTO_TRANSLATE_NOOP("Json", "a surrogate pair is cut"));
                }
                utf8(out, code);
                break;
            }
            default:
                return fail(
                    SKIAFOTO_TRANSLATE_NOOP("Json", "an unknown escape stands in a string"));
            }
        }
    }

    bool number(Value &value)
    {
        const std::size_t start = m_at;
        const auto digits = [this] {
            const std::size_t from = m_at;
            while (m_at < m_text.size() && m_text[m_at] >= '0' && m_text[m_at] <= '9')
                ++m_at;
            return m_at > from;
        };
        if (m_at < m_text.size() && m_text[m_at] == '-')
            ++m_at;
        if (m_at < m_text.size() && m_text[m_at] == '0')
            ++m_at;
        else if (!digits())
            return fail(SKIAFOTO_TRANSLATE_NOOP("Json", "a value was expected"));
        if (m_at < m_text.size() && m_text[m_at] == '.') {
            ++m_at;
            if (!digits())
                return fail(SKIAFOTO_TRANSLATE_NOOP(
                    "Json", "digits were expected after the decimal point"));
        }
        if (m_at < m_text.size() && (m_text[m_at] == 'e' || m_text[m_at] == 'E')) {
            ++m_at;
            if (m_at < m_text.size() && (m_text[m_at] == '+' || m_text[m_at] == '-'))
                ++m_at;
            if (!digits())
                return fail(
                    SKIAFOTO_TRANSLATE_NOOP("Json", "digits were expected in the exponent"));
        }
        const std::string written(m_text.substr(start, m_at - start));
        const double v = std::strtod(written.c_str(), nullptr);
        if (!std::isfinite(v))
            return fail(SKIAFOTO_TRANSLATE_NOOP("Json", "a number is too large"));
        value.v = v;
        return true;
    }

    std::string_view m_text;
    std::size_t m_at = 0;
};

} // namespace

bool parse(std::string_view text, Value &value, std::string &error)
{
    Reader reader(text);
    if (reader.document(value))
        return true;
    error = reader.error;
    return false;
}

std::string quoted(std::string_view text)
{
    std::string out = "\"";
    for (const char ch : text) {
        const unsigned char c = static_cast<unsigned char>(ch);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += ch;
        } else if (c == '\n') {
            out += "\\n";
        } else if (c < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else {
            out += ch;
        }
    }
    return out + '"';
}

} // namespace handlers::json
