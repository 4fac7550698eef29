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
#include <initializer_list>

namespace handlers::json {

namespace {

// The deepest nesting read accepts. The top value is read at depth 0 and each array or object adds
// one, so a value at depth 65 is refused; the bound keeps the recursion finite.
constexpr int kDeepest = 64;

// The length of the UTF-8 character that starts the text, 0 when its bytes are not one (an
// overlong form, a surrogate, beyond U+10FFFF, cut short, or no text at all).
std::size_t utf8Length(std::string_view text)
{
    if (text.empty())
        return 0;
    const auto byte = [&text](std::size_t i) {
        return static_cast<unsigned char>(text[i]);
    };
    const unsigned char c = byte(0);
    std::size_t n;
    unsigned char low = 0x80, high = 0xBF; // the second byte's range
    if (c < 0x80)
        return 1;
    // C0 and C1 could only start overlong two-byte forms, so two-byte leads begin at C2. Example:
    // € is E2 82 AC. Lead E2 gives n = 3, 82 lies in 80–BF and AC is a continuation, so the length
    // is 3.
    if (c >= 0xC2 && c <= 0xDF) {
        n = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        // After E0 the second byte must be at least A0, which refuses overlong three-byte forms.
        // After ED it is at most 9F, which refuses the surrogates U+D800–U+DFFF.
        if (c == 0xE0)
            low = 0xA0;
        else if (c == 0xED)
            high = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        // After F0 a second byte below 90 would be overlong, and after F4 one above 8F would go
        // past U+10FFFF.
        if (c == 0xF0)
            low = 0x90;
        else if (c == 0xF4)
            high = 0x8F;
    } else {
        // A continuation byte (80–BF), C0, C1 and F5–FF cannot start a character.
        return 0;
    }
    // A character cut short by the end of the text and a second byte out of range both give 0. The
    // bytes after the second only need the 10xxxxxx continuation pattern.
    if (text.size() < n || byte(1) < low || byte(1) > high)
        return 0;
    for (std::size_t i = 2; i < n; ++i)
        if ((byte(i) & 0xC0) != 0x80)
            return 0;
    return n;
}

// Reads one JSON text by recursive descent over a view, so the text must outlive the reader. m_at
// is the one cursor every step reads and moves. The first fault fills error, and a failing step
// leaves m_at where that fault is to be placed.
class Reader
{
public:
    explicit Reader(std::string_view text)
        : m_text(text)
    {
    }

