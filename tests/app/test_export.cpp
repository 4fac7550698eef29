// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of pictures and data out of the windows: the PNG is the window's image, the SVG parses
// and holds one path per recorded drawing operation, the CSV is the command line's for the
// scene shown, the saving actions write where the user chose, and every failure (a folder that
// does not exist, a device that takes nothing, a disk that fills, at any step of either file of
// Save data) is told once with its cause and leaves every earlier file as it was.
//
// Names in this file (transliterated Greek):
//   apotelesma   αποτέλεσμα   "result": the cylindrical-sources window
//   aktina       ακτίνα       source radius (not "ray")
#include "../cylindrical/fixture.h"
#include "handlers/apotelesma_events.h"
#include "handlers/eisagogiki.h"
#include "app/export.h"
#include "platform/form.h"
#include "kernel/places.h"
#include "support/ordinaryuser.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QSet>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#ifndef SKIAFOTO_PROFILE_EXE
#error "SKIAFOTO_PROFILE_EXE must name the built skiafoto-profile"
#endif

namespace {

using app::shown;

// Fixture for every test here: after the standard view is set up, failure messages are caught into
// `failures` and a first CALCULATIONS run records drawings, so each test starts with a drawn scene
// and an empty failure list.
class ExportTest : public testsupport::StandardViewTest
{
protected:
    void SetUp() override
    {
        StandardViewTest::SetUp();
        // The sink keeps every message in order, so tests can count them and check that a failure
        // is told exactly once.
        app::setFailureSink([this](const QString &text) { failures << text; });
        handlers::Command4_Click(); // CALCULATIONS: the band and the curves
    }
    void TearDown() override
    {
        // The sink lambda captures `this`, so it and the file-name asker are cleared here; a save
        // made after this fixture is gone would otherwise reach a destroyed object.
        app::setFailureSink(nullptr);
        app::setFileNameAsker(nullptr);
        ProgramTest::TearDown();
    }
    // Stands in for the file dialog: the asker ignores its three arguments and returns `path`, so
    // every save action run afterwards writes there until the next answer or TearDown.
    void answer(const QString &path)
    {
        // The path is captured by value, so the caller's string may go out of scope.
        app::setFileNameAsker([path](const QString &, const QString &, QString *) { return path; });
    }
    QStringList failures;
};

// Runs the built command-line program through the shell with `arguments` unquoted, so "cylindrical
// --radius 30" arrives as three words, and returns all it writes to standard output.
QByteArray profile(const std::string &arguments)
{
    const std::string command = std::string(SKIAFOTO_PROFILE_EXE) + " " + arguments;
    // pclose is the deleter, so the pipe is closed on every return path; if popen fails the
    // pointer is null and the loop below never runs.
    std::unique_ptr<FILE, int (*)(FILE *)> pipe(popen(command.c_str(), "r"), pclose);
    QByteArray out;
    char buffer[4096];
    // fgets reads at most 4095 bytes per call, and long lines arrive in pieces that are appended
    // in order.
    while (pipe && std::fgets(buffer, sizeof buffer, pipe.get()))
        out += buffer;
    return out;
}

// Returns the marker "(absent)" when the file cannot be opened, so a missing file compares unequal
// to an empty one; EarlierFiles relies on that marker.
QByteArray contentOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(absent)");
}

