// SPDX-License-Identifier: GPL-3.0-or-later
// A scene carried in a link. The bytes: the link's version, the FNV-1a sum of the text (4 bytes,
// high first), the text's length (7 bits a byte, low first, the high bit saying more follow),
// then the text in the version's own way.
//
// Version 2, made now: the text as literal bytes and copies of earlier text, where earlier text
// starts with kSceneLinkWords (the lessons and a scene file's frame), so that a lesson's note is
// one copy; the choices and bytes are range coded, each by a probability that learns as it goes
// (a literal by the byte before it, learnt over the words first, so that an English or Greek note
// costs a few bits a letter). The coder's last bytes are the value with the most zero bits that
// ends it, its zero bytes left off, and read back only so, so that a changed last byte is seen.
// The writer's choices are one greedy rule, so a text has exactly one link.
//
// Version 1, still read: after the length, tokens until the text is whole: a byte below 0x80 is
// a run of that many plus one bytes as they stand; a byte from 0x80 is a copy of earlier text,
// its length in bits 4–6 (3 to 9, or 7 for 10 plus the next byte) and its distance back, less
// one, in bits 0–3 and the next byte (1 to 4096); earlier text starts with kWordsVersion1.
//
// Names in this file: the scene file's fields in kWordsVersion1 (see scenestate.h).
#include "scenelink.h"

#include "lessons.h"
#include "scenefile.h"
#include "scenes.h"

#include "model/desktop.h"
#include "model/format.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <utility>
#include <vector>

namespace handlers {

extern const std::string_view kSceneLinkWords; // scenelink_words.cpp

namespace {

using model::translate;

// Part of version 1's format: a scene file's frame with its fields in their order and a few words
// of the lessons' notes, the frame last, nearest to the text.
constexpr std::string_view kWordsVersion1
    = " the source the shadow the half-shadow the obstacle the screen "
      "η πηγή η σκιά η παρασκιά το εμπόδιο το πέτασμα "
      "{\n  \"skiafoto\": \"skiafoto-scene\",\n  \"version\": 1,\n"
      "  \"title\": {\n    \"el\": \"\",\n    \"en\": \"\"\n  },\n"
      "  \"note\": {\n    \"el\": \"\",\n    \"en\": \"\"\n  },\n"
      "  \"view\": \"standard\",\n  \"aktina\": 10,\n  \"xkentro\": 0,\n  \"ykentro\": 0,\n"
      "  \"ykentro2\": 0,\n  \"megethos\": 30,\n  \"thesiy\": 100,\n  \"thesiothoni\": 30,\n"
      "  \"thesiempodio\": 15,\n  \"diastasiemp\": 10,\n  \"diastasipigis\": 15,\n"
      "  \"piges2\": false,\n  \"xromata\": false,\n  \"xaitham\": false,\n"
      "  \"light\": \"total\"\n}\n";

std::uint32_t fnv1a(std::string_view text)
{
    std::uint32_t h = 2166136261u;
    for (const char c : text) {
        h ^= std::uint8_t(c);
        h *= 16777619u;
    }
    return h;
}

constexpr std::string_view kAlphabet
    = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

std::string cutOrChanged()
{
    return translate("SceneLink", "The link is cut short or changed: it does not hold a whole scene.");
}

} // namespace

std::string toBase64Url(std::string_view bytes)
{
    std::string out;
    std::uint32_t bits = 0;
    int held = 0;
    for (const char c : bytes) {
        bits = (bits << 8) | std::uint8_t(c);
        held += 8;
        while (held >= 6) {
            held -= 6;
            out += kAlphabet[(bits >> held) & 63u];
        }
    }
    if (held > 0)
        out += kAlphabet[(bits << (6 - held)) & 63u];
    return out;
}

bool fromBase64Url(std::string_view text, std::string &bytes)
{
    bytes.clear();
    if (text.size() % 4 == 1)
        return false;
    std::uint32_t bits = 0;
    int held = 0;
    for (const char c : text) {
        const std::size_t at = kAlphabet.find(c);
        if (at == std::string_view::npos)
            return false;
        bits = (bits << 6) | std::uint32_t(at);
        held += 6;
        if (held >= 8) {
            held -= 8;
            bytes += char((bits >> held) & 255u);
        }
    }
    // The bits left over are zero in a link this program made: any other is a changed one.
    return (bits & ((1u << held) - 1u)) == 0;
}

namespace {

// ---- Version 2 ----

// A probability that the next bit is 0, in 1/2048ths, moved a sixteenth of the way towards
// each bit seen.
using Chance = std::uint16_t;
constexpr unsigned kChanceBits = 11, kLearn = 4;
constexpr Chance kEven = 1u << (kChanceBits - 1);
constexpr std::uint32_t kTop = 1u << 24;

// The shortest copy, the length's three ranges (3, 5 and 8 bits) and so the longest copy.
constexpr std::size_t kShortest = 2, kLongest = kShortest + 8 + 32 + 255;

template <std::size_t N> std::array<Chance, N> even()
{
    std::array<Chance, N> a;
    a.fill(kEven);
    return a;
}

// What the coder has learnt. A state is the kinds (literal 0, copy 1) of the last two tokens.
struct Chances
{
    std::vector<Chance> literal = std::vector<Chance>(256 * 256, kEven); // by the byte before
    std::array<Chance, 4> copy = even<4>(), repeat = even<4>();
    std::array<Chance, 2> longer = even<2>();
    std::array<Chance, 8> shortLength = even<8>();
    std::array<Chance, 32> middleLength = even<32>();
    std::array<Chance, 256> longLength = even<256>();
    std::array<Chance, 32> bitsOfDistance = even<32>();
};

void learn(Chance &c, unsigned bit)
{
    if (bit)
        c = Chance(c - (c >> kLearn));
    else
        c = Chance(c + (((1u << kChanceBits) - c) >> kLearn));
}

// The coders share the token's coding below: each takes a bit and gives the bit, the writer the
// one it is given, the reader the one it reads; the learner only learns.
struct Learner
{
    unsigned bit(Chance &c, unsigned b)
    {
        learn(c, b);
        return b;
    }
};

struct Writer
{
    std::uint64_t low = 0;
    std::uint32_t range = 0xFFFFFFFFu;
    std::uint8_t pending = 0;
    std::size_t pendingCount = 1;
    std::string out;

