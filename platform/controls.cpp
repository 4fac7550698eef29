// SPDX-License-Identifier: GPL-3.0-or-later
// Controls and their places in the window's frame.
#include "controls.h"

#include "accessible.h"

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

// The frame a control is placed in: its window's, or twips from the top-left corner of a parent
// that has none.
UserFrame frameOf(const QWidget &control)
{
    if (const auto *s = qobject_cast<const Surface *>(control.parentWidget()))
        return s->userFrame();
    return UserFrame::twips(0, 0, screenDpi());
}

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

void place(QWidget &control, double left, double top, double width, double height)
{
    const UserFrame f = frameOf(control);
    control.setGeometry(QRect(f.toWholePixels(left, top), f.toWholeSize(width, height)));
    if (!qobject_cast<QAbstractSlider *>(&control)) {
        control.setProperty(kDesignWidth, control.width());
        fitCaption(control);
    }
}

double controlLeft(const QWidget &control)
{
    return frameOf(control).toUnits(control.pos()).x();
}

double controlTop(const QWidget &control)
{
    return frameOf(control).toUnits(control.pos()).y();
}

void setControlLeft(QWidget &control, double left)
{
    control.move(frameOf(control).toWholePixels(left, 0).x(), control.y());
}

void setControlTop(QWidget &control, double top)
{
    control.move(control.x(), frameOf(control).toWholePixels(0, top).y());
}

void setControlWidth(QWidget &control, double width)
{
    control.resize(frameOf(control).toWholeSize(width, 0).width(), control.height());
}

void setControlHeight(QWidget &control, double height)
{
    control.resize(control.width(), frameOf(control).toWholeSize(0, height).height());
}

ScrollBar::ScrollBar(Qt::Orientation orientation, QWidget *parent)
    : QScrollBar(orientation, parent)
{
    installAccessibleInterfaces();
    setTracking(false);
    setSingleStep(1);
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QAbstractSlider::valueChanged, this, &ScrollBar::change);
    connect(this, &QAbstractSlider::actionTriggered, this, &ScrollBar::mirrorStep);
    connect(this, &QAbstractSlider::sliderPressed, this, [this] { m_pressedAt = value(); });
    connect(this, &QAbstractSlider::sliderMoved, this, &ScrollBar::follow);
    connect(this, &QAbstractSlider::sliderReleased, this, [this] {
        // The value followed the thumb without raising change(): raise it once, now.
        if (value() != m_pressedAt)
            emit change();
    });
}

void ScrollBar::follow(int position)
{
    if (!isSliderDown() || position == value())
        return;
    {
        const QSignalBlocker quiet(this);
        QScrollBar::setValue(position);
    }
    emit dragged();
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

void ScrollBar::setMinMax(int min, int max)
{
    const QSignalBlocker quiet(this);
    const model::ScrollRange r(min, max);
    m_min = r.min();
    m_max = r.max();
    setRange(r.lowest(), r.highest());
    // The end that reads Min is always the left (top) one; with Min above Max that is Qt's maximum.
    setInvertedAppearance(r.reversed());
    setInvertedControls(r.reversed());
}

void ScrollBar::setValue(int v)
{
    QScrollBar::setValue(std::clamp(v, minimum(), maximum()));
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
        setValue(m_min);
        break;
    case Qt::Key_End:
        setValue(m_max);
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
        = QStyle::sliderValueFromPosition(std::min(m_min, m_max), std::max(m_min, m_max),
                                          std::clamp(along, 0, span), span, m_min > m_max);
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

CheckBox::CheckBox(const QString &caption, QWidget *parent)
    : QCheckBox(caption, parent)
{
    connect(this, &QCheckBox::toggled, this, &CheckBox::clickEvent);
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

OptionButton::OptionButton(const QString &caption, QWidget *parent)
    : QRadioButton(caption, parent)
{
    installAccessibleInterfaces();
    // Qt's own grouping makes the whole group one Tab stop; the group is kept here instead.
    setAutoExclusive(false);
    connect(this, &QRadioButton::clicked, this, &OptionButton::clickEvent);
}

void OptionButton::setValue(bool v)
{
    setChecked(v);
    if (v)
        clearOthers();
}

void OptionButton::nextCheckState()
{
    // Choosing an option that is already chosen keeps it chosen.
    setValue(true);
}

void OptionButton::clearOthers()
{
    if (!parentWidget())
        return;
    for (OptionButton *other :
         parentWidget()->findChildren<OptionButton *>(Qt::FindDirectChildrenOnly))
        if (other != this)
            other->setChecked(false);
}

Button::Button(const QString &caption, QWidget *parent)
    : QPushButton(caption, parent)
{
    connect(this, &QPushButton::clicked, this, &Button::clickEvent);
}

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

void Label::setCaption(const QString &caption)
{
    if (caption == text())
        return;
    setText(caption);
    fitCaption(*this);
}

Label::Label(const QString &caption, QWidget *parent)
    : QLabel(caption, parent)
{
    setAutoFillBackground(false);
    setAttribute(Qt::WA_TranslucentBackground);
}

} // namespace platform
