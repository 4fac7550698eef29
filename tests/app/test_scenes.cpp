// SPDX-License-Identifier: GPL-3.0-or-later
// Scenes on the desktop: Save scene writes the scene whole, Open scene and a file dropped on a
// window show it as one step, Ctrl+Z, Ctrl+Shift+Z and Ctrl+Y undo and redo, the reset returns
// to the start scene, a bad file is told once and changes nothing, and the right-click menu
// holds the actions.
//
// Names in this file (transliterated Greek):
//   apotelesma   αποτέλεσμα   "result": the cylindrical-sources window
//   aktina       ακτίνα       source radius;  piges2  πηγές 2  the TWO sources check box
#include "../cylindrical/fixture.h"

#include "app/export.h"
#include "app/language.h"
#include "app/scenes.h"
#include "handlers/history.h"
#include "handlers/lessons.h"
#include "handlers/scenefile.h"
#include "handlers/scenelink.h"
#include "handlers/scenes.h"
#include "platform/form.h"
#include "support/ordinaryuser.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace {

using app::shown;
using handlers::SceneState;

// Fixture for the scene tests: each test starts from an empty history, and everything the program
// reports as a failure or a note is collected into `told` and `notes`, so a test can count the
// messages exactly instead of seeing dialogs.
class ScenesTest : public testsupport::StandardViewTest
{
protected:
    void SetUp() override
    {
        StandardViewTest::SetUp();
        // Restarting the history matters because the tests count undo steps and press Ctrl+Z a set
        // number of times; steps left by an earlier test would change both.
        handlers::history().restart();
        app::setFailureSink([this](const QString &text) { told << text; });
        app::setNoteSink([this](const QString &text) { notes << text; });
    }
    void TearDown() override
    {
        // The sinks and askers are lambdas that capture `this` or a local path, so each one is
        // cleared here; a callback left set would write into a destroyed fixture when a later test
        // reports something.
        app::setFailureSink(nullptr);
        app::setNoteSink(nullptr);
        app::setFileNameAsker(nullptr);
        app::setOpenFileNameAsker(nullptr);
        ProgramTest::TearDown();
    }
    // An ASSERT inside this void helper ends only the helper, not the calling test; the bytes are
    // written exactly as given, with no trailing newline.
    void write(const QString &path, const QByteArray &bytes)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    void keys(QKeyCombination combination)
    {
        // The window is made active first so that the key combination is handled as a shortcut of
        // the cylindrical-sources window rather than lost to an inactive one.
        QWidget &w = shown(a());
        w.activateWindow();
        QApplication::setActiveWindow(&w);
        QTest::keyClick(&w, combination.key(), combination.keyboardModifiers());
    }
    // Every file the tests create lives here, and QTemporaryDir removes the folder when the
    // fixture is destroyed; the tests that check for leftover files list this folder's entries.
    QTemporaryDir dir;
    QStringList told, notes;
};

