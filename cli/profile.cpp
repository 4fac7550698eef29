// SPDX-License-Identifier: GPL-3.0-or-later
// skiafoto-profile: the light along a screen as CSV, one row per height, for worksheets and for
// comparison with a light sensor. The cylindrical scene and the linear scene of the program,
// with the kernel's measures as columns; rows are written as they are computed.
//
// Names in this file (transliterated Greek): none defined; the columns are the measures of
// kernel::lightAt, which kernel/pointlight.h glosses.
#include "scene.h"

#include "kernel/places.h"
#include "kernel/profiletext.h"
#include "kernel/report.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The prefix of every line this program writes to standard error, so its messages can be told
// apart from those of other commands in a pipeline.
constexpr const char *kProgram = "skiafoto-profile";
using kernel::kScreenX;
// The largest number of rows one run may print; heights() compares steps + 1 against it, so 0 to
// 1e7 in steps of 1 (10000001 rows) is refused.
constexpr double kMaxRows = 1e7;
// Far beyond any scene, and small enough that squares and their products stay finite.
constexpr double kMaxMagnitude = 1e9;

// Printed whole by --help, which main looks for among all the arguments before anything else, so
// --help works even after otherwise bad arguments.
constexpr const char *kUsage =
    R"(Usage:
  skiafoto-profile cylindrical [--radius R] [--source CX,CY [--source CX,CY]] [--obstacle M]
                               [--from Y0] [--to Y1] [--step STEP]
  skiafoto-profile linear [--screen S] [--obstacle-at P] [--obstacle-half H] [--source-half L]
                          [--from Y0] [--to Y1] [--step STEP]
  skiafoto-profile zones [--radius R] [--source CX,CY [--source CX,CY]] [--obstacle M]
  skiafoto-profile linear-zones [--screen S] [--obstacle-at P] [--obstacle-half H]
                                [--source-half L]
  skiafoto-profile --scene FILE [cylindrical|zones|linear|linear-zones]
  skiafoto-profile --help

Prints the light along a screen as CSV: a header, then one row per height y, from Y0 to Y1
(either way) in steps of STEP. Options may also be written --name=value.

cylindrical  Circular sources of radius R (default 50) with centres CX,CY (default one source
             at 0,0; at most two), an obstacle on x = 100 from -M to M (default 30) and the
             screen on x = 200; heights -300 to 300 in steps of 1. Columns: y, then for each
             source i
               photometric_i  the photometric light at (200, y)
               relative_i     photometric_i divided by its value at (200, CY) without obstacle
               arc_i          the light by the ratio of angles at the source's centre
               ratio_i        Al Haytham's ratio phi/theta at (200, y)
             and with two sources relative_mean and arc_mean. Every column but y and
             photometric_i is a fraction of light, from 0 to 1.
             Needs R > 0, CX + R < 200 and M >= 0.

linear       A source on x = 0 from -L to L (default 15), an obstacle on x = P (default -15)
             from -H to H (default 10) and the screen on x = S (default -30); heights -40 to 40
             in steps of 0.5. Columns: y, fraction (the part of the source seen, 0 to 1).
             Needs S < P < 0, H > 0 and L > 0.

zones        The shadow zones on the screen of the cylindrical scene (options as for
linear-zones cylindrical) or of the linear scene (options as for linear), without heights.
             Columns: source (1 or 2; always 1 for the linear source), zone ("full shadow" or
             "half-shadow"), from, to, width: one row per interval, each source's full shadow
             first, then its half-shadows from below. Heights outside every row are full
             light. An end is inf or -inf where the zone reaches along the whole screen line
             (a source that touches the obstacle's line x = 100); a source reaching across
             that line is half-shadow everywhere, as the measures give it. An obstacle of
             size 0 gives the header alone.

--scene      The scenes of a scene file (.skiafoto) as the program shows them when it opens
             the file: the tables named, or all four (cylindrical, zones, linear,
             linear-zones), an empty line between, each at its default heights. A value the
             file leaves out takes its start value, and a line on standard error says so.

Numbers are finite decimals of magnitude at most 1e9; STEP > 0, and at most 10000000 rows.
Numbers print with 12 significant digits. Exit status: 0; 2 on bad input; 1 when standard
output cannot be written (a full disc, a reader that has gone), at the first row that fails.
)";

