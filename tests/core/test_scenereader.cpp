// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a scene file as the user meets it: texts that other programs escape read back as their
// characters, a title or note of any characters saved and read back equal, a refusal on one clean
// line with the place an editor shows, the file's own text quoted short, encodings other than
// UTF-8 told by name, the values named as the windows show them, in English and in Greek; and an
// opened scene's labels read as moving its bars writes them.
//
// Names in this file (transliterated Greek): the scene's fields are the controls they keep:
//   aktina (radius), xkentro, ykentro, ykentro2 (the sources' places), megethos (the obstacle),
//   thesiy (the examined point), piges2 (TWO sources), xaitham (Al Haytham's method);
//   thesiothoni, thesiempodio, diastasiemp, diastasipigis (the linear source's bars);
//   apotelesma, linearsource: the two scenes' windows; eisagogiki: the introduction.
#include "fixture.h"

#include "handlers/json.h"
#include "handlers/scenefile.h"
#include "handlers/scenes.h"
#include "model/format.h"

#include <fstream>
#include <map>
#include <regex>
#include <sstream>

namespace {

using namespace handlers;

// The start scene's file with one field's text put in place of its own.
std::string startWith(const std::string &field, const std::string &text)
{
    // Writes the start scene and swaps everything from just after `"field": ` up to the next comma
    // or newline. This relies on the writer putting each value on one line. For example,
    // `"aktina": 101` replaces the radius's value and keeps the comma that follows it.
    std::string file = writeSceneFile({});
    const std::string key = "\"" + field + "\": ";
    const std::size_t at = file.find(key);
    // A field that is not found fails the test, but the file still comes back unchanged, so the
    // caller's own checks go on and report what follows.
    if (at == std::string::npos) {
        ADD_FAILURE() << "no field " << field;
        return file;
    }
    const std::size_t from = at + key.size();
    const std::size_t to = file.find_first_of(",\n", from);
    return file.replace(from, to - from, text);
}

// The start scene's file with a title written as given (the text between its quotes).
std::string titled(const std::string &written)
{
    return startWith("version", "1, \"title\": \"" + written + "\"");
}

// Drops a field's whole line, from its two-space indent through its newline. The comma on the line
// before is left in place, which matters when the field removed was the last one.
std::string without(std::string file, const std::string &field)
{
    // The indent and quotes match only a key at the start of a line, not the same word standing
    // inside some value.
    const std::size_t at = file.find("  \"" + field + "\"");
    if (at == std::string::npos) {
        ADD_FAILURE() << "no field " << field;
        return file;
    }
    return file.erase(at, file.find('\n', at) + 1 - at);
}

// Whether a message is one line of valid UTF-8 without a control character: what a message box
// shows whole.
::testing::AssertionResult clean(const std::string &message)
{
    // Walks the text one character at a time, taking the length from the lead byte: below 0x80 is
    // one byte, C2–DF two, E0–EF three, F0–F4 four. C0, C1, lone continuation bytes and F5 and
    // above get length 0 and are refused.
    for (std::size_t i = 0; i < message.size();) {
        const unsigned char c = static_cast<unsigned char>(message[i]);
        std::size_t n = c < 0x80     ? 1
            : c >= 0xC2 && c <= 0xDF ? 2
            : c >= 0xE0 && c <= 0xEF ? 3
            : c >= 0xF0 && c <= 0xF4 ? 4
                                     : 0;
        // A sequence that would run past the end of the message counts as not UTF-8, as does a
        // following byte outside 10xxxxxx.
        if (n == 0 || i + n > message.size())
            return ::testing::AssertionFailure() << "a byte that is not UTF-8 at " << i;
        for (std::size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(message[i + k]) & 0xC0) != 0x80)
                return ::testing::AssertionFailure() << "a byte that is not UTF-8 at " << i + k;
        // Newline, tab and the other C0 controls, and DEL, would break the message's one clean
        // line.
        if (c < 0x20 || c == 0x7F)
            return ::testing::AssertionFailure() << "a control character at " << i;
        // UTF-8 keeps code-point order within one length, and U+0080 to U+009F are all two bytes.
        // This byte comparison therefore catches exactly the C1 controls. U+2028 and U+2029 are
        // the line and paragraph separators.
        const std::string_view one(message.data() + i, n);
        if ((one >= "\u0080" && one <= "\u009f") || one == "\u2028" || one == "\u2029")
            return ::testing::AssertionFailure() << "a control character at " << i;
        i += n;
    }
    return ::testing::AssertionSuccess();
}