// A failing ASSERT in this void helper returns only from put: the test is marked failed but goes
// on.
void put(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// The same text strerror gives for `error`, so a test can compare the end of a failure message
// with the cause the save reported.
QString causeOf(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// A folder in which Save data writes light.csv and light-zones.csv over earlier ones (or none),
// and the check that a failed save left both exactly as they were and nothing else.
class EarlierFiles
{
public:
    // With `earlier` false nothing is written and both snapshots are "(absent)"; with it true both
    // files exist, so the two snapshots are either both present or both absent.
    EarlierFiles(const QString &folder, bool earlier)
        : m_folder(folder)
    {
        if (earlier) {
            put(data(), "earlier data\n");
            put(zones(), "earlier zones\n");
        }
        m_data = contentOf(data());
        m_zones = contentOf(zones());
    }
    QString data() const { return m_folder + QStringLiteral("/light.csv"); }
    QString zones() const { return m_folder + QStringLiteral("/light-zones.csv"); }
    // Checks contents and also the folder listing, with hidden entries included, so a leftover
    // temporary or dot file fails the check as well as a changed file.
    void expectUnchanged(const char *name) const
    {
        EXPECT_EQ(contentOf(data()), m_data) << name;
        EXPECT_EQ(contentOf(zones()), m_zones) << name;
        QStringList expected;
        // Only the data snapshot is tested, because the constructor makes both files or neither;
        // the expected order is the one the Name sort gives.
        if (m_data != "(absent)")
            expected << QStringLiteral("light-zones.csv") << QStringLiteral("light.csv");
        EXPECT_EQ(QDir(m_folder).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden,
                                           QDir::Name),
                  expected)
            << name << ": no temporary or kept file is left";
    }

private:
    // The folder whose two files are watched.
    QString m_folder;
    // Contents at construction, or "(absent)".
    QByteArray m_data, m_zones;
};

// The background and the operations since the last erasure that draw at finite coordinates,
// each counted once however often it was drawn again where it stands.
int drawingOps(const model::Surface &s)
{
    // A set of keys built from every field of an operation, so the same operation drawn again at
    // the same place adds nothing.
    QSet<QString> drawn;
    for (const model::DrawOp &op : s.ops()) {
        // An erasure empties the set, so only what was drawn since the last one counts; operations
        // with a non-finite coordinate are left out. Example: Cls, line A, line A, line B gives
        // the set {A, B}.
        if (op.kind == model::DrawOp::Cls)
            drawn.clear();
        else if (std::isfinite(op.x1) && std::isfinite(op.y1) && std::isfinite(op.x2)
            && std::isfinite(op.y2))
            drawn.insert(QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9 %10 %11 %12 %13 %14 %15 %16")
                             .arg(op.kind)
                             .arg(op.x1)
                             .arg(op.y1)
                             .arg(op.x2)
                             .arg(op.y2)
                             .arg(op.radius)
                             .arg(op.arc)
                             .arg(op.start)
                             .arg(op.end)
                             .arg(op.colour)
                             .arg(op.filled)
                             .arg(op.fillColour)
                             .arg(op.width)
                             .arg(op.style)
                             .arg(platform::textOf(op))
                             .arg(op.fontSize + 100 * op.bold));
    }
    // The 1 is the background; the example above returns 3.
    return 1 + int(drawn.size());
}

// Converting to RGB32 drops alpha and format differences, so two decoded pictures compare pixel by
// pixel; data that is not a PNG gives a null image.
QImage pictureIn(const QByteArray &png)
{
    return QImage::fromData(png, "PNG").convertToFormat(QImage::Format_RGB32);
}

// The SVG drawn by Qt SVG at the given size.
QImage rendering(const QByteArray &svg, QSize size)
{
    // An invalid SVG gives a renderer that draws nothing, leaving a white image.
    QSvgRenderer renderer(svg);
    QImage image(size, QImage::Format_RGB32);
    // A new QImage's pixels are not set, so white is filled first and areas the SVG leaves
    // unpainted read the same in every run.
    image.fill(Qt::white);
    QPainter p(&image);
    renderer.render(&p);
    // Painting must be ended before the image is returned and read.
    p.end();
    return image;
}

// The mean of each channel over the area, from 0 to 1.
std::array<double, 3> meanColour(const QImage &image, const QRect &area)
{
    // Sums each channel over the area clipped to the image, so an area reaching past the edge
    // reads only real pixels.
    std::array<double, 3> sum {};
    const QRect within = area.intersected(image.rect());
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x) {
            const QRgb c = image.pixel(x, y);
            sum[0] += qRed(c), sum[1] += qGreen(c), sum[2] += qBlue(c);
        }
    // At least one pixel is counted, so an empty area gives zeros instead of a division by zero.
    // Example: a 2 by 2 area of pure red sums 1020 in red, and 1020 / (255 × 4) gives 1.0, 0, 0.
    const double n = 255.0 * std::max<qint64>(1, qint64(within.width()) * within.height());
    for (double &v : sum)
        v /= n;
    return sum;
}

// Each channel is checked separately, and a failure names the channel and `what`.
void expectNear(const std::array<double, 3> &svg, const std::array<double, 3> &png, double within,
                const char *what)
{
    const char *channels[] = {"red", "green", "blue"};
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(svg[i], png[i], within) << what << ", " << channels[i] << " in the SVG and the PNG";
}

// The window's size in device pixels.
QSize deviceSize(const QWidget &w)
{
    // Example: a 400 by 300 window at a ratio of 2 gives 800 by 600, the size the PNG must have.
    return w.size() * w.devicePixelRatio();
}

} // namespace

// For three surfaces, the PNG must be exactly the top-left part of the surface's image the size of
// the window, since the image behind a window can be larger than the window.
TEST_F(ExportTest, PngIsTheWindowAsItStands)
{
    // The casts give the braced list one element type so the loop can run over all three surfaces.
    for (platform::Surface *s : {static_cast<platform::Surface *>(&shown(a())),
                                 static_cast<platform::Surface *>(shown(forms::grafiki().eikona)),
                                 static_cast<platform::Surface *>(&shown(forms::diagrlinear()))}) {
        // pngOf's bytes are decoded, so what is compared is the picture and not how it was
        // encoded.
        const QImage read = pictureIn(app::pngOf(*s));
        ASSERT_FALSE(read.isNull());
        EXPECT_EQ(read.size(), deviceSize(*s));
        EXPECT_EQ(read,
                  s->image().copy(QRect(QPoint(0, 0), read.size())).convertToFormat(
                      QImage::Format_RGB32));
    }
}

