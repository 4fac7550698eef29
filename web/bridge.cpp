// SPDX-License-Identifier: GPL-3.0-or-later
// The browser's front end of the core, built with Emscripten: the page is the screen (its size
// in CSS pixels at 96 dots per inch, set by the page), each window has a caption bar of the
// page's own counted in its frame, the texts come from the Greek catalogue built in, and the page
// reaches the core through a few C functions: the start, the user's moves on a control named by
// its window and its place among the window's controls as created, a new page size, and the
// whole state as it stands as JSON with the drawings' operations in a table of numbers beside
// it, from which the page paints every window.
//
// Names in this file: none transliterated.
#include "catalogue.h"
#include "json.h"

#include "forms/forms.h"
#include "handlers/apotelesma_events.h"
#include "handlers/connect.h"
#include "handlers/datafiles.h"
#include "handlers/descriptions.h"
#include "handlers/eisagogiki.h"
#include "handlers/history.h"
#include "handlers/lessons.h"
#include "handlers/readout.h"
#include "handlers/scenelink.h"
#include "handlers/scenes.h"
#include "kernel/report.h"
#include "model/controls.h"
#include "model/desktop.h"
#include "model/form.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The width of a text in a CSS font, as the page paints it.
EM_JS(double, pageTextWidth, (const char *font, const char *text), {
    const context = Module.skiafotoMeasure
        || (Module.skiafotoMeasure = document.createElement('canvas').getContext('2d'));
    context.font = UTF8ToString(font);
    return context.measureText(UTF8ToString(text)).width;
});

namespace {

using forms::FormId;
using web::Json;

// The height of the caption bar the page draws over each framed window, in CSS pixels.
constexpr int kCaptionHeight = 20;

// The page as the screen.
class PageDesktop : public model::Desktop
{
public:
    double screenWidthPx() const override { return width; }
    double screenHeightPx() const override { return height; }
    double dpi() const override { return 96; }
    std::array<int, 4> frameMargins() const override { return {0, kCaptionHeight, 0, 0}; }
    std::string greekSerifFamily() const override { return "DejaVu Serif"; }
    double columnWidthPx() const override { return column; }
    // The font as the page's painter (paint.js, cssFont) names it.
    double textWidthPx(const std::string &family, double points, bool bold,
                       const std::string &text) const override
    {
        const long px = std::max(1L, std::lround(points * 96.0 / 72.0));
        const std::string font = (bold ? "bold " : "") + std::to_string(px) + "px \"" + family
                                 + "\", \"DejaVu Serif\", \"Times New Roman\", serif";
        return pageTextWidth(font.c_str(), text.c_str());
    }
    void closeAll() override {}
    void showMessage(const std::string &text) override { messages.push_back(text); }

    double width = 1366, height = 768;
    // The width of the column a narrow page reads the introduction in; 0 on a wide page.
    double column = 0;
    std::vector<std::string> messages;
};

PageDesktop g_desktop;

// The Greek catalogue, or the texts as written.
class CatalogueTranslator : public model::Translator
{
public:
    CatalogueTranslator()
    {
        for (unsigned i = 0; i < web::kGreekCatalogueSize; ++i) {
            const web::CatalogueEntry &e = web::kGreekCatalogue[i];
            m_table.emplace(std::make_pair(std::string(e.context), std::string(e.source)),
                            e.translation);
        }
    }
    std::string translate(const char *context, const char *text) const override
    {
        const auto found = m_table.find({context, text});
        return found == m_table.end() ? std::string(text) : found->second;
    }

private:
    std::map<std::pair<std::string, std::string>, std::string> m_table;
};

class MessageNotifier : public kernel::Notifier
{
public:
    void message(const std::string &text) override
    {
        g_desktop.messages.push_back(model::translate("Kernel", text.c_str()));
    }
};

// The font's line height the page's fonts come near: about 1.16 of the pixel size.
double estimatedLineHeight(double points)
{
    return 1.164 * std::max(1.0, std::round(points * 96.0 / 72.0));
}

// A window's view: its client area is what the caption bar leaves of its outer place, edges
// rounded to pixels; it paints nothing (the page paints from the state), and counts its changes.
class PageFormView : public model::FormView
{
public:
    explicit PageFormView(model::Form &form)
        : m_form(form)
    {
    }
    model::Size pixelSize() const override { return m_size; }
    void erase(model::Colour) override { ++changes; }
    void draw(const model::DrawOp &, const model::UserFrame &) override { ++changes; }
    double lineHeight(const std::string &, double points, bool) override
    {
        return estimatedLineHeight(points);
    }
    bool geometryChanged() override
    {
        const auto pixel = [](double twips) { return int(std::lround(model::twipsToPixels(twips))); };
        const model::TwipsRect &o = m_form.outer();
        const int frameHeight = m_form.isBorderless() ? 0 : kCaptionHeight;
        const model::Size client {
            std::max(1, pixel(o.left + o.width) - pixel(o.left)),
            std::max(1, pixel(o.top + o.height) - pixel(o.top) - frameHeight)};
        const bool resized = client != m_size;
        m_size = client;
        ++changes;
        return resized;
    }
    void shown(bool) override { ++changes; }
    void hidden() override { ++changes; }
    void lowered() override { ++changes; }

