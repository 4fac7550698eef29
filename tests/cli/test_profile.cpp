// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of skiafoto-profile, run as a separate process: the columns of the start scene at a few
// heights (against the kernel and its reference values), the header and the means of two
// sources, the default ranges, the linear scene, memory that does not grow with the range, and
// every kind of bad input (exit status 2, one line on standard error, nothing on standard
// output), and standard output that takes no more (exit status 1 at the first failed write).
//
// Names in this file (transliterated Greek):
//   fotometriko   φωτομετρικό     "photometric": the light at a screen point past the obstacle
//   logosgonion   λόγος γωνιών    "ratio of angles": the visible fraction of the facing arc
//   kataskevi     κατασκευή       "construction": Al Haytham's ratio φ/θ at a screen point
//   grammiki      γραμμική        "linear": the light fraction of the linear source
#include "kernel/angles.h"
#include "kernel/linear.h"
#include "kernel/photometry.h"
#include "kernel/tangents.h"
#include "kernel/zones.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#ifndef SKIAFOTO_PROFILE_EXE
#error "SKIAFOTO_PROFILE_EXE must name the built skiafoto-profile"
#endif

namespace {

struct Outcome
{
    int status = -1;
    std::string out;
    std::string err;
};

std::string shellQuoted(const std::string &text)
{
    std::string result = "'";
    for (char c : text)
        result += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return result + "'";
}

// A file of this test process's own in the temporary folder: other runs of the suite may share
// the folder at the same time.
std::string tempFile(const char *name)
{
    return ::testing::TempDir() + "skiafoto_profile_" + std::to_string(getpid()) + "_" + name;
}

std::string slurp(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs the program with the arguments; standard output goes to `outPath` (a temporary file
// that is read back, unless it is /dev/null).
Outcome run(const std::vector<std::string> &args, std::string outPath = "")
{
    const bool keep = outPath.empty();
    if (keep)
        outPath = tempFile("out.txt");
    const std::string errPath = tempFile("err.txt");
    std::string command = shellQuoted(SKIAFOTO_PROFILE_EXE);
    for (const std::string &a : args)
        command.append(" ").append(shellQuoted(a));
    command.append(" >").append(shellQuoted(outPath)).append(" 2>").append(shellQuoted(errPath));
    const int raw = std::system(command.c_str());
    Outcome r;
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    if (keep)
        r.out = slurp(outPath);
    r.err = slurp(errPath);
    return r;
}

// Runs the program with standard output on the descriptor `out` and SIGPIPE ignored (so that a
// write to a pipe without a reader fails instead of killing it), under a limit of 1 s of CPU time.
// A run that went on computing its rows after its first failed write would take far longer than
// that and end by SIGXCPU instead of exiting.
Outcome runInto(int out, const std::vector<std::string> &args)
{
    const std::string errPath = tempFile("err.txt");
    std::vector<std::string> words = {SKIAFOTO_PROFILE_EXE};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char *> argv;
    for (std::string &w : words)
        argv.push_back(w.data());
    argv.push_back(nullptr);

    const pid_t child = fork();
    if (child == 0) {
        const rlimit cpu {1, 1};
        setrlimit(RLIMIT_CPU, &cpu);
        std::signal(SIGPIPE, SIG_IGN);
        const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(out, STDOUT_FILENO);
        dup2(err, STDERR_FILENO);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int raw = 0;
    waitpid(child, &raw, 0);
    Outcome r;
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.err = slurp(errPath);
    return r;
}

std::vector<std::vector<std::string>> parseCsv(const std::string &text)
{
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        std::vector<std::string> cells;
        std::istringstream fields(line);
        std::string cell;
        while (std::getline(fields, cell, ','))
            cells.push_back(cell);
        rows.push_back(cells);
    }
    return rows;
}

// The program's own formatting: 12 significant digits.
std::string twelve(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.12g", value + 0.0);
    return text;
}

const std::vector<std::string> *rowAt(const std::vector<std::vector<std::string>> &rows, double y)
{
    for (const auto &row : rows)
        if (!row.empty() && row[0] == twelve(y))
            return &row;
    return nullptr;
}

// A scene file: its tables are those the options of the same scene give, with the second source
// where the program puts it; a bad file exits 2 with one line and prints nothing.
TEST(SceneFile, TheFilesScenesAreTheOptionsScenes)
{
    const std::string file = tempFile("two.skiafoto");
    {
        std::ofstream out(file);
        out << R"({"skiafoto": "skiafoto-scene", "version": 1, "aktina": 30, "xkentro": -10,
                   "ykentro": 60, "ykentro2": 0, "megethos": 40, "piges2": true,
                   "thesiothoni": 50, "thesiempodio": 20, "diastasiemp": 5, "diastasipigis": 12})";
    }
    const Outcome all = run({"--scene", file});
    ASSERT_EQ(all.status, 0) << all.err;
    // The values the file leaves out are named on standard error.
    EXPECT_NE(all.err.find("no \"light\""), std::string::npos) << all.err;
    const std::string cylindrical = run({"cylindrical", "--radius", "30", "--source", "-10,60",
                                         "--source", "-10,-60", "--obstacle", "40"}).out;
    const std::string zones = run({"zones", "--radius", "30", "--source", "-10,60", "--source",
                                   "-10,-60", "--obstacle", "40"}).out;
    const std::string linear = run({"linear", "--screen", "-50", "--obstacle-at", "-20",
                                    "--obstacle-half", "5", "--source-half", "12"}).out;
    const std::string linearZones = run({"linear-zones", "--screen", "-50", "--obstacle-at", "-20",
                                         "--obstacle-half", "5", "--source-half", "12"}).out;
    EXPECT_EQ(all.out, cylindrical + "\n" + zones + "\n" + linear + "\n" + linearZones);
    EXPECT_EQ(run({"--scene", file, "zones"}).out, zones);
    EXPECT_EQ(run({"--scene=" + file, "linear-zones", "linear"}).out, linearZones + "\n" + linear);

    const std::string bad = tempFile("bad.skiafoto");
    struct Row
    {
        const char *what;
        std::vector<std::string> args;
        const char *saying;
    };
    std::ofstream(bad) << R"({"skiafoto": "skiafoto-scene", "version": 1, "aktina": 500})";
    const Row rows[] = {
        {"a value beyond its bar", {"--scene", bad}, "the radius R is 500, beyond its bar's ends"},
        {"no such file", {"--scene", tempFile("none.skiafoto")}, "No such file"},
        {"no file named", {"--scene"}, "expected a scene file"},
        {"an unknown table", {"--scene", file, "graph"}, "unknown table 'graph'"},
    };
    for (const Row &row : rows) {
        const Outcome r = run(row.args);
        EXPECT_EQ(r.status, 2) << row.what;
        EXPECT_EQ(r.out, "") << row.what;
        EXPECT_NE(r.err.find(row.saying), std::string::npos) << row.what << ": " << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << row.what;
    }
    std::remove(file.c_str());
    std::remove(bad.c_str());
}

} // namespace

