// SPDX-License-Identifier: GPL-3.0-or-later
// Scenes carried in links: any scene file's text, the lessons' with their titles and notes among
// them, comes back from its link byte for byte, and its link is short; a link cut short,
// changed, from a newer program or too large is refused with one line and shows nothing; a
// lesson's link names it, and opening a link shows the scene as opening its file does.
//
// Names in this file (transliterated Greek): the scene's fields are the controls they keep:
//   aktina (radius), megethos (the obstacle), piges2 (TWO sources); apotelesma: the cylindrical
//   sources' window.
#include "fixture.h"

#include "handlers/history.h"
#include "handlers/lessons.h"
#include "handlers/scenefile.h"
#include "handlers/scenelink.h"
#include "handlers/scenes.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <random>
#include <utility>

namespace {

using namespace handlers;
using coretest::CoreTest;

// A scene of random values within its bars' ends, with a title and a note of random text in
// English, Greek and signs a file quotes (or none).
SceneFile randomScene(std::mt19937 &random)
{
    const auto pick = [&random](int lowest, int highest) {
        return lowest + int(random() % unsigned(highest - lowest + 1));
    };
    SceneFile file;
    for (const BarField &f : barFields())
        file.scene.*f.value = pick(f.lowest, f.highest);
    file.scene.piges2 = pick(0, 1);
    file.scene.xromata = pick(0, 1);
    file.scene.xaitham = pick(0, 1);
    file.scene.synolikofos = pick(0, 1) == 1;
    file.scene.zoom = pick(0, 1) == 1;
    static const char *const pieces[] = {"the shadow ", "η σκιά ", "\"", "\\", "\n", "R = 30 ",
                                         "ά", "x", "  ", "παρασκιά", "\t", "€"};
    const auto text = [&] {
        std::string t;
        for (int n = pick(0, 60); n > 0; --n)
            t += pieces[pick(0, int(std::size(pieces)) - 1)];
        return t;
    };
    if (pick(0, 2) > 0) {
        file.title["en"] = text();
        file.title["el"] = text();
        file.note["en"] = text();
        file.note["el"] = text();
    }
    return file;
}

TEST(SceneLinks, AnySceneAndAnyTextComeBackFromTheLinkByteForByte)
{
    std::mt19937 random(20261213);
    for (int i = 0; i < 300; ++i) {
        const SceneFile file = randomScene(random);
        const std::string text = writeSceneFile(file);
        const std::string link = sceneLinkOf(text);
        ASSERT_EQ(link.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_"),
                  std::string::npos);
        EXPECT_EQ(sceneLinkOf(text), link) << "one text, one link";
        const LinkReading r = readSceneLink(link);
        ASSERT_TRUE(r.ok) << r.error;
        ASSERT_EQ(r.text, text);
        const SceneReading back = readSceneFile(r.text);
        ASSERT_TRUE(back.ok) << back.error;
        EXPECT_EQ(back.file.scene, file.scene);
        EXPECT_EQ(back.file.title, file.title);
        EXPECT_EQ(back.file.note, file.note);
    }
    // Bytes of any kind, long runs and texts longer than the copies' reach among them.
    for (int i = 0; i < 200; ++i) {
        std::string bytes;
        const int n = int(random() % 9000);
        const int kinds = 1 + int(random() % 256);
        for (int k = 0; k < n; ++k)
            bytes += char(random() % unsigned(kinds));
        const LinkReading r = readSceneLink(sceneLinkOf(bytes));
        ASSERT_TRUE(r.ok) << r.error;
        ASSERT_EQ(r.text, bytes);
    }
}

TEST(SceneLinks, ALinkIsAFewHundredCharactersForAnyScene)
{
    std::mt19937 random(7);
    for (int i = 0; i < 200; ++i) {
        SceneFile file = randomScene(random);
        file.title.clear();
        file.note.clear();
        EXPECT_LE(sceneLinkOf(writeSceneFile(file)).size(), 110u);
    }
    // A lesson's scene with its title and note in both languages, as a scene's link carries it
    // once changed by a step and back.
    for (const Lesson &l : lessons()) {
        const std::size_t n = sceneLinkOf(writeSceneFile(l.file)).size();
        EXPECT_LE(n, 80u) << l.name;
        EXPECT_LT(n, writeSceneFile(l.file).size()) << l.name;
    }
}

// A teacher's own note of about 300 characters, in each language, with words of the lessons'.
const std::map<std::string, std::string> kTeachersNote = {
    {"en", "Move the obstacle slowly towards the source and watch the band on the screen. Before you "
           "move it, write down what you expect to happen to the dark part and to the grey edges. "
           "Then compare it with what you see, and explain it with a drawing of the rays from the "
           "top and the bottom of the lamp, on paper."},
    {"el", "Μετακινήστε αργά το εμπόδιο προς την πηγή και παρατηρήστε τη λωρίδα στο πέτασμα. Πριν "
           "το μετακινήσετε, γράψτε τι περιμένετε να συμβεί στο σκοτεινό μέρος και στις γκρίζες "
           "άκρες. Έπειτα συγκρίνετε με αυτό που βλέπετε και εξηγήστε το με ένα σχήμα των ακτίνων "
           "από την πάνω και την κάτω άκρη της λάμπας."}};

// The scenes a teacher sends, each with the most characters its link may take: the start scene,
// every lesson's scene a step away from its own with its title and note in both languages and in
// each alone (a lesson file a teacher changed), and a scene with a teacher's own note. The table
// of lengths is printed for the guide's sentence.
TEST(SceneLinks, TheScenesATeacherSendsHaveShortLinks)
{
    struct Row
    {
        std::string what;
        SceneFile file;
        std::size_t most;
    };
    std::vector<Row> rows{{"the start scene", SceneFile{}, 24}};
    for (const Lesson &l : lessons()) {
        SceneFile changed = l.file;
        changed.scene.aktina += changed.scene.aktina > 1 ? -1 : 1;
        rows.push_back({l.name + ", both languages", changed, 80});
        for (const char *language : {"en", "el"}) {
            SceneFile one = changed;
            one.title = {{language, l.file.title.at(language)}};
            one.note = {{language, l.file.note.at(language)}};
            rows.push_back({l.name + ", " + language, one, 80});
        }
    }
    for (const char *language : {"en", "el"}) {
        SceneFile own;
        own.scene.megethos = 45;
        own.scene.thesiempodio = 21;
        own.note = {{language, kTeachersNote.at(language)}};
        rows.push_back({std::string("a teacher's note, ") + language, own, 300});
    }
    for (const Row &row : rows) {
        const std::string text = writeSceneFile(row.file);
        const std::string link = sceneLinkOf(text);
        std::printf("%-45s %5zu bytes %5zu characters\n", row.what.c_str(), text.size(), link.size());
        EXPECT_LE(link.size(), row.most) << row.what;
        const LinkReading r = readSceneLink(link);
        ASSERT_TRUE(r.ok) << row.what << ": " << r.error;
        EXPECT_EQ(r.text, text) << row.what;
    }
}

// What a link says when refused: one line, not empty.
void expectRefused(const LinkReading &r, const std::string &why)
{
    EXPECT_FALSE(r.ok) << why;
    EXPECT_TRUE(r.text.empty()) << why;
    EXPECT_FALSE(r.error.empty()) << why;
    EXPECT_EQ(r.error.find('\n'), std::string::npos) << why;
}

// Links made before, out in the world, by the first version and by this one: the start scene,
// the second lesson's scene changed by a step with its English title and note (the lesson as it
// was then), a teacher's Greek note.
struct OldLink
{
    const char *link;
    SceneFile file;
    const char *noteBegins = "";
};

std::vector<OldLink> linksMadeBefore()
{
    SceneFile lesson;
    lesson.scene.aktina = 91;
    lesson.scene.xkentro = -30;
    lesson.scene.megethos = 10;
    lesson.title = {{"en", "A source larger than the obstacle: the full shadow ends before the screen"}};
    SceneFile own;
    own.scene.megethos = 45;
    own.scene.thesiempodio = 21;
    own.note = {{"el", kTeachersNote.at("el")}};
    return {{"ATCp-KLTAvGrK_FSFQA18VL0", SceneFile{}},
            {"AbREme_VBfGrO6FxAEHShQVsYXJnZXKCZAFhbvJ2AwA6oA0DZnVsbNKkCWVuZHMgYmVmb3LykwLx5g-gZgBU8u4A"
             "BmlzIG11Y2jwcAcCc21hgGPQdgEuIJAyAnR3b4A2CGxpZCBsaW5lc4AnBHJvdWdo8KADASdzsJEDbWVldPCWAQR5"
             "IHJlYYBm8KEAACyASgsgbm8gcG9pbnQgb2bzUAKAlANoaWRkgAkAZoGUoBkCd2hvg3SwtLEEAGKCioEEAW93gCzz"
             "pAGQFaGiBCwgYnV0kGHxLQEALvLSHwA5saXy0gAALcJ78tQiwoPy1Ks",
             lesson, "The source is much larger than the small obstacle. The two solid lines"},
            {"AcjnGNKPB_GrK_F-CgPOnM61kgOiKwS9zq7Pg4ANAbUgokIAs_I8DgCAgBwCv8-CkBwCt8698okBALqASAC58oEA"
             "gB6AB9BTkA4EIM67z4mAEwCvgEoAsYK28ocJAy4gzqCAIYCNwHwAvPChBqAPBLUsIM6zgCcCrM-I0F2geQC1oDsC"
             "vM6tgCugJwAggAigagCFgBUAsoDKAK_gd5MhAL-QI5BZAc-MkGoArcDa0MqQKQC5kA8Cs866oLcAtoBVgA4ArKAO"
             "gAqArgCIkHaAJYCksGfQK-CBgMKRUgKFz4SAZYAtA7_PhSCAiwC7gG6QsaAjsHCASAC-sU3xNQCxAwAgoNKgYQKH"
             "zq6jsYBOAImBJpEbgCaAb8AOkavxnAEArJAY4NGwFoANAKyQPtDJhDeRrYDZALuAEYHtgEUBgi7zjh8ANfOOOAA0"
             "sybzjisAMrLg845v",
             own},
            {"AjCp-KLTAr_0pXc", SceneFile{}},
            {"ArREme_VBbG0_ay2MaQakuDQXsopmQHg", lesson,
             "The source is much larger than the small obstacle. The two solid lines"},
            {"AsjnGNKPB7C0pVJYfnUD-FZ01N7MSa-ER_nNs0Zuh3nSMw2B8uTBqZ3EkcILWq9rO0e6Yy1Bus7stzvjD1nNnx-L"
             "4Ld1RbyD4VEG6Fd76gLDMreRCr8NoylER9pqGmeGCg8aN-taDyhBbAQJ44HKgwzPAaQD8ouUYmvndamkLkPrI6oG"
             "a7-j9e9Hq0ZSXWaUFEzV059RoDXk4e9Kin4FzimxpFcJp04cqdsnQvcKTkpp3Our2kW7bylUqnv8ETd5dicSoTSY",
             own}};
}

TEST(SceneLinks, ALinkMadeBeforeStillOpens)
{
    for (const OldLink &old : linksMadeBefore()) {
        const std::string link = old.link;
        std::string bytes;
        ASSERT_TRUE(fromBase64Url(link, bytes));
        ASSERT_LE(int(bytes[0]), kSceneLinkVersion);
        const LinkReading r = readSceneLink(link);
        ASSERT_TRUE(r.ok) << r.error;
        const SceneReading back = readSceneFile(r.text);
        ASSERT_TRUE(back.ok) << back.error;
        EXPECT_EQ(back.file.scene, old.file.scene);
        EXPECT_EQ(back.file.title, old.file.title);
        if (*old.noteBegins)
            EXPECT_EQ(back.file.note.at("en").rfind(old.noteBegins, 0), 0u) << back.file.note.at("en");
        else
            EXPECT_EQ(r.text, writeSceneFile(old.file));
        EXPECT_EQ(fragmentRefusal("#scene=" + link), "");
        // Cut or changed, refused.
        expectRefused(readSceneLink(link.substr(0, link.size() - 2)), "an old link cut");
        std::string changed = link;
        changed[link.size() / 2] = changed[link.size() / 2] == 'Q' ? 'R' : 'Q';
        expectRefused(readSceneLink(changed), "an old link changed");
    }
}

TEST(SceneLinks, ALinkCutChangedTooNewOrTooLargeIsRefusedWithOneLine)
{
    SceneFile file;
    file.scene.aktina = 70;
    file.title["en"] = "Two sources";
    file.note["el"] = "Η σκιά";
    const std::string link = sceneLinkOf(writeSceneFile(file));
    for (std::size_t n = 0; n < link.size(); ++n)
        expectRefused(readSceneLink(link.substr(0, n)), "cut to " + std::to_string(n));
    for (std::size_t at = 0; at < link.size(); ++at)
        for (const char c : {'A', 'z', '-', '_', '7'}) {
            if (link[at] == c)
                continue;
            std::string changed = link;
            changed[at] = c;
            expectRefused(readSceneLink(changed), "changed at " + std::to_string(at));
        }
    for (const std::string &other : {link + "A", link + "AA", link + "=", "%20" + link, link + " "})
        expectRefused(readSceneLink(other), other);

    // The version's byte raised: a newer program's link.
    std::string bytes;
    ASSERT_TRUE(fromBase64Url(link, bytes));
    EXPECT_EQ(int(bytes[0]), kSceneLinkVersion);
    bytes[0] = char(kSceneLinkVersion + 1);
    const LinkReading newer = readSceneLink(toBase64Url(bytes));
    expectRefused(newer, "newer");
    EXPECT_NE(newer.error.find("newer"), std::string::npos) << newer.error;

    // The bytes changed in ways a single character does not reach: a byte after the last (the
    // coder reads the bytes it lacks as zeros, so only its own ending is taken), the length one
    // more or less, the version 0.
    bytes[0] = char(kSceneLinkVersion);
    ASSERT_TRUE(readSceneLink(toBase64Url(bytes)).ok);
    for (const auto &[what, change] : std::vector<std::pair<std::string, std::function<void(std::string &)>>>{
             {"a zero byte after the last", [](std::string &b) { b += '\0'; }},
             {"two zero bytes after the last", [](std::string &b) { b += std::string(2, '\0'); }},
             {"a byte after the last", [](std::string &b) { b += 'A'; }},
             {"three zero bytes and another after the last",
              [](std::string &b) { b += std::string("\0\0\0A", 4); }},
             {"the last byte dropped", [](std::string &b) { b.pop_back(); }},
             {"the length one more", [](std::string &b) { ++b[5]; }},
             {"the length one less", [](std::string &b) { --b[5]; }},
             {"the version 0", [](std::string &b) { b[0] = 0; }}}) {
        std::string changed = bytes;
        change(changed);
        expectRefused(readSceneLink(toBase64Url(changed)), what);
    }

    // A text longer than any scene said in its header, and the copies that would make it: refused
    // before it is made, in either version.
    for (const char version : {'\x01', '\x02'}) {
        std::string bomb = std::string(1, version) + std::string("\x00\x00\x00\x00\xff\xff\x7f", 7);
        for (int i = 0; i < 4000; ++i)
            bomb += std::string("\xf0\x00\xff", 3);
        const LinkReading large = readSceneLink(toBase64Url(bomb));
        expectRefused(large, "large");
        EXPECT_NE(large.error.find("more than a scene"), std::string::npos) << large.error;
    }
    expectRefused(readSceneLink(std::string(kSceneLinkLongest + 1, 'A')), "long");

    // The largest text a link holds reads back; a byte more is refused by its header.
    std::mt19937 random(3);
    std::string largest;
    for (std::size_t i = 0; i < kSceneLinkLargestText; ++i)
        largest += "{} \"aeiouηάσ\n"[random() % 16];
    const LinkReading whole = readSceneLink(sceneLinkOf(largest));
    ASSERT_TRUE(whole.ok) << whole.error;
    EXPECT_EQ(whole.text, largest);
    const LinkReading more = readSceneLink(sceneLinkOf(largest + "x"));
    expectRefused(more, "a byte more than the largest");
    EXPECT_NE(more.error.find("more than a scene"), std::string::npos) << more.error;
}

TEST(SceneLinks, AnyBytesAfterAGoodHeaderAreRefusedAndReadSafely)
{
    // Coded bytes of chance, after the header of a real text: whatever copies they say (far
    // back, past the text's end) the reading ends with a refusal.
    const std::string text = writeSceneFile(lessons().at(4).file);
    std::string good;
    ASSERT_TRUE(fromBase64Url(sceneLinkOf(text), good));
    const std::size_t header = 8; // version, sum, two bytes of length
    ASSERT_GT(text.size(), 127u);
    std::mt19937 random(26);
    for (int i = 0; i < 1000; ++i) {
        std::string bytes = good.substr(0, header);
        for (int n = 1 + int(random() % 64); n > 0; --n)
            bytes += char(random() % 256);
        if (i % 2)
            bytes += good.substr(header + random() % (good.size() - header));
        expectRefused(readSceneLink(toBase64Url(bytes)), "bytes of chance " + std::to_string(i));
    }
}

TEST(SceneLinks, EveryLessonChangedAsATeacherWouldComesBackAndStaysShort)
{
    // Each lesson's scene a few steps away, its title kept or left out, its note in one language
    // or both, cut short, or with a teacher's sentence before it: back byte for byte, and short.
    std::mt19937 random(44);
    const auto pick = [&random](int lowest, int highest) {
        return lowest + int(random() % unsigned(highest - lowest + 1));
    };
    for (const Lesson &l : lessons())
        for (int i = 0; i < 40; ++i) {
            SceneFile file = l.file;
            for (int steps = pick(0, 3); steps > 0; --steps) {
                const BarField &f = barFields()[std::size_t(pick(0, int(barFields().size()) - 1))];
                file.scene.*f.value = std::clamp(file.scene.*f.value + pick(-5, 5), f.lowest, f.highest);
            }
            file.scene.piges2 = pick(0, 5) ? file.scene.piges2 : !file.scene.piges2;
            if (pick(0, 3) == 0)
                file.title.clear();
            if (pick(0, 2) == 0)
                file.note.erase(pick(0, 1) ? "en" : "el");
            std::size_t added = 0;
            for (auto &[language, note] : file.note)
                if (pick(0, 3) == 0) {
                    // Cut after a space, so the cut note is still UTF-8.
                    const std::size_t space = note.find(' ', std::size_t(pick(0, int(note.size()) - 1)));
                    note.resize(space == std::string::npos ? note.size() : space);
                } else if (pick(0, 3) == 0) {
                    note = kTeachersNote.at(language).substr(0, 120) + " " + note;
                    added += 120;
                }
            const std::string text = writeSceneFile(file);
            const std::string link = sceneLinkOf(text);
            const LinkReading r = readSceneLink(link);
            ASSERT_TRUE(r.ok) << l.name << " " << i << ": " << r.error;
            ASSERT_EQ(r.text, text) << l.name << " " << i;
            EXPECT_LE(link.size(), 80 + added) << l.name << " " << i;
        }
}

using SceneLinkOpening = coretest::ContinuedTest;

TEST_F(SceneLinkOpening, ALessonsLinkNamesItAndAChangedScenesLinkCarriesIt)
{
    const std::vector<Lesson> all = lessons();
    ASSERT_GE(all.size(), 4u);
    const Opening o = openFragment("#lesson=4");
    EXPECT_TRUE(o.error.empty()) << o.error;
    EXPECT_EQ(currentScene(), all[3].file.scene);
    EXPECT_NE(o.said.find(inProgramLanguage(all[3].file.note)), std::string::npos);
    EXPECT_EQ(sceneFragment(), "lesson=4");
    EXPECT_EQ(fragmentRefusal("lesson=4"), "");

    forms::apotelesma().aktina->arrow(1);
    const SceneState changed = currentScene();
    const std::string fragment = sceneFragment();
    ASSERT_EQ(fragment.rfind("scene=", 0), 0u) << fragment;
    resetScene();
    ASSERT_NE(currentScene(), changed);
    EXPECT_EQ(fragmentRefusal(fragment), "");
    const Opening again = openFragment(fragment);
    EXPECT_TRUE(again.error.empty()) << again.error;
    EXPECT_EQ(currentScene(), changed);
    EXPECT_EQ(sceneText(), readSceneLink(fragment.substr(6)).text);
}

TEST_F(SceneLinkOpening, ALinkRefusedChangesNothingAndSaysWhyInOneLine)
{
    forms::apotelesma().megethos->arrow(1);
    const SceneState before = currentScene();
    const std::size_t steps = history().steps().size();
    SceneFile newer;
    std::string text = writeSceneFile(newer);
    text.replace(text.find("\"version\": 1"), 12, "\"version\": 2");
    const std::string good = sceneLinkOf(writeSceneFile(newer));
    for (const std::string &fragment :
         {"scene=" + sceneLinkOf(text), "scene=" + good.substr(0, good.size() / 2), std::string("lesson=0"),
          std::string("lesson=99"), std::string("lesson=2x"), std::string("lesson="),
          "scene=" + sceneLinkOf("{\"skiafoto\": \"skiafoto-scene\", \"version\": 1, \"aktina\": 1000}"),
          std::string("scene=")}) {
        const std::string refusal = fragmentRefusal(fragment);
        const Opening o = openFragment(fragment);
        EXPECT_FALSE(o.error.empty()) << fragment;
        EXPECT_EQ(refusal, o.error) << fragment;
        EXPECT_EQ(o.error.find('\n'), std::string::npos) << o.error;
        EXPECT_EQ(currentScene(), before) << fragment;
        EXPECT_EQ(history().steps().size(), steps) << fragment;
    }
    EXPECT_NE(openFragment("scene=" + sceneLinkOf(text)).error.find("newer"), std::string::npos);
}

} // namespace
