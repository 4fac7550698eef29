// SPDX-License-Identifier: GPL-3.0-or-later
// The language the program speaks and the command line's help.
//
// Names in this file: none transliterated.
#include "language.h"

#include "scenes.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

#include <cstdio>
#include <string_view>

namespace app {

namespace {

// The kernel's messages, as kernel/report.h carries them, for the translation.
[[maybe_unused]] constexpr const char *kKernelMessages[] = {
    QT_TRANSLATE_NOOP("Kernel", "invalid arguments in rf"),
    QT_TRANSLATE_NOOP("Kernel", "NO solution at all"),
};

// The program's texts, and Qt's own (the save dialog, the buttons), in the chosen language.
QTranslator *g_translator = nullptr;
// Kept so that useLanguage can remove and delete it before installing another; null while no Qt
// translation is installed.
QTranslator *g_qtTranslator = nullptr;

// Takes the pointer by reference so that it is left null, and does nothing on null, so removing
// twice is harmless.
void removeTranslator(QTranslator *&translator)
{
    if (translator) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
        translator = nullptr;
    }
}

// Loads a translation the build embeds and installs it; nothing when it is missing.
QTranslator *install(const QString &resource)
{
    // A failed load deletes the translator and returns null, so callers must test the result; a
    // loaded one stays installed until removeTranslator deletes it.
    auto *translator = new QTranslator;
    if (!translator->load(resource)) {
        delete translator;
        return nullptr;
    }
    QCoreApplication::installTranslator(translator);
    return translator;
}

void print(FILE *stream, const QString &text)
{
    // Converted to the local 8-bit encoding; the flush makes the text appear even when the program
    // ends right after.
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

QString usage()
{
    return QCoreApplication::translate(
        "Main",
        "Usage: skiafoto [--lang en|el] [--site URL] [--help] [--version] [SCENE.skiafoto]\n"
        "Light, shadow and half-shadow after Al Haytham: cylindrical and linear light sources, "
        "an obstacle and a screen.\n"
        "\n"
        "  --lang en|el  speak English or Greek (by default the system's language, from LANG)\n"
        "  --site URL    the address of the browser edition's site: the menu copies links to\n"
        "                the scene there (also SKIAFOTO_SITE)\n"
        "  -h, --help    print this help and end\n"
        "  --version     print the program's version and end\n"
        "  SCENE         a scene file to open after the introduction\n");
}

} // namespace

QString systemLanguage()
{
    const QStringList ui = QLocale::system().uiLanguages();
    // Only the first interface language counts: ["el-GR", "en-US"] gives "el", ["en-US", "el-GR"]
    // gives "en", and an empty list gives "en".
    return !ui.isEmpty() && ui.first().startsWith(QLatin1String("el")) ? QStringLiteral("el")
                                                                       : QStringLiteral("en");
}

bool useLanguage(const QString &language)
{
    // Both are removed first, so "en" ends with none installed and a failed Greek load leaves
    // English.
    removeTranslator(g_qtTranslator);
    removeTranslator(g_translator);
    if (language == QLatin1String("en"))
        return true;
    if (language != QLatin1String("el"))
        return false;
    g_translator = install(QStringLiteral(":/i18n/skiafoto_el.qm"));
    if (!g_translator)
        return false;
    // A missing Qt translation still returns true: the program's texts are Greek while Qt's
    // dialogs stay English.
    g_qtTranslator = install(QStringLiteral(":/i18n/qtbase_el.qm"));
    return true;
}

std::optional<int> applyCommandLine(const QStringList &arguments)
{
    QString language = systemLanguage();
    bool help = false, version = false;
    QString wrong, scene;
    // The site: the option, else the environment's SKIAFOTO_SITE.
    QString site = qEnvironmentVariable("SKIAFOTO_SITE");
    const auto isSite = [](const QString &address) {
        return address.startsWith(QLatin1String("https://")) || address.startsWith(QLatin1String("http://"));
    };
    // The loop stops at the first wrong argument, so only that one is reported.
    for (qsizetype i = 1; i < arguments.size() && wrong.isEmpty(); ++i) {
        const QString &a = arguments[i];
        if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            help = true;
        } else if (a == QLatin1String("--version")) {
            version = true;
        } else if (a == QLatin1String("--lang")) {
            // "--lang" as the last argument has no value and is itself the wrong argument.
            if (i + 1 < arguments.size())
                language = arguments[++i];
            else
                wrong = a;
        } else if (a.startsWith(QLatin1String("--lang="))) {
            // mid(7) skips the seven characters of "--lang=": "--lang=el" gives "el".
            language = a.mid(7);
        } else if (a == QLatin1String("--site") || a.startsWith(QLatin1String("--site="))) {
            // "--site" is six characters long, so a longer argument is the "--site=" form;
            // "--site=" alone gives an empty site and is reported as itself.
            if (a.size() > 6)
                site = a.mid(7);
            else if (i + 1 < arguments.size())
                site = arguments[++i];
            if (!isSite(site))
                wrong = site.isEmpty() ? a : site;
        } else if (!a.startsWith(QLatin1Char('-')) && scene.isEmpty()) {
            scene = a;
        } else {
            wrong = a;
        }
        // Checked after each argument, so "--lang fr" reports "fr".
        if (wrong.isEmpty() && language != QLatin1String("en") && language != QLatin1String("el"))
            wrong = language;
    }
    if (!wrong.isEmpty()) {
        // The usage is printed in the system's language, since the requested one may be what was
        // wrong.
        useLanguage(systemLanguage());
        print(stderr,
              QCoreApplication::translate("Main", "skiafoto: unknown argument: %1\n").arg(wrong)
                  + usage());
        return 2;
    }
    // A missing translation is only a warning; the program goes on.
    if (!useLanguage(language))
        print(stderr,
              QCoreApplication::translate("Main", "skiafoto: the %1 translation is missing\n")
                  .arg(language));
    if (help) {
        print(stdout, usage());
        return 0;
    }
    if (version) {
        print(stdout, QStringLiteral("skiafoto " SKIAFOTO_VERSION "\n"));
        return 0;
    }
    setSceneToOpen(scene);
    // An SKIAFOTO_SITE value that is not http or https is dropped silently here, where the same
    // value given by the option was an error.
    setSiteAddress(isSite(site) ? site : QString());
    return std::nullopt;
}

bool answersWithoutWindows(int argc, char *argv[])
{
    // Scans main's raw arguments before any application object exists, by exact match only.
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (a == "--help" || a == "-h" || a == "--version")
            return true;
    }
    return false;
}

QString kernelMessage(const std::string &text)
{
    // The context "Kernel" must match kKernelMessages for the lookup to find their translations.
    return QCoreApplication::translate("Kernel", text.c_str());
}

} // namespace app