TEST(Profile, StartSceneColumnsAtAFewHeights)
{
    const Outcome r = run({"cylindrical", "--from", "-40", "--to", "160", "--step", "10"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    const auto rows = parseCsv(r.out);
    ASSERT_EQ(rows.size(), 22u);
    EXPECT_EQ(rows[0],
              (std::vector<std::string> {"y", "photometric_1", "relative_1", "arc_1", "ratio_1"}));

    // Reference values of the start scene (source (0, 0), radius 50, obstacle 30).
    struct Row
    {
        double y;
        double photometric, arc, ratio;
        double tolerance;
    };
    const Row reference[] = {
        {0, 0, 0, 0, 0},
        {40, 0.00290548, 0.374816, 0.30271, 5e-6},
        {-40, 0.00290548, 0.374816, 0.30271, 5e-6},
        {150, 0.00634747, 0.8, 1, 5e-6},
    };
    const double unobstructed = 0.00798121; // the start scene's normalising value
    for (const Row &ref : reference) {
        const auto *row = rowAt(rows, ref.y);
        ASSERT_NE(row, nullptr) << ref.y;
        ASSERT_EQ(row->size(), 5u);
        EXPECT_NEAR(std::stod((*row)[1]), ref.photometric, 5e-9) << ref.y;
        EXPECT_NEAR(std::stod((*row)[2]), ref.photometric / unobstructed, 1e-6) << ref.y;
        EXPECT_NEAR(std::stod((*row)[3]), ref.arc, ref.tolerance) << ref.y;
        EXPECT_NEAR(std::stod((*row)[4]), ref.ratio, ref.tolerance) << ref.y;
    }

    // Every cell is the kernel's value with 12 significant digits.
    const double normal = kernel::fotometriko(200, 0, 0, 0, 50, 100, 0);
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const double y = -40 + 10.0 * static_cast<double>(i - 1);
        const double photometric = kernel::fotometriko(200, y, 0, 0, 50, 100, 30);
        const std::vector<std::string> expected
            = {twelve(y), twelve(photometric), twelve(photometric / normal),
               twelve(kernel::logosgonion(200, y, 0, 0, 50, 100, 30)),
               twelve(kernel::kataskevi(0, 0, 50, 200, y, 100, 30).logos)};
        EXPECT_EQ(rows[i], expected) << y;
    }
}

TEST(Profile, TwoSourcesAddTheirMeans)
{
    const Outcome r = run({"cylindrical", "--radius", "40", "--source", "-10,60", "--source=20,-50",
                           "--obstacle", "25", "--from", "100", "--to", "-100", "--step", "50"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto rows = parseCsv(r.out);
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[0],
              (std::vector<std::string> {"y", "photometric_1", "relative_1", "arc_1", "ratio_1",
                                         "photometric_2", "relative_2", "arc_2", "ratio_2",
                                         "relative_mean", "arc_mean"}));
    const double centres[2][2] = {{-10, 60}, {20, -50}};
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const double y = 100 - 50.0 * static_cast<double>(i - 1); // a range may run downwards
        ASSERT_EQ(rows[i].size(), 11u);
        EXPECT_EQ(rows[i][0], twelve(y));
        double relative[2], arc[2];
        for (int s = 0; s < 2; ++s) {
            const double cx = centres[s][0], cy = centres[s][1];
            const double photometric = kernel::fotometriko(200, y, cx, cy, 40, 100, 25);
            relative[s] = photometric / kernel::fotometriko(200, cy, cx, cy, 40, 100, 0);
            arc[s] = kernel::logosgonion(200, y, cx, cy, 40, 100, 25);
            EXPECT_EQ(rows[i][1 + 4 * s], twelve(photometric));
            EXPECT_EQ(rows[i][2 + 4 * s], twelve(relative[s]));
            EXPECT_EQ(rows[i][3 + 4 * s], twelve(arc[s]));
            EXPECT_EQ(rows[i][4 + 4 * s],
                      twelve(kernel::kataskevi(cx, cy, 40, 200, y, 100, 25).logos));
        }
        EXPECT_EQ(rows[i][9], twelve((relative[0] + relative[1]) / 2));
        EXPECT_EQ(rows[i][10], twelve((arc[0] + arc[1]) / 2));
    }
}

TEST(Profile, DefaultRanges)
{
    const Outcome cylindrical = run({"cylindrical"});
    ASSERT_EQ(cylindrical.status, 0) << cylindrical.err;
    const auto rows = parseCsv(cylindrical.out);
    ASSERT_EQ(rows.size(), 602u); // header and −300 … 300 in steps of 1
    EXPECT_EQ(rows[1][0], "-300");
    EXPECT_EQ(rows[301][0], "0");
    EXPECT_EQ(rows[601][0], "300");

    const Outcome linear = run({"linear"});
    ASSERT_EQ(linear.status, 0) << linear.err;
    const auto lines = parseCsv(linear.out);
    ASSERT_EQ(lines.size(), 162u); // header and −40 … 40 in steps of 0.5: 161 rows
    EXPECT_EQ(lines[0], (std::vector<std::string> {"y", "fraction"}));
    // Start values: full shadow for |y| ≤ 5, (|y| − 5)/30 up to 35, then 1.
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const double y = -40 + 0.5 * static_cast<double>(i - 1);
        EXPECT_EQ(lines[i][0], twelve(y));
        EXPECT_EQ(lines[i][1], twelve(kernel::grammiki(-30, y, 10, -10, -15, 15)));
        EXPECT_NEAR(std::stod(lines[i][1]), std::clamp((std::fabs(y) - 5) / 30, 0.0, 1.0), 1e-12);
    }
}

