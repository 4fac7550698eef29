// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of pictures and data out of the windows: the PNG is the window's image, the SVG parses
// and holds one path per recorded drawing operation, the CSV is the command line's for the
// scene shown, the saving actions write where the user chose, and every failure (a folder that
// does not exist, a device that takes nothing) is told once and leaves no file.
//
// Names in this file (transliterated Greek):
//   apotelesma   αποτέλεσμα   "result": the cylindrical-sources window
//   aktina       ακτίνα       source radius (not "ray")
#include "../cylindrical/fixture.h"
#include "app/apotelesma_events.h"
#include "app/eisagogiki.h"
#include "app/export.h"

#include <QDir>
#include <QFile>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <memory>
#include <string>

#ifndef SKIAFOTO_PROFILE_EXE
#error "SKIAFOTO_PROFILE_EXE must name the built skiafoto-profile"
#endif

namespace {

class ExportTest : public testsupport::StandardViewTest
{
protected:
    void SetUp() override
    {
        StandardViewTest::SetUp();
        app::setFailureSink([this](const QString &text) { failures << text; });
        app::Command4_Click(); // CALCULATIONS: the band and the curves
    }
    void TearDown() override
    {
        app::setFailureSink(nullptr);
        app::setFileNameAsker(nullptr);
        ProgramTest::TearDown();
    }
    void answer(const QString &path)
    {
        app::setFileNameAsker([path](const QString &, const QString &, QString *) { return path; });
    }
    QStringList failures;
};

QByteArray profile(const std::string &arguments)
{
    const std::string command = std::string(SKIAFOTO_PROFILE_EXE) + " " + arguments;
    std::unique_ptr<FILE, int (*)(FILE *)> pipe(popen(command.c_str(), "r"), pclose);
    QByteArray out;
    char buffer[4096];
    while (pipe && std::fgets(buffer, sizeof buffer, pipe.get()))
        out += buffer;
    return out;
}

// The operations since the last erasure that draw at finite coordinates.
int drawingOps(const platform::Surface &s)
{
    int n = 0;
    for (const platform::DrawOp &op : s.ops())
        if (op.kind == platform::DrawOp::Cls)
            n = 1;
        else if (std::isfinite(op.x1) && std::isfinite(op.y1) && std::isfinite(op.x2)
                 && std::isfinite(op.y2))
            ++n;
    return n;
}

} // namespace

TEST_F(ExportTest, PngIsTheWindowsImage)
{
    for (platform::Surface *s : {static_cast<platform::Surface *>(&a()), &eikona(),
                                 static_cast<platform::Surface *>(&forms::diagrlinear())}) {
        const QImage read = QImage::fromData(app::pngOf(*s), "PNG");
        ASSERT_FALSE(read.isNull());
        EXPECT_EQ(read.size(), s->image().size());
        EXPECT_EQ(read.convertToFormat(QImage::Format_RGB32),
                  s->image().convertToFormat(QImage::Format_RGB32));
    }
}

TEST_F(ExportTest, SvgHoldsOnePathPerDrawingOperation)
{
    for (platform::Surface *s : {static_cast<platform::Surface *>(&a()), &eikona(),
                                 static_cast<platform::Surface *>(&forms::linearsource())}) {
        const QByteArray svg = app::svgOf(*s);
        QSvgRenderer renderer(svg);
        EXPECT_TRUE(renderer.isValid());
        ASSERT_GT(drawingOps(*s), 0);
        EXPECT_EQ(svg.count("<path"), drawingOps(*s));
    }
}

TEST_F(ExportTest, OnlyTheDrawingAsItStandsIsKept)
{
    // As the program has it: recording the drawing as it stands, not the history of tests.
    a().setKeepCurrentDrawingOnly(true);
    app::Command4_Click(); // CALCULATIONS: the same build again
    const auto before = a().ops().size();
    EXPECT_EQ(a().ops().front().kind, platform::DrawOp::Cls);
    app::Command4_Click(); // and again
    EXPECT_EQ(a().ops().size(), before);
    EXPECT_EQ(a().ops().front().kind, platform::DrawOp::Cls);
}

TEST_F(ExportTest, CsvIsTheCommandLines)
{
    EXPECT_EQ(app::cylindricalProfileCsv(), profile("cylindrical"));
    EXPECT_EQ(app::cylindricalZonesCsv(), profile("zones"));
    EXPECT_EQ(app::linearProfileCsv(), profile("linear"));
    EXPECT_EQ(app::linearZonesCsv(), profile("linear-zones"));

    quietly(a().piges2, 1);
    quietly(a().aktina, 30);
    EXPECT_EQ(app::cylindricalProfileCsv(),
              profile("cylindrical --radius 30 --source 0,0 --source 0,-60"));
}

TEST_F(ExportTest, SavingWritesWhereTheUserChose)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    answer(dir.filePath(QStringLiteral("scene.png")));
    app::savePicture(a());
    QFile png(dir.filePath(QStringLiteral("scene.png")));
    ASSERT_TRUE(png.open(QIODevice::ReadOnly));
    EXPECT_EQ(png.readAll(), app::pngOf(a()));

    answer(dir.filePath(QStringLiteral("scene.svg")));
    app::savePicture(a());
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
    const QString missing = dir.filePath(QStringLiteral("no such folder/out"));
    const Row rows[] = {
        {"picture into a missing folder", missing + QStringLiteral(".png"),
         [this] {
             app::savePicture(a());
         }},
        {"data into a missing folder", missing + QStringLiteral(".csv"),
         [] {
             app::saveData(forms::FormId::diagrlinear);
         }},
        {"picture onto a full device", QStringLiteral("/dev/full"),
         [this] {
             app::savePicture(a());
         }},
    };
    for (const Row &row : rows) {
        failures.clear();
        answer(row.path);
        row.act();
        ASSERT_EQ(failures.size(), 1) << row.name;
        EXPECT_TRUE(failures[0].startsWith(QStringLiteral("Cannot write "))) << row.name;
    }
    EXPECT_FALSE(QDir(dir.filePath(QStringLiteral("no such folder"))).exists());
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/dev/full.png")));

    // Data whose second file cannot be written leaves neither.
    const QString blocked = dir.filePath(QStringLiteral("table.csv"));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("table.csv")));
    failures.clear();
    answer(blocked);
    app::saveData(forms::FormId::grafiki);
    EXPECT_EQ(failures.size(), 1);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("table-zones.csv"))));
}
