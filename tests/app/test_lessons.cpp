// SPDX-License-Identifier: GPL-3.0-or-later
// The Lessons dialog on the desktop: the titles in its list and the note beside the one
// highlighted come in the program's language (the Greek texts in Greek, the English otherwise);
// the lesson chosen opens as one step and, saved at once, is its own file byte for byte; and a
// lesson's file opened tells its title and note in the program's language.
//
// Names in this file: none transliterated.
#include "../cylindrical/fixture.h"

#include "app/export.h"
#include "app/language.h"
#include "app/scenes.h"
#include "handlers/history.h"
#include "handlers/lessons.h"
#include "handlers/scenefile.h"
#include "handlers/scenestate.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <optional>

namespace {

class LessonsDialog : public testsupport::StandardViewTest
{
protected:
    void SetUp() override
    {
        StandardViewTest::SetUp();
        handlers::history().restart();
        app::setNoteSink([this](const QString &text) { notes << text; });
    }
    void TearDown() override
    {
        app::setNoteSink(nullptr);
        app::setFileNameAsker(nullptr);
        app::useLanguage(QStringLiteral("en"));
        ProgramTest::TearDown();
    }

    struct Seen
    {
        QStringList titles, notes;
    };

    // The Lessons dialog as the user goes through it: each row highlighted in turn, its title
    // and the note then shown read; then the row `open` opened with Open, or the dialog
    // cancelled.
    static Seen lessonsDialog(std::optional<int> open)
    {
        Seen seen;
        bool ran = false;
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            auto *list = dialog->findChild<QListWidget *>();
            auto *buttons = dialog->findChild<QDialogButtonBox *>();
            QLabel *note = nullptr;
            for (QLabel *label : dialog->findChildren<QLabel *>())
                if (label->wordWrap())
                    note = label;
            if (!list || !buttons || !note) {
                dialog->reject();
                return;
            }
            ran = true;
            for (int row = 0; row < list->count(); ++row) {
                list->setCurrentRow(row);
                seen.titles << list->item(row)->text();
                seen.notes << note->text();
            }
            if (open) {
                list->setCurrentRow(*open);
                buttons->button(QDialogButtonBox::Open)->click();
            } else {
                dialog->reject();
            }
        });
        app::showLessons();
        EXPECT_TRUE(ran) << "the dialog with its list and note";
        return seen;
    }

    static QString text(const std::map<std::string, std::string> &texts, const char *language)
    {
        return QString::fromStdString(texts.at(language));
    }

    QStringList notes;
};

TEST_F(LessonsDialog, TheListAndTheNoteSpeakTheProgramsLanguage)
{
    const std::vector<handlers::Lesson> lessons = handlers::lessons();
    ASSERT_EQ(lessons.size(), handlers::lessonFiles().size());
    for (const char *language : {"el", "en"}) {
        SCOPED_TRACE(language);
        ASSERT_TRUE(app::useLanguage(QString::fromLatin1(language)));
        const Seen seen = lessonsDialog(std::nullopt);
        QStringList titles, texts;
        for (const handlers::Lesson &l : lessons) {
            titles << text(l.file.title, language);
            texts << text(l.file.note, language);
        }
        EXPECT_EQ(seen.titles.join(QLatin1Char('\n')).toStdString(),
                  titles.join(QLatin1Char('\n')).toStdString());
        EXPECT_EQ(seen.notes.join(QLatin1Char('\n')).toStdString(),
                  texts.join(QLatin1Char('\n')).toStdString());
    }
    EXPECT_EQ(handlers::currentScene(), handlers::SceneState {}) << "cancelled: nothing opened";
}

TEST_F(LessonsDialog, ALessonChosenOpensAsOneStepAndSavedAtOnceIsItsOwnFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lesson.skiafoto"));
    app::setFileNameAsker([path](const QString &, const QString &, QString *) { return path; });
    const std::vector<handlers::LessonFile> &files = handlers::lessonFiles();
    for (int row : {3, 5}) {
        SCOPED_TRACE(files[std::size_t(row)].name);
        const std::size_t steps = handlers::history().steps().size();
        lessonsDialog(row);
        EXPECT_EQ(handlers::currentScene(),
                  handlers::readSceneFile(files[std::size_t(row)].text).file.scene);
        EXPECT_EQ(handlers::history().steps().size(), steps + 1);
        app::saveScene();
        QFile saved(path);
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
        EXPECT_EQ(saved.readAll(), QByteArray(files[std::size_t(row)].text));
    }
}

TEST_F(LessonsDialog, ALessonsFileOpenedTellsItsTitleAndNoteInTheProgramsLanguage)
{
    QTemporaryDir dir;
    const handlers::LessonFile &lesson = handlers::lessonFiles().at(5);
    const QString path = dir.filePath(QString::fromLatin1(lesson.name));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(lesson.text);
    file.close();
    const handlers::SceneFile read = handlers::readSceneFile(lesson.text).file;
    for (const char *language : {"el", "en"}) {
        SCOPED_TRACE(language);
        ASSERT_TRUE(app::useLanguage(QString::fromLatin1(language)));
        notes.clear();
        ASSERT_TRUE(app::openSceneFile(path));
        EXPECT_EQ(notes.join(QLatin1Char('|')).toStdString(),
                  (text(read.title, language) + QStringLiteral("\n\n") + text(read.note, language))
                      .toStdString());
    }
}

} // namespace