TEST(Profile, LinearSceneWithItsOwnValues)
{
    const Outcome r
        = run({"linear", "--screen", "-60", "--obstacle-at", "-20", "--obstacle-half", "5",
               "--source-half", "25", "--from", "-1", "--to", "1", "--step", "0.1"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto rows = parseCsv(r.out);
    ASSERT_EQ(rows.size(), 22u);
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const double y = -1 + 0.1 * static_cast<double>(i - 1);
        EXPECT_EQ(rows[i][0], twelve(y));
        EXPECT_EQ(rows[i][1], twelve(kernel::grammiki(-60, y, 5, -5, -20, 25)));
    }
    EXPECT_EQ(rows.back()[0], "1");
}

TEST(Profile, HelpGoesToStandardOutput)
{
    for (const auto &args : {std::vector<std::string> {"--help"},
                             std::vector<std::string> {"cylindrical", "--help"}}) {
        const Outcome r = run(args);
        EXPECT_EQ(r.status, 0);
        EXPECT_NE(r.out.find("Usage:"), std::string::npos);
        EXPECT_NE(r.out.find("--obstacle-half"), std::string::npos);
        EXPECT_EQ(r.err, "");
    }
}

TEST(Profile, MemoryDoesNotGrowWithTheRange)
{
    // Rows go out as they are computed: a million rows need no more memory than a few. Under
    // AddressSanitizer freed memory is held back for a while to catch late uses; without that
    // hold, the sanitized program too keeps what it frees for the next rows.
    const char *sanitizer = std::getenv("ASAN_OPTIONS");
    const std::string previous = sanitizer ? sanitizer : "";
    setenv("ASAN_OPTIONS",
           (previous + (previous.empty() ? "" : ":") + "quarantine_size_mb=0").c_str(), 1);
    const Outcome few = run({"linear", "--step", "10"}, "/dev/null");
    ASSERT_EQ(few.status, 0);
    rusage before {};
    getrusage(RUSAGE_CHILDREN, &before);
    const Outcome many
        = run({"linear", "--from", "-40", "--to", "40", "--step", "0.00008"}, "/dev/null");
    ASSERT_EQ(many.status, 0) << many.err;
    rusage after {};
    getrusage(RUSAGE_CHILDREN, &after);
    if (sanitizer)
        setenv("ASAN_OPTIONS", previous.c_str(), 1);
    else
        unsetenv("ASAN_OPTIONS");
    EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 16 * 1024) << "kilobytes";
}