// Reads the text, expects a refusal whose message is one clean line, and returns the message so
// that callers can look for parts of it.
std::string refusal(const std::string &text)
{
    const SceneReading r = readSceneFile(text);
    EXPECT_FALSE(r.ok) << text;
    EXPECT_TRUE(clean(r.error)) << r.error;
    return r.error;
}

TEST(SceneReader, EscapesOfEveryLengthOfUtf8AndSurrogatePairsReadBackAsTheCharacters)
{
    const struct
    {
        const char *written, *read;
    } rows[] = {
        {"caf\\u00e9", "café"}, // two bytes of UTF-8
        {"\\u03c6/\\u03b8", "φ/θ"}, // two bytes, Greek
        {"5 \\u20ac", "5 €"}, // three bytes
        {"\\ud83d\\ude00!", "😀!"}, // four bytes, as a surrogate pair
        {"\\uD83D\\uDE00", "😀"}, // capital hexadecimal digits
        {"\\u0041\\u007f\\u0080\\u07ff\\u0800\\uffff\\udbff\\udfff",
         "A\x7f\u0080\u07ff\u0800\uffff\U0010ffff"}, // each length's ends
        {"raw φ and \\u03c6", "raw φ and φ"},
    };
    for (const auto &row : rows) {
        const SceneReading r = readSceneFile(titled(row.written));
        ASSERT_TRUE(r.ok) << row.written << ": " << r.error;
        EXPECT_EQ(r.file.title.at(""), row.read) << row.written;
    }
}

// A lone half is refused with its escape quoted as written, case kept. The longer wording
// ("without the second after it") appears only where the string ends right after the first half. A
// letter, a plain escape or another first half after it gets the shorter message.
TEST(SceneReader, HalfASurrogatePairIsRefusedSayingWhichHalf)
{
    const struct
    {
        const char *written, *saying;
    } rows[] = {
        {"\\ud83d", "\\ud83d is the first half of a surrogate pair, without the second after it"},
        {"\\ud83dx", "\\ud83d is the first half of a surrogate pair"},
        {"\\ud83d\\u0041", "\\ud83d is the first half of a surrogate pair"},
        {"\\ud83d\\ud83d", "\\ud83d is the first half of a surrogate pair"},
        {"\\ude00", "\\ude00 is the second half of a surrogate pair, without the first before it"},
        {"\\ude00\\ud83d", "\\ude00 is the second half of a surrogate pair"}, // reversed
        {"ab\\uDE00", "\\uDE00 is the second half"}, // quoted as written
    };
    for (const auto &row : rows) {
        const std::string error = refusal(titled(row.written));
        EXPECT_NE(error.find(row.saying), std::string::npos) << row.written << ": " << error;
    }
}

TEST(SceneReader, ATitleAndNoteOfAnyCharactersSaveAndReadBackEqual)
{
    std::string every = "say \"yes\" \\ no \\\\ / \n two lines\ttab\r\n";
    // Controls 1 to 0x1F only. NUL is left out because the reader refuses it even when escaped, as
    // the NUL test below shows.
    for (char c = 1; c < 0x20; ++c)
        every += c;
    every += "\x7f \u0085 \u2028 \u2029 φως € 😀 \\u0041 \"\"";
    SceneFile file;
    file.scene.aktina = 70;
    file.title[""] = every;
    file.note["en"] = every + " en";
    file.note["el"] = "Το «φως»\n\t" + every;
    // A language key with a quote, a backslash and a newline checks that map keys are escaped like
    // values.
    file.note["x\"y\\z\n"] = "a language's name of any characters";
    // Writing the read file again must give the same bytes, so the writer's output is fixed for
    // the same content.
    const std::string text = writeSceneFile(file);
    const SceneReading r = readSceneFile(text);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.file.title, file.title);
    EXPECT_EQ(r.file.note, file.note);
    EXPECT_EQ(r.file.scene, file.scene);
    // Saved again, the same bytes.
    EXPECT_EQ(writeSceneFile(r.file), text);
}