TEST_F(ScenesTest, ASavedSceneOpensAgainAsOneStepAndTheKeysUndoAndRedo)
{
    // Two changes of the radius and the second source give a scene that differs from the start
    // scene, so reset and open are both visible in `currentScene()`.
    a().piges2->toggle();
    a().aktina->arrow(1);
    a().aktina->arrow(1);
    const SceneState prepared = handlers::currentScene();
    const QString path = dir.filePath(QStringLiteral("two sources"));
    app::setFileNameAsker([path](const QString &, const QString &, QString *) { return path; });
    app::saveScene();
    ASSERT_TRUE(told.isEmpty()) << told.join(QLatin1Char('\n')).toStdString();
    // The name takes the file type's ending.
    const QString saved = path + QStringLiteral(".skiafoto");
    ASSERT_TRUE(QFile::exists(saved));

    // The reset and the open that follows each become one history step; the undo and redo keys
    // below walk back and forth over exactly those two steps.
    app::resetScene();
    EXPECT_EQ(handlers::currentScene(), SceneState {});
    app::setOpenFileNameAsker([saved](const QString &, const QString &) { return saved; });
    app::openScene();
    EXPECT_EQ(handlers::currentScene(), prepared);
    EXPECT_TRUE(notes.isEmpty()) << "a scene without a title or note says nothing";

    // Trace: after the open the history is prepared → reset → opened; Ctrl+Z twice reaches
    // `prepared`, Ctrl+Y redoes the reset, and Ctrl+Shift+Z redoes the open.
    keys(Qt::CTRL | Qt::Key_Z);
    EXPECT_EQ(handlers::currentScene(), SceneState {}) << "Ctrl+Z undoes the opening";
    keys(Qt::CTRL | Qt::Key_Z);
    EXPECT_EQ(handlers::currentScene(), prepared) << "and then the reset";
    keys(Qt::CTRL | Qt::Key_Y);
    EXPECT_EQ(handlers::currentScene(), SceneState {});
    keys(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
    EXPECT_EQ(handlers::currentScene(), prepared);
}

TEST_F(ScenesTest, ABadFileIsToldOnceAndChangesNothing)
{
    a().aktina->arrow(1);
    const SceneState before = handlers::currentScene();
    // Taking the step count before the rows shows that a refused file adds no history step, not
    // merely that the scene looks unchanged.
    const std::size_t steps = handlers::history().steps().size();
    struct Row
    {
        const char *name;
        QByteArray bytes;
    };
    // The rows cover text that is not a scene, a newer version, a value the controls cannot take,
    // and a file four times `kSceneFileLargest` in size; each must give one message starting
    // "Cannot open <name>: ".
    const Row rows[] = {
        {"letter.skiafoto", "Dear class,"},
        {"newer.skiafoto", R"({"skiafoto": "skiafoto-scene", "version": 9})"},
        {"beyond.skiafoto", R"({"skiafoto": "skiafoto-scene", "version": 1, "megethos": 0})"},
        {"huge.skiafoto", QByteArray(int(handlers::kSceneFileLargest) * 4, ' ')},
    };
    for (const Row &row : rows) {
        // Cleared for each row so that the one-message count holds per file, not across all four.
        told.clear();
        const QString path = dir.filePath(QString::fromLatin1(row.name));
        write(path, row.bytes);
        EXPECT_FALSE(app::openSceneFile(path)) << row.name;
        ASSERT_EQ(told.size(), 1) << row.name;
        EXPECT_TRUE(told.front().startsWith(
            QStringLiteral("Cannot open %1: ").arg(QString::fromLatin1(row.name))))
            << told.front().toStdString();
        EXPECT_EQ(handlers::currentScene(), before) << row.name;
        EXPECT_EQ(handlers::history().steps().size(), steps) << row.name;
    }
    told.clear();
    // A file in a folder that does not exist also gives a single message.
    EXPECT_FALSE(app::openSceneFile(dir.filePath(QStringLiteral("gone/none.skiafoto"))));
    EXPECT_EQ(told.size(), 1);
    // A file that leaves values out opens, and the user is told which.
    told.clear();
    const QString partial = dir.filePath(QStringLiteral("partial.skiafoto"));
    // This file carries only the radius and a title; it opens, the missing values are reported in
    // one message, and the title arrives as the one note.
    write(partial,
          R"({"skiafoto": "skiafoto-scene", "version": 1, "aktina": 20, "title": "Small"})");
    EXPECT_TRUE(app::openSceneFile(partial));
    EXPECT_EQ(a().aktina->value(), 20);
    ASSERT_EQ(told.size(), 1);
    // Named as the windows show them, not by the file's own names.
    EXPECT_TRUE(told.front().contains(QStringLiteral("the sources' horizontal position X")))
        << told.front().toStdString();
    EXPECT_FALSE(told.front().contains(QStringLiteral("xkentro"))) << told.front().toStdString();
    EXPECT_EQ(notes, QStringList {QStringLiteral("Small")});
}

TEST_F(ScenesTest, ALessonDroppedOnAWindowOpensWithItsNote)
{
    // `at(4)` throws if there are fewer than five lesson files, which ends the test with an error
    // instead of reading past the list.
    const handlers::LessonFile &lesson = handlers::lessonFiles().at(4);
    const QString path = dir.filePath(QString::fromLatin1(lesson.name));
    write(path, QByteArray(lesson.text));
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    QWidget &target = shown(forms::linearsource());
    // The drop is only delivered if the drag-enter event is accepted, so acceptance is checked
    // before the drop is sent.
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &drop);
    // Runs any events posted while the drop was handled, so the scene is compared only after they
    // have been processed.
    QCoreApplication::processEvents();
    // The expected scene comes from parsing the same lesson text, so the check does not depend on
    // that lesson's particular values.
    EXPECT_EQ(handlers::currentScene(), handlers::readSceneFile(lesson.text).file.scene);
    ASSERT_EQ(notes.size(), 1);
    EXPECT_TRUE(notes.front().startsWith(QStringLiteral("Red and green sources")));
    // Anything else is not taken.
    QMimeData other;
    // The picture file need not exist: the drag is refused at drag-enter.
    other.setUrls({QUrl::fromLocalFile(dir.filePath(QStringLiteral("picture.png")))});
    QDragEnterEvent refused(QPoint(10, 10), Qt::CopyAction, &other, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &refused);
    EXPECT_FALSE(refused.isAccepted());
}