TEST_F(ExportTest, PictureAfterZoomAndBackIsTheWindowsSize)
{
    // The zoom view grows the window's image to the whole screen; the window made a quarter
    // again keeps it until its next drawing.
    platform::Form &window = shown(a());
    // Taken before ZOOM, as the size every later picture must keep.
    const QSize quarter = deviceSize(window);
    handlers::Command2_Click(); // ZOOM
    a().setWidthTw(platform::screenWidth() / 2);
    a().setHeightTw(platform::screenHeight() / 2);
    // Confirms the zoom really left a larger image behind; otherwise the checks below could not
    // tell a cropped picture from a whole one.
    ASSERT_GT(window.image().width(), deviceSize(window).width());
    // The first pass reads the picture after the resize but before any drawing; its BACK at the
    // end makes the second pass read it after BACK.
    for (const char *when : {"before the drawing", "after BACK"}) {
        const QImage read = pictureIn(app::pngOf(window));
        EXPECT_EQ(read.size(), quarter) << when;
        EXPECT_EQ(read,
                  window.image()
                      .copy(QRect(QPoint(0, 0), read.size()))
                      .convertToFormat(QImage::Format_RGB32))
            << when;
        // Copying to the clipboard must give the same window-sized picture as the PNG.
        app::copyPicture(window);
        EXPECT_EQ(QApplication::clipboard()->image().size(), quarter) << when;
        handlers::Command3_Click(); // BACK
    }
}

TEST_F(ExportTest, GraphWindowsPictureHoldsItsPictureBoxOnce)
{
    // The graph window and the picture box inside it, each shown before use.
    platform::Form &g = shown(forms::grafiki());
    platform::PictureBox &e = *shown(forms::grafiki().eikona);
    // Taken after one build; nine more builds must give the same bytes.
    const QByteArray once = app::svgOf(g);
    for (int i = 0; i < 9; ++i)
        handlers::Command4_Click(); // CALCULATIONS, again and again
    const QByteArray svg = app::svgOf(g);
    EXPECT_EQ(svg, once) << "each operation once, however often it was drawn";
    EXPECT_TRUE(QSvgRenderer(svg).isValid());
    // The window's own background and two axis lines, and the picture box's drawing at its
    // place (less what lies wholly outside the box).
    EXPECT_EQ(drawingOps(g.model()), 3);
    // At most one path for each distinct operation of the window and of the picture box.
    EXPECT_LE(svg.count("<path"), drawingOps(g.model()) + drawingOps(eikona()));
    // And more than nine tenths of them, since the box's drawings that lie wholly outside it are
    // dropped. Example: with 3 and 200 operations, the count must be above 183 and at most 203.
    EXPECT_GT(svg.count("<path"), drawingOps(g.model()) + drawingOps(eikona()) * 9 / 10);

    const QImage picture = pictureIn(app::pngOf(g));
    EXPECT_EQ(picture.size(), deviceSize(g));
    // The box's place in device pixels: its position scaled by the window's ratio, and its size
    // from deviceSize.
    const QRect box(e.pos() * g.devicePixelRatio(), deviceSize(e));
    // The window's picture, cut at the box, must match the box's own picture pixel for pixel.
    EXPECT_EQ(picture.copy(box), pictureIn(app::pngOf(e)));
    const QImage rendered = rendering(svg, g.size() * g.devicePixelRatio());
    // The SVG is compared only by mean colour, within 0.02 of full scale per channel, about 5 of
    // 255 levels, since the two renderings need not match pixel by pixel.
    expectNear(meanColour(rendered, box), meanColour(picture, box), 0.02, "the picture box");

    // Ctrl+S on the graph window saves the window as seen.
    QTemporaryDir dir;
    answer(dir.filePath(QStringLiteral("graph.png")));
    // Both calls make the graph window active, since a Qt shortcut with window context is
    // delivered only in the active window.
    g.activateWindow();
    QApplication::setActiveWindow(&g);
    QTest::keyClick(&g, Qt::Key_S, Qt::ControlModifier);
    // Decoded and compared with the window's picture taken earlier.
    EXPECT_EQ(pictureIn(contentOf(dir.filePath(QStringLiteral("graph.png")))), picture);
}

// For three surfaces, the SVG must parse and hold exactly one path element for each operation
// drawingOps counts, background included.
TEST_F(ExportTest, SvgHoldsOnePathPerDrawingOperation)
{
    for (platform::Surface *s : {static_cast<platform::Surface *>(&shown(a())),
                                 static_cast<platform::Surface *>(shown(forms::grafiki().eikona)),
                                 static_cast<platform::Surface *>(&shown(forms::linearsource()))}) {
        const QByteArray svg = app::svgOf(*s);
        QSvgRenderer renderer(svg);
        EXPECT_TRUE(renderer.isValid());
        ASSERT_GT(drawingOps(s->model()), 0);
        EXPECT_EQ(svg.count("<path"), drawingOps(s->model()));
    }
}

