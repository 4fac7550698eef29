// SPDX-License-Identifier: GPL-3.0-or-later
// The front end's desktop and translator, and the model's own answers without them.
#include "desktop.h"

#include "userframe.h"

#include <cstddef>
#include <string>

namespace model {

namespace {

Desktop g_ownDesktop;
Desktop *g_desktop = nullptr;
const Translator *g_translator = nullptr;
bool g_ended = false;

} // namespace

void setDesktop(Desktop *d)
{
    g_desktop = d;
}

Desktop &desktop()
{
    return g_desktop ? *g_desktop : g_ownDesktop;
}

double screenDpi()
{
    const double dpi = desktop().dpi();
    return dpi > 0 ? dpi : 96.0;
}

double twipsToPixels(double twips)
{
    return twips * screenDpi() / kTwipsPerInch;
}

double pixelsToTwips(double pixels)
{
    return pixels * kTwipsPerInch / screenDpi();
}

double Desktop::textWidthPx(const std::string &, double points, bool bold,
                            const std::string &text) const
{
    // Each letter as wide as a serif face's wide ones, in ems: a space, a capital, any other.
    const double em = points * screenDpi() / 72.0;
    double width = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if ((c & 0xC0) == 0x80)
            continue; // the rest of a letter's UTF-8 bytes
        width += c == ' ' ? 0.35 : (c >= 'A' && c <= 'Z') || c >= 0xC0 ? 0.8 : 0.62;
    }
    return width * em * (bold ? 1.1 : 1.0);
}

double screenWidth()
{
    return pixelsToTwips(desktop().screenWidthPx());
}

double screenHeight()
{
    return pixelsToTwips(desktop().screenHeightPx());
}

void endProgram()
{
    g_ended = true;
    desktop().closeAll();
}

bool programEnded()
{
    return g_ended;
}

void resetProgramEnded()
{
    g_ended = false;
}

void showMessage(const std::string &text)
{
    desktop().showMessage(text);
}

void setTranslator(const Translator *translator)
{
    g_translator = translator;
}

std::string translate(const char *context, const char *text)
{
    return g_translator ? g_translator->translate(context, text) : std::string(text);
}

} // namespace model