TEST(SceneReader, ARefusalNamesTheLineAndTheColumnAsAnEditorCountsThem)
{
    // Columns count characters, not bytes. In `{"τίτλος": x}` the brace is 1, the quote 2, the six
    // Greek letters 3–8, then the quote 9, colon 10, space 11, and x stands at 12. In `["😀", x]`
    // the emoji is column 3 and x is 7.
    const struct
    {
        const char *what;
        std::string text;
        const char *place;
    } rows[] = {
        {"the first character", "x", "line 1, column 1: a value was expected"},
        {"line 3", "{\n  \"a\": 1,\n  \"b\": ?}", "line 3, column 8: a value was expected"},
        {"after two-byte characters", "{\"τίτλος\": x}", "line 1, column 12:"},
        {"after a four-byte character", "[\"😀\", x]", "line 1, column 7:"},
        {"after a three-byte character on line 3", "{\n\"a\": 1,\n\"€\" 2}",
         "line 3, column 5: ':' was expected"},
        {"a tab is one character", "[\tx]", "line 1, column 3:"},
        {"lines ending in CR LF", "{\r\n\r\n  x", "line 3, column 3:"},
        {"lines ending in CR", "[1,\r2,\rx]", "line 3, column 1:"},
        {"a byte-order mark is not a column", "\xEF\xBB\xBFx", "line 1, column 1:"},
        {"a bad escape at its backslash", "[\"ab\\q\"]", "line 1, column 5: an unknown escape"},
        {"a number too large at its start", "[1, 1e999]", "line 1, column 5:"},
        {"half a pair at its backslash", "[\"φ\\udc00\"]", "line 1, column 4:"},
        {"a byte not UTF-8 where it stands", "{\n \"title\": \"é\xff\"}", "line 2, column 13:"},
    };
    // CR LF and a lone CR each end one line, a tab is one column, and a UTF-8 mark takes no
    // column. Errors point at the backslash of an escape and at the first character of a number.
    for (const auto &row : rows) {
        const std::string error = refusal(row.text);
        EXPECT_NE(error.find(row.place), std::string::npos) << row.what << ": " << error;
    }
}

TEST(SceneReader, BytesThatAreNotUtf8AndNulsAreRefusedSayingSo)
{
    const struct
    {
        const char *what;
        std::string title;
        const char *saying;
        int column; // where the title's text starts at 27
    } rows[] = {
        {"a lone byte", "a\xff", "are not UTF-8 text", 28},
        {"a continuation byte alone", "\x80", "are not UTF-8 text", 27},
        {"an overlong slash", "\xc0\xaf", "are not UTF-8 text", 27},
        {"an overlong three-byte form", "\xe0\x80\xaf", "are not UTF-8 text", 27},
        {"a surrogate in UTF-8", "\xed\xa0\x80", "are not UTF-8 text", 27},
        {"beyond U+10FFFF", "\xf4\x90\x80\x80", "are not UTF-8 text", 27},
        {"a character cut short", "\xe2\x82", "are not UTF-8 text", 27},
        {"Latin-1", "caf\xe9", "are not UTF-8 text", 30},
        {"a raw NUL", std::string("a\0b", 3), "a NUL byte stands here", 28},
        {"an escaped NUL", "a\\u0000b", "a NUL character (\\u0000) stands in a string", 28},
    };
    for (const auto &row : rows) {
        const std::string error = refusal(titled(row.title));
        EXPECT_NE(error.find(row.saying), std::string::npos) << row.what << ": " << error;
        EXPECT_NE(error.find("line 3, column " + std::to_string(row.column) + ":"),
                  std::string::npos)
            << row.what << ": " << error;
    }
    // In a note's language, a name twice and a NUL outside any text, the same.
    EXPECT_NE(
        refusal(startWith("version", "1, \"note\": {\"e\\u0000n\": 7}")).find("NUL character"),
        std::string::npos);
    // A NUL byte after the version's comma, outside any string, is refused as a NUL byte too.
    EXPECT_NE(refusal(startWith("version", std::string("1,\0", 3))).find("a NUL byte"),
              std::string::npos);
    // A key made of one byte that is not UTF-8 is refused as not UTF-8, so the check covers names
    // and not only values.
    EXPECT_NE(refusal(startWith("version", "1, \"\xfe\": 1")).find("not UTF-8"), std::string::npos);
}

