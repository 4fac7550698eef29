// SPDX-License-Identifier: GPL-3.0-or-later
// A scene carried in a link. The bytes: the link's version, the FNV-1a sum of the text (4 bytes,
// high first), the text's length (7 bits a byte, low first, the high bit saying more follow),
// then tokens until the text is whole: a byte below 0x80 is a run of that many plus one bytes
// as they stand; a byte from 0x80 is a copy of earlier text, its length in bits 4–6 (3 to 9, or
// 7 for 10 plus the next byte) and its distance back, less one, in bits 0–3 and the next byte
// (1 to 4096). Earlier text starts with kWords, so that a scene's usual words are copies from
// the first byte on. Both ends are one greedy choice, so a text has exactly one link.
//
// Names in this file: the scene file's fields in kWords (see scenestate.h).
#include "scenelink.h"

#include "lessons.h"
#include "scenefile.h"
#include "scenes.h"

#include "model/desktop.h"
#include "model/format.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace handlers {

namespace {

using model::translate;

// Part of the link's format: links made with these words read only with them. A scene file's
// frame with its fields in their order and a few words of the lessons' notes, the frame last,
// nearest to the text.
constexpr std::string_view kWords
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

constexpr std::size_t kWindow = 4096, kShortest = 3, kLongest = 10 + 255;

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

std::string sceneLinkOf(std::string_view text)
{
    std::string bytes;
    bytes += char(kSceneLinkVersion);
    const std::uint32_t sum = fnv1a(text);
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes += char((sum >> shift) & 255u);
    for (std::size_t n = text.size();; n >>= 7) {
        bytes += char((n & 127u) | (n > 127 ? 128u : 0u));
        if (n <= 127)
            break;
    }
    const std::string all = std::string(kWords) + std::string(text);
    std::string run;
    const auto flush = [&] {
        for (std::size_t from = 0; from < run.size(); from += 128) {
            const std::size_t n = std::min<std::size_t>(128, run.size() - from);
            bytes += char(n - 1);
            bytes.append(run, from, n);
        }
        run.clear();
    };
    for (std::size_t at = kWords.size(); at < all.size();) {
        std::size_t best = 0, bestDistance = 0;
        const std::size_t most = std::min(kLongest, all.size() - at);
        for (std::size_t distance = 1; distance <= std::min(kWindow, at); ++distance) {
            std::size_t n = 0;
            while (n < most && all[at - distance + n] == all[at + n])
                ++n;
            if (n > best) {
                best = n;
                bestDistance = distance;
                if (n == most)
                    break;
            }
        }
        if (best < kShortest) {
            run += all[at++];
            continue;
        }
        flush();
        const std::size_t d = bestDistance - 1;
        const std::size_t field = best >= 10 ? 7 : best - 3;
        bytes += char(0x80u | (field << 4) | (d >> 8));
        bytes += char(d & 255u);
        if (field == 7)
            bytes += char(best - 10);
        at += best;
    }
    flush();
    return toBase64Url(bytes);
}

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
    std::string all(kWords);
    const std::size_t end = kWords.size() + length;
    while (all.size() < end) {
        if (at >= bytes.size()) {
            r.error = cutOrChanged();
            return r;
        }
        const std::uint8_t c = std::uint8_t(bytes[at++]);
        if (c < 0x80) {
            const std::size_t n = std::size_t(c) + 1;
            if (at + n > bytes.size() || all.size() + n > end) {
                r.error = cutOrChanged();
                return r;
            }
            all.append(bytes, at, n);
            at += n;
            continue;
        }
        const std::size_t field = (c >> 4) & 7u;
        std::size_t need = field == 7 ? 2 : 1;
        if (at + need > bytes.size()) {
            r.error = cutOrChanged();
            return r;
        }
        const std::size_t distance = ((std::size_t(c & 15u) << 8) | std::uint8_t(bytes[at])) + 1;
        const std::size_t n = field == 7 ? 10 + std::size_t(std::uint8_t(bytes[at + 1])) : field + 3;
        at += need;
        if (distance > all.size() || all.size() + n > end) {
            r.error = cutOrChanged();
            return r;
        }
        // Copied a byte at a time: a copy may reach into the bytes it makes.
        for (std::size_t i = 0; i < n; ++i)
            all += all[all.size() - distance];
    }
    if (at != bytes.size() || fnv1a(std::string_view(all).substr(kWords.size())) != sum) {
        r.error = cutOrChanged();
        return r;
    }
    r.text = all.substr(kWords.size());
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