// With the switch on, each build's record starts at an erasure and its length does not grow when
// the same build is made again.
TEST_F(ExportTest, OnlyTheDrawingAsItStandsIsKept)
{
    // As the program has it: recording the drawing as it stands, not the history of tests.
    a().setKeepCurrentDrawingOnly(true);
    handlers::Command4_Click(); // CALCULATIONS: the same build again
    const auto before = a().ops().size();
    // The first operation being an erasure shows the earlier builds are gone from the record.
    EXPECT_EQ(a().ops().front().kind, model::DrawOp::Cls);
    handlers::Command4_Click(); // and again
    EXPECT_EQ(a().ops().size(), before);
    EXPECT_EQ(a().ops().front().kind, model::DrawOp::Cls);
}

// For each scene, the band's mean colour in the SVG, drawn by Qt SVG at device size, must match
// the PNG's within 0.02 per channel.
TEST_F(ExportTest, SvgBandHasTheScreensColours)
{
    struct Row
    {
        const char *name;
        bool two, coloured;
    };
    const Row rows[] = {
        {"the start scene", false, false},
        {"two coloured sources", true, true},
    };
    for (const Row &row : rows) {
        // Sets each row's controls, then the scene is rebuilt with them.
        quietly(a().piges2, row.two ? 1 : 0);
        quietly(a().xromata, row.coloured ? 1 : 0);
        handlers::Command4_Click(); // CALCULATIONS
        platform::Form &window = shown(a());
        const qreal dpr = window.devicePixelRatio();
        // The band, its edges left out, within the window.
        const QPointF from = window.toPixels(kernel::kScreenX + 80, 0);
        const QPointF to = window.toPixels(kernel::kScreenX + 145, 0);
        // Scaled to device pixels, with 2 pixels left out at the top and 3 at the bottom, then
        // clipped to the window.
        const QRect band = QRect(QPoint(int(from.x() * dpr), 2),
                                 QPoint(int(to.x() * dpr), int(window.height() * dpr) - 3))
                               .intersected(QRect(QPoint(0, 0), deviceSize(window)));
        // At least 11 pixels wide, so the mean colour rests on a real area.
        ASSERT_GT(band.width(), 10) << row.name;
        const QImage png = pictureIn(app::pngOf(window));
        const QImage svg = rendering(app::svgOf(window), deviceSize(window));
        expectNear(meanColour(svg, band), meanColour(png, band), 0.02, row.name);
    }
}

TEST_F(ExportTest, DrawingsMadeAgainWithoutErasureKeepTheRecordBounded)
{
    // CALCULATIONS draws the curves on the picture box and the axes on the graph window again
    // where they stand, without erasing them first.
    for (model::Surface *s : {&eikona(), static_cast<model::Surface *>(&forms::grafiki())})
        s->setKeepCurrentDrawingOnly(true);
    // The first build after the switch sets how many distinct operations the picture box holds.
    handlers::Command4_Click();
    const int distinct = drawingOps(eikona());
    for (int i = 0; i < 20; ++i) {
        handlers::Command4_Click();
        // Each of twenty further builds must keep the record under three times that number, and
        // the graph window's under 4096 operations.
        EXPECT_LT(eikona().ops().size(), 3u * unsigned(distinct)) << "after build " << i;
        EXPECT_LE(forms::grafiki().ops().size(), 4096u) << "after build " << i;
    }
    // The builds draw the same thing, so the distinct count does not change.
    EXPECT_EQ(drawingOps(eikona()), distinct);
    // drawingOps adds one for the background, which drawingAsItStands does not hold.
    EXPECT_EQ(eikona().drawingAsItStands().size() + 1, unsigned(distinct));
}

// Each CSV function must give, byte for byte, what the command-line program prints for the
// matching argument, first for the start scene and then with two sources and a radius of 30.
TEST_F(ExportTest, CsvIsTheCommandLines)
{
    EXPECT_EQ(app::cylindricalProfileCsv(), profile("cylindrical"));
    EXPECT_EQ(app::cylindricalZonesCsv(), profile("zones"));
    EXPECT_EQ(app::linearProfileCsv(), profile("linear"));
    EXPECT_EQ(app::linearZonesCsv(), profile("linear-zones"));

    quietly(a().piges2, 1);
    quietly(a().aktina, 30);
    // The command line is given the same scene through options: radius 30 and sources at 0,0 and
    // 0,-60.
    EXPECT_EQ(app::cylindricalProfileCsv(),
              profile("cylindrical --radius 30 --source 0,0 --source 0,-60"));
}