TEST(SceneReader, TheFilesOwnTextIsQuotedOnOneCleanShortLine)
{
    const std::string longName(500, 'k');
    const struct
    {
        const char *what;
        std::string text;
        std::string saying;
    } rows[] = {
        {"a language with a newline", startWith("version", "1, \"title\": {\"e\\nn\": 7}"),
         "the one in \"e\\nn\" is not a text"},
        {"a language with a tab and a NUL-like control",
         startWith("version", "1, \"note\": {\"a\\tb\\u0001\\u007f\\u0085\\u2028c\": 7}"),
         "\"a\\tb\\u0001\\u007f\\u0085\\u2028c\""},
        {"a name twice with a carriage return",
         startWith("version", "1, \"x\\ry\": 1, \"x\\ry\": 2"), "the name \"x\\ry\" comes twice"},
        {"a long name twice",
         startWith("version", "1, \"" + longName + "\": 1, \"" + longName + "\": 2"),
         "the name \"kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk\u2026\" comes twice"},
        {"a long number", startWith("aktina", "1" + std::string(400, '0')),
         "the number 1000000000000000000000000000000000000000\u2026 is too large"},
        {"a long fraction", startWith("aktina", "50." + std::string(300, '5')),
         "the radius R is 50." + std::string(37, '5') + "\u2026, not a whole number"},
        {"an unknown escape of a Greek letter", titled("\\φ"), "an unknown escape \\φ"},
    };
    for (const auto &row : rows) {
        const std::string error = refusal(row.text);
        EXPECT_NE(error.find(row.saying), std::string::npos) << row.what << ": " << error;
        // Every message, quoted text included, stays under 200 bytes.
        EXPECT_LT(error.size(), 200u) << row.what << ": " << error;
    }
    // Quoted alone: a byte that is not UTF-8, a NUL, each control shown as its escape.
    EXPECT_EQ(json::shown(std::string("a\xff\0b\n\x7f", 6)), "a\\xff\\u0000b\\n\\u007f");
    // The limit counts characters: "φως" is six bytes but three characters, and the ellipsis is
    // added only when something was cut.
    EXPECT_EQ(json::shown("φωςφως", 3), "φως\u2026");
    EXPECT_EQ(json::shown("φως", 3), "φως");
}

// A text of ASCII in UTF-16 or UTF-32, in either byte order, with or without its mark.
std::string wide(const std::string &ascii, std::size_t unit, bool bigEndian, bool mark)
{
    // Writes each code in `unit` bytes. For big endian the shift starts from the high byte: 'A' in
    // UTF-16 gives bytes 00 41 big endian and 41 00 little endian. Only ASCII maps one character
    // to one code unit this way.
    std::string out;
    const auto put = [&](unsigned code) {
        for (std::size_t i = 0; i < unit; ++i) {
            const std::size_t shift = 8 * (bigEndian ? unit - 1 - i : i);
            out += char((code >> shift) & 0xFF);
        }
    };
    if (mark)
        put(0xFEFF);
    for (const char c : ascii)
        put(static_cast<unsigned char>(c));
    return out;
}

// Covers UTF-16 and UTF-32, each in both byte orders, with and without 0xFEFF first. Each must be
// refused with the encoding named.
TEST(SceneReader, AFileInAnotherEncodingIsToldByNameAndAUtf8MarkIsPassedOver)
{
    const std::string start = writeSceneFile({});
    for (const bool big : {false, true})
        for (const bool mark : {false, true}) {
            SCOPED_TRACE(std::string(big ? "big" : "little")
                         + (mark ? " endian, marked" : " endian"));
            EXPECT_EQ(refusal(wide(start, 2, big, mark)),
                      "The file is in UTF-16; a scene file is UTF-8 text.");
            EXPECT_EQ(refusal(wide(start, 4, big, mark)),
                      "The file is in UTF-32; a scene file is UTF-8 text.");
        }
    // A file of zero bytes only, even a single byte, gets its own message and is not taken for
    // UTF-16 or UTF-32.
    for (const std::size_t n : {1, 2, 4, 1000})
        EXPECT_EQ(refusal(std::string(n, '\0')),
                  "The file holds nothing but zero bytes; a scene file is UTF-8 text.");
    // A UTF-8 mark, as editors write one, is passed over.
    SceneFile titledFile;
    titledFile.title["el"] = "Δύο πηγές";
    for (const std::string &text : {start, writeSceneFile(titledFile)}) {
        // With the UTF-8 mark in front, the file must read and give the same title as without it.
        const SceneReading r = readSceneFile("\xEF\xBB\xBF" + text);
        ASSERT_TRUE(r.ok) << r.error;
        EXPECT_EQ(r.file.title, readSceneFile(text).file.title);
    }
    // Not one of these: ordinary UTF-8 beginning with letters of other scripts.
    EXPECT_TRUE(readSceneFile(titled("Φως")).ok);
}

