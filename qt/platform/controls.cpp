// SPDX-License-Identifier: GPL-3.0-or-later
// The widgets of the model's controls and their places in the window's frame.
#include "controls.h"

#include "accessible.h"
#include "form.h"

#include "model/form.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStyleOptionSlider>
#include <QStylePainter>

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {

namespace {

const char *const kDesignWidth = "designWidth";

// The focus mark of a scroll bar: its width in pixels and the contrast it keeps at least.
constexpr int kFocusWidth = 2;
constexpr double kFocusContrast = 3.5;

// The contrast ratio of two colours, (L1 + 0.05) / (L2 + 0.05) of their relative luminances
// (WCAG 2.1), from 1 to 21.
double contrastRatio(const QColor &a, const QColor &b)
{
    const auto luminance = [](const QColor &c) {
        const auto linear = [](double v) {
            return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The width the caption needs on one line. A push button needs its text and margins only: the
// style's own minimum width of a button would widen even captions that fit.
int neededWidth(const QWidget &control)
{
    if (const auto *button = qobject_cast<const QPushButton *>(&control)) {
        const QStyle *style = button->style();
        return button->fontMetrics().horizontalAdvance(button->text())
            + 2 * style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button)
            + 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
    }
    return control.sizeHint().width();
}

// How wide the control may grow to the right before it covers a control beside it. Controls
// that the layout lets touch by a pixel row at top or bottom do not count as beside it.
int roomToTheRight(const QWidget &control)
{
    int room = std::numeric_limits<int>::max();
    if (!control.parentWidget())
        return room;
    const int top = control.y() + 1, bottom = control.y() + control.height() - 1;
    for (const QWidget *other :
         control.parentWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (other == &control || other->isWindow() || other->x() <= control.x())
            continue;
        if (other->y() < bottom && other->y() + other->height() > top)
            room = std::min(room, other->x() - control.x());
    }
    return room;
}

} // namespace

void fitCaption(QWidget &control)
{
    // A caption wider than its control's design width would be cut off: the control grows to
    // the right to show it whole, as far as the next control beside it. A check box that still
    // cannot show it on one line wraps it. Labels that wrap their text keep their width.
    if (const auto *label = qobject_cast<const QLabel *>(&control); label && label->wordWrap())
        return;
    const QVariant design = control.property(kDesignWidth);
    const int base = design.isValid() ? design.toInt() : control.width();
    const int wanted = neededWidth(control);
    const int width = std::max(base, std::min(wanted, roomToTheRight(control)));
    control.resize(width, control.height());
    if (auto *box = qobject_cast<CheckBox *>(&control))
        box->setWrapsCaption(wanted > width);
}

void fitCaptions(QWidget &window)
{
    for (QWidget *control : window.findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (qobject_cast<QAbstractButton *>(control) || qobject_cast<QLabel *>(control))
            fitCaption(*control);
}

QWidget *widgetOf(const model::Control &control)
{
    return dynamic_cast<QWidget *>(control.view());
}

ControlMirror::ControlMirror(QWidget &widget, model::Control &shown)
    : m_widget(widget)
    , m_control(&shown)
{
    m_control->setView(this);
}

ControlMirror::~ControlMirror()
{
    if (m_control->view() == this)
        m_control->setView(nullptr);
}

model::Form &ControlMirror::modelFormFor(QWidget *parent)
{
    for (QWidget *w = parent; w; w = w->parentWidget())
        if (auto *form = qobject_cast<Form *>(w))
            return form->formModel();
    // Controls on a widget that shows no window of the model belong to one kept for them.
    static auto *loose = new model::Form(std::string());
    return *loose;
}

void ControlMirror::controlChanged()
{
    const model::Control &c = *m_control;
    const model::Rect &r = c.rect();
    const bool slider = c.kind() == model::Control::ScrollBarKind;
    const bool captionChanged = m_first || c.caption() != m_shownCaption;
    m_shownCaption = c.caption();
    if (captionChanged && !slider) {
        const QString text = QString::fromStdString(c.caption());
        if (auto *button = dynamic_cast<QAbstractButton *>(&m_widget))
            button->setText(text);
        else if (auto *label = dynamic_cast<QLabel *>(&m_widget))
            label->setText(text);
    }
    if (!c.font().family.empty() && c.font().points > 0) {
        QFont f(QString::fromStdString(c.font().family));
        f.setPointSizeF(c.font().points);
        f.setBold(c.font().bold);
        if (f != m_widget.font())
            m_widget.setFont(f);
    }
    if (m_first || c.placements() != m_shownPlacements) {
        // Placed: at the rectangle laid out, and a caption that does not fit widens it.
        m_widget.setGeometry(toQt(r));
        if (c.placements() != m_shownPlacements && !slider) {
            m_widget.setProperty(kDesignWidth, m_widget.width());
            fitCaption(m_widget);
        }
    } else {
        if (r != m_shownRect) {
            // Moved or sized by code: a widened control keeps its width until its width is set.
            if (r.width != m_shownRect.width || r.height != m_shownRect.height)
                m_widget.resize(r.width != m_shownRect.width ? r.width : m_widget.width(),
                                r.height != m_shownRect.height ? r.height : m_widget.height());
            if (r.left != m_shownRect.left || r.top != m_shownRect.top)
                m_widget.move(r.left != m_shownRect.left ? r.left : m_widget.x(),
                              r.top != m_shownRect.top ? r.top : m_widget.y());
        }
        // A label's new text that is wider than the label widens it.
        if (captionChanged && c.kind() == model::Control::LabelKind)
            fitCaption(m_widget);
    }
    m_shownRect = r;
    m_shownPlacements = c.placements();
    m_first = false;
    if (auto *label = dynamic_cast<QLabel *>(&m_widget); label && label->wordWrap() != c.wordWrap())
        label->setWordWrap(c.wordWrap());
    if (m_widget.isHidden() == c.isVisible())
        m_widget.setVisible(c.isVisible());
    if (m_widget.isEnabled() != c.isEnabled())
        m_widget.setEnabled(c.isEnabled());
    mirrorOwn();
}

namespace {

// The model's value shown on a widget, without the widget's own signals.
template<class W, class F> void quietly(W &widget, F set)
{
    const QSignalBlocker quiet(&widget);
    set();
}

} // namespace

ScrollBar::ScrollBar(model::ScrollBar &shown, QWidget *parent)
    : QScrollBar(shown.orientation() == model::ScrollBar::Horizontal ? Qt::Horizontal : Qt::Vertical,
                 parent)
    , ControlMirror(*this, shown)
{
    connectModel();
}

ScrollBar::ScrollBar(Qt::Orientation orientation, QWidget *parent)
    : QScrollBar(orientation, parent)
    , ControlMirror(*this,
                    *modelFormFor(parent).add<model::ScrollBar>(
                        orientation == Qt::Horizontal ? model::ScrollBar::Horizontal
                                                      : model::ScrollBar::Vertical))
{
    connectModel();
}

void ScrollBar::connectModel()
{
    installAccessibleInterfaces();
    setTracking(false);
    setFocusPolicy(Qt::StrongFocus);
    QPointer<ScrollBar> self(this);
    model().change.connect([self] {
        if (self)
            emit self->change();
    });
    model().dragged.connect([self] {
        if (self)
            emit self->dragged();
    });
    // An arrow or a trough click moves Qt's value; the model takes it and raises change.
    connect(this, &QAbstractSlider::valueChanged, this, [this](int v) {
        if (!m_mirroring)
            model().setValue(v);
    });
    connect(this, &QAbstractSlider::actionTriggered, this, &ScrollBar::mirrorStep);
    connect(this, &QAbstractSlider::sliderMoved, this, [this](int position) {
        if (isSliderDown() && position != model().value())
            model().drag(position);
    });
    connect(this, &QAbstractSlider::sliderReleased, this, [this] { model().release(); });
    m_mirroring = true;
    controlChanged();
    m_mirroring = false;
}

void ScrollBar::mirrorOwn()
{
    const model::ScrollRange &r = model().range();
    const bool was = m_mirroring;
    m_mirroring = true;
    quietly(*this, [&] {
        setRange(r.lowest(), r.highest());
        // The end that reads Min is always the left (top) one; with Min above Max that is Qt's
        // maximum.
        setInvertedAppearance(r.reversed());
        setInvertedControls(r.reversed());
        setSingleStep(r.smallChange());
        setPageStep(r.largeChange());
        QScrollBar::setValue(model().value());
    });
    m_mirroring = was;
}

void ScrollBar::paintEvent(QPaintEvent *event)
{
    QScrollBar::paintEvent(event);
    if (!hasFocus())
        return;
    // The style draws no focus mark on a scroll bar: a bar the keys will move is framed, two
    // pixels wide, in the highlight colour darkened until it stands out from the window around
    // the bar and from the bar's own colours, its outline included, by 3:1 at least.
    const auto *window = qobject_cast<const Surface *>(parentWidget());
    const QColor around
        = window ? toQColor(window->backColor()) : palette().color(QPalette::Window);
    const QColor bar[]
        = {around, palette().color(QPalette::Window), palette().color(QPalette::Button),
           palette().color(QPalette::Base), palette().color(QPalette::Window).darker(140)};
    QColor mark = palette().color(QPalette::Highlight);
    for (int i = 0; i < 20; ++i) {
        const bool standsOut = std::all_of(std::begin(bar), std::end(bar), [&](const QColor &c) {
            return contrastRatio(mark, c) >= kFocusContrast;
        });
        if (standsOut)
            break;
        mark = mark.darker(115);
    }
    QPainter painter(this);
    painter.setPen(QPen(mark, kFocusWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    // A pen of even width is centred on the path between pixels: the rectangle one pixel inside
    // the edges paints the two outermost rows and columns.
    painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}

void ScrollBar::mirrorStep(int action)
{
    // Qt steps towards its own maximum even when the appearance is inverted; turn the step round
    // so that the thumb moves the way the arrow or the trough click points. The step is taken
    // from the value, which has not moved yet: the slider position has been clamped already, so
    // mirroring it about the value would leave a thumb at the end stuck there.
    const model::ScrollRange r = range();
    if (!r.reversed())
        return;
    switch (action) {
    case SliderSingleStepAdd:
        setSliderPosition(r.arrow(value(), 1));
        break;
    case SliderSingleStepSub:
        setSliderPosition(r.arrow(value(), -1));
        break;
    case SliderPageStepAdd:
        setSliderPosition(r.page(value(), 1));
        break;
    case SliderPageStepSub:
        setSliderPosition(r.page(value(), -1));
        break;
    default:
        break;
    }
}

void ScrollBar::keyPressEvent(QKeyEvent *event)
{
    const int v = value();
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        setValue(range().arrow(v, -1));
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        setValue(range().arrow(v, 1));
        break;
    case Qt::Key_PageUp:
        setValue(range().page(v, -1));
        break;
    case Qt::Key_PageDown:
        setValue(range().page(v, 1));
        break;
    case Qt::Key_Home:
        setValue(min());
        break;
    case Qt::Key_End:
        setValue(max());
        break;
    default:
        QScrollBar::keyPressEvent(event);
        return;
    }
    event->accept();
}

void ScrollBar::wheelEvent(QWheelEvent *event)
{
    // Qt turns the wheel round on a bar whose controls are inverted, and its horizontal bars take
    // the wheel's up as a move to the right: one rule for every bar instead, as on any scroll bar
    // of a desktop: turning up (or left) moves the thumb up (or left), towards the Min end. A
    // notch of 120 eighths of a degree is Qt's usual step (the wheel's lines, at most a page);
    // finer wheels and touch pads add up to notches.
    const QPoint delta = event->angleDelta();
    m_wheelRest += delta.y() != 0 ? delta.y() : delta.x();
    const int notches = m_wheelRest / 120;
    if (notches == 0) {
        event->accept();
        return;
    }
    m_wheelRest -= notches * 120;
    const int lines = std::max(1, QApplication::wheelScrollLines());
    const int step = std::clamp(lines * singleStep(), 1, std::max(1, pageStep()));
    setValue(range().moved(value(), -notches, step));
    event->accept();
}

QMenu *ScrollBar::contextMenu(QPoint at)
{
    const bool horizontal = orientation() == Qt::Horizontal;
    const auto text = [horizontal](const char *across, const char *down) {
        return QCoreApplication::translate("ScrollBar", horizontal ? across : down);
    };
    auto *menu = new QMenu(this);
    QPointer<ScrollBar> self(this);
    const auto act = [menu, self](const QString &caption, auto toValue) {
        menu->addAction(caption, [self, toValue] {
            if (self)
                self->setValue(toValue(*self));
        });
    };
    // The value under the place clicked, counted along the groove the thumb's centre runs in.
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect groove
        = style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarGroove, this);
    const QRect thumb
        = style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this);
    const int thumbLength = horizontal ? thumb.width() : thumb.height();
    const int span = std::max(0, (horizontal ? groove.width() : groove.height()) - thumbLength);
    const int along = (horizontal ? at.x() - groove.x() : at.y() - groove.y()) - thumbLength / 2;
    const int here
        = QStyle::sliderValueFromPosition(std::min(min(), max()), std::max(min(), max()),
                                          std::clamp(along, 0, span), span, min() > max());
    act(text(QT_TRANSLATE_NOOP("ScrollBar", "Scroll here"),
             QT_TRANSLATE_NOOP("ScrollBar", "Scroll here")),
        [here](const ScrollBar &) { return here; });
    menu->addSeparator();
    act(text(QT_TRANSLATE_NOOP("ScrollBar", "Left edge"), QT_TRANSLATE_NOOP("ScrollBar", "Top")),
        [](const ScrollBar &b) { return b.min(); });
    act(text(QT_TRANSLATE_NOOP("ScrollBar", "Right edge"),
             QT_TRANSLATE_NOOP("ScrollBar", "Bottom")),
        [](const ScrollBar &b) { return b.max(); });
    menu->addSeparator();
    act(text(QT_TRANSLATE_NOOP("ScrollBar", "Page left"),
             QT_TRANSLATE_NOOP("ScrollBar", "Page up")),
        [](const ScrollBar &b) { return b.range().page(b.value(), -1); });
    act(text(QT_TRANSLATE_NOOP("ScrollBar", "Page right"),
             QT_TRANSLATE_NOOP("ScrollBar", "Page down")),
        [](const ScrollBar &b) { return b.range().page(b.value(), 1); });
    menu->addSeparator();
    act(text(QT_TRANSLATE_NOOP("ScrollBar", "Scroll left"),
             QT_TRANSLATE_NOOP("ScrollBar", "Scroll up")),
        [](const ScrollBar &b) { return b.range().arrow(b.value(), -1); });
    act(text(QT_TRANSLATE_NOOP("ScrollBar", "Scroll right"),
             QT_TRANSLATE_NOOP("ScrollBar", "Scroll down")),
        [](const ScrollBar &b) { return b.range().arrow(b.value(), 1); });
    return menu;
}

void ScrollBar::contextMenuEvent(QContextMenuEvent *event)
{
    // Qt's own menu sends a bar whose Min is the larger number to the opposite end.
    QMenu *menu = contextMenu(event->pos());
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
    event->accept();
}

CheckBox::CheckBox(model::CheckBox &shown, QWidget *parent)
    : QCheckBox(parent)
    , ControlMirror(*this, shown)
{
    connectModel();
}

CheckBox::CheckBox(const QString &caption, QWidget *parent)
    : QCheckBox(parent)
    , ControlMirror(*this, *modelFormFor(parent).add<model::CheckBox>(caption.toStdString()))
{
    connectModel();
}

void CheckBox::connectModel()
{
    QPointer<CheckBox> self(this);
    model().click.connect([self] {
        if (self)
            emit self->clickEvent();
    });
    // However the box was turned over (a click, Space, a screen reader's toggle), the model
    // takes the new value and raises click.
    connect(this, &QCheckBox::toggled, this, [this](bool on) { model().setValue(on ? 1 : 0); });
    controlChanged();
}

void CheckBox::mirrorOwn()
{
    if (isChecked() != (model().value() != 0))
        quietly(*this, [&] { setChecked(model().value() != 0); });
}

void CheckBox::setWrapsCaption(bool wraps)
{
    if (wraps != m_wraps) {
        m_wraps = wraps;
        update();
    }
}

QRect CheckBox::captionRect() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    return style()->subElementRect(QStyle::SE_CheckBoxContents, &option, this);
}

QFont CheckBox::captionFont() const
{
    // The control's own font when the broken caption fits its height; otherwise the largest
    // smaller size that fits, down to 6 points.
    QFont f = font();
    if (!m_wraps)
        return f;
    const QRect room = captionRect();
    for (double size = f.pointSizeF(); size >= 6; size -= 0.5) {
        f.setPointSizeF(size);
        const QRect needed = QFontMetrics(f).boundingRect(
            QRect(0, 0, room.width(), 10 * room.height()), Qt::TextWordWrap, text());
        if (needed.height() <= room.height() && needed.width() <= room.width())
            break;
    }
    return f;
}

void CheckBox::paintEvent(QPaintEvent *event)
{
    if (!m_wraps) {
        QCheckBox::paintEvent(event);
        return;
    }
    // The indicator as the style draws it, and the caption broken into lines beside it.
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    option.text.clear();
    painter.drawControl(QStyle::CE_CheckBox, option);
    const QRect text = captionRect();
    painter.setFont(captionFont());
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, caption);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = painter.boundingRect(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
                                          caption);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

OptionButton::OptionButton(model::OptionButton &shown, QWidget *parent)
    : QRadioButton(parent)
    , ControlMirror(*this, shown)
{
    connectModel();
}

OptionButton::OptionButton(const QString &caption, QWidget *parent)
    : QRadioButton(parent)
    , ControlMirror(*this, *modelFormFor(parent).add<model::OptionButton>(caption.toStdString()))
{
    connectModel();
}

void OptionButton::connectModel()
{
    installAccessibleInterfaces();
    // Qt's own grouping makes the whole group one Tab stop; the model keeps the group instead.
    setAutoExclusive(false);
    QPointer<OptionButton> self(this);
    model().click.connect([self] {
        if (self)
            emit self->clickEvent();
    });
    controlChanged();
}

void OptionButton::mirrorOwn()
{
    if (isChecked() != model().value())
        quietly(*this, [&] { setChecked(model().value()); });
}

void OptionButton::nextCheckState()
{
    // The user's choice, by the mouse or the keys: chosen (again, if it was), then click.
    model().choose();
}

Button::Button(model::Button &shown, QWidget *parent)
    : QPushButton(parent)
    , ControlMirror(*this, shown)
{
    connectModel();
}

Button::Button(const QString &caption, QWidget *parent)
    : QPushButton(parent)
    , ControlMirror(*this, *modelFormFor(parent).add<model::Button>(caption.toStdString()))
{
    connectModel();
}

void Button::connectModel()
{
    QPointer<Button> self(this);
    model().click.connect([self] {
        if (self)
            emit self->clickEvent();
    });
    connect(this, &QPushButton::clicked, this, [this] { model().press(); });
    controlChanged();
}

void Button::mirrorOwn() {}

void Button::keyPressEvent(QKeyEvent *event)
{
    // A button outside a dialog takes only Space; Return and Enter press it too.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        && event->modifiers() == Qt::NoModifier) {
        click();
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}

Label::Label(model::Label &shown, QWidget *parent)
    : QLabel(parent)
    , ControlMirror(*this, shown)
{
    setUp();
}

Label::Label(const QString &caption, QWidget *parent)
    : QLabel(parent)
    , ControlMirror(*this, *modelFormFor(parent).add<model::Label>(caption.toStdString()))
{
    setUp();
}

void Label::setUp()
{
    setAutoFillBackground(false);
    setAttribute(Qt::WA_TranslucentBackground);
    controlChanged();
}

void Label::mirrorOwn() {}

PictureBox::PictureBox(model::PictureBox &shown, QWidget *parent)
    : Surface(shown, parent)
    , ControlMirror(*this, shown)
{
    controlChanged();
}

} // namespace platform
