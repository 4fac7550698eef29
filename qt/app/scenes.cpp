// SPDX-License-Identifier: GPL-3.0-or-later
// Scenes kept and replayed on the desktop.
//
// Names in this file (transliterated Greek): eisagogiki (the introduction) and its Command1
// (CONTINUE); apotelesma, grafiki, linearsource, diagrlinear: the four windows.
#include "scenes.h"

#include "export.h"
#include "shown.h"

#include "handlers/history.h"
#include "handlers/lessons.h"
#include "handlers/scenefile.h"
#include "handlers/scenelink.h"
#include "handlers/scenes.h"
#include "platform/dialogplace.h"
#include "platform/form.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QShortcut>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

namespace app {

namespace {

using forms::FormId;

OpenFileNameAsker g_openAsker;
std::function<void(const QString &)> g_noteSink;
QString g_sceneAtStart;
// The site's address, where the browser edition is served; empty when the program knows none.
QString g_site;

QString fileFilter()
{
    return QCoreApplication::translate("Scenes", "Skiafoto scene (*.skiafoto)");
}

void sayNote(const QString &text)
{
    if (g_noteSink)
        g_noteSink(text);
    else
        platform::showMessage(text);
}

bool isSceneFile(const QUrl &url)
{
    return url.isLocalFile()
        && url.toLocalFile().endsWith(QLatin1String(handlers::kSceneFileSuffix),
                                      Qt::CaseInsensitive);
}

// A window takes a scene file dropped on it.
class DropFilter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
            auto *e = static_cast<QDropEvent *>(event);
            const QList<QUrl> urls = e->mimeData()->urls();
            if (handlers::scenesShown() && urls.size() == 1 && isSceneFile(urls.front())) {
                e->acceptProposedAction();
                return true;
            }
            return false;
        }
        if (event->type() == QEvent::Drop) {
            auto *e = static_cast<QDropEvent *>(event);
            const QList<QUrl> urls = e->mimeData()->urls();
            if (urls.size() != 1 || !isSceneFile(urls.front()))
                return false;
            e->acceptProposedAction();
            const QString path = urls.front().toLocalFile();
            // Opened once the drop has ended: a message box inside it would hold the source.
            QMetaObject::invokeMethod(
                qApp, [path] { openSceneFile(path); }, Qt::QueuedConnection);
            return true;
        }
        return false;
    }
};

QWidget *windowOf(FormId id)
{
    return &shown(*forms::formOf(id));
}

void shortcut(QWidget *window, const QKeySequence &keys, void (*action)())
{
    auto *s = new QShortcut(keys, window);
    QObject::connect(s, &QShortcut::activated, window, [action] {
        if (handlers::scenesShown())
            action();
    });
}

// A step shows the scene as a view built anew, which shows windows again: the keyboard stays
// where the user works, whatever window the window manager activates.
void undo()
{
    platform::keepUserPlaceAround([] { handlers::history().undo(); });
}

void redo()
{
    platform::keepUserPlaceAround([] { handlers::history().redo(); });
}

// Sends the keys that move a list's highlight to the list, from wherever in its dialog they
// arrive.
class ListKeys : public QObject
{
public:
    ListKeys(QListWidget *list, QObject *parent)
        : QObject(parent)
        , m_list(list)
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress || watched == m_list)
            return false;
        auto *e = static_cast<QKeyEvent *>(event);
        switch (e->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Home:
        case Qt::Key_End:
            if (e->modifiers() != Qt::NoModifier && e->modifiers() != Qt::KeypadModifier)
                return false;
            m_list->setFocus(Qt::OtherFocusReason);
            QCoreApplication::sendEvent(m_list, e);
            return true;
        default:
            return false;
        }
    }

private:
    QListWidget *m_list;
};

} // namespace