// Each number is quoted as the file writes it: 2147483648 stays digits, 1e308 keeps its exponent,
// and 9.0 keeps ".0". An ASCII minus is shown as U+2212, so "-1E+300" reads "−1E+300" and 1e-7
// reads "1e−7".
TEST(SceneReader, NumbersAreQuotedAsTheFileWritesThem)
{
    const struct
    {
        std::string text;
        const char *saying;
    } rows[] = {
        {startWith("aktina", "2147483648"), "the radius R is 2147483648, beyond its bar's ends"},
        {startWith("aktina", "1e308"), "the radius R is 1e308, beyond its bar's ends"},
        {startWith("aktina", "-1E+300"), "the radius R is \u22121E+300, beyond its bar's ends"},
        {startWith("megethos", "9.0"), "the obstacle's size is 9.0, beyond its bar's ends (10 to"},
        {startWith("thesiy", "1e-7"), "the examined point's height y is 1e\u22127, not a whole"},
        {startWith("version", "2147483648"), "(format 2147483648; this one reads up to 1)"},
        {startWith("version", "1e308"), "(format 1e308; this one reads up to 1)"},
    };
    for (const auto &row : rows) {
        const std::string error = refusal(row.text);
        EXPECT_NE(error.find(row.saying), std::string::npos) << error;
    }
}

TEST(SceneReader, EachBarIsNamedAsItsWindowShowsItAndNotByTheFilesName)
{
    const std::map<std::string, std::string> names = {
        {"aktina", "the radius R"},
        {"xkentro", "the sources' horizontal position X"},
        {"ykentro", "the first source's height Y"},
        {"ykentro2", "the second source's position Yc"},
        {"megethos", "the obstacle's size"},
        {"thesiy", "the examined point's height y"},
        {"thesiothoni", "the distance of the linear source's screen"},
        {"thesiempodio", "the distance of the linear source's obstacle"},
        {"diastasiemp", "half the dimension of the linear source's obstacle"},
        {"diastasipigis", "half the linear source's dimension"},
    };
    // Equal sizes, together with `names.at` throwing for any field missing from the map, tie each
    // bar field to exactly one window name.
    ASSERT_EQ(barFields().size(), names.size());
    for (const BarField &f : barFields()) {
        // One above the highest value is refused with the window's name and both ends formatted
        // with the pattern "0". The file's quoted key must not appear, and fieldName must give the
        // same name.
        const std::string beyond = std::to_string(f.highest + 1);
        const std::string error = refusal(startWith(f.name, beyond));
        EXPECT_EQ(error,
                  names.at(f.name) + " is " + beyond + ", beyond its bar's ends ("
                      + model::format(f.lowest, "0") + " to " + model::format(f.highest, "0")
                      + ").");
        EXPECT_EQ(error.find(std::string("\"") + f.name), std::string::npos) << error;
        EXPECT_EQ(fieldName(f.name), names.at(f.name));
    }
}

// The program's Greek, as the translation file has it: what the front ends load.
class GreekFromTheCatalogue : public model::Translator
{
public:
    // Reads the Greek .ts catalogue, and from each context takes every source–translation pair,
    // keyed by context name and source. The regexes match only texts without '<' and a bare
    // <translation> tag.
    GreekFromTheCatalogue()
    {
        std::ifstream in(SKIAFOTO_EL_TS);
        std::stringstream all;
        all << in.rdbuf();
        const std::string text = all.str();
        // The lazy `[\s\S]*?` stops each context's body at its own </context>, not at the last one
        // in the file.
        const std::regex context("<context>\\s*<name>([^<]*)</name>([\\s\\S]*?)</context>");
        const std::regex message("<source>([^<]*)</source>\\s*<translation>([^<]*)</translation>");
        for (auto c = std::sregex_iterator(text.begin(), text.end(), context);
             c != std::sregex_iterator(); ++c) {
            const std::string body = (*c)[2];
            for (auto m = std::sregex_iterator(body.begin(), body.end(), message);
                 m != std::sregex_iterator(); ++m)
                m_texts[{(*c)[1], unescaped((*m)[1])}] = unescaped((*m)[2]);
        }
    }
    std::string translate(const char *context, const char *text) const override
    {
        const auto found = m_texts.find({context, text});
        // A text not in the catalogue comes back as given, in English.
        return found == m_texts.end() ? text : found->second;
    }
    std::size_t size() const { return m_texts.size(); }

private:
    // &amp; is replaced last, so "&amp;lt;" ends as "&lt;" and not "<". Each search resumes after
    // the inserted text, so a replaced '&' is not scanned again.
    static std::string unescaped(std::string s)
    {
        for (const auto &[entity, c] : {std::pair<std::string, std::string> {"&quot;", "\""},
                                        {"&apos;", "'"},
                                        {"&lt;", "<"},
                                        {"&gt;", ">"},
                                        {"&amp;", "&"}})
            for (std::size_t at = s.find(entity); at != std::string::npos;
                 at = s.find(entity, at + c.size()))
                s.replace(at, entity.size(), c);
        return s;
    }
    // Maps (context, source text) to its Greek text.
    std::map<std::pair<std::string, std::string>, std::string> m_texts;
};