// The same save action writes a PNG or an SVG according to the chosen name's extension, and Save
// data writes the chosen file plus a zones file beside it, named with "-zones" before ".csv".
TEST_F(ExportTest, SavingWritesWhereTheUserChose)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    answer(dir.filePath(QStringLiteral("scene.png")));
    app::savePicture(shown(a()));
    QFile png(dir.filePath(QStringLiteral("scene.png")));
    ASSERT_TRUE(png.open(QIODevice::ReadOnly));
    // The saved file must hold exactly the bytes pngOf gives.
    EXPECT_EQ(png.readAll(), app::pngOf(shown(a())));

    answer(dir.filePath(QStringLiteral("scene.svg")));
    app::savePicture(shown(a()));
    EXPECT_TRUE(QSvgRenderer(dir.filePath(QStringLiteral("scene.svg"))).isValid());

    answer(dir.filePath(QStringLiteral("graph.csv")));
    app::saveData(forms::FormId::grafiki);
    QFile data(dir.filePath(QStringLiteral("graph.csv")));
    QFile zones(dir.filePath(QStringLiteral("graph-zones.csv")));
    ASSERT_TRUE(data.open(QIODevice::ReadOnly));
    ASSERT_TRUE(zones.open(QIODevice::ReadOnly));
    EXPECT_EQ(data.readAll(), profile("cylindrical"));
    EXPECT_EQ(zones.readAll(), profile("zones"));
    EXPECT_TRUE(failures.isEmpty()) << failures.join(QLatin1Char('\n')).toStdString();
}

// The zones name is made by inserting "-zones" before the last suffix only, so "a.b.csv" gives
// "a.b-zones.csv"; a file named "a-zones.csv" already there must be left as it was.
TEST_F(ExportTest, DataOfANameWithDotsHasItsZonesBesideIt)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A file already in place under the name the zones file would have if the name were cut at its
    // first dot.
    put(dir.filePath(QStringLiteral("a-zones.csv")), "earlier zones of a.csv\n");
    answer(dir.filePath(QStringLiteral("a.b.csv")));
    app::saveData(forms::FormId::grafiki);
    EXPECT_TRUE(failures.isEmpty()) << failures.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(contentOf(dir.filePath(QStringLiteral("a.b.csv"))), profile("cylindrical"));
    EXPECT_EQ(contentOf(dir.filePath(QStringLiteral("a.b-zones.csv"))), profile("zones"));
    EXPECT_EQ(contentOf(dir.filePath(QStringLiteral("a-zones.csv"))), "earlier zones of a.csv\n");
    // Exactly the three files, so nothing temporary is left either.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden,
                                         QDir::Name),
              (QStringList {QStringLiteral("a-zones.csv"), QStringLiteral("a.b-zones.csv"),
                            QStringLiteral("a.b.csv")}));
}

// For each mode, a file given to the ordinary user is saved over, and its mode, owner and group
// must be those it had before.
TEST_F(ExportTest, SavingOverAFileKeepsItsModeAndGroup)
{
    // Root may give the file back to its owner and group; another user keeps the mode, and the
    // group the file had when the user is in it (here the user's own).
    const uid_t owner = testsupport::ordinaryUid();
    const gid_t group = testsupport::ordinaryGid();
    for (const mode_t mode : {mode_t(0640), mode_t(0600), mode_t(0664), mode_t(0604)}) {
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("light.csv"));
        const QByteArray name = QFile::encodeName(path);
        // Each mode gets its own folder and file, so no pass sees another's result.
        put(path, "earlier data\n");
        ASSERT_EQ(::chmod(name.constData(), mode), 0);
        ASSERT_TRUE(testsupport::giveToOrdinaryUser(path));
        // The fixture's list keeps growing, so it is emptied for each pass.
        failures.clear();
        answer(path);
        app::saveData(forms::FormId::grafiki);
        EXPECT_TRUE(failures.isEmpty()) << failures.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(contentOf(path), profile("cylindrical"));
        struct stat st {};
        ASSERT_EQ(::stat(name.constData(), &st), 0);
        // The 07777 mask keeps the permission, set-id and sticky bits; std::oct prints 0640 as
        // 640.
        EXPECT_EQ(st.st_mode & 07777, mode) << std::oct << mode << " became " << (st.st_mode & 07777);
        EXPECT_EQ(st.st_uid, owner) << std::oct << mode;
        EXPECT_EQ(st.st_gid, group) << std::oct << mode;
    }
}

