// SPDX-License-Identifier: GPL-3.0-or-later
// What the windows' model asks of the front end that shows it, through two small interfaces it
// is given: the desktop (the screen's size, its resolution, the end of the program, a message
// to the user) and the translator of the texts the user reads. Without a front end the model
// answers for a 1920 × 1080 screen at 96 dots per inch, and in English.
//
// Names in this file: none transliterated.
#pragma once

#include <array>
#include <string>

namespace model {

/// The screen and the program's end, as the front end knows them.
class Desktop
{
public:
    virtual ~Desktop() = default;
    /// The primary screen's available area, in logical pixels.
    virtual double screenWidthPx() const { return 1920; }
    virtual double screenHeightPx() const { return 1080; }
    /// Logical dots per inch of the primary screen.
    virtual double dpi() const { return 96; }
    /// The frame a window manager puts round a window, in pixels: left, top, right, bottom.
    virtual std::array<int, 4> frameMargins() const { return {4, 23, 4, 4}; }
    /// A serif family with Greek letters, for the introduction.
    virtual std::string greekSerifFamily() const { return "DejaVu Serif"; }
    /// Where the screen is read a page's width at a time, scrolled upwards (a phone's page),
    /// that width in logical pixels; 0 where the whole screen is seen at once.
    virtual double columnWidthPx() const { return 0; }
    /// The width of a text (UTF-8) on one line in a font (family; points; bold), in logical
    /// pixels. The model's own answer errs wide: a text it finds to fit does.
    virtual double textWidthPx(const std::string &family, double points, bool bold,
                               const std::string &text) const;
    /// Closes every window at once.
    virtual void closeAll() {}
    /// Shows a modal message with an OK button and returns when the user has closed it.
    virtual void showMessage(const std::string &) {}
};

/// The front end's desktop from now on (not owned; nullptr: the model's own answers).
void setDesktop(Desktop *desktop);
Desktop &desktop();

/// Logical dots per inch of the primary screen, and pixels for twips and back.
double screenDpi();
double twipsToPixels(double twips);
double pixelsToTwips(double pixels);
/// The primary screen's available area, in twips.
double screenWidth();
double screenHeight();

/// Ends the program: every window closes at once and no event handler runs after it.
void endProgram();
/// Whether endProgram() has been called.
bool programEnded();
/// For tests: forget that the program was ended.
void resetProgramEnded();
/// Shows a message to the user, captioned with the program's name.
void showMessage(const std::string &text);

/// Answers a text the user reads in the program's language, from one catalogue.
class Translator
{
public:
    virtual ~Translator() = default;
    /// The translation of `text` (UTF-8) in `context`; the text itself when there is none.
    virtual std::string translate(const char *context, const char *text) const = 0;
};

/// The front end's translator from now on (not owned; nullptr: every text as written).
void setTranslator(const Translator *translator);
/// The text in the program's language. Every text the user reads passes through here.
std::string translate(const char *context, const char *text);

} // namespace model

/// Marks a text for the catalogue where it is written, in a table; it is translated where it is
/// read, with translate(context, text).
#define SKIAFOTO_TRANSLATE_NOOP(context, text) text