    // The whole text is checked for UTF-8 and NUL before any value is read, so the value readers
    // can copy bytes as they stand. Then comes one value with optional whitespace on both sides
    // and nothing after it.
    bool document(Value &value)
    {
        if (!text())
            return false;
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
    // The place of m_at as an editor shows it: a line ends at LF, CR LF or CR; a column counts
    // characters, not bytes.
    bool fail(const char *why, std::initializer_list<std::string_view> values = {})
    {
        // Only the first fault is written. The return of false lets every caller write return
        // fail(...).
        if (!error.empty())
            return false;
        int line = 1, column = 1;
        for (std::size_t i = 0; i < m_at && i < m_text.size(); ++i) {
            const char c = m_text[i];
            if (c == '\n' || (c == '\r' && (i + 1 >= m_text.size() || m_text[i + 1] != '\n'))) {
                ++line;
                column = 1;
            } else if (c != '\r' && (static_cast<unsigned char>(c) & 0xC0) != 0x80) {
                ++column;
            }
        }
        // why is translated here, so callers pass the untranslated text marked for translation;
        // values fill %1 in it.
        error = model::fill(model::translate("Json", "line %1, column %2: %3"),
                            {std::to_string(line), std::to_string(column),
                             model::fill(model::translate("Json", why), values)});
        return false;
    }

    // Before the values: every byte is UTF-8 text, and none is NUL.
    bool text()
    {
        // Steps a whole character at a time. On a fault m_at is left at the bad byte so the
        // message places it; on success m_at goes back to 0.
        for (m_at = 0; m_at < m_text.size();) {
            const std::size_t n = utf8Length(m_text.substr(m_at));
            if (n == 0)
                return fail(SKIAFOTO_TRANSLATE_NOOP(
                    "Json", "the bytes here are not UTF-8 text, as a scene file is"));
            // NUL is valid one-byte UTF-8, so it needs a check of its own.
            if (m_text[m_at] == '\0')
                return fail(SKIAFOTO_TRANSLATE_NOOP(
                    "Json", "a NUL byte stands here: a scene file is text"));
            m_at += n;
        }
        m_at = 0;
        return true;
    }

    void space()
    {
        // Only JSON's four whitespace bytes are skipped; any other byte ends the run.
        while (m_at < m_text.size()
               && (m_text[m_at] == ' ' || m_text[m_at] == '\t' || m_text[m_at] == '\n'
                   || m_text[m_at] == '\r'))
            ++m_at;
    }

    bool literal(std::string_view word)
    {
        // substr stops at the end of the text, so a cut-short "tru" compares unequal and fails
        // instead of reading past the end.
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
        // The first byte picks the kind. Every other byte, '-' and the digits among them, goes to
        // number, which reports "a value was expected" for a byte that cannot start one.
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
        // The members go into their own shared map, and value takes it only once the closing brace
        // is read.
        auto members = std::make_shared<Object>();
        ++m_at;
        space();
        if (m_at < m_text.size() && m_text[m_at] == '}') {
            ++m_at;
            value.v = members;
            return true;
        }
        // After a comma the loop needs another name, so a trailing comma as in {"a":1,} fails with
        // "a name in quotes was expected".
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
                return fail(
                    SKIAFOTO_TRANSLATE_NOOP("Json", "the name \"%1\" comes twice in one object"),
                    {shown(name)});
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
        // An empty array ends here. After a comma read needs a value, so [1,] reaches number at
        // ']' and fails with "a value was expected".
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

    // Encodes one code point in one to four bytes. Example: U+20AC gives 0xE0|(0x20AC>>12) = E2,
    // 0x80|((0x20AC>>6)&0x3F) = 82 and 0x80|(0x20AC&0x3F) = AC. The caller in string refuses NUL
    // and lone surrogates before this is called.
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

    // The four hexadecimal digits at `at`, if there are four.
    bool hexAt(std::size_t at, unsigned long &c) const
    {
        // Checks that four bytes fit before reading any. m_at does not move, so string can look at
        // a second escape before taking it; "00e9" gives 0xE9.
        if (at + 4 > m_text.size())
            return false;
        c = 0;
        for (std::size_t i = at; i < at + 4; ++i) {
            const char h = m_text[i];
            c <<= 4;
            if (h >= '0' && h <= '9')
                c |= unsigned(h - '0');
            else if (h >= 'a' && h <= 'f')
                c |= unsigned(h - 'a' + 10);
            else if (h >= 'A' && h <= 'F')
                c |= unsigned(h - 'A' + 10);
            else
                return false;
        }
        return true;
    }

    bool hex4(unsigned long &c)
    {
        if (!hexAt(m_at, c))
            return fail(
                SKIAFOTO_TRANSLATE_NOOP("Json", "four hexadecimal digits were expected after \\u"));
        m_at += 4;
        return true;
    }

    // Bytes other than the quote, the backslash and control bytes are copied as they are, since
    // text() has already checked them as UTF-8.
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
            // Raw control bytes, tab and LF among them, must be written as escapes inside a JSON
            // string.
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
                // m_at stands just past the 'u', so two back is the backslash. written then holds
                // the six bytes of the escape for a message.
                const std::size_t escape = m_at - 2;
                unsigned long code = 0;
                if (!hex4(code))
                    return false;
                const std::string_view written = m_text.substr(escape, 6);
                if (code == 0) {
                    // m_at goes back to the backslash so the message places the fault at the
                    // escape, not after it.
                    m_at = escape;
                    return fail(SKIAFOTO_TRANSLATE_NOOP(
                        "Json",
                        "a NUL character (\\u0000) stands in a string: a text cannot "
                        "hold it"));
                }
                if (code >= 0xDC00 && code < 0xE000) {
                    m_at = escape;
                    return fail(SKIAFOTO_TRANSLATE_NOOP(
                                    "Json",
                                    "%1 is the second half of a surrogate pair, without "
                                    "the first before it"),
                                {written});
                }
                if (code >= 0xD800 && code < 0xDC00) {
                    unsigned long low = 0;
                    if (m_text.substr(m_at, 2) != "\\u" || !hexAt(m_at + 2, low) || low < 0xDC00
                        || low > 0xDFFF) {
                        m_at = escape;
                        return fail(
                            SKIAFOTO_TRANSLATE_NOOP("Json",
                                                    "%1 is the first half of a surrogate pair, "
                                                    "without the second after it"),
                            {written});
                    }
                    m_at += 6;
                    code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                }
                utf8(out, code);
                break;
            }
            default:
                // m_at goes back to the backslash. The message shows the backslash with the whole
                // character after it, measured by utf8Length so a multi-byte character is not
                // split; \q is shown as \q.
                m_at -= 2;
                return fail(
                    SKIAFOTO_TRANSLATE_NOOP("Json", "an unknown escape %1 stands in a string"),
                    {shown(m_text.substr(m_at, 1 + utf8Length(m_text.substr(m_at + 1))))});
            }
        }
    }