// Names of every length up to the file system's limit must save, as a new file and over an
// existing one, and nothing else may be left in the folder.
TEST_F(ExportTest, EveryNameTheFileSystemTakesSaves)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The longest name this folder's file system takes; 255 or more is required so every length
    // below is a valid name.
    const long longest = ::pathconf(QFile::encodeName(dir.path()).constData(), _PC_NAME_MAX);
    ASSERT_GE(longest, 255);
    for (const int length : {5, 240, 241, 250, 254, 255}) {
        // An existing file and a new one of each length, as a picture and as a scene.
        const QString name = QString(length - 4, QLatin1Char('n')) + QStringLiteral(".png");
        const QString path = dir.filePath(name);
        for (const bool existing : {false, true}) {
            if (existing)
                put(path, "earlier picture");
            failures.clear();
            answer(path);
            app::savePicture(shown(a()));
            EXPECT_TRUE(failures.isEmpty())
                << length << " bytes: " << failures.join(QLatin1Char('\n')).toStdString();
            EXPECT_EQ(contentOf(path), app::pngOf(shown(a()))) << length << " bytes";
            // Only the chosen file may be in the folder.
            EXPECT_EQ(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries
                                                 | QDir::Hidden),
                      QStringList {name})
                << length << " bytes: nothing else is left";
        }
        // Removed so the next length starts with an empty folder.
        QFile::remove(path);
    }
    // Save data: the zones file's name is 6 bytes longer than the data file's. Up to a data name
    // of 249 bytes both save; beyond, the zones file's name is more than the file system takes,
    // and the save is refused, naming it, with nothing written.
    for (const int length : {249, 250}) {
        const QString name = QString(length - 4, QLatin1Char('d')) + QStringLiteral(".csv");
        // "-zones.csv" is 10 bytes against ".csv"'s 4: a data name of 249 bytes has 245 'd's,
        // giving a zones name of 255; one of 250 gives 256.
        const QString zones = dir.filePath(QString(length - 4, QLatin1Char('d'))
                                           + QStringLiteral("-zones.csv"));
        failures.clear();
        answer(dir.filePath(name));
        app::saveData(forms::FormId::grafiki);
        if (length == 249) {
            EXPECT_TRUE(failures.isEmpty()) << failures.join(QLatin1Char('\n')).toStdString();
            EXPECT_EQ(contentOf(dir.filePath(name)), profile("cylindrical"));
            EXPECT_EQ(contentOf(zones), profile("zones"));
        } else {
            ASSERT_EQ(failures.size(), 1);
            EXPECT_EQ(failures[0].toStdString(),
                      QStringLiteral("Cannot write %1: %2")
                          .arg(QDir::toNativeSeparators(zones), causeOf(ENAMETOOLONG))
                          .toStdString());
            // The data file must not be created when its zones file cannot be.
            EXPECT_FALSE(QFileInfo::exists(dir.filePath(name)));
        }
        // Both names are removed, so the empty listing below checks that nothing else was made.
        for (const QString &file : {dir.filePath(name), zones})
            QFile::remove(file);
        EXPECT_TRUE(QDir(dir.path())
                        .entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden)
                        .isEmpty())
            << length << " bytes: nothing else is left";
    }
}

// A file the ordinary user may not write must be refused with the access error; the file must keep
// its inode, owner and mode, and the other file must stay as it was.
TEST_F(ExportTest, AFileTheUserMayNotWriteIsRefusedAndLeftAsItWas)
{
    struct Row
    {
        const char *name;
        const char *refused; // the file that may not be written
        mode_t mode;
        bool ownersOwn; // the file is the user's own, else root's
    };
    const Row rows[] = {
        {"one's own read-only data file", "light.csv", 0444, true},
        {"one's own read-only zones file", "light-zones.csv", 0444, true},
        {"another user's data file", "light.csv", 0644, false},
        {"another user's zones file", "light-zones.csv", 0644, false},
    };
    for (const Row &row : rows) {
        // Rows that need a file owned by root can only be set up by root, so they are left out and
        // noted.
        if (!row.ownersOwn && ::geteuid() != 0) {
            std::printf("%s: only root can give a file to another user here\n", row.name);
            continue;
        }
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        // The folder is the user's, so the user could make new files in it; the refusal must come
        // from the file's own mode or owner alone.
        ASSERT_TRUE(testsupport::giveToOrdinaryUser(dir.path())) << std::strerror(errno);
        const EarlierFiles files(dir.path(), true);
        for (const QString &path : {files.data(), files.zones()})
            ASSERT_TRUE(testsupport::giveToOrdinaryUser(path));
        const QString refused = dir.filePath(QLatin1String(row.refused));
        const QByteArray name = QFile::encodeName(refused);
        if (!row.ownersOwn) {
            // Owner and group root, for the other-user rows.
            ASSERT_EQ(::chown(name.constData(), 0, 0), 0);
        }
        ASSERT_EQ(::chmod(name.constData(), row.mode), 0);
        struct stat before {};
        // Taken after the mode is set, so the comparison below covers inode, owner and mode.
        ASSERT_EQ(::stat(name.constData(), &before), 0);

        answer(files.data());
        std::string whyNot;
        // Runs the save as the ordinary user and returns the joined failure messages; an empty
        // result means the user cannot be taken on here, with the reason in whyNot.
        const std::optional<QString> told = testsupport::asOrdinaryUser(
            dir.path(),
            [this] {
                failures.clear();
                app::saveData(forms::FormId::grafiki);
                return failures.join(QLatin1Char('\n'));
            },
            &whyNot);
        if (!told) {
            GTEST_SKIP() << row.name << ": " << whyNot;
        }

        // Exactly one message, naming the refused file with native separators and ending with the
        // access error's text.
        EXPECT_EQ(told->toStdString(),
                  QStringLiteral("Cannot write %1: %2")
                      .arg(QDir::toNativeSeparators(refused), causeOf(EACCES))
                      .toStdString())
            << row.name;
        files.expectUnchanged(row.name);
        struct stat after {};
        ASSERT_EQ(::stat(name.constData(), &after), 0);
        // A file put in its place under the same name would have a new inode.
        EXPECT_EQ(after.st_ino, before.st_ino) << row.name << ": the very file is still there";
        EXPECT_EQ(after.st_uid, before.st_uid) << row.name;
        EXPECT_EQ(after.st_mode, before.st_mode) << row.name;
    }
}