TEST(Profile, BadInputExitsWithStatusTwoAndOneLine)
{
    struct Row
    {
        const char *name;
        std::vector<std::string> args;
        const char *message;
    };
    const Row rows[] = {
        {"no scene", {}, "missing scene"},
        {"unknown scene", {"spherical"}, "unknown scene 'spherical'"},
        {"option before the scene", {"--radius", "5"}, "unknown option '--radius'"},
        {"unknown option", {"cylindrical", "--colour", "red"}, "unknown option '--colour'"},
        {"option of the other scene", {"linear", "--radius", "5"}, "unknown option '--radius'"},
        {"missing value", {"cylindrical", "--radius"}, "--radius needs a value"},
        {"empty value", {"cylindrical", "--radius="}, "--radius: '' is not a finite number"},
        {"non-numeric value",
         {"cylindrical", "--radius", "five"},
         "--radius: 'five' is not a finite number"},
        {"number with a unit", {"cylindrical", "--obstacle", "30mm"}, "--obstacle: '30mm' is not"},
        {"NaN", {"cylindrical", "--radius", "nan"}, "--radius: 'nan' is not a finite number"},
        {"infinity", {"linear", "--from", "inf"}, "--from: 'inf' is not a finite number"},
        {"overflowing number", {"linear", "--to", "1e400"}, "--to: '1e400' is not a finite number"},
        {"huge number", {"cylindrical", "--obstacle", "1e12"}, "--obstacle: 1e12 is too large"},
        {"repeated option",
         {"cylindrical", "--radius", "5", "--radius", "6"},
         "--radius is given more than once"},
        {"zero radius", {"cylindrical", "--radius", "0"}, "--radius: 0 is not allowed"},
        {"negative radius", {"cylindrical", "--radius", "-5"}, "--radius: -5 is not allowed"},
        {"source touching the screen line",
         {"cylindrical", "--source", "150,0"},
         "reaches the screen line x = 200"},
        {"second source past the screen line",
         {"cylindrical", "--source", "0,0", "--source", "190,0", "--radius", "20"},
         "--source: 190,0 reaches the screen line"},
        {"source without a comma",
         {"cylindrical", "--source", "5"},
         "--source: '5' is not allowed; expected CX,CY"},
        {"source with a bad coordinate",
         {"cylindrical", "--source", "5,up"},
         "--source: 'up' is not a finite number"},
        {"three sources",
         {"cylindrical", "--source", "0,0", "--source", "0,1", "--source", "0,2"},
         "at most two sources"},
        {"negative obstacle", {"cylindrical", "--obstacle", "-1"}, "--obstacle: -1 is not allowed"},
        {"zero step", {"cylindrical", "--step", "0"}, "--step: 0 is not allowed"},
        {"negative step", {"linear", "--step", "-0.5"}, "--step: -0.5 is not allowed"},
        {"too many rows", {"cylindrical", "--step", "0.00001"}, "gives more than 10000000 rows"},
        {"screen right of the obstacle",
         {"linear", "--screen", "-10"},
         "expected screen < obstacle-at < 0"},
        {"obstacle on the source's line",
         {"linear", "--obstacle-at", "0"},
         "expected screen < obstacle-at < 0"},
        {"zero obstacle half-height",
         {"linear", "--obstacle-half", "0"},
         "--obstacle-half: 0 is not allowed"},
        {"negative source half-length",
         {"linear", "--source-half", "-1"},
         "--source-half: -1 is not allowed"},
    };
    for (const Row &row : rows) {
        const Outcome r = run(row.args);
        EXPECT_EQ(r.status, 2) << row.name;
        EXPECT_EQ(r.out, "") << row.name;
        EXPECT_NE(r.err.find(row.message), std::string::npos) << row.name << ": " << r.err;
        EXPECT_EQ(r.err.rfind("skiafoto-profile: ", 0), 0u) << row.name;
        ASSERT_FALSE(r.err.empty()) << row.name;
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << row.name << ": one line";
    }
}