// Each of the two failing destinations must give exactly one message, and afterwards the temporary
// folder must hold no file at all, not even a partly written one.
TEST_F(ScenesTest, ASaveThatFailsIsToldOnceAndLeavesNothingBehind)
{
    // A folder that has gone, and a device that takes nothing (the whole-file writing of the
    // pictures, which keeps an earlier file on every failure, is tested with them).
    for (const QString &path : {dir.filePath(QStringLiteral("gone/scene.skiafoto")),
                                QStringLiteral("/dev/full")}) {
        told.clear();
        app::setFileNameAsker([path](const QString &, const QString &, QString *) { return path; });
        app::saveScene();
        EXPECT_EQ(told.size(), 1) << path.toStdString();
    }
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("gone"))));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList {});
}

TEST_F(ScenesTest, ASceneSavedOverAFileKeepsItsModeAndAReadOnlyFileIsRefused)
{
    struct Row
    {
        const char *name;
        mode_t mode;
        bool refused;
    };
    const Row rows[] = {
        {"a file only its owner reads", 0600, false},
        {"a file the group reads", 0640, false},
        {"a read-only file", 0444, true},
    };
    // The saves run as an ordinary user because the superuser writes to a 0444 file despite its
    // mode; the folder and the file are handed to that user first.
    ASSERT_TRUE(testsupport::giveToOrdinaryUser(dir.path())) << std::strerror(errno);
    for (const Row &row : rows) {
        const QString path = dir.filePath(QStringLiteral("kept.skiafoto"));
        const QByteArray name = QFile::encodeName(path);
        // Each row starts from a fresh file holding known text, so the content after the save
        // shows whether it was overwritten.
        QFile::remove(path);
        write(path, "an earlier scene\n");
        ASSERT_TRUE(testsupport::giveToOrdinaryUser(path));
        ASSERT_EQ(::chmod(name.constData(), row.mode), 0);
        // Moving the radius changes the scene, so the text written by a successful save differs
        // from any earlier one.
        a().aktina->arrow(1);
        app::setFileNameAsker([path](const QString &, const QString &, QString *) { return path; });
        std::string whyNot;
        const std::optional<QString> answer = testsupport::asOrdinaryUser(
            dir.path(),
            [this] {
                told.clear();
                app::saveScene();
                return told.join(QLatin1Char('\n'));
            },
            &whyNot);
        // When the switch to an ordinary user is not possible here, the test is skipped with the
        // reason instead of failing.
        if (!answer) {
            GTEST_SKIP() << row.name << ": " << whyNot;
        }
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << row.name;
        const QByteArray now = file.readAll();
        // A refused save gives a message of the form "Cannot write <native path>: <EACCES text>"
        // and leaves the earlier text in place; an accepted one reports nothing and writes
        // `sceneText()`.
        if (row.refused) {
            EXPECT_EQ(answer->toStdString(),
                      QStringLiteral("Cannot write %1: %2")
                          .arg(QDir::toNativeSeparators(path),
                               QString::fromLocal8Bit(std::strerror(EACCES)))
                          .toStdString())
                << row.name;
            EXPECT_EQ(now, "an earlier scene\n") << row.name;
        } else {
            EXPECT_EQ(answer->toStdString(), "") << row.name;
            EXPECT_EQ(now.toStdString(), handlers::sceneText()) << row.name;
        }
        // In every row the file keeps its mode: 0600 stays 0600, 0640 stays 0640, and 0444 stays
        // 0444.
        struct stat st {};
        ASSERT_EQ(::stat(name.constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, row.mode) << row.name;
        // Hidden entries are listed too, so a temporary file left by the save would also fail this
        // check.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
                  QStringList {QStringLiteral("kept.skiafoto")})
            << row.name << ": nothing else is left";
    }
}