// Each failure is told once, begins "Cannot write ", and creates neither a folder nor a file.
TEST_F(ExportTest, FailuresAreToldOnceAndLeaveNoFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    struct Row
    {
        const char *name;
        QString path;
        std::function<void()> act;
    };
    // The folder is never created, so any file under it cannot be opened.
    const QString missing = dir.filePath(QStringLiteral("no such folder/out"));
    const Row rows[] = {
        {"picture into a missing folder", missing + QStringLiteral(".png"),
         [this] {
             app::savePicture(shown(a()));
         }},
        {"data into a missing folder", missing + QStringLiteral(".csv"),
         [] {
             app::saveData(forms::FormId::diagrlinear);
         }},
        {"picture onto a full device", QStringLiteral("/dev/full"),
         [this] {
             app::savePicture(shown(a()));
         }},
    };
    for (const Row &row : rows) {
        failures.clear();
        answer(row.path);
        row.act();
        ASSERT_EQ(failures.size(), 1) << row.name;
        EXPECT_TRUE(failures[0].startsWith(QStringLiteral("Cannot write "))) << row.name;
    }
    // The save must not create the missing folder.
    EXPECT_FALSE(QDir(dir.filePath(QStringLiteral("no such folder"))).exists());
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
    // Nor a file beside the device's name.
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/dev/full.png")));

    // Data whose second file cannot be written leaves neither.
    const QString blocked = dir.filePath(QStringLiteral("table.csv"));
    // A folder named like the data file, so only the data file cannot be written; as the full-disk
    // test also shows, the zones file is written first.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("table.csv")));
    failures.clear();
    answer(blocked);
    app::saveData(forms::FormId::grafiki);
    EXPECT_EQ(failures.size(), 1);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("table-zones.csv"))));
}

// Every step of writing either file is made to fail in turn, with and without earlier files; both
// files must end exactly as before and the single message must name the file and the cause.
TEST_F(ExportTest, FailedSaveOfDataLeavesBothEarlierFilesAndSaysWhy)
{
    using app::WriteStep;
    struct Row
    {
        const char *name;
        WriteStep step;
        const char *file; // the file whose step fails
        int error;
    };
    const Row rows[] = {
        {"the zones file cannot be created", WriteStep::Create, "light-zones.csv", EACCES},
        {"the disk fills while the zones file is written", WriteStep::Write, "light-zones.csv",
         ENOSPC},
        {"the disk fills while the data file is written", WriteStep::Write, "light.csv", ENOSPC},
        {"the data file cannot be flushed", WriteStep::Sync, "light.csv", EIO},
        {"the data file fails when closed", WriteStep::Close, "light.csv", EDQUOT},
        {"the zones file cannot be renamed into place", WriteStep::Rename, "light-zones.csv",
         EXDEV},
        {"the data file cannot be renamed after the zones file was committed", WriteStep::Rename,
         "light.csv", EIO},
    };
    // With no earlier files a failed save must leave none, since "(absent)" is the snapshot then.
    for (const bool earlier : {true, false}) {
        for (const Row &row : rows) {
            QTemporaryDir dir;
            ASSERT_TRUE(dir.isValid());
            const EarlierFiles files(dir.path(), earlier);
            bool zonesCommitted = false;
            // The hook lets each step through by returning 0, and fails only the row's step on the
            // row's file with its error number.
            app::setWriteFault([&](WriteStep step, const QString &target) {
                // The slash makes the whole file name match, not just its last letters.
                if (step != row.step || !target.endsWith(QLatin1Char('/') + row.file))
                    return 0;
                // Notes whether the new zones file was already in place at the failing moment, so
                // the last row can show its failure came after that commit.
                zonesCommitted = contentOf(files.zones()) == app::cylindricalZonesCsv();
                return row.error;
            });
            failures.clear();
            answer(files.data());
            app::saveData(forms::FormId::grafiki);
            // Cleared before the checks, since the hook refers to `row` and `files`, which go out
            // of scope at the end of the pass.
            app::setWriteFault(nullptr);

            const std::string name = std::string(row.name) + (earlier ? "" : ", no earlier files");
            files.expectUnchanged(name.c_str());
            ASSERT_EQ(failures.size(), 1) << name;
            EXPECT_TRUE(failures[0].contains(QLatin1String(row.file))) << name;
            EXPECT_TRUE(failures[0].endsWith(causeOf(row.error)))
                << name << ": " << failures[0].toStdString();
            if (row.step == WriteStep::Rename && std::strcmp(row.file, "light.csv") == 0) {
                // The zones file had been replaced, yet the earlier one had to be back in place.
                EXPECT_TRUE(zonesCommitted) << name << ": the failure came after the first commit";
            }
        }
    }

    // And without a fault both are replaced.
    QTemporaryDir dir;
    // Without a failure both files are replaced and the folder holds only those two.
    const EarlierFiles files(dir.path(), true);
    failures.clear();
    answer(files.data());
    app::saveData(forms::FormId::grafiki);
    EXPECT_TRUE(failures.isEmpty());
    EXPECT_EQ(contentOf(files.data()), profile("cylindrical"));
    EXPECT_EQ(contentOf(files.zones()), profile("zones"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden)
                  .size(),
              2);
}

