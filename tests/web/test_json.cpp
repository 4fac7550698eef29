// SPDX-License-Identifier: GPL-3.0-or-later
// The JSON the page reads its state from: texts escaped so that any caption, message or file's
// word reads back as written, and numbers that read back as the same doubles.
//
// Names in this file: none transliterated.
#include "web/json.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <random>

namespace {

// Runs one writing step on a fresh web::Json and returns the text it built, so every case starts
// from an empty writer.
std::string written(auto write)
{
    web::Json j;
    write(j);
    return j.text;
}

TEST(Json, TextsAreEscapedWhereJsonAsksAndCopiedElsewhere)
{
    const struct {
        std::string text, json;
    } cases[] = {
        {"", R"("")"},
        {"Obstacle", R"("Obstacle")"},
        {R"(say "light")", R"("say \"light\"")"},
        {R"(C:\scenes\a.txt)", R"("C:\\scenes\\a.txt")"},
        {"two\nlines", R"("two\nlines")"},
        {std::string("tab\tbell\x07") + '\0' + "end", R"("tab\u0009bell\u0007\u0000end")"},
        {"\"\\\n", R"("\"\\\n")"},
        {"Πηγή φ/θ", R"("Πηγή φ/θ")"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(written([&](web::Json &j) { j.string(c.text); }), c.json) << c.text;
}

TEST(Json, NumbersReadBackAsTheSameDoubles)
{
    // 0.1 needs seventeen significant digits to read back as the same double; NaN and both
    // infinities, which JSON cannot hold, become null, while -0 keeps its sign.
    const struct {
        double value;
        const char *json;
    } cases[] = {
        {0, "0"},
        {-0.0, "-0"},
        {150, "150"},
        {-1440, "-1440"},
        {999999999999999, "999999999999999"},
        {-2.5, "-2.5"},
        {0.1, "0.10000000000000001"},
        {std::numeric_limits<double>::quiet_NaN(), "null"},
        {std::numeric_limits<double>::infinity(), "null"},
        {-std::numeric_limits<double>::infinity(), "null"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(written([&](web::Json &j) { j.number(c.value); }), c.json) << c.value;
    // Whole and broken numbers of every size read back bit for bit.
    std::mt19937_64 random(25);
    for (int i = 0; i < 20000; ++i) {
        // Random 64-bit patterns taken as doubles reach every exponent, subnormals included;
        // non-finite ones are skipped because they are written as null.
        double v = std::bit_cast<double>(random());
        if (!std::isfinite(v))
            continue;
        // On every odd step the value is made whole and below 1e16 in size, so whole numbers are
        // checked too.
        if (i % 2)
            v = std::trunc(std::fmod(v, 1e16));
        const std::string text = written([&](web::Json &j) { j.number(v); });
        // Compared as bits, so that -0 read back as 0 would fail.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(std::strtod(text.c_str(), nullptr)),
                  std::bit_cast<std::uint64_t>(v))
            << text;
    }
}

TEST(Json, IntegersKeysAndTruthValues)
{
    EXPECT_EQ(written([](web::Json &j) {
                  j.raw("[");
                  // The smallest long long, whose magnitude does not fit in a long long.
                  j.integer(std::numeric_limits<long long>::min());
                  j.raw(",");
                  j.integer(0);
                  j.raw(",");
                  j.boolean(true);
                  j.raw(",");
                  j.boolean(false);
                  j.raw("]");
              }),
              "[-9223372036854775808,0,true,false]");
    EXPECT_EQ(written([](web::Json &j) {
                  j.raw("{");
                  // key writes the quoted name and the colon; the caller adds the braces and
                  // commas.
                  j.key("pixelWidth");
                  j.integer(1024);
                  j.raw("}");
              }),
              R"({"pixelWidth":1024})");
}

} // namespace
