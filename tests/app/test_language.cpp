// SPDX-License-Identifier: GPL-3.0-or-later
// The program in English and in Greek: the captions of the windows and their controls, chosen
// by the command line, and the Greek captions fitted to their controls without covering another.
//
// Names in this file: none transliterated; the windows and controls are those of forms/forms.h.
#include "app/export.h"
#include "app/language.h"
#include "app/readout.h"
#include "app/wiring.h"
#include "forms/forms.h"
#include "handlers/eisagogiki.h"
#include "handlers/readout.h"
#include "platform/form.h"
#include "support/recorded.h"
#include "support/captions.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAccessible>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTreeView>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

struct CaptionRow
{
    const char *name;
    QWidget *(*get)();
    const char *english;
    const char *greek;
    bool prefix; // a label that the value follows
};

#define A SKIAFOTO_OF_APOTELESMA
#define L SKIAFOTO_OF_LINEARSOURCE
// Builds a lambda with no captures that shows the named window and returns it as a QWidget
// pointer. Having no captures lets it convert to the plain function pointer `get` that each
// CaptionRow holds.
#define W(window)                                                                                  \
    [] {                                                                                           \
        return static_cast<QWidget *>(&app::shown(forms::window()));                               \
    }

// Each row names a control, fetches it shown, and gives its English and Greek caption. Rows marked
// as prefix are labels whose caption goes on with a value after the text. For example, "Obstacle's
// Position = " is followed by −15 in the standard view, so only the start of the caption is
// compared.
const CaptionRow kCaptions[] = {
    {"apotelesma", W(apotelesma), "CYLINDRICAL SOURCES", "ΚΥΛΙΝΔΡΙΚΕΣ ΠΗΓΕΣ", false},
    {"grafiki", W(grafiki), "Intensity of light for linear source", "Ένταση φωτός γραμμικής πηγής",
     false},
    {"linearsource", W(linearsource), "Linear Source", "Γραμμική πηγή", false},
    {"diagrlinear", W(diagrlinear), "INTENSITY OF LIGHT ", "ΕΝΤΑΣΗ ΦΩΤΟΣ ", false},
    {"eisagogiki.Command1",
     [] { return static_cast<QWidget *>(app::shown(forms::eisagogiki().Command1)); }, "CONTINUE",
     "ΣΥΝΕΧΕΙΑ", false},
    {"Command1", A(Command1), "END", "ΤΕΛΟΣ", false},
    {"Command2", A(Command2), "ZOOM", "ΜΕΓΕΘΥΝΣΗ", false},
    {"Command3", A(Command3), "BACK", "ΠΙΣΩ", false},
    {"Command4", A(Command4), " CALCULATIONS", " ΥΠΟΛΟΓΙΣΜΟΙ", false},
    {"piges2", A(piges2), "TWO sources", "ΔΥΟ πηγές", false},
    {"xromata", A(xromata), "colored", "έγχρωμα", false},
    {"xaitham", A(xaitham), "Al Haytham's method", "Μέθοδος Αλ Χάιθαμ", false},
    {"synolikofos", A(synolikofos), "TOTAL LIGHT", "ΣΥΝΟΛΙΚΟ ΦΩΣ", false},
    {"epimerous", A(epimerous), "PARTIAL", "ΕΠΙΜΕΡΟΥΣ", false},
    {"Label4", A(Label4), "Obstacle's size", "Μέγεθος εμποδίου", false},
    {"Label3", A(Label3), "R=", "R=", true},
    {"ls.Label1", L(Label1), "Obstacle's Position = ", "Θέση εμποδίου = ", true},
    {"ls.Label2", L(Label2), "Source's Dimension = ", "Μέγεθος πηγής = ", true},
    {"ls.Label3", L(Label3), "Screen's Position = ", "Θέση πετάσματος = ", true},
    {"ls.Label4", L(Label4), "Obstacle's Dimension=", "Μέγεθος εμποδίου=", true},
};