// The menu's "Copy link to this scene": absent while the program knows no site, there with
// `--site URL`, and the link it copies opens, in the page, the scene as it stands.
TEST_F(ScenesTest, TheMenuCopiesALinkToTheSceneOnlyWhenTheSiteIsKnown)
{
    // Returns the item's text when the menu has a "Copy link to this scene" action and an empty
    // string when it does not.
    const auto linkItem = [] {
        QMenu menu;
        app::addSceneActions(menu);
        for (QAction *action : menu.actions())
            if (action->text() == QStringLiteral("Copy link to this scene"))
                return action->text();
        return QString();
    };
    const QString site = QStringLiteral("https://school.example/skiafoto/");
    // `applyCommandLine` gives `nullopt` when it accepts the arguments and 2 when it refuses them;
    // a site given without a scheme, and `--site` with no value, are both refused.
    ASSERT_EQ(app::applyCommandLine({QStringLiteral("skiafoto")}), std::nullopt);
    EXPECT_TRUE(linkItem().isEmpty()) << "no site, no item";
    EXPECT_EQ(app::applyCommandLine({QStringLiteral("skiafoto"), QStringLiteral("--site"),
                                     QStringLiteral("school.example")}),
              2);
    EXPECT_EQ(app::applyCommandLine({QStringLiteral("skiafoto"), QStringLiteral("--site")}), 2);
    ASSERT_EQ(app::applyCommandLine({QStringLiteral("skiafoto"), QStringLiteral("--site"), site}),
              std::nullopt);
    EXPECT_FALSE(linkItem().isEmpty());

    a().piges2->toggle();
    a().aktina->arrow(1);
    const SceneState made = handlers::currentScene();
    // Clearing the clipboard first means a link left over from elsewhere cannot pass the checks
    // below.
    QApplication::clipboard()->clear();
    {
        QMenu menu;
        app::addSceneActions(menu);
        for (QAction *action : menu.actions())
            if (action->text() == QStringLiteral("Copy link to this scene"))
                action->trigger();
    }
    const QString link = QApplication::clipboard()->text();
    ASSERT_TRUE(link.startsWith(site + QStringLiteral("#scene="))) << link.toStdString();
    // The whole link is at most 200 characters longer than the site address.
    EXPECT_LE(link.size(), site.size() + 200);
    const handlers::LinkReading r
        = handlers::readSceneLink(link.mid(site.size() + 7).toStdString());
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.text, handlers::sceneText());
    const handlers::SceneReading back = handlers::readSceneFile(r.text);
    ASSERT_TRUE(back.ok) << back.error;
    EXPECT_EQ(back.file.scene, made);

    // A command line without `--site` drops the site given before, so the item disappears again.
    ASSERT_EQ(app::applyCommandLine({QStringLiteral("skiafoto"), QStringLiteral("--lang=en")}),
              std::nullopt);
    EXPECT_TRUE(linkItem().isEmpty()) << "the site forgotten";
}

} // namespace