    unsigned long changes = 0;

private:
    model::Form &m_form;
    model::Size m_size {1, 1};
};

// A picture box's view: the control's own rectangle.
class PagePictureView : public model::SurfaceView
{
public:
    explicit PagePictureView(model::PictureBox &box)
        : m_box(box)
    {
    }
    model::Size pixelSize() const override { return {m_box.rect().width, m_box.rect().height}; }
    void erase(model::Colour) override { ++changes; }
    void draw(const model::DrawOp &, const model::UserFrame &) override { ++changes; }
    double lineHeight(const std::string &, double points, bool) override
    {
        return estimatedLineHeight(points);
    }

    unsigned long changes = 0;

private:
    model::PictureBox &m_box;
};

std::array<std::unique_ptr<PageFormView>, 5> g_formViews;
std::vector<std::unique_ptr<PagePictureView>> g_pictureViews;

CatalogueTranslator &greek()
{
    static CatalogueTranslator translator;
    return translator;
}

bool g_started = false;

// How many times a surface's view was told of a change: its drawing, its size or its place.
unsigned long changesOf(const model::Surface &s)
{
    for (const auto &v : g_formViews)
        if (v && static_cast<const model::SurfaceView *>(v.get()) == s.view())
            return v->changes;
    for (const auto &v : g_pictureViews)
        if (static_cast<const model::SurfaceView *>(v.get()) == s.view())
            return v->changes;
    return 0;
}

// Whether a state lists only the drawings that changed since the last state read, and the
// count of changes each surface had when its drawing was last written.
bool g_onlyChanged = false;
std::map<const model::Surface *, unsigned long> g_written;
// How many drawings have been written in all, and each window's text as it was last written.
unsigned long g_drawingsWritten = 0;
std::array<std::string, std::size_t(FormId::diagrlinear) + 1> g_formsWritten;
std::array<std::vector<std::string>, std::size_t(FormId::diagrlinear) + 1> g_controlsWritten;

void makeViews(FormId id)
{
    model::Form &form = *forms::formOf(id);
    auto &view = g_formViews[std::size_t(id)];
    view = std::make_unique<PageFormView>(form);
    form.setView(view.get());
    view->geometryChanged();
    for (model::Control *c : form.createdControls())
        if (c->kind() == model::Control::PictureBoxKind) {
            auto *box = static_cast<model::PictureBox *>(c);
            g_pictureViews.push_back(std::make_unique<PagePictureView>(*box));
            box->model::Surface::setView(g_pictureViews.back().get());
        }
}

model::Control *controlAt(int form, int index)
{
    if (form < 0 || form > int(FormId::diagrlinear) || model::programEnded())
        return nullptr;
    model::Form *f = forms::formOf(FormId(form));
    if (!f || index < 0 || index >= int(f->createdControls().size()))
        return nullptr;
    model::Control *c = f->createdControls()[std::size_t(index)];
    // The user reaches only what shows.
    if (!f->isVisible() || !c->isVisible() || !c->isEnabled())
        return nullptr;
    return c;
}

template<class C> C *controlAs(int form, int index, model::Control::Kind kind)
{
    model::Control *c = controlAt(form, index);
    return c && c->kind() == kind ? static_cast<C *>(c) : nullptr;
}

model::ScrollBar *barAt(int form, int index)
{
    return controlAs<model::ScrollBar>(form, index, model::Control::ScrollBarKind);
}

// A window shown (control −1) or one of its picture boxes shown.
const model::Surface *surfaceAt(int form, int control)
{
    if (form < 0 || form > int(FormId::diagrlinear) || model::programEnded())
        return nullptr;
    const model::Form *f = forms::formOf(FormId(form));
    if (!f || !forms::isLoaded(FormId(form)) || !f->isVisible())
        return nullptr;
    if (control == -1)
        return f;
    auto *box = controlAs<model::PictureBox>(form, control, model::Control::PictureBoxKind);
    return box;
}

// ---- The state as JSON ----

const char *kindName(model::Control::Kind k)
{
    switch (k) {
    case model::Control::ScrollBarKind:
        return "scrollbar";
    case model::Control::CheckBoxKind:
        return "checkbox";
    case model::Control::OptionButtonKind:
        return "option";
    case model::Control::ButtonKind:
        return "button";
    case model::Control::LabelKind:
        return "label";
    case model::Control::PictureBoxKind:
        return "picture";
    }
    return "";
}

// A drawing's operations go to the page as numbers, not as text: each operation is kOpLength
// doubles in one table the page reads straight from the WebAssembly memory, in the order
// kOpFields names them. A text and its font are an index into a list written in the JSON (−1:
// none). Writing every coordinate as decimal text and parsing it again took most of a step.
const char *const kOpFields = R"(["kind","x1","y1","x2","y2","radius","arc","start","end","colour","filled","fillColour","width","style","fontSize","bold","serial","text"])";
constexpr std::size_t kOpLength = 18;

// The table of this state's operations, valid until the state is written again.
std::vector<double> g_ops;

void writeOps(Json &j, const model::Surface &s)
{
    const auto &drawing = s.drawingAsItStands();
    j.raw("{");
    j.key("at");
    j.integer(static_cast<long long>(g_ops.size()));
    j.raw(",");
    j.key("count");
    j.integer(static_cast<long long>(drawing.size()));
    j.raw(",");
    j.key("texts");
    j.raw("[");
    int texts = 0;
    for (const model::DrawOp &op : drawing) {
        double text = -1;
        if (!op.text.empty() || !op.font.empty()) {
            if (texts)
                j.raw(",");
            j.raw("[");
            j.string(op.text);
            j.raw(",");
            j.string(op.font);
            j.raw("]");
            text = texts++;
        }
        g_ops.insert(g_ops.end(), {double(op.kind), op.x1, op.y1, op.x2, op.y2, op.radius,
                                   double(op.arc), op.start, op.end, double(op.colour),
                                   double(op.filled), double(op.fillColour), double(op.width),
                                   double(op.style), op.fontSize, double(op.bold),
                                   double(op.serial), text});
    }
    j.raw("]}");
}

void writeSurface(Json &j, const model::Surface &s)
{
    const model::Frame f = s.frame();
    j.key("frame");
    j.raw("{");
    j.key("left");
    j.number(f.left);
    j.raw(",");
    j.key("top");
    j.number(f.top);
    j.raw(",");
    j.key("width");
    j.number(f.width);
    j.raw(",");
    j.key("height");
    j.number(f.height);
    j.raw("},");
    j.key("pixelWidth");
    j.integer(s.pixelWidth());
    j.raw(",");
    j.key("pixelHeight");
    j.integer(s.pixelHeight());
    j.raw(",");
    j.key("background");
    j.integer(s.backColor());
    j.raw(",");
    // The drawing as it stands; null when only changes are asked for and it has not changed.
    const unsigned long changes = changesOf(s);
    const auto written = g_written.find(&s);
    j.key("ops");
    if (g_onlyChanged && written != g_written.end() && written->second == changes) {
        j.raw("null");
        return;
    }
    g_written[&s] = changes;
    ++g_drawingsWritten;
    writeOps(j, s);
}

void writeControl(Json &j, const model::Control &c, int index)
{
    j.raw("{");
    j.key("index");
    j.integer(index);
    j.raw(",");
    j.key("kind");
    j.string(kindName(c.kind()));
    j.raw(",");
    const model::Rect &r = c.rect();
    j.key("rect");
    j.raw("[");
    j.integer(r.left);
    j.raw(",");
    j.integer(r.top);
    j.raw(",");
    j.integer(r.width);
    j.raw(",");
    j.integer(r.height);
    j.raw("],");
    j.key("caption");
    j.string(c.caption());
    j.raw(",");
    j.key("visible");
    j.boolean(c.isVisible());
    j.raw(",");
    j.key("enabled");
    j.boolean(c.isEnabled());
    j.raw(",");
    j.key("wordWrap");
    j.boolean(c.wordWrap());
    j.raw(",");
    j.key("font");
    j.raw("{");
    j.key("family");
    j.string(c.font().family);
    j.raw(",");
    j.key("points");
    j.number(c.font().points);
    j.raw(",");
    j.key("bold");
    j.boolean(c.font().bold);
    j.raw("}");
    switch (c.kind()) {
    case model::Control::ScrollBarKind: {
        const auto &b = static_cast<const model::ScrollBar &>(c);
        j.raw(",");
        j.key("orientation");
        j.string(b.orientation() == model::ScrollBar::Horizontal ? "horizontal" : "vertical");
        j.raw(",");
        j.key("value");
        j.integer(b.value());
        j.raw(",");
        j.key("min");
        j.integer(b.min());
        j.raw(",");
        j.key("max");
        j.integer(b.max());
        j.raw(",");
        j.key("smallChange");
        j.integer(b.smallChange());
        j.raw(",");
        j.key("largeChange");
        j.integer(b.largeChange());
        j.raw(",");
        j.key("shownValue");
        j.integer(b.shownValue());
        j.raw(",");
        j.key("shownScale");
        j.integer(b.shownScale());
        j.raw(",");
        j.key("dragged");
        j.boolean(b.isDragged());
        break;
    }
    case model::Control::CheckBoxKind:
        j.raw(",");
        j.key("value");
        j.integer(static_cast<const model::CheckBox &>(c).value());
        break;
    case model::Control::OptionButtonKind:
        j.raw(",");
        j.key("value");
        j.integer(static_cast<const model::OptionButton &>(c).value() ? 1 : 0);
        break;
    case model::Control::PictureBoxKind:
        j.raw(",");
        writeSurface(j, static_cast<const model::PictureBox &>(c));
        break;
    default:
        break;
    }
    j.raw("}");
}

const char *const kFormNames[] = {"eisagogiki", "apotelesma", "grafiki", "linearsource",
                                  "diagrlinear"};

void writeForm(Json &j, FormId id)
{
    const model::Form *f = forms::formOf(id);
    j.raw("{");
    j.key("id");
    j.integer(int(id));
    j.raw(",");
    j.key("name");
    j.string(kFormNames[int(id)]);
    j.raw(",");
    j.key("loaded");
    j.boolean(f != nullptr);
    if (!f) {
        g_controlsWritten[std::size_t(id)].clear();
        j.raw("}");
        return;
    }
    j.raw(",");
    j.key("caption");
    j.string(f->caption());
    j.raw(",");
    j.key("visible");
    j.boolean(f->isVisible());
    j.raw(",");
    j.key("borderless");
    j.boolean(f->isBorderless());
    j.raw(",");
    j.key("stackOrder");
    j.integer(static_cast<long long>(f->stackOrder()));
    const model::TwipsRect &o = f->outer();
    j.raw(",");
    j.key("twips");
    j.raw("[");
    j.number(o.left);
    j.raw(",");
    j.number(o.top);
    j.raw(",");
    j.number(o.width);
    j.raw(",");
    j.number(o.height);
    j.raw("],");
    // The outer place in CSS pixels, edges rounded as the client area's are.
    const auto pixel = [](double twips) { return std::lround(model::twipsToPixels(twips)); };
    j.key("outer");
    j.raw("[");
    j.integer(pixel(o.left));
    j.raw(",");
    j.integer(pixel(o.top));
    j.raw(",");
    j.integer(pixel(o.left + o.width) - pixel(o.left));
    j.raw(",");
    j.integer(pixel(o.top + o.height) - pixel(o.top));
    j.raw("],");
    j.key("captionHeight");
    j.integer(f->isBorderless() ? 0 : kCaptionHeight);
    j.raw(",");
    writeSurface(j, *f);
    j.raw(",");
    j.key("controls");
    j.raw("[");
    const auto &created = f->createdControls();
    std::vector<std::string> &lastControls = g_controlsWritten[std::size_t(id)];
    lastControls.resize(created.size());
    for (std::size_t i = 0; i < created.size(); ++i) {
        if (i)
            j.raw(",");
        // A control written as last time, its drawing unchanged, is only named as the same:
        // a step of a dragged thumb changes its bar and label and none of the others. It is
        // written in place and taken back when it is the same.
        const std::size_t at = j.text.size();
        const unsigned long drawingsBefore = g_drawingsWritten;
        writeControl(j, *created[i], int(i));
        if (g_onlyChanged && g_drawingsWritten == drawingsBefore
            && j.text.compare(at, std::string::npos, lastControls[i]) == 0) {
            j.text.resize(at);
            j.raw("{\"index\":");
            j.integer(static_cast<long long>(i));
            j.raw(",\"same\":true}");
        } else {
            lastControls[i].assign(j.text, at, std::string::npos);
        }
    }
    j.raw("],");
    // The Tab order, as places among the controls as created.
    j.key("tabOrder");
    j.raw("[");
    bool first = true;
    for (const model::Control *c : f->controls()) {
        if (!c->takesFocus())
            continue;
        const auto at = std::find(created.begin(), created.end(), c);
        if (!std::exchange(first, false))
            j.raw(",");
        j.integer(at - created.begin());
    }
    j.raw("]}");
}

std::string g_state;

} // namespace