void addSceneActions(QMenu &menu)
{
    if (!handlers::scenesShown())
        return;
    menu.addSeparator();
    QAction *u = menu.addAction(QCoreApplication::translate("Scenes", "Undo"), undo);
    u->setShortcut(QKeySequence::Undo);
    u->setEnabled(handlers::history().canUndo());
    QAction *r = menu.addAction(QCoreApplication::translate("Scenes", "Redo"), redo);
    r->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    r->setEnabled(handlers::history().canRedo());
    menu.addSeparator();
    menu.addAction(QCoreApplication::translate("Scenes", "Open scene…"), openScene)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    menu.addAction(QCoreApplication::translate("Scenes", "Save scene…"), saveScene)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    if (!g_site.isEmpty())
        menu.addAction(QCoreApplication::translate("Scenes", "Copy link to this scene"), copyLink);
    menu.addAction(QCoreApplication::translate("Scenes", "Lessons…"), showLessons);
    menu.addAction(QCoreApplication::translate("Scenes", "Reset"), resetScene);
}

void attachScenes(FormId id)
{
    if (id == FormId::eisagogiki)
        return;
    QWidget *window = windowOf(id);
    shortcut(window, QKeySequence(Qt::CTRL | Qt::Key_Z), undo);
    shortcut(window, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), redo);
    shortcut(window, QKeySequence(Qt::CTRL | Qt::Key_Y), redo);
    shortcut(window, QKeySequence(Qt::CTRL | Qt::Key_O), openScene);
    shortcut(window, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), saveScene);
    window->setAcceptDrops(true);
    window->installEventFilter(new DropFilter(window));
}

bool openSceneFile(const QString &path)
{
    if (!handlers::scenesShown())
        return false;
    QFile file(path);
    const QString name = QFileInfo(path).fileName();
    if (!file.open(QIODevice::ReadOnly)) {
        tell(QCoreApplication::translate("Scenes", "Cannot open %1: %2")
                 .arg(name, file.errorString()));
        return false;
    }
    // No more than one byte beyond the largest scene is read: the file's size tells a file too
    // large.
    const QByteArray bytes = file.read(qint64(handlers::kSceneFileLargest) + 1);
    const handlers::Opening o = handlers::openSceneText(
        std::string_view(bytes.constData(), std::size_t(bytes.size())),
        std::size_t(std::max<qint64>(file.size(), bytes.size())));
    if (!o.error.empty()) {
        tell(QCoreApplication::translate("Scenes", "Cannot open %1: %2")
                 .arg(name, QString::fromStdString(o.error)));
        return false;
    }
    rememberFolder(path);
    if (!o.missing.empty())
        tell(QString::fromStdString(o.missing));
    if (!o.said.empty())
        sayNote(QString::fromStdString(o.said));
    return true;
}