// One line on standard error, then exit status 2; nothing has been written to standard output.
[[noreturn]] void refuse(const std::string &message)
{
    // Every refusal is one line of the form "skiafoto-profile: message", which the callers build
    // with the option's name and the value as given.
    std::fprintf(stderr, "%s: %s\n", kProgram, message.c_str());
    std::exit(2);
}

// Standard output takes no more: a full disc, or a reader that has gone away while SIGPIPE is
// ignored. One line on standard error and exit status 1 at once, rather than computing rows that
// nobody receives; _Exit so that no buffered row is tried again on the way out.
[[noreturn]] void cannotWrite(int error)
{
    // The error number is taken by the caller right after the failing call, before anything else
    // can change errno.
    std::fprintf(stderr, "%s: cannot write to standard output: %s\n", kProgram,
                 std::strerror(error));
    // std::_Exit does not flush stdio buffers, so the message on standard error is flushed by hand
    // first.
    std::fflush(stderr);
    std::_Exit(1);
}

// Every write to standard output goes through here, so the first one that fails ends the
// program. A row that only fills the buffer cannot fail; the write that empties it can.
void checked(int written)
{
    // fputs reports a failure with a negative value; ferror also catches an error that an earlier
    // write left on the stream.
    if (written < 0 || std::ferror(stdout))
        cannotWrite(errno);
}

// The last buffered rows, written out before a successful exit.
int flushed()
{
    // Returns 0 so that each mode can end main with "return flushed();" as its exit status.
    if (std::fflush(stdout) != 0 || std::ferror(stdout))
        cannotWrite(errno);
    return 0;
}

// Formats with 12 significant digits, the precision the usage promises; 32 characters hold a sign,
// 12 digits, the point and any exponent.
std::string show(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.12g", value);
    return text;
}