    bool number(Value &value)
    {
        // The JSON number grammar: an optional '-', then a lone 0 or digits, an optional fraction
        // and an optional exponent. There is no leading '+' or '.'.
        const std::size_t start = m_at;
        const auto digits = [this] {
            const std::size_t from = m_at;
            while (m_at < m_text.size() && m_text[m_at] >= '0' && m_text[m_at] <= '9')
                ++m_at;
            return m_at > from;
        };
        if (m_at < m_text.size() && m_text[m_at] == '-')
            ++m_at;
        // After a leading 0 no more digits are taken. "01" reads 0 and leaves "1", which the
        // caller then refuses: after the end of the document, or with "',' or ']' was expected"
        // inside an array.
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
        std::string written(m_text.substr(start, m_at - start));
        // strtod is given a NUL-ended copy of exactly the span the grammar accepted, since the
        // view is not NUL-ended.
        const double v = std::strtod(written.c_str(), nullptr);
        // Overflow such as 1e999 gives infinity and is refused, with the fault placed at the
        // number's start. A result that underflows stays finite and is kept.
        if (!std::isfinite(v)) {
            m_at = start;
            return fail(SKIAFOTO_TRANSLATE_NOOP("Json", "the number %1 is too large"),
                        {shown(written)});
        }
        value.v = v;
        // The spelling is kept beside the double so a message can quote "2147483648" as written.
        value.written = std::move(written);
        return true;
    }

    std::string_view m_text;
    std::size_t m_at = 0;
};

} // namespace

bool parse(std::string_view text, Value &value, std::string &error)
{
    // A new Reader for each call, so nothing carries from one parse to the next; error is written
    // only when false is returned.
    Reader reader(text);
    if (reader.document(value))
        return true;
    error = reader.error;
    return false;
}

std::string shown(std::string_view text, std::size_t longest)
{
    std::string out;
    std::size_t characters = 0;
    for (std::size_t at = 0; at < text.size();) {
        // Checked before each character, so the ellipsis appears only when text remains. With
        // longest 3, "abcd" gives "abc…" while "abc" stays "abc".
        if (characters == longest)
            return out + "\u2026";
        ++characters;
        const std::size_t n = utf8Length(text.substr(at));
        const unsigned char c = static_cast<unsigned char>(text[at]);
        char escaped[8];
        // A byte that starts no UTF-8 character is shown as \xNN. It counts as one character and
        // the walk moves on by one byte.
        if (n == 0) {
            std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
            out += escaped;
            ++at;
            continue;
        }
        const std::string_view one = text.substr(at, n);
        at += n;
        // C1 controls and the line and paragraph separators break a line as well.
        const bool control = c < 0x20 || c == 0x7F || (one >= "\u0080" && one <= "\u009f")
            || one == "\u2028" || one == "\u2029";
        if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c == '\r') {
            out += "\\r";
        } else if (control) {
            unsigned code = c;
            if (n == 2)
                code = ((c & 0x1Fu) << 6) | (static_cast<unsigned char>(one[1]) & 0x3Fu);
            else if (n == 3)
                code = 0x2028u + unsigned(one == "\u2029");
            std::snprintf(escaped, sizeof escaped, "\\u%04x", code);
            out += escaped;
        } else {
            out += one;
        }
    }
    return out;
}

void appendQuoted(std::string &out, std::string_view text)
{
    out += '"';
    // The runs that need no escape are copied whole: the page writes its whole state with this
    // at every step of a dragged thumb.
    std::size_t from = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // Only the quote, the backslash and bytes below 0x20 are escaped. DEL and every byte from
        // 0x80 up are copied as they are, so UTF-8 text passes unchanged.
        if (c != '"' && c != '\\' && c >= 0x20)
            continue;
        // The run of plain bytes before this one is flushed first, and from then skips the escaped
        // byte.
        out.append(text, from, i - from);
        from = i + 1;
        if (c == '"' || c == '\\') {
            out += '\\';
            out += char(c);
        } else if (c == '\n') {
            out += "\\n";
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        }
    }
    // The run after the last escape, or the whole text when nothing needed one.
    out.append(text, from, text.size() - from);
    out += '"';
}

std::string quoted(std::string_view text)
{
    // A fresh string, so the result is the quoted text alone.
    std::string out;
    appendQuoted(out, text);
    return out;
}

} // namespace handlers::json