using ScenesOpened = coretest::ContinuedTest;

// Fields left out are listed with "and" before the last one, and the verb and "value" take the
// plural for two or more. Check boxes are named in curly quotes. Leaving nothing out gives an
// empty message.
TEST_F(ScenesOpened, WhatAFileLeavesOutIsToldInTheSingularOrThePlural)
{
    const std::string start = writeSceneFile({});
    const struct
    {
        std::vector<const char *> leftOut;
        const char *told;
    } rows[] = {
        {{"megethos"}, "The scene leaves out the obstacle's size: it takes its start value."},
        {{"aktina", "piges2"},
         "The scene leaves out the radius R and the check box \u201cTWO sources\u201d: they take "
         "their start values."},
        {{"megethos", "xaitham", "light"},
         "The scene leaves out the obstacle's size, the check box \u201cAl Haytham's method\u201d "
         "and the light the graph shows (TOTAL LIGHT or PARTIAL): they take their start values."},
        {{}, ""},
    };
    for (const auto &row : rows) {
        std::string text = start;
        for (const char *field : row.leftOut)
            text = without(text, field);
        // The last field lost its follower: the file stays JSON only with its comma gone.
        const std::size_t last = text.rfind(',');
        // The comma is dangling only when the first non-blank after the last comma is the closing
        // brace. Elsewhere it separates two fields and must stay.
        if (text.find('}', last) == text.find_first_not_of(" \n", last + 1))
            text.erase(last, 1);
        // A file missing fields still opens without error; only `missing` tells what took its
        // start value.
        const Opening o = openSceneText(text, text.size());
        ASSERT_TRUE(o.error.empty()) << o.error;
        EXPECT_EQ(o.missing, row.told);
    }
}

TEST_F(ScenesOpened, TheMessagesSpeakGreekWithTheBarsGreekNames)
{
    const GreekFromTheCatalogue greek;
    // More than 100 entries shows the catalogue was found and parsed. An empty map would let every
    // message pass through in English.
    ASSERT_GT(greek.size(), 100u);
    const std::string start = writeSceneFile({});
    const std::vector<std::string> bad = {
        startWith("aktina", "101"),
        startWith("piges2", "1"),
        startWith("view", "\"wide\""),
        startWith("thesiy", "\"100\""),
        startWith("megethos", "30.5"),
        startWith("version", "1, \"title\": 7"),
        startWith("version", "1, \"note\": {\"en\": 7}"),
        startWith("version", "1, \"version\": 1"),
        titled("\\ud83d"),
        titled("\\ude00"),
        titled("\\u0000"),
        titled("\xff"),
        titled("\\q"),
        startWith("aktina", "1e999"),
        wide(start, 2, false, true),
        wide(start, 4, true, false),
        std::string(8, '\0'),
    };
    // The same bad files are refused first in English and then in Greek, and every Greek message
    // must differ from its English one.
    std::vector<std::string> english;
    for (const std::string &text : bad)
        english.push_back(refusal(text));
    // From here on, messages pass through the catalogue. `greek` is a local of the whole test, so
    // it outlives every call below.
    model::setTranslator(&greek);
    for (std::size_t i = 0; i < bad.size(); ++i) {
        const std::string error = refusal(bad[i]);
        EXPECT_NE(error, english[i]);
        // No English word of the English message is left, but the file's own words.
        for (const char *word : {" is ", " the ", "bar", "not ", "check box", "half", "line"})
            EXPECT_EQ(error.find(word), std::string::npos) << word << " in " << error;
    }
    // 101 is one past the radius's highest value of 100, and the Greek message names its ends as 5
    // to 100.
    EXPECT_EQ(refusal(startWith("aktina", "101")),
              "η ακτίνα R είναι 101, έξω από τα άκρα της μπάρας (5 έως 100).");
    const Opening one = openSceneText(without(start, "megethos"), start.size());
    EXPECT_EQ(one.missing, "Λείπει από τη σκηνή το μέγεθος του εμποδίου: παίρνει την αρχική τιμή.");
    // Two fields left out take the Greek plural, and the bars are listed in the order the English
    // list uses.
    const Opening two = openSceneText(without(without(start, "megethos"), "aktina"), start.size());
    EXPECT_EQ(two.missing,
              "Λείπουν από τη σκηνή η ακτίνα R και το μέγεθος του εμποδίου: παίρνουν "
              "τις αρχικές τιμές τους.");
}