TEST(Profile, OutputThatCannotBeWrittenEndsTheRunAtOnce)
{
    // The longest runs there are: ten million rows of two sources, and of the linear scene.
    const std::vector<std::string> longest[] = {
        {"cylindrical", "--source", "0,0", "--source", "0,-100", "--from", "-300", "--to", "300",
         "--step", "0.0001"},
        {"linear", "--from", "-40", "--to", "40", "--step", "0.00001"},
    };
    const std::vector<std::string> short_[]
        = {{"linear"}, {"cylindrical"}, {"--help"}, {"zones"}, {"linear-zones"}};

    const int full = open("/dev/full", O_WRONLY);
    if (full < 0)
        GTEST_SKIP() << "no /dev/full here";
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    close(pipeEnds[0]); // the reader has gone before the first row

    struct Target
    {
        const char *name;
        int fd;
    };
    for (const Target &target :
         {Target {"a full disc", full}, Target {"a closed pipe", pipeEnds[1]}}) {
        for (const auto &runs : {std::vector(std::begin(longest), std::end(longest)),
                                 std::vector(std::begin(short_), std::end(short_))}) {
            for (const auto &args : runs) {
                const Outcome r = runInto(target.fd, args);
                EXPECT_EQ(r.status, 1) << target.name << ", " << args.front();
                EXPECT_EQ(r.err.rfind("skiafoto-profile: cannot write to standard output: ", 0), 0u)
                    << target.name << ", " << args.front() << ": " << r.err;
                EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1)
                    << target.name << ", " << args.front() << ": one line";
            }
        }
    }
    close(full);
    close(pipeEnds[1]);
}