// A small file system of its own, mounted for the test when the test may (root, and mounting
// allowed), so that the disk really fills.
class SmallDisk
{
public:
    // Mounting is tried only as root, as a 64 KiB tmpfs over the given folder without set-id
    // programs or device files; a failed mount leaves m_mounted false and its error in errno.
    explicit SmallDisk(const QString &at)
        : m_at(QFile::encodeName(at))
    {
        if (::geteuid() == 0)
            m_mounted = ::mount("tmpfs", m_at.constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                                "size=64k")
                == 0;
    }
    // A lazy detach, so the unmount takes place even if something there is still open.
    ~SmallDisk()
    {
        if (m_mounted)
            ::umount2(m_at.constData(), MNT_DETACH);
    }
    bool mounted() const { return m_mounted; }
    // Fills the disk with the file .filler until `leave` bytes are free.
    void fill(qint64 leave)
    {
        struct statvfs st {};
        ASSERT_EQ(::statvfs(m_at.constData(), &st), 0);
        // Free bytes an unprivileged user may use: f_bavail blocks times the fragment size.
        const qint64 free = qint64(st.f_bavail) * qint64(st.f_frsize);
        QFile filler(QFile::decodeName(m_at) + QStringLiteral("/.filler"));
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
        // One file takes everything but `leave`. Example: 60000 bytes free and leave 8192 write
        // 51808 bytes; a negative gap writes nothing.
        filler.write(QByteArray(std::max<qint64>(0, free - leave), 'x'));
        filler.close();
    }

private:
    // The mount point as encoded file name bytes.
    QByteArray m_at;
    // Whether the constructor mounted, so the destructor unmounts only then.
    bool m_mounted = false;
};

// On a really full disk, the save must fail with the disk-full error on the file that does not fit
// and leave both earlier files as they were.
TEST_F(ExportTest, SaveOfDataOnAFullDiskLeavesBothEarlierFiles)
{
    struct Row
    {
        const char *name;
        qint64 leave; // bytes left free before the save
        const char *file; // the file that does not fit
    };
    const Row rows[] = {
        {"not even the zones file fits", 0, "light-zones.csv"},
        {"the zones file fits, the data file does not", 8192, "light.csv"},
    };
    for (const Row &row : rows) {
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        // Declared after `dir`, so it is destroyed first: the disk is unmounted before the folder
        // is removed.
        SmallDisk disk(dir.path());
        if (!disk.mounted())
            GTEST_SKIP() << "a small file system cannot be mounted here: " << std::strerror(errno);
        const EarlierFiles files(dir.path(), true);
        // The earlier files are written before the disk is filled, so they are on it.
        disk.fill(row.leave);
        failures.clear();
        answer(files.data());
        app::saveData(forms::FormId::grafiki);
        // The filler is a hidden file, which expectUnchanged counts, so it is removed before the
        // checks.
        QFile::remove(dir.filePath(QStringLiteral(".filler")));

        files.expectUnchanged(row.name);
        ASSERT_EQ(failures.size(), 1) << row.name;
        EXPECT_TRUE(failures[0].contains(QLatin1String(row.file))) << row.name;
        EXPECT_TRUE(failures[0].endsWith(causeOf(ENOSPC)))
            << row.name << ": " << failures[0].toStdString();
    }
}