// The labels the windows show, as they stand.
std::vector<std::string> labels()
{
    // Four captions from each window, in a fixed order: index 0 is the result window's Label1 (Y)
    // and index 3 its Label5 (Yc).
    const auto &a = forms::apotelesma();
    const auto &l = forms::linearsource();
    return {a.Label1->caption(), a.Label2->caption(), a.Label3->caption(), a.Label5->caption(),
            l.Label1->caption(), l.Label2->caption(), l.Label3->caption(), l.Label4->caption()};
}

TEST_F(ScenesOpened, AnOpenedScenesLabelsReadAsMovingItsBarsWritesThem)
{
    // The start captions are kept to compare after resetScene.
    const std::vector<std::string> atStart = labels();
    SceneFile file;
    SceneState &s = file.scene;
    s.aktina = 30;
    s.xkentro = -12;
    s.ykentro = 60;
    s.ykentro2 = -40; // a centre at −100, well apart from the first
    s.megethos = 45;
    s.piges2 = 1;
    s.thesiothoni = 60;
    s.thesiempodio = 25;
    s.diastasiemp = 12;
    s.diastasipigis = 20;
    const std::string text = writeSceneFile(file);
    // Opening must succeed and give back exactly the scene that was written.
    ASSERT_TRUE(openSceneText(text, text.size()).error.empty());
    ASSERT_EQ(currentScene(), s);
    const std::vector<std::string> opened = labels();
    EXPECT_EQ(opened[0], "Y=60");
    // A negative value is written with U+2212, not an ASCII minus.
    EXPECT_EQ(opened[3], "Yc = \u221240");

    // Each bar moved off its value and back: its handler writes its label.
    auto &a = forms::apotelesma();
    auto &l = forms::linearsource();
    for (model::ScrollBar *bar : {a.aktina, a.xkentro, a.ykentro, a.ykentro2, l.thesiothoni,
                                  l.thesiempodio, l.diastasiemp, l.diastasipigis}) {
        // Moving the bar off its value and back runs its handler, which writes the label for the
        // bar's own value last. That label must match the one opening wrote.
        const int value = bar->value();
        bar->setValue(value + 1);
        bar->setValue(value);
    }
    // The two moves leave the scene as it was opened.
    ASSERT_EQ(currentScene(), s);
    EXPECT_EQ(opened, labels());

    // The start scene, reset to, reads as at start ("Y = 0").
    resetScene();
    EXPECT_EQ(labels(), atStart);
    // At start the Y label has spaces around '=', unlike "Y=60" after opening or moving the bar.
    EXPECT_EQ(atStart[0], "Y = 0");

    // A scene opened in the zoom view tells its radius too, where moving the bar there leaves
    // the label as it was.
    SceneFile zoomed = file;
    // Only zoom and the radius change from the opened scene, so Label1 must still show Y=60 while
    // Label3 shows the new radius.
    zoomed.scene.zoom = true;
    zoomed.scene.aktina = 25;
    const std::string zoomedText = writeSceneFile(zoomed);
    ASSERT_TRUE(openSceneText(zoomedText, zoomedText.size()).error.empty());
    EXPECT_EQ(a.Label3->caption(), "R=25");
    EXPECT_EQ(a.Label1->caption(), "Y=60");
}

} // namespace