TEST(Profile, FractionsOfLightStayWithinZeroAndOne)
{
    // Every column but y and photometric_i is a fraction of light. Far outside the program's
    // ranges, a radius far below the coordinates' rounding and a source 1e9 away once printed
    // rounding noise on either side of [0, 1].
    struct Row
    {
        const char *name;
        std::vector<std::string> args;
    };
    const Row rows[] = {
        {"radius 1e-9", {"--radius", "1e-9"}},
        {"radius 1e-9 without obstacle", {"--radius", "1e-9", "--obstacle", "0"}},
        {"radius 1e-300 beside the origin", {"--radius", "1e-300", "--source", "3.3,7.1"}},
        {"a source 1e9 away", {"--source=-1e9,0"}},
        {"a source 1e9 away without obstacle", {"--source=-1e9,0", "--obstacle", "0"}},
        {"two sources 1e9 away", {"--source=-1e9,1e9", "--source=-1e9,-1e9", "--radius", "1e8"}},
    };
    for (const Row &row : rows) {
        std::vector<std::string> args = {"cylindrical", "--step", "0.5"};
        args.insert(args.end(), row.args.begin(), row.args.end());
        const Outcome r = run(args);
        ASSERT_EQ(r.status, 0) << row.name << ": " << r.err;
        const auto cells = parseCsv(r.out);
        ASSERT_EQ(cells.size(), 1202u) << row.name;
        for (std::size_t i = 1; i < cells.size(); ++i) {
            for (std::size_t c = 1; c < cells[i].size(); ++c) {
                if (cells[0][c].starts_with("photometric"))
                    continue;
                const double value = std::stod(cells[i][c]);
                ASSERT_GE(value, 0) << row.name << ", " << cells[0][c] << " at y=" << cells[i][0];
                ASSERT_LE(value, 1) << row.name << ", " << cells[0][c] << " at y=" << cells[i][0];
            }
        }
    }
    // Without obstacle the foot point of a tiny source sees all of it, by either measure.
    const Outcome tiny
        = run({"cylindrical", "--radius", "1e-9", "--obstacle", "0", "--from", "0", "--to", "0"});
    ASSERT_EQ(tiny.status, 0) << tiny.err;
    const auto row = parseCsv(tiny.out).at(1);
    ASSERT_EQ(row.size(), 5u);
    EXPECT_NEAR(std::stod(row[1]), std::acos(-1.0) / 400, 1e-10); // a point source's π/(2d)
    EXPECT_EQ(std::vector<std::string>(row.begin() + 2, row.end()),
              (std::vector<std::string> {"1", "1", "1"}));
}

TEST(Profile, ZonesOfTheCylindricalScene)
{
    // Two sources: the start scene's source and one 100 lower, whose obstacle casts no full
    // shadow; each source's full shadow first,
    // then its half-shadows from below, with the kernel's ends to 12 digits.
    const Outcome r = run(
        {"zones", "--radius", "50", "--source", "0,0", "--source", "0,-100", "--obstacle", "30"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto rows = parseCsv(r.out);
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows[0], (std::vector<std::string> {"source", "zone", "from", "to", "width"}));
    std::size_t row = 1;
    for (int source = 1; source <= 2; ++source) {
        const double cy = source == 1 ? 0 : -100;
        for (const kernel::ZoneInterval &z : kernel::cylindricalZones(0, cy, 50, 100, 30, 200)) {
            ASSERT_LT(row, rows.size());
            EXPECT_EQ(
                rows[row],
                (std::vector<std::string> {std::to_string(source), kernel::zoneName(z.zone),
                                           twelve(z.from), twelve(z.to), twelve(z.to - z.from)}));
            ++row;
        }
    }
    EXPECT_EQ(row, rows.size());
    EXPECT_EQ(rows[1][1], "full shadow");
    EXPECT_EQ(rows[1][2], "-8.89899073392");
}

TEST(Profile, ZonesOfTheLinearSceneAndTheirLimits)
{
    const Outcome linear = run({"linear-zones"});
    ASSERT_EQ(linear.status, 0) << linear.err;
    EXPECT_EQ(linear.out,
              "source,zone,from,to,width\n1,full shadow,-5,5,10\n"
              "1,half-shadow,-35,-5,30\n1,half-shadow,5,35,30\n");

    // A source touching the obstacle's line leaves no screen point in full light.
    const Outcome touching = run({"zones", "--radius=100"});
    ASSERT_EQ(touching.status, 0) << touching.err;
    EXPECT_EQ(touching.out, "source,zone,from,to,width\n1,half-shadow,-inf,inf,inf\n");

    const Outcome none = run({"zones", "--obstacle", "0"});
    ASSERT_EQ(none.status, 0) << none.err;
    EXPECT_EQ(none.out, "source,zone,from,to,width\n");

    // The zones have no heights to step through.
    const Outcome heights = run({"zones", "--step", "1"});
    EXPECT_EQ(heights.status, 2);
    EXPECT_EQ(heights.out, "");
    const Outcome bad = run({"linear-zones", "--screen", "-10"});
    EXPECT_EQ(bad.status, 2);
    EXPECT_EQ(bad.out, "");
}