// The fixture has no SetUp. Each test calls startIn itself with the language it needs. TearDown
// undoes everything global that a test changed: it unloads the forms, goes back to English and
// stops recording. The next test therefore starts from English whatever this one chose.
class LanguageTest : public ::testing::Test
{
protected:
    // The program as CONTINUE leaves it, in the language the command line chooses.
    void startIn(const char *language)
    {
        // applyCommandLine returns nullopt when the program should go on. It returns an exit
        // status when it should stop, as the rows of the command-line test show: 2 for an error
        // and 0 for --help.
        ASSERT_EQ(app::applyCommandLine({QStringLiteral("skiafoto"), QStringLiteral("--lang"),
                                         QString::fromLatin1(language)}),
                  std::nullopt);
        // The forms are wired first. Then CONTINUE's handler is called directly, without a click,
        // to reach the standard view.
        app::wireForms();
        handlers::eisagogiki_Command1_Click();
    }
    void TearDown() override
    {
        forms::unloadAll();
        app::useLanguage(QStringLiteral("en"));
        platform::Surface::setRecordingByDefault(false);
    }
};

// The texts a surface printed, one a line.
QString printed(const model::Surface &s)
{
    // Joins the texts with newlines, so a test can look for "\n−40\n". That matches a whole axis
    // mark and not the tail of another mark such as −140.
    QStringList texts;
    for (const model::DrawOp &op : testsupport::opsOf(s, model::DrawOp::Print))
        texts << platform::textOf(op);
    return texts.join(QLatin1Char('\n'));
}

QString description(QWidget *w)
{
    // Assumes the widget has an accessible interface; the result is used without a null check.
    return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Description);
}

#ifndef SKIAFOTO_EL_TS
#error "SKIAFOTO_EL_TS must name translations/skiafoto_el.ts"
#endif

// The source texts and their Greek translations as the catalogue holds them.
std::vector<std::pair<QString, QString>> catalogue(const QString &path)
{
    // A catalogue that cannot be opened gives an empty list. The size check of the catalogue test
    // then fails instead of passing with nothing checked.
    std::vector<std::pair<QString, QString>> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader xml(&file);
    QString source;
    // readNextStartElement returns false at each end element. The `!atEnd()` part keeps the loop
    // going past those until the end of the document, so messages nested inside each context are
    // still reached. A read error also sets atEnd, which ends the loop.
    while (xml.readNextStartElement() || !xml.atEnd()) {
        if (!xml.isStartElement())
            continue;
        // Each source is remembered until the next translation, which is paired with it. A
        // translation without a source of its own would be paired with the last source seen.
        if (xml.name() == QLatin1String("source"))
            source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation"))
            messages.emplace_back(source, xml.readElementText());
    }
    return messages;
}

} // namespace

TEST_F(LanguageTest, EnglishCaptionsAreTheDesignsLetterForLetter)
{
    startIn("en");
    for (const CaptionRow &row : kCaptions) {
        SCOPED_TRACE(row.name);
        const QString caption = testsupport::captionOf(row.get());
        const QString english = QString::fromUtf8(row.english);
        if (row.prefix)
            EXPECT_TRUE(caption.startsWith(english)) << caption.toStdString();
        else
            EXPECT_EQ(caption, english);
    }
}

