// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures of the windows, pixel for pixel, against pictures kept in tests/golden/: the
// standard view as CALCULATIONS leaves it, with one source and with two coloured sources under
// Al Haytham's method, the zoom view, and the linear source's two windows. Any change of what a
// user sees shows here first. SKIAFOTO_GOLDEN_OUT=<folder> writes the pictures of this build
// there, to look at them or to keep them as the new golden ones after a change that is meant.
//
// Names in this file (transliterated Greek):
//   apotelesma    αποτέλεσμα   "result": the cylindrical-sources window
//   grafiki       γραφική       "graph": the graph window, its picture box included
//   linearsource, diagrlinear   the linear source's window and its diagram
//   piges2        πηγές 2       "two sources"; xromata (χρώματα) "colours"; xaitham: Al Haytham
#include "handlers/apotelesma_events.h"
#include "app/export.h"
#include "app/shown.h"
#include "cylindrical/fixture.h"

#include <QBuffer>
#include <QDir>
#include <QImage>

#include <functional>

namespace {

struct Picture
{
    const char *name;
    std::function<void()> script; // from the view as CONTINUE leaves it
    std::function<platform::Surface &()> window;
};

platform::Surface &apotelesma()
{
    return app::shown(forms::apotelesma());
}
platform::Surface &grafiki()
{
    return app::shown(forms::grafiki());
}
platform::Surface &linearsource()
{
    return app::shown(forms::linearsource());
}
platform::Surface &diagrlinear()
{
    return app::shown(forms::diagrlinear());
}

void calculations()
{
    handlers::Command4_Click();
}

void twoColouredSourcesUnderAlHaytham()
{
    auto &a = forms::apotelesma();
    a.piges2->setValue(1);
    a.xromata->setValue(1);
    a.xaitham->setValue(1);
    handlers::Command4_Click();
}

void zoom()
{
    handlers::Command2_Click();
}

const Picture kPictures[] = {
    {"standard-apotelesma", calculations, apotelesma},
    {"standard-grafiki", calculations, grafiki},
    {"standard-linearsource", calculations, linearsource},
    {"standard-diagrlinear", calculations, diagrlinear},
    {"two-coloured-apotelesma", twoColouredSourcesUnderAlHaytham, apotelesma},
    {"two-coloured-grafiki", twoColouredSourcesUnderAlHaytham, grafiki},
    {"zoom-apotelesma", zoom, apotelesma},
};

using GoldenTest = testsupport::StandardViewTest;

QImage read(const QByteArray &png)
{
    QImage image;
    image.loadFromData(png, "PNG");
    return image.convertToFormat(QImage::Format_RGB32);
}

} // namespace

TEST_F(GoldenTest, EveryWindowIsDrawnAsItWas)
{
    const QString out = qEnvironmentVariable("SKIAFOTO_GOLDEN_OUT");
    for (const Picture &p : kPictures) {
        SCOPED_TRACE(p.name);
        TearDown();
        SetUp();
        p.script();
        const QByteArray png = app::pngOf(p.window());
        const QString file = QStringLiteral("%1.png").arg(QLatin1String(p.name));
        if (!out.isEmpty()) {
            QDir().mkpath(out);
            QFile f(QDir(out).filePath(file));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(png);
        }
        const QImage golden = read([&] {
            QFile f(QStringLiteral(SKIAFOTO_GOLDEN_DIR "/") + file);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }());
        ASSERT_FALSE(golden.isNull())
            << "no golden picture " << file.toStdString() << ": make it with SKIAFOTO_GOLDEN_OUT";
        const QImage now = read(png);
        ASSERT_EQ(now.size(), golden.size());
        int differing = 0;
        for (int y = 0; y < now.height(); ++y)
            for (int x = 0; x < now.width(); ++x)
                differing += now.pixel(x, y) != golden.pixel(x, y);
        EXPECT_EQ(differing, 0) << "pixels differ from the golden picture";
    }
}