extern "C" {

/// The page's size in CSS pixels, and the width of the column a narrow page reads the
/// introduction in (0 on a wide page), before the start.
EMSCRIPTEN_KEEPALIVE void skiafoto_set_screen(double width, double height, double column)
{
    g_desktop.width = std::max(1.0, width);
    g_desktop.height = std::max(1.0, height);
    g_desktop.column = std::isfinite(column) ? std::max(0.0, column) : 0.0;
}

/// "el" for Greek, anything else for English; before the start.
EMSCRIPTEN_KEEPALIVE void skiafoto_set_language(const char *language)
{
    if (!g_started)
        model::setTranslator(language && std::string(language) == "el" ? &greek() : nullptr);
}

/// Shows the introduction.
EMSCRIPTEN_KEEPALIVE void skiafoto_start()
{
    if (std::exchange(g_started, true))
        return;
    static MessageNotifier notifier;
    kernel::setNotifier(&notifier);
    model::setDesktop(&g_desktop);
    handlers::connectHandlers();
    forms::addCreatedHandler(makeViews);
    forms::eisagogiki().showForm();
}

/// The page has a new size (and column): the windows are placed and drawn anew on it, as the
/// view they show.
EMSCRIPTEN_KEEPALIVE void skiafoto_resize(double width, double height, double column)
{
    skiafoto_set_screen(width, height, column);
    if (!g_started || model::programEnded())
        return;
    // The introduction covers the new page, under the windows after CONTINUE; the graph window
    // takes the top-right quarter its load gives it, beside the quarter of the cylindrical
    // sources (it places itself only at its first use); then the view shown is built again, which
    // places the other windows.
    auto &intro = forms::eisagogiki();
    intro.cls();
    handlers::eisagogiki_Form_Load();
    if (forms::isLoaded(FormId::grafiki)) {
        auto &g = forms::grafiki();
        g.setWidthTw(model::screenWidth() / 2);
        g.setHeightTw(model::screenHeight() / 2);
        g.setTopTw(0);
        g.setLeftTw(model::screenWidth() / 2);
    }
    if (!forms::isLoaded(FormId::apotelesma) || !forms::apotelesma().isVisible())
        return;
    // The zoom view fills the new page as ZOOM filled the old one; its drawing then places the
    // examined point's bar by the new size.
    if (forms::zoomflag == -1) {
        auto &a = forms::apotelesma();
        a.setWidthTw(model::screenWidth());
        a.setHeightTw(model::screenHeight());
        a.setTopTw(0);
        a.setLeftTw(0);
    }
    handlers::rebuild();
}

EMSCRIPTEN_KEEPALIVE int skiafoto_press(int form, int index)
{
    auto *b = controlAs<model::Button>(form, index, model::Control::ButtonKind);
    if (b)
        b->press();
    return b != nullptr;
}

EMSCRIPTEN_KEEPALIVE int skiafoto_toggle(int form, int index)
{
    auto *b = controlAs<model::CheckBox>(form, index, model::Control::CheckBoxKind);
    if (b)
        b->toggle();
    return b != nullptr;
}

EMSCRIPTEN_KEEPALIVE int skiafoto_choose(int form, int index)
{
    auto *b = controlAs<model::OptionButton>(form, index, model::Control::OptionButtonKind);
    if (b)
        b->choose();
    return b != nullptr;
}

/// An arrow: −1 towards the Min end, +1 towards the Max end.
EMSCRIPTEN_KEEPALIVE int skiafoto_arrow(int form, int index, int direction)
{
    auto *b = barAt(form, index);
    if (b)
        b->arrow(direction < 0 ? -1 : 1);
    return b != nullptr;
}

/// A click in the trough (or Page Up / Page Down): −1 towards the Min end, +1 towards Max.
EMSCRIPTEN_KEEPALIVE int skiafoto_page(int form, int index, int direction)
{
    auto *b = barAt(form, index);
    if (b)
        b->page(direction < 0 ? -1 : 1);
    return b != nullptr;
}

/// The thumb dragged to the value that stands at `fraction` along the bar (0 at the Min end).
EMSCRIPTEN_KEEPALIVE int skiafoto_drag(int form, int index, double fraction)
{
    auto *b = barAt(form, index);
    if (!b || !std::isfinite(fraction))
        return 0;
    // As a desktop's bar: the drag begins when the thumb reaches another value.
    const int v = b->range().valueAlong(std::clamp(fraction, 0.0, 1.0));
    if (v != b->value())
        b->drag(v);
    return 1;
}

EMSCRIPTEN_KEEPALIVE int skiafoto_release(int form, int index)
{
    auto *b = barAt(form, index);
    if (b && b->isDragged())
        b->release();
    return b != nullptr;
}

/// Writes a bar's value as a key does (Home: its Min, End: its Max).
EMSCRIPTEN_KEEPALIVE int skiafoto_set_value(int form, int index, int value)
{
    auto *b = barAt(form, index);
    if (b)
        b->setValue(value);
    return b != nullptr;
}

/// Escape: BACK, in the zoom view.
EMSCRIPTEN_KEEPALIVE int skiafoto_escape()
{
    if (!g_started || model::programEnded() || forms::zoomflag != -1)
        return 0;
    auto &f = forms::apotelesma();
    if (!f.isVisible() || !f.Command3->isVisible())
        return 0;
    f.Command3->press();
    return 1;
}

namespace {

const char *writeState(bool onlyChanged)
{
    g_onlyChanged = onlyChanged;
    g_ops.clear();
    Json j;
    j.text.reserve(g_state.capacity());
    j.raw("{");
    j.key("screen");
    j.raw("[");
    j.number(g_desktop.width);
    j.raw(",");
    j.number(g_desktop.height);
    j.raw("],");
    j.key("ended");
    j.boolean(model::programEnded());
    j.raw(",");
    j.key("zoom");
    j.boolean(forms::zoomflag == -1);
    j.raw(",");
    j.key("messages");
    j.raw("[");
    for (std::size_t i = 0; i < g_desktop.messages.size(); ++i) {
        if (i)
            j.raw(",");
        j.string(g_desktop.messages[i]);
    }
    g_desktop.messages.clear();
    j.raw("],");
    j.key("opFields");
    j.raw(kOpFields);
    j.raw(",");
    j.key("forms");
    j.raw("[");
    for (int id = 0; id <= int(FormId::diagrlinear); ++id) {
        if (id)
            j.raw(",");
        // A window written as it was last time, its drawings unchanged, is only named as the
        // same: at a step of a dragged thumb most windows are, and the page reads and sets
        // nothing of theirs.
        const std::size_t at = j.text.size();
        const unsigned long drawingsBefore = g_drawingsWritten;
        writeForm(j, FormId(id));
        std::string &last = g_formsWritten[std::size_t(id)];
        if (onlyChanged && g_drawingsWritten == drawingsBefore
            && j.text.compare(at, std::string::npos, last) == 0) {
            j.text.resize(at);
            j.raw("{\"id\":");
            j.integer(id);
            j.raw(",\"same\":true}");
        } else {
            last.assign(j.text, at, std::string::npos);
        }
    }
    j.raw("],");
    // Where the operations' table lies in the WebAssembly memory, in bytes.
    j.key("opTable");
    j.integer(static_cast<long long>(reinterpret_cast<std::uintptr_t>(g_ops.data())));
    j.raw(",");
    j.key("opLength");
    j.integer(static_cast<long long>(kOpLength));
    j.raw("}");
    g_state = std::move(j.text);
    return g_state.c_str();
}

} // namespace

/// The whole state as JSON (UTF-8) and its operations' table, both valid until the next call.
EMSCRIPTEN_KEEPALIVE const char *skiafoto_state()
{
    return writeState(false);
}

/// The state as skiafoto_state() gives it, but each surface's operations are null when its
/// drawing has not changed since it was last written by either call, and a window written
/// exactly as the last call wrote it, its drawings unchanged, is only {"id", "same": true}, and
/// so is a control ({"index", "same": true}).
EMSCRIPTEN_KEEPALIVE const char *skiafoto_state_changes()
{
    return writeState(true);
}

/// The readout for the pointer resting at (x, y), in the logical pixels of a window's client
/// area (control −1) or of one of its picture boxes (its place among the window's controls);
/// an empty text where there is none. Valid until the next call.
EMSCRIPTEN_KEEPALIVE const char *skiafoto_readout(int form, int control, double x, double y)
{
    static std::string text;
    text.clear();
    const model::Surface *surface = surfaceAt(form, control);
    if (surface && std::isfinite(x) && std::isfinite(y))
        text = handlers::readoutAt(FormId(form), *surface, {x, y});
    return text.c_str();
}

/// What a screen reader reads, as JSON: for each window that has come into being, its name and
/// description and those of its controls (by their place among the window's controls):
/// [{"id", "name", "description", "controls": [{"index", "name", "description"}]}]. Valid until
/// the next call.
EMSCRIPTEN_KEEPALIVE const char *skiafoto_descriptions()
{
    static std::string text;
    Json j;
    j.raw("[");
    bool firstForm = true;
    for (int id = 0; id <= int(FormId::diagrlinear) && g_started && !model::programEnded(); ++id) {
        if (!forms::isLoaded(FormId(id)))
            continue;
        const auto &controls = forms::formOf(FormId(id))->createdControls();
        const std::vector<handlers::Described> parts = handlers::described(FormId(id));
        handlers::Described window;
        for (const handlers::Described &part : parts)
            if (!part.control)
                window = part;
        j.raw(std::exchange(firstForm, false) ? "{" : ",{");
        j.key("id");
        j.integer(id);
        j.raw(",");
        j.key("name");
        j.string(window.name);
        j.raw(",");
        j.key("description");
        j.string(window.description);
        j.raw(",");
        j.key("controls");
        j.raw("[");
        bool firstControl = true;
        for (const handlers::Described &part : parts) {
            const auto at = std::find(controls.begin(), controls.end(), part.control);
            if (!part.control || at == controls.end())
                continue;
            j.raw(std::exchange(firstControl, false) ? "{" : ",{");
            j.key("index");
            j.integer(at - controls.begin());
            j.raw(",");
            j.key("name");
            j.string(part.name);
            j.raw(",");
            j.key("description");
            j.string(part.description);
            j.raw("}");
        }
        j.raw("]}");
    }
    j.raw("]");
    text = std::move(j.text);
    return text.c_str();
}

/// The numbers behind a window's drawing as CSV: which 0 the light at each height, 1 the
/// zones; an empty text for a window without (all but the graph and the linear diagram).
EMSCRIPTEN_KEEPALIVE const char *skiafoto_data(int form, int which)
{
    static std::string text;
    text.clear();
    if (!g_started || model::programEnded() || !forms::isLoaded(FormId::apotelesma)
        || !forms::isLoaded(FormId::linearsource))
        return text.c_str();
    if (form == int(FormId::grafiki))
        text = which == 0 ? handlers::cylindricalProfileCsv() : handlers::cylindricalZonesCsv();
    else if (form == int(FormId::diagrlinear))
        text = which == 0 ? handlers::linearProfileCsv() : handlers::linearZonesCsv();
    return text.c_str();
}

/// Undo (−1) or redo (+1) a step; 1 when there was one.
EMSCRIPTEN_KEEPALIVE int skiafoto_undo(int direction)
{
    if (!g_started || model::programEnded())
        return 0;
    return direction < 0 ? handlers::history().undo() : handlers::history().redo();
}

/// Whether there is a step to undo (−1) or to redo (+1).
EMSCRIPTEN_KEEPALIVE int skiafoto_can_undo(int direction)
{
    return direction < 0 ? handlers::history().canUndo() : handlers::history().canRedo();
}

/// The start scene, as one step.
EMSCRIPTEN_KEEPALIVE int skiafoto_reset()
{
    if (!g_started || !handlers::scenesShown())
        return 0;
    handlers::resetScene();
    return 1;
}

/// The scene as it stands as a scene file's text. Valid until the next call.
EMSCRIPTEN_KEEPALIVE const char *skiafoto_scene()
{
    static std::string text;
    text = g_started ? handlers::sceneText() : std::string();
    return text.c_str();
}

/// Opens a scene file's text (UTF-8, `length` bytes of a file of `total` bytes; the page sends
/// no more of a file too large than tells it so) as one step: an empty text when it was shown,
/// else one line that says why not, and nothing changes. The values it leaves out, and its title
/// and note, are told among the state's messages.
EMSCRIPTEN_KEEPALIVE const char *skiafoto_open_scene(const char *bytes, int length, double total)
{
    static std::string error;
    error.clear();
    if (!g_started || !bytes || length < 0)
        return error.c_str();
    const bool larger = std::isfinite(total) && total > length;
    const handlers::Opening o
        = handlers::openSceneText(std::string_view(bytes, std::size_t(length)),
                                  larger ? std::size_t(total) : std::size_t(length));
    error = o.error;
    for (const std::string *told : {&o.missing, &o.said})
        if (!told->empty())
            g_desktop.messages.push_back(*told);
    return error.c_str();
}

/// The lessons as JSON, in the program's language: [{"title", "note"}]. Valid until the next
/// call.
EMSCRIPTEN_KEEPALIVE const char *skiafoto_lessons()
{
    static std::string text;
    Json j;
    j.raw("[");
    bool first = true;
    for (const handlers::Lesson &l : handlers::lessons()) {
        j.raw(std::exchange(first, false) ? "{" : ",{");
        j.key("title");
        j.string(handlers::inProgramLanguage(l.file.title));
        j.raw(",");
        j.key("note");
        j.string(handlers::inProgramLanguage(l.file.note));
        j.raw("}");
    }
    j.raw("]");
    text = std::move(j.text);
    return text.c_str();
}

/// Opens the lesson at a place of the list as one step; 1 when it was shown.
EMSCRIPTEN_KEEPALIVE int skiafoto_open_lesson(int index)
{
    return g_started && index >= 0 && handlers::openLesson(std::size_t(index));
}

/// The link's fragment for the scene as it stands (`lesson=N` or `scene=…`, without the `#`);
/// empty while the scenes are not shown. Valid until the next call.
EMSCRIPTEN_KEEPALIVE const char *skiafoto_scene_fragment()
{
    static std::string text;
    text = g_started ? handlers::sceneFragment() : std::string();
    return text.c_str();
}

/// Opens a link's fragment as `skiafoto FILE` opens a file: CONTINUE, as the user would press it,
/// then the scene as one step. An empty text when it was shown, else one line that says why
/// not, and nothing changes (a link refused at the start leaves the introduction). Its title and
/// note are told among the state's messages.
EMSCRIPTEN_KEEPALIVE const char *skiafoto_open_fragment(const char *fragment)
{
    static std::string error;
    error.clear();
    if (!g_started || !fragment || model::programEnded())
        return error.c_str();
    error = handlers::fragmentRefusal(fragment);
    if (!error.empty())
        return error.c_str();
    if (!handlers::scenesShown() && forms::isLoaded(FormId::eisagogiki))
        forms::eisagogiki().Command1->press();
    const handlers::Opening o = handlers::openFragment(fragment);
    error = o.error;
    for (const std::string *told : {&o.missing, &o.said})
        if (!told->empty())
            g_desktop.messages.push_back(*told);
    return error.c_str();
}

} // extern "C"