// The first loop checks the same captions as the English test, now in Greek. The second loop walks
// every direct child button and label that is not hidden in the two windows with controls.
TEST_F(LanguageTest, GreekCaptionsAreGreekAndFitWithoutCoveringAnotherControl)
{
    startIn("el");
    for (const CaptionRow &row : kCaptions) {
        SCOPED_TRACE(row.name);
        QWidget *w = row.get();
        const QString caption = testsupport::captionOf(w);
        const QString greek = QString::fromUtf8(row.greek);
        if (row.prefix)
            EXPECT_TRUE(caption.startsWith(greek)) << caption.toStdString();
        else
            EXPECT_EQ(caption, greek);
    }
    // Every caption of both windows with controls, including the labels that carry values.
    for (QWidget *window : {static_cast<QWidget *>(&app::shown(forms::apotelesma())),
                            static_cast<QWidget *>(&app::shown(forms::linearsource()))})
        for (QWidget *w : window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if ((qobject_cast<QAbstractButton *>(w) || qobject_cast<QLabel *>(w))
                && !w->isHidden()) {
                SCOPED_TRACE(testsupport::captionOf(w).toStdString());
                // Every such control must carry a designWidth property. The ASSERT stops the test
                // at the first control that lacks one, before expectCaptionFits compares the
                // caption against that width.
                const QVariant design = w->property("designWidth");
                ASSERT_TRUE(design.isValid());
                testsupport::expectCaptionFits(w, design.toInt());
            }
}

TEST_F(LanguageTest, TheKernelsMessagesSpeakTheChosenLanguage)
{
    startIn("el");
    // A translated kernel message comes back in Greek and an untranslated one comes back
    // unchanged. After the switch back to English, the same message reads in English without
    // restarting the program.
    EXPECT_EQ(app::kernelMessage("NO solution at all"), QStringLiteral(u"ΚΑΜΙΑ λύση"));
    EXPECT_EQ(app::kernelMessage("a message no one translated"),
              QStringLiteral("a message no one translated"));
    app::useLanguage(QStringLiteral("en"));
    EXPECT_EQ(app::kernelMessage("NO solution at all"), QStringLiteral("NO solution at all"));
}

TEST_F(LanguageTest, TheCommandLineRefusesAnUnknownLanguageOrArgument)
{
    // Three kinds of line give status 2: an unknown language, --lang with no value and an unknown
    // option. --help gives 0 even after a valid --lang=el. A valid language alone gives nullopt,
    // meaning the program runs on.
    const struct
    {
        QStringList arguments;
        std::optional<int> status;
    } rows[] = {
        {{QStringLiteral("skiafoto"), QStringLiteral("--lang"), QStringLiteral("fr")}, 2},
        {{QStringLiteral("skiafoto"), QStringLiteral("--lang")}, 2},
        {{QStringLiteral("skiafoto"), QStringLiteral("--colour")}, 2},
        {{QStringLiteral("skiafoto"), QStringLiteral("--lang=el"), QStringLiteral("--help")}, 0},
        {{QStringLiteral("skiafoto"), QStringLiteral("--lang=en")}, std::nullopt},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.arguments.join(QLatin1Char(' ')).toStdString());
        EXPECT_EQ(app::applyCommandLine(row.arguments), row.status);
    }
}

