// SPDX-License-Identifier: GPL-3.0-or-later
// The program in English and in Greek: the captions of the windows and their controls, chosen
// by the command line, and the Greek captions fitted to their controls without covering another.
//
// Names in this file: none transliterated; the windows and controls are those of forms/forms.h.
#include "app/eisagogiki.h"
#include "app/language.h"
#include "app/wiring.h"
#include "forms/forms.h"
#include "platform/form.h"
#include "support/captions.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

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
#define W(window)                                                                                  \
    [] {                                                                                           \
        return static_cast<QWidget *>(&forms::window());                                           \
    }

const CaptionRow kCaptions[] = {
    {"apotelesma", W(apotelesma), "CYLINDRICAL SOURCES", "ΚΥΛΙΝΔΡΙΚΕΣ ΠΗΓΕΣ", false},
    {"grafiki", W(grafiki), "Intensity of light for linear source", "Ένταση φωτός γραμμικής πηγής",
     false},
    {"linearsource", W(linearsource), "Linear Source", "Γραμμική πηγή", false},
    {"diagrlinear", W(diagrlinear), "INTENSITY OF LIGHT ", "ΕΝΤΑΣΗ ΦΩΤΟΣ ", false},
    {"eisagogiki.Command1", [] { return static_cast<QWidget *>(forms::eisagogiki().Command1); },
     "CONTINUE", "ΣΥΝΕΧΕΙΑ", false},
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

class LanguageTest : public ::testing::Test
{
protected:
    // The program as CONTINUE leaves it, in the language the command line chooses.
    void startIn(const char *language)
    {
        ASSERT_EQ(app::applyCommandLine({QStringLiteral("skiafoto"), QStringLiteral("--lang"),
                                         QString::fromLatin1(language)}),
                  std::nullopt);
        app::wireForms();
        app::eisagogiki_Command1_Click();
    }
    void TearDown() override
    {
        forms::unloadAll();
        app::useLanguage(QStringLiteral("en"));
    }
};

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
    for (QWidget *window : {static_cast<QWidget *>(&forms::apotelesma()),
                            static_cast<QWidget *>(&forms::linearsource())})
        for (QWidget *w : window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if ((qobject_cast<QAbstractButton *>(w) || qobject_cast<QLabel *>(w))
                && !w->isHidden()) {
                SCOPED_TRACE(testsupport::captionOf(w).toStdString());
                const QVariant design = w->property("designWidth");
                ASSERT_TRUE(design.isValid());
                testsupport::expectCaptionFits(w, design.toInt());
            }
}

TEST_F(LanguageTest, TheKernelsMessagesSpeakTheChosenLanguage)
{
    startIn("el");
    EXPECT_EQ(app::kernelMessage("NO solution at all"), QStringLiteral(u"ΚΑΜΙΑ λύση"));
    EXPECT_EQ(app::kernelMessage("a message no one translated"),
              QStringLiteral("a message no one translated"));
    app::useLanguage(QStringLiteral("en"));
    EXPECT_EQ(app::kernelMessage("NO solution at all"), QStringLiteral("NO solution at all"));
}

TEST_F(LanguageTest, TheCommandLineRefusesAnUnknownLanguageOrArgument)
{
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