void openScene()
{
    const QString caption = QCoreApplication::translate("Scenes", "Open scene");
    QString path;
    if (g_openAsker) {
        path = g_openAsker(caption, fileFilter());
    } else {
        // The dialog belongs to the window the user works in, lies within the work area and
        // gives the keyboard back there when it closes.
        QFileDialog dialog(platform::userWindow(), caption, lastFolder(), fileFilter());
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
        if (platform::runDialog(dialog) == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
            path = dialog.selectedFiles().front();
    }
    if (!path.isEmpty())
        openSceneFile(path);
}

void saveScene()
{
    if (!handlers::scenesShown())
        return;
    QString path = askSaveFileName(QCoreApplication::translate("Scenes", "Save scene"),
                                   fileFilter(), nullptr);
    if (path.isEmpty())
        return;
    if (QFileInfo(path).suffix().isEmpty() && !QFileInfo::exists(path))
        path += QLatin1String(handlers::kSceneFileSuffix);
    rememberFolder(path);
    QString error;
    if (!writeWhole(path, QByteArray::fromStdString(handlers::sceneText()), &error))
        tell(error);
}

void resetScene()
{
    platform::keepUserPlaceAround(handlers::resetScene);
}

void showLessons()
{
    if (!handlers::scenesShown())
        return;
    const std::vector<handlers::Lesson> lessons = handlers::lessons();
    QDialog dialog(platform::userWindow());
    dialog.setWindowTitle(QCoreApplication::translate("Scenes", "Lessons"));
    auto *list = new QListWidget(&dialog);
    for (const handlers::Lesson &l : lessons)
        list->addItem(QString::fromStdString(handlers::inProgramLanguage(l.file.title)));
    auto *note = new QLabel(&dialog);
    note->setWordWrap(true);
    note->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    note->setMinimumWidth(360);
    note->setTextFormat(Qt::PlainText);
    QObject::connect(list, &QListWidget::currentRowChanged, note, [note, &lessons](int row) {
        note->setText(row >= 0 && row < int(lessons.size()) ? QString::fromStdString(
                          handlers::inProgramLanguage(lessons[std::size_t(row)].file.note))
                                                            : QString());
    });
    auto *buttons
        = new QDialogButtonBox(QDialogButtonBox::Open | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Open)->setDefault(true);
    // The lesson is the row highlighted when it is chosen (Open, Return or a double click),
    // kept then: Return reaches both the list and the dialog's default button, and the first
    // choice stands.
    std::optional<std::size_t> chosen;
    const auto choose = [&](int row) {
        if (chosen || row < 0 || row >= int(lessons.size()))
            return;
        chosen = std::size_t(row);
        dialog.accept();
    };
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog,
                     [&] { choose(list->currentRow()); });
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    QObject::connect(list, &QListWidget::itemActivated, &dialog,
                     [&](QListWidgetItem *item) { choose(list->row(item)); });
    // The arrows move the highlight wherever the keyboard is in the dialog: a key that reached
    // a button would otherwise move the keyboard to the other button, and Return would press it.
    auto *arrows = new ListKeys(list, &dialog);
    dialog.installEventFilter(arrows);
    for (QPushButton *b : dialog.findChildren<QPushButton *>())
        b->installEventFilter(arrows);
    auto *row = new QHBoxLayout;
    row->addWidget(list, 1);
    row->addWidget(note, 1);
    auto *layout = new QVBoxLayout(&dialog);
    layout->addLayout(row);
    layout->addWidget(buttons);
    list->setCurrentRow(0);
    list->setFocus();
    // Every title whole, up to half a wide screen.
    list->setMinimumWidth(std::min(list->sizeHintForColumn(0) + 2 * list->frameWidth() + 8, 640));
    dialog.resize(dialog.sizeHint().width() + 200, 340);
    platform::runDialog(dialog);
    if (chosen)
        handlers::openLesson(*chosen);
}

void setOpenFileNameAsker(OpenFileNameAsker asker)
{
    g_openAsker = std::move(asker);
}

void setNoteSink(std::function<void(const QString &)> sink)
{
    g_noteSink = std::move(sink);
}

void setSiteAddress(const QString &address)
{
    g_site = address;
}

QString siteAddress()
{
    return g_site;
}

QString sceneLink()
{
    const std::string fragment = handlers::sceneFragment();
    if (g_site.isEmpty() || fragment.empty())
        return {};
    // The site's own fragment, if it was given one, gives way to the scene's.
    return g_site.section(QLatin1Char('#'), 0, 0) + QLatin1Char('#') + QString::fromStdString(fragment);
}

void copyLink()
{
    const QString link = sceneLink();
    if (!link.isEmpty())
        QApplication::clipboard()->setText(link);
}

void setSceneToOpen(const QString &path)
{
    g_sceneAtStart = path;
}

void openSceneGivenAtStart()
{
    if (g_sceneAtStart.isEmpty())
        return;
    const QString path = std::exchange(g_sceneAtStart, QString());
    // As the user would: CONTINUE, then the scene; the user works on in the cylindrical sources,
    // as after CONTINUE.
    forms::eisagogiki().Command1->press();
    openSceneFile(path);
    if (handlers::scenesShown()) {
        shown(forms::apotelesma()).raise();
        shown(forms::apotelesma()).activateWindow();
    }
}

} // namespace app