TEST_F(LanguageTest, NumbersTheUserReadsTakeTheLanguagesSeparatorAndATrueMinus)
{
    // Each text as the program shows it after CONTINUE and CALCULATIONS, and the part each
    // language must read.
    struct Row
    {
        const char *name;
        QString (*text)();
        const char *english;
        const char *greek;
    };
    // A row may match only a part of the text, such as "\n0.64\n" among the zoom view's printed
    // marks. The hyphen and decimal checks below still apply to the whole text.
    const Row rows[] = {
        {"linear source's label",
         [] { return QString::fromStdString(forms::linearsource().Label1->caption()); },
         "Obstacle's Position = −15", "Θέση εμποδίου = −15"},
        {"graph's axis marks", [] { return printed(*forms::grafiki().eikona); }, "0.10\n",
         "0,10\n"},
        {"graph's axis marks below the axis", [] { return printed(*forms::grafiki().eikona); },
         "\n−40\n", "\n−40\n"},
        {"linear diagram's marks", [] { return printed(forms::diagrlinear()); }, "\n−8.0\n",
         "\n−8,0\n"},
        {"readout", [] { return QString::fromStdString(handlers::cylindricalReadout({}, false, -12.35)); }, "y = −12.35\n",
         "y = −12,35\n"},
        {"readout's light", [] { return QString::fromStdString(handlers::cylindricalReadout({}, false, 50)); },
         "  relative photometric light 0.", "  σχετική φωτομετρική ένταση 0,"},
        {"scene's description", [] { return description(&app::shown(forms::apotelesma())); },
         "full shadow from −8.90 to 8.90 (width 17.80); half-shadow from −131.10",
         "σκιά από −8,90 έως 8,90 (πλάτος 17,80)· παρασκιά από −131,10"},
        {"graph's description", [] { return description(app::shown(forms::grafiki().eikona)); },
         "blue: the relative photometric light; white: the ratio of angles",
         "μπλε: η σχετική φωτομετρική ένταση· λευκό: ο λόγος των γωνιών"},
        {"examined point's description",
         [] { return description(app::shown(forms::apotelesma().thesiy)); }, "y = 100", "y = 100"},
        {"zoom view's light at the examined point",
         [] {
             // Rows are read in order, and this row clicks ZOOM as it reads. The rows before it
             // see the standard view; the last row reads the zoom view's description.
             app::shown(forms::apotelesma().Command2)->click(); // ZOOM
             return printed(forms::apotelesma());
         },
         "\n0.64\n", "\n0,64\n"},
        {"zoom view's description", [] { return description(&app::shown(forms::apotelesma())); },
         "(200, 100): 0.64", "(200, 100): 0,64"},
    };
    // Any ASCII hyphen directly before a digit fails the row. Every negative number the user reads
    // must therefore use the true minus sign, as in "−12.35".
    const QRegularExpression hyphenMinus(QStringLiteral("-\\d"));
    const QRegularExpression decimalPoint(QStringLiteral("\\d\\.\\d"));
    for (const char *language : {"en", "el"}) {
        SCOPED_TRACE(language);
        // Recording is turned on before startIn, so the surfaces built by CONTINUE and
        // CALCULATIONS keep the draw operations that printed() reads.
        platform::Surface::setRecordingByDefault(true);
        startIn(language);
        app::shown(forms::apotelesma().Command4)->click(); // CALCULATIONS
        const bool greek = QLatin1String(language) == QLatin1String("el");
        for (const Row &row : rows) {
            SCOPED_TRACE(row.name);
            const QString text = row.text();
            EXPECT_TRUE(text.contains(QString::fromUtf8(greek ? row.greek : row.english)))
                << text.toStdString();
            EXPECT_FALSE(text.contains(hyphenMinus)) << text.toStdString();
            if (greek) {
                // Only Greek is checked for a point between digits, since English keeps "0.10"
                // where Greek has "0,10". The semicolon is banned because in Greek it is the
                // question mark.
                EXPECT_FALSE(text.contains(decimalPoint)) << text.toStdString();
                EXPECT_FALSE(text.contains(QLatin1Char(';'))) << text.toStdString();
            }
        }
        // The forms are unloaded between the two languages, so the Greek pass builds its windows
        // afresh. Unloading again in TearDown after the last pass is harmless.
        forms::unloadAll();
    }
}

TEST_F(LanguageTest, DataFilesKeepTheDecimalPointAndTheAsciiMinusInGreek)
{
    startIn("en");
    // The two exports are concatenated so that a single comparison covers both files byte for
    // byte.
    const QByteArray english = app::cylindricalProfileCsv() + app::linearZonesCsv();
    forms::unloadAll();
    startIn("el");
    EXPECT_EQ(app::cylindricalProfileCsv() + app::linearZonesCsv(), english);
    // The data files use the ASCII minus and the decimal point in both languages, as "-300,0.00"
    // shows. Here the comma parts the columns, not the digits.
    EXPECT_TRUE(english.startsWith("y,photometric_1,relative_1,arc_1,ratio_1\n-300,0.00"));
    EXPECT_TRUE(english.contains("\n1,full shadow,-5,5,10\n"));
}

TEST(GreekCatalogue, NoQuestionMarkBetweenClausesAndOneNameForEachQuantityAndPerson)
{
    const auto messages = catalogue(QStringLiteral(SKIAFOTO_EL_TS));
    // Requiring more than 100 messages guards against a catalogue that was not found or not read,
    // which would otherwise pass with nothing checked.
    ASSERT_GT(messages.size(), 100u);
    // Where the English names a quantity or a person, the Greek says it in one way only.
    const struct
    {
        const char *english;
        const char *greek;
    } names[] = {
        {"relative photometric light", "σχετικ(ή|ής) φωτομετρικ(ή|ής) έντασ(η|ης)"},
        {"Fraction of the source|part of the source each point", "ποσοστό της πηγής"},
        {"Ibn al-Haytham", "Ιμπν αλ-Χάιθαμ"},
        {"Al Haytham", "Αλ Χάιθαμ"},
    };
    // The Latin "Haytham" must never appear in a Greek translation, since the name is always
    // written in Greek letters.
    for (const auto &[source, greek] : messages) {
        SCOPED_TRACE(source.toStdString());
        // ";" is the Greek question mark; the clauses are parted by the upper stop "·".
        EXPECT_FALSE(greek.contains(QLatin1Char(';'))) << greek.toStdString();
        EXPECT_FALSE(greek.contains(QStringLiteral("Haytham"))) << greek.toStdString();
        for (const auto &name : names) {
            const QRegularExpression english(QString::fromUtf8(name.english),
                                             QRegularExpression::CaseInsensitiveOption);
            const QRegularExpression inGreek(QString::fromUtf8(name.greek),
                                             QRegularExpression::CaseInsensitiveOption);
            // Both patterns are regular expressions that ignore case, and "|" gives alternatives.
            // A source containing "Relative photometric light" needs a translation that matches,
            // for example, "σχετικής φωτομετρικής έντασης".
            if (source.contains(english)) {
                EXPECT_TRUE(greek.contains(inGreek)) << greek.toStdString();
            }
        }
    }
}