// Accepts only text that strtod reads to its very end and that is finite, so "3x", "" and "inf"
// are refused while "-2.5" and "1e3" pass.
std::optional<double> parseNumber(std::string_view text)
{
    // The string_view need not end in a NUL, and strtod reads until one, so the text is copied
    // first.
    const std::string copy(text);
    if (copy.empty())
        return std::nullopt;
    char *end = nullptr;
    const double value = std::strtod(copy.c_str(), &end);
    // A leading space is skipped by strtod and accepted, but a trailing one leaves end short of
    // the end and is refused.
    if (end != copy.c_str() + copy.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// One option a mode accepts; the list of them drives both the parsing in collect and the wording
// of its messages.
struct Option
{
    std::string_view name;
    std::string_view allowed; // what the value may be, for the messages
    // Only --source is marked repeatable; collect refuses a second occurrence of any other option.
    bool repeatable = false;
};

// One option as it appeared on the command line; both views point into argv, which lasts for the
// whole run.
struct Given
{
    std::string_view name;
    std::string_view value;
};

// Splits the arguments after the mode into --name value pairs, refusing unknown options,
// missing values and repeats of options that may appear only once.
std::vector<Given> collect(int argc, char **argv, std::string_view mode,
                           const std::vector<Option> &options)
{
    // Entries keep their command-line order, which is the order in which repeated --source values
    // become sources 1 and 2.
    std::vector<Given> given;
    // Starts at 2 because argv[1] is the mode that main has already read.
    for (int i = 2; i < argc; ++i) {
        std::string_view arg = argv[i];
        std::optional<std::string_view> inlineValue;
        // Only an argument that starts with "--" and contains '=' is split, so "--from=-5" gives
        // name "--from" and value "-5"; an empty value after '=' is later refused as not a number.
        if (const auto eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
            inlineValue = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
        }
        // Names are matched exactly, so abbreviations such as "--rad" are unknown options.
        const Option *option = nullptr;
        for (const Option &s : options)
            if (s.name == arg)
                option = &s;
        if (!option) {
            std::string names;
            for (const Option &s : options)
                names += (names.empty() ? "" : ", ") + std::string(s.name);
            refuse("unknown option '" + std::string(arg) + "' for " + std::string(mode)
                   + "; allowed: " + names + " (see --help)");
        }
        // The repeat check compares against what has been collected so far, so the second
        // "--radius" is the one refused.
        if (!option->repeatable)
            for (const Given &g : given)
                if (g.name == option->name)
                    refuse(std::string(option->name) + " is given more than once");
        std::string_view value;
        if (inlineValue) {
            value = *inlineValue;
        } else if (i + 1 < argc) {
            // The next argument is taken as the value whatever it looks like, which is how "--from
            // -5" passes a negative height.
            value = argv[++i];
        } else {
            refuse(std::string(option->name) + " needs a value: " + std::string(option->allowed));
        }
        // Values are stored unparsed; numbers are checked only when a mode reads them through
        // number or numberOr.
        given.push_back({option->name, value});
    }
    return given;
}

const Option &optionNamed(const std::vector<Option> &options, std::string_view name)
{
    for (const Option &s : options)
        if (s.name == name)
            return s;
    // Every call here passes a name that is in the list, so this fallback to the first option is
    // not reached by the shown callers.
    return options.front();
}

// Refuses text that is not a finite number, and numbers beyond 1e9 in magnitude; exactly 1e9 or
// -1e9 is accepted.
double number(const Option &option, std::string_view text)
{
    const std::optional<double> value = parseNumber(text);
    if (!value)
        refuse(std::string(option.name) + ": '" + std::string(text) + "' is not a finite number; "
               + std::string(option.allowed));
    if (std::fabs(*value) > kMaxMagnitude)
        refuse(std::string(option.name) + ": " + std::string(text)
               + " is too large; numbers have a magnitude of at most 1e9");
    return *value;
}

// The value of a single option, or its default.
double numberOr(const std::vector<Given> &given, const std::vector<Option> &options,
                std::string_view name, double fallback)
{
    // The first occurrence is the only one, since collect refuses repeats of every option read
    // this way.
    for (const Given &g : given)
        if (g.name == name)
            return number(optionNamed(options, name), g.value);
    return fallback;
}

// A run of heights from "from", each "step" further in "direction" (+1 or -1), "rows" of them in
// all.
struct Heights
{
    double from = 0;
    double step = 1;
    double direction = 1;
    // Stays 0 when a mode prints no heights, so a zones run carries an empty range.
    long long rows = 0;
};

// With the cylindrical defaults, -300 to 300 in steps of 1, steps = floor(600 + 1e-7) = 600 and
// rows = 601, both ends included.
Heights heights(const std::vector<Given> &given, const std::vector<Option> &options, double from,
                double to, double step)
{
    Heights h;
    h.from = numberOr(given, options, "--from", from);
    const double last = numberOr(given, options, "--to", to);
    h.step = numberOr(given, options, "--step", step);
    // Written as !(step > 0) so that zero and negatives are refused; NaN cannot arrive, number
    // having refused it.
    if (!(h.step > 0))
        refuse("--step: " + show(h.step) + " is not allowed; expected a number greater than 0");
    // Going down is allowed: --from 5 --to -5 --step 2 gives direction -1, steps = floor(10 / 2 +
    // 1e-7) = 5 and six rows 5, 3, 1, -1, -3, -5.
    h.direction = last < h.from ? -1.0 : 1.0;
    // The small allowance keeps the last height when the span is a whole number of steps
    // up to rounding (a span of 600 in steps of 0.1).
    const double steps = std::floor(std::fabs(last - h.from) / h.step + 1e-7);
    // When --to is not a whole number of steps away the range stops short of it: 0 to 1 in steps
    // of 0.3 gives floor(3.33…) = 3, so rows 0, 0.3, 0.6, 0.9.
    if (steps + 1 > kMaxRows)
        refuse("--from/--to/--step: " + show(h.from) + " to " + show(last) + " in steps of "
               + show(h.step) + " gives more than 10000000 rows");
    h.rows = static_cast<long long>(steps) + 1;
    return h;
}

double heightAt(const Heights &h, long long i)
{
    // Each height is computed from its index rather than by adding the step again and again, so
    // rounding does not build up along a long run: with the linear defaults i = 80 gives -40 + 80
    // × 0.5 = 0.
    return h.from + h.direction * static_cast<double>(i) * h.step;
}

// Kernel messages cannot arise from validated input; should one, it goes to standard error
// instead of piling up in memory.
class StderrNotifier : public kernel::Notifier
{
public:
    // Writes at once with the program's prefix and keeps nothing; the messages may interleave
    // with, but never enter, the CSV on standard output.
    void message(const std::string &text) override
    {
        std::fprintf(stderr, "%s: kernel: %s\n", kProgram, text.c_str());
    }
};

// Each piece of output, header, rows and blank separators alike, goes through checked so a failed
// write ends the run at that point.
void put(const std::string &text)
{
    checked(std::fputs(text.c_str(), stdout));
}

// The options of a scene, and those of the heights when the mode prints rows along the screen.
std::vector<Option> withHeights(std::vector<Option> options, bool heights)
{
    // Modes that print zones pass false, so --from, --to and --step are unknown options for them
    // and are refused.
    if (heights) {
        options.push_back({"--from", "expected the first height"});
        options.push_back({"--to", "expected the last height"});
        options.push_back({"--step", "expected a number greater than 0"});
    }
    return options;
}

struct CylindricalRun
{
    kernel::CylindricalScene scene;
    // Left at its defaults, with zero rows, by cylindricalScene when the mode prints no heights.
    Heights heights;
};

CylindricalRun cylindricalScene(int argc, char **argv, std::string_view mode, bool rows)
{
    const std::vector<Option> options = withHeights(
        {
            {"--radius", "expected a radius greater than 0"},
            {"--source", "expected CX,CY, two numbers separated by a comma", true},
            {"--obstacle", "expected an obstacle half-height of 0 or more"},
        },
        rows);
    const std::vector<Given> given = collect(argc, argv, mode, options);

    CylindricalRun run;
    // The radius is checked before any --source is read, so a bad radius is the error reported
    // even when a source is bad as well.
    const double r = numberOr(given, options, "--radius", 50);
    if (!(r > 0))
        refuse("--radius: " + show(r) + " is not allowed; expected a radius greater than 0");

    std::vector<kernel::SourceCentre> sources;
    for (const Given &g : given) {
        if (g.name != "--source")
            continue;
        // Refused on reaching a third --source, before that value is parsed.
        if (sources.size() == 2)
            refuse("--source: at most two sources are allowed");
        // Splits at the first comma: "1,2,3" leaves "2,3" as CY, which number refuses.
        const auto comma = g.value.find(',');
        const Option &option = optionNamed(options, "--source");
        if (comma == std::string_view::npos)
            refuse("--source: '" + std::string(g.value)
                   + "' is not allowed; expected CX,CY, two numbers separated by a comma");
        kernel::SourceCentre s;
        s.cx = number(option, g.value.substr(0, comma));
        s.cy = number(option, g.value.substr(comma + 1));
        sources.push_back(s);
    }
    // Without --source the scene has one source at SourceCentre's default centre.
    if (sources.empty())
        sources.push_back({});
    // Checked after every source is known, each against the same radius: with R = 50, a source at
    // CX = 150 is refused since 150 + 50 is not below 200.
    for (const kernel::SourceCentre &s : sources)
        if (!(s.cx + r < kScreenX))
            refuse("--source: " + show(s.cx) + "," + show(s.cy)
                   + " reaches the screen line x = 200 with radius " + show(r)
                   + "; CX + R must be less than 200");

    // Zero is allowed; the usage text has the zones table of such an obstacle print its header
    // alone.
    const double m = numberOr(given, options, "--obstacle", 30);
    if (!(m >= 0))
        refuse("--obstacle: " + show(m)
               + " is not allowed; expected an obstacle half-height of 0 or more");
    // Aggregate order: radius, the one or two centres, then the obstacle's half-height.
    run.scene = {r, sources, m};
    if (rows)
        run.heights = heights(given, options, -300, 300, 1);
    return run;
}

void cylindrical(int argc, char **argv)
{
    const CylindricalRun run = cylindricalScene(argc, argv, "cylindrical", true);
    // The header's columns depend on the number of sources, one or two, so it takes that count.
    put(kernel::cylindricalHeader(run.scene.sources.size()));
    // Rows go out one at a time as computed, so a reader sees output before a long run ends, and a
    // failed write stops it at the first row that fails.
    for (long long i = 0; i < run.heights.rows; ++i)
        put(kernel::cylindricalRow(run.scene, heightAt(run.heights, i)));
}

void cylindricalZones(int argc, char **argv)
{
    const CylindricalRun run = cylindricalScene(argc, argv, "zones", false);
    put(kernel::zonesHeader());
    const std::vector<kernel::Zones> zones = kernel::cylindricalSceneZones(run.scene);
    // Sources are numbered from 1 in the source column, in the order their --source options were
    // given.
    for (std::size_t k = 0; k < zones.size(); ++k)
        put(kernel::zonesRows(k + 1, zones[k]));
}

struct LinearRun
{
    kernel::LinearScene scene;
    Heights heights;
};

LinearRun linearScene(int argc, char **argv, std::string_view mode, bool rows)
{
    const std::vector<Option> options = withHeights(
        {
            {"--screen", "expected the screen's x, below the obstacle's x"},
            {"--obstacle-at", "expected the obstacle's x, between the screen's x and 0"},
            {"--obstacle-half", "expected an obstacle half-height greater than 0"},
            {"--source-half", "expected a source half-length greater than 0"},
        },
        rows);
    const std::vector<Given> given = collect(argc, argv, mode, options);

    const double s = numberOr(given, options, "--screen", -30);
    const double p = numberOr(given, options, "--obstacle-at", -15);
    const double half = numberOr(given, options, "--obstacle-half", 10);
    const double L = numberOr(given, options, "--source-half", 15);
    // A single chained check: screen left of the obstacle, obstacle left of the source's line x =
    // 0, so -30 and -15 pass while -15 and -30 do not.
    if (!(s < p && p < 0))
        refuse("--screen/--obstacle-at: " + show(s) + " and " + show(p)
               + " are not allowed; expected screen < obstacle-at < 0");
    if (!(half > 0))
        refuse("--obstacle-half: " + show(half)
               + " is not allowed; expected an obstacle half-height greater than 0");
    if (!(L > 0))
        refuse("--source-half: " + show(L)
               + " is not allowed; expected a source half-length greater than 0");
    // Built only after all four values pass, in the order screen, obstacle position, obstacle
    // half-height, source half-length.
    LinearRun run;
    run.scene = {s, p, half, L};
    // Default heights -40 to 40 in steps of 0.5 give floor(80 / 0.5 + 1e-7) + 1 = 161 rows.
    if (rows)
        run.heights = heights(given, options, -40, 40, 0.5);
    return run;
}

void linear(int argc, char **argv)
{
    const LinearRun run = linearScene(argc, argv, "linear", true);
    put(kernel::linearHeader());
    for (long long i = 0; i < run.heights.rows; ++i)
        put(kernel::linearRow(run.scene, heightAt(run.heights, i)));
}

void linearZones(int argc, char **argv)
{
    const LinearRun run = linearScene(argc, argv, "linear-zones", false);
    put(kernel::zonesHeader());
    // The linear scene has one source, so its zones are always numbered 1.
    put(kernel::zonesRows(1, kernel::linearSceneZones(run.scene)));
}

// A scene file's numbers and zones: the tables asked for, or all four, an empty line between.
int fromFile(int argc, char **argv)
{
    // argv[1] is either "--scene", with the path as the next argument, or "--scene=PATH" with the
    // path inline; main sends only these two forms here.
    const std::string_view first = argv[1];
    int next = 2;
    std::string path;
    if (first == "--scene") {
        if (argc < 3)
            refuse("--scene: expected a scene file");
        path = argv[2];
        next = 3;
    } else {
        // Removes the "--scene=" prefix; "--scene=" alone leaves an empty path, refused just
        // below.
        path = std::string(first.substr(std::strlen("--scene=")));
    }
    if (path.empty())
        refuse("--scene: expected a scene file");
    std::vector<std::string_view> tables;
    // Table names are checked before the file is read, so a misspelt name is refused without
    // opening anything; a name given twice is printed twice.
    for (int i = next; i < argc; ++i) {
        const std::string_view t = argv[i];
        if (t != "cylindrical" && t != "zones" && t != "linear" && t != "linear-zones")
            refuse("--scene: unknown table '" + std::string(t)
                   + "'; expected cylindrical, zones, linear or linear-zones");
        tables.push_back(t);
    }
    if (tables.empty())
        tables = {"cylindrical", "zones", "linear", "linear-zones"};
    cli::FileScenes scenes;
    std::string error;
    // The scene file is read once and its values serve every table asked for.
    if (!cli::scenesOfFile(path, scenes, error))
        refuse(path + ": " + error);
    for (std::size_t k = 0; k < tables.size(); ++k) {
        // A blank line goes before each table but the first, so none precedes the first header and
        // none follows the last row.
        if (k)
            put("\n");
        const std::string_view t = tables[k];
        if (t == "cylindrical") {
            put(kernel::cylindricalHeader(scenes.cylindrical.sources.size()));
            // The file's cylindrical scene always prints -300 to 300 in steps of 1, 601 rows;
            // there are no height options in this mode.
            for (int y = -300; y <= 300; ++y)
                put(kernel::cylindricalRow(scenes.cylindrical, y));
        } else if (t == "zones") {
            put(kernel::zonesHeader());
            const std::vector<kernel::Zones> zones = kernel::cylindricalSceneZones(scenes.cylindrical);
            for (std::size_t s = 0; s < zones.size(); ++s)
                put(kernel::zonesRows(s + 1, zones[s]));
        } else if (t == "linear") {
            put(kernel::linearHeader());
            // An integer index gives -40 + 0.5 i from -40 to 40, 161 rows, with no rounding drift
            // from repeated addition.
            for (int i = 0; i <= 160; ++i)
                put(kernel::linearRow(scenes.linear, -40 + 0.5 * i));
        } else {
            put(kernel::zonesHeader());
            put(kernel::zonesRows(1, kernel::linearSceneZones(scenes.linear)));
        }
    }
    // The rows still buffered are written only here, so a failure to write them still ends with
    // status 1.
    return flushed();
}

} // namespace

int main(int argc, char **argv)
{
    // --help is honoured in any position and prints the usage alone, before the mode is looked at.
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--help") {
            checked(std::fputs(kUsage, stdout));
            return flushed();
        }
    }
    // Standard output stays untouched on this and every later refusal, as refuse expects.
    if (argc < 2)
        refuse("missing scene: expected 'cylindrical' or 'linear' (see --help)");

    // Installed before any mode runs, so every kernel message during the run goes to standard
    // error; the notifier lives until main ends.
    StderrNotifier notifier;
    kernel::setNotifier(&notifier);

    const std::string_view mode = argv[1];
    // Both spellings of the scene-file option are taken only as the first argument; after a mode
    // name they are unknown options of that mode.
    if (mode == "--scene" || mode.starts_with("--scene="))
        return fromFile(argc, argv);
    if (mode == "cylindrical") {
        cylindrical(argc, argv);
        return flushed();
    }
    if (mode == "linear") {
        linear(argc, argv);
        return flushed();
    }
    if (mode == "zones") {
        cylindricalZones(argc, argv);
        return flushed();
    }
    if (mode == "linear-zones") {
        linearZones(argc, argv);
        return flushed();
    }
    // An option before any mode gets a message asking for the scene first; any other word is an
    // unknown scene.
    if (mode.starts_with("-"))
        refuse("unknown option '" + std::string(mode)
               + "'; expected the scene 'cylindrical' or 'linear' first (see --help)");
    refuse("unknown scene '" + std::string(mode)
           + "'; expected 'cylindrical' or 'linear' (see --help)");
}