    unsigned bit(Chance &c, unsigned b)
    {
        const std::uint32_t bound = (range >> kChanceBits) * c;
        if (b) {
            low += bound;
            range -= bound;
        } else {
            range = bound;
        }
        learn(c, b);
        while (range < kTop) {
            range <<= 8;
            shift();
        }
        return b;
    }
    // The top byte of low out, held back while a carry may still reach it.
    void shift()
    {
        if (std::uint32_t(low) < 0xFF000000u || (low >> 32) != 0) {
            const std::uint8_t carry = std::uint8_t(low >> 32);
            for (std::uint8_t b = pending; pendingCount > 0; --pendingCount, b = 0xFF)
                out += char(std::uint8_t(b + carry));
            pending = std::uint8_t(low >> 24);
        }
        ++pendingCount;
        low = (low & 0x00FFFFFFu) << 8;
    }
    std::string finish()
    {
        low = lastValue(low, range);
        for (int i = 0; i < 5; ++i)
            shift();
        // The first byte is always 0; the zero bytes at the end the reader takes as read.
        std::string bytes = out.substr(1);
        while (!bytes.empty() && bytes.back() == 0)
            bytes.pop_back();
        return bytes;
    }
    // The value in [low, low + range) with the most zero bits at its end: the fewest bytes.
    static std::uint64_t lastValue(std::uint64_t low, std::uint32_t range)
    {
        for (int zeros = 32;; --zeros) {
            const std::uint64_t mask = (std::uint64_t(1) << zeros) - 1;
            const std::uint64_t value = (low + mask) & ~mask;
            if (value < low + range)
                return value;
        }
    }
};

struct Reader
{
    std::string_view in;
    std::size_t at = 0;
    std::uint32_t range = 0xFFFFFFFFu, code = 0, low = 0;