TEST_F(LanguageTest, QtsOwnSaveDialogAndMessageBoxSpeakTheChosenLanguage)
{
    // The save dialog as the program opens it (Qt's own, not a desktop's), its parts found by
    // their names without showing it, and the one-line message box.
    const auto label = [](const char *name) {
        // Finds the label by its object name. A missing label gives an empty string, so the
        // comparison fails instead of dereferencing null. The button and column helpers below
        // guard their lookups the same way.
        return [name](QFileDialog &d) {
            auto *l = d.findChild<QLabel *>(QString::fromLatin1(name));
            return l ? l->text() : QString();
        };
    };
    const auto button = [](QDialogButtonBox::StandardButton which) {
        return [which](QFileDialog &d) {
            auto *box = d.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
            return box && box->button(which) ? box->button(which)->text() : QString();
        };
    };
    const auto column = [](int section) {
        return [section](QFileDialog &d) {
            auto *view = d.findChild<QTreeView *>(QStringLiteral("treeView"));
            return view && view->model()
                ? view->model()->headerData(section, Qt::Horizontal).toString()
                : QString();
        };
    };
    const struct
    {
        const char *name;
        std::function<QString(QFileDialog &)> text;
        const char *english, *greek;
    } rows[] = {
        {"file name", label("fileNameLabel"), "File &name:", "Ό&νομα αρχείου:"},
        {"file type", label("fileTypeLabel"), "Files of type:", "Αρχεία τύπου:"},
        {"folder", label("lookInLabel"), "Look in:", "Αναζήτηση σε:"},
        {"save button", button(QDialogButtonBox::Save), "&Save", "Α&ποθήκευση"},
        {"cancel button", button(QDialogButtonBox::Cancel), "Cancel", "Άκυρο"},
        {"list's first column", column(0), "Name", "Όνομα"},
        {"list's last column", column(3), "Date Modified", "Ημερομηνία τροποποίησης"},
    };
    for (const char *language : {"en", "el"}) {
        SCOPED_TRACE(language);
        // The language is switched before the dialog is built, so its widgets take their texts
        // from the chosen translation.
        ASSERT_TRUE(app::useLanguage(QString::fromLatin1(language)));
        const bool greek = QLatin1String(language) == QLatin1String("el");
        QFileDialog dialog(nullptr, QStringLiteral("Save picture"), QString(),
                           QStringLiteral("PNG picture (*.png)"));
        // Qt's own dialog is forced, so the named child widgets exist even though the dialog is
        // never shown.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        for (const auto &row : rows) {
            SCOPED_TRACE(row.name);
            EXPECT_EQ(row.text(dialog), QString::fromUtf8(greek ? row.greek : row.english));
        }
        // Only the text of the OK button is checked; the message itself is a placeholder.
        QMessageBox box(QMessageBox::Warning, platform::programTitle(), QStringLiteral("x"),
                        QMessageBox::Ok);
        ASSERT_NE(box.button(QMessageBox::Ok), nullptr);
        EXPECT_EQ(box.button(QMessageBox::Ok)->text(),
                  greek ? QStringLiteral("Εντάξει") : QStringLiteral("OK"));
    }
}