    explicit Reader(std::string_view bytes)
        : in(bytes)
    {
        for (int i = 0; i < 4; ++i)
            code = (code << 8) | next();
    }
    std::uint32_t next() { return at < in.size() ? std::uint8_t(in[at++]) : (++at, 0u); }
    unsigned bit(Chance &c, unsigned)
    {
        const std::uint32_t bound = (range >> kChanceBits) * c;
        const unsigned b = code >= bound;
        if (b) {
            code -= bound;
            range -= bound;
            low += bound;
        } else {
            range = bound;
        }
        learn(c, b);
        while (range < kTop) {
            range <<= 8;
            low <<= 8;
            code = (code << 8) | next();
        }
        return b;
    }
    // Whether the bytes ended as the writer ends them: no byte left over, none of zero at the
    // end, the last value the writer's.
    bool endedAsWritten() const
    {
        return at >= in.size() && (in.empty() || in.back() != 0)
               && std::uint32_t(low + code) == std::uint32_t(Writer::lastValue(low, range));
    }
};

// A number of the given bits, high first, each by the chance its higher bits lead to.
template <class Coder> std::size_t number(Coder &coder, Chance *chances, unsigned bits, std::size_t value)
{
    std::size_t node = 1;
    for (unsigned i = bits; i-- > 0;)
        node = (node << 1) | coder.bit(chances[node], unsigned(value >> i) & 1u);
    return node - (std::size_t(1) << bits);
}

struct Token
{
    bool copy = false, repeat = false;
    std::uint8_t literal = 0;
    std::size_t length = kShortest, distance = 1;
};

// A token, written, read or learnt: a literal by the byte before it; a copy at the distance of
// the copy before it or a new one, whose bits are counted and then said one by one.
template <class Coder> void token(Coder &coder, Chances &c, unsigned &state, std::uint8_t before, Token &t)
{
    t.copy = coder.bit(c.copy[state], t.copy);
    state = ((state << 1) | unsigned(t.copy)) & 3u;
    if (!t.copy) {
        t.literal = std::uint8_t(number(coder, &c.literal[std::size_t(before) * 256], 8, t.literal));
        return;
    }
    t.repeat = coder.bit(c.repeat[state], t.repeat);
    std::size_t n = t.length - kShortest;
    if (!coder.bit(c.longer[0], n >= 8))
        n = number(coder, c.shortLength.data(), 3, n);
    else if (!coder.bit(c.longer[1], n >= 40))
        n = 8 + number(coder, c.middleLength.data(), 5, n - 8);
    else
        n = 40 + number(coder, c.longLength.data(), 8, n - 40);
    t.length = n + kShortest;
    if (t.repeat)
        return;
    const std::size_t d = t.distance - 1;
    const std::size_t bits = number(coder, c.bitsOfDistance.data(), 5, std::size_t(std::bit_width(d)));
    if (bits < 2) {
        t.distance = bits + 1;
        return;
    }
    std::size_t below = 0;
    for (std::size_t i = bits - 1; i-- > 0;) {
        Chance half = kEven;
        below = (below << 1) | coder.bit(half, unsigned(d >> i) & 1u);
    }
    t.distance = ((std::size_t(1) << (bits - 1)) | below) + 1;
}

// The chances learnt over the words: how their bytes follow each other. Learnt once.
Chances learnt()
{
    static const Chances words = [] {
        Chances c;
        Learner learner;
        for (std::size_t i = 1; i < kSceneLinkWords.size(); ++i)
            number(learner, &c.literal[std::size_t(std::uint8_t(kSceneLinkWords[i - 1])) * 256], 8,
                   std::uint8_t(kSceneLinkWords[i]));
        return c;
    }();
    return words;
}

std::size_t sameFor(const std::string &all, std::size_t at, std::size_t distance, std::size_t most)
{
    std::size_t n = 0;
    while (n < most && all[at - distance + n] == all[at + n])
        ++n;
    return n;
}

std::string header(int version, std::string_view text)
{
    std::string bytes;
    bytes += char(version);
    const std::uint32_t sum = fnv1a(text);
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes += char((sum >> shift) & 255u);
    for (std::size_t n = text.size();; n >>= 7) {
        bytes += char((n & 127u) | (n > 127 ? 128u : 0u));
        if (n <= 127)
            break;
    }
    return bytes;
}

// The earlier places with the same three bytes, the nearest first, as far back as kChain.
constexpr std::size_t kHashBits = 16, kChain = 2048;
constexpr std::size_t kNone = std::size_t(-1);

std::size_t hashAt(const std::string &all, std::size_t at)
{
    const std::uint32_t v = std::uint32_t(std::uint8_t(all[at])) << 16
                            | std::uint32_t(std::uint8_t(all[at + 1])) << 8 | std::uint8_t(all[at + 2]);
    return (v * 2654435761u) >> (32 - kHashBits);
}

} // namespace

std::string sceneLinkOf(std::string_view text)
{
    const std::string all = std::string(kSceneLinkWords) + std::string(text);
    std::vector<std::size_t> head(std::size_t(1) << kHashBits, kNone), previous(all.size(), kNone);
    const auto remember = [&](std::size_t at) {
        if (at + 3 > all.size())
            return;
        std::size_t &h = head[hashAt(all, at)];
        previous[at] = h;
        h = at;
    };
    for (std::size_t at = 0; at < kSceneLinkWords.size(); ++at)
        remember(at);

    Chances c = learnt();
    Writer writer;
    unsigned state = 0;
    std::size_t last = 1;
    for (std::size_t at = kSceneLinkWords.size(); at < all.size();) {
        const std::size_t most = std::min(kLongest, all.size() - at);
        const std::size_t again = sameFor(all, at, last, most);
        std::size_t best = 0, bestDistance = 0, chain = 0;
        if (most >= 3)
            for (std::size_t from = head[hashAt(all, at)]; from != kNone && chain < kChain && best < most;
                 from = previous[from], ++chain) {
                const std::size_t n = sameFor(all, at, at - from, most);
                if (n > best) {
                    best = n;
                    bestDistance = at - from;
                }
            }
        // The copy at the last distance is the cheapest token; a short copy from far back costs
        // more than its letters do.
        Token t;
        if (again >= kShortest && again + 1 >= best) {
            t.copy = t.repeat = true;
            t.length = again;
        } else if (best >= 3 && (best >= 5 || bestDistance <= 256)) {
            t.copy = true;
            t.length = best;
            t.distance = last = bestDistance;
        } else {
            t.literal = std::uint8_t(all[at]);
        }
        token(writer, c, state, std::uint8_t(all[at - 1]), t);
        const std::size_t n = t.copy ? t.length : 1;
        for (std::size_t i = 0; i < n; ++i)
            remember(at + i);
        at += n;
    }
    return toBase64Url(header(kSceneLinkVersion, text) + writer.finish());
}

namespace {

// Version 2's text after the header; false for bytes that are not a link this program made.
bool readVersion2(std::string_view bytes, std::size_t length, std::uint32_t sum, std::string &text)
{
    Chances c = learnt();
    Reader reader(bytes);
    std::string all(kSceneLinkWords);
    const std::size_t end = all.size() + length;
    unsigned state = 0;
    std::size_t last = 1;
    while (all.size() < end) {
        Token t;
        token(reader, c, state, std::uint8_t(all.back()), t);
        if (!t.copy) {
            all += char(t.literal);
            continue;
        }
        if (!t.repeat)
            last = t.distance;
        if (last > all.size() || t.length > end - all.size())
            return false;
        // Copied a byte at a time: a copy may reach into the bytes it makes.
        for (std::size_t i = 0; i < t.length; ++i)
            all += all[all.size() - last];
    }
    text = all.substr(kSceneLinkWords.size());
    return reader.endedAsWritten() && fnv1a(text) == sum;
}

// Version 1's text after the header; false for bytes that are not a link of that version.
bool readVersion1(std::string_view bytes, std::size_t length, std::uint32_t sum, std::string &text)
{
    std::string all(kWordsVersion1);
    const std::size_t end = kWordsVersion1.size() + length;
    std::size_t at = 0;
    while (all.size() < end) {
        if (at >= bytes.size())
            return false;
        const std::uint8_t c = std::uint8_t(bytes[at++]);
        if (c < 0x80) {
            const std::size_t n = std::size_t(c) + 1;
            if (at + n > bytes.size() || all.size() + n > end)
                return false;
            all.append(bytes, at, n);
            at += n;
            continue;
        }
        const std::size_t field = (c >> 4) & 7u;
        const std::size_t need = field == 7 ? 2 : 1;
        if (at + need > bytes.size())
            return false;
        const std::size_t distance = ((std::size_t(c & 15u) << 8) | std::uint8_t(bytes[at])) + 1;
        const std::size_t n = field == 7 ? 10 + std::size_t(std::uint8_t(bytes[at + 1])) : field + 3;
        at += need;
        if (distance > all.size() || all.size() + n > end)
            return false;
        for (std::size_t i = 0; i < n; ++i)
            all += all[all.size() - distance];
    }
    text = all.substr(kWordsVersion1.size());
    return at == bytes.size() && fnv1a(text) == sum;
}

} // namespace

LinkReading readSceneLink(std::string_view link)
{
    LinkReading r;
    if (link.size() > kSceneLinkLongest) {
        r.error = model::fill(translate("SceneLink", "The link is longer than any scene's (over %1 characters)."),
                              {std::to_string(kSceneLinkLongest)});
        return r;
    }
    std::string bytes;
    if (link.empty() || !fromBase64Url(link, bytes) || bytes.size() < 6) {
        r.error = cutOrChanged();
        return r;
    }
    const int version = std::uint8_t(bytes[0]);
    if (version > kSceneLinkVersion) {
        r.error = model::fill(translate("SceneLink",
                                        "The link was made by a newer Skiafoto (format %1; this one "
                                        "reads up to %2): open it there, or update Skiafoto."),
                              {std::to_string(version), std::to_string(kSceneLinkVersion)});
        return r;
    }
    if (version < 1) {
        r.error = cutOrChanged();
        return r;
    }
    std::uint32_t sum = 0;
    for (std::size_t i = 1; i <= 4; ++i)
        sum = (sum << 8) | std::uint8_t(bytes[i]);
    std::size_t at = 5, length = 0;
    for (int shift = 0;; shift += 7) {
        if (at >= bytes.size() || shift > 28) {
            r.error = cutOrChanged();
            return r;
        }
        const std::uint8_t b = std::uint8_t(bytes[at++]);
        length |= std::size_t(b & 127u) << shift;
        if (!(b & 128u))
            break;
    }
    if (length > kSceneLinkLargestText) {
        r.error = model::fill(translate("SceneLink", "The link holds more than a scene (over %1 bytes)."),
                              {std::to_string(kSceneLinkLargestText)});
        return r;
    }
    const std::string_view rest = std::string_view(bytes).substr(at);
    std::string text;
    if (!(version == 1 ? readVersion1(rest, length, sum, text) : readVersion2(rest, length, sum, text))) {
        r.error = cutOrChanged();
        return r;
    }
    r.text = std::move(text);
    r.ok = true;
    return r;
}

std::string sceneFragment()
{
    const std::string text = sceneText();
    if (text.empty())
        return {};
    const std::vector<Lesson> all = lessons();
    for (std::size_t i = 0; i < all.size(); ++i)
        if (writeSceneFile(all[i].file) == text)
            return "lesson=" + std::to_string(i + 1);
    return "scene=" + sceneLinkOf(text);
}

namespace {

constexpr std::string_view kScene = "scene=", kLesson = "lesson=";

std::string_view withoutHash(std::string_view fragment)
{
    if (!fragment.empty() && fragment.front() == '#')
        fragment.remove_prefix(1);
    return fragment;
}

// The lesson a `lesson=N` names, counted from 1; 0 for any other text or a number beyond them.
std::size_t lessonNumber(std::string_view fragment, std::size_t lessonCount)
{
    if (fragment.substr(0, kLesson.size()) != kLesson || fragment.size() == kLesson.size()
        || fragment.size() > kLesson.size() + 4)
        return 0;
    std::size_t number = 0;
    for (const char c : fragment.substr(kLesson.size())) {
        if (c < '0' || c > '9')
            return 0;
        number = number * 10 + std::size_t(c - '0');
    }
    return number <= lessonCount ? number : 0;
}

std::string noSuchLesson(std::size_t lessonCount)
{
    return model::fill(translate("SceneLink", "The link names no lesson of this Skiafoto (the "
                                              "lessons are 1 to %1)."),
                       {std::to_string(lessonCount)});
}

} // namespace

std::string fragmentRefusal(std::string_view fragment)
{
    fragment = withoutHash(fragment);
    if (fragment.substr(0, kScene.size()) == kScene) {
        const LinkReading r = readSceneLink(fragment.substr(kScene.size()));
        if (!r.ok)
            return r.error;
        const std::string tooLarge = sizeRefusal(r.text.size());
        return tooLarge.empty() ? readSceneFile(r.text).error : tooLarge;
    }
    const std::size_t count = lessons().size();
    return lessonNumber(fragment, count) ? std::string() : noSuchLesson(count);
}

Opening openFragment(std::string_view fragment)
{
    Opening o;
    fragment = withoutHash(fragment);
    if (fragment.substr(0, kScene.size()) == kScene) {
        const LinkReading r = readSceneLink(fragment.substr(kScene.size()));
        if (!r.ok) {
            o.error = r.error;
            return o;
        }
        return openSceneText(r.text, r.text.size());
    }
    const std::vector<Lesson> all = lessons();
    const std::size_t number = lessonNumber(fragment, all.size());
    if (!number) {
        o.error = noSuchLesson(all.size());
        return o;
    }
    if (!openLesson(number - 1))
        return o;
    const std::string title = inProgramLanguage(all[number - 1].file.title);
    const std::string note = inProgramLanguage(all[number - 1].file.note);
    o.said = note.empty() ? title : title.empty() ? note : title + "\n\n" + note;
    return o;
}

} // namespace handlers
