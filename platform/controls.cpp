// SPDX-License-Identifier: GPL-3.0-or-later
// Controls and their places in the window's frame.
#include "controls.h"

#include <QKeyEvent>

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {

namespace {

const Surface *frameOf(const QWidget &control)
{
    return qobject_cast<const Surface *>(control.parentWidget());
}

int pixelX(const QWidget &control, double x)
{
    const Surface *s = frameOf(control);
    return int(std::lround(s ? s->toPixels(x, 0).x() : twipsToPixels(x)));
}

int pixelY(const QWidget &control, double y)
{
    const Surface *s = frameOf(control);
    return int(std::lround(s ? s->toPixels(0, y).y() : twipsToPixels(y)));
}

int pixelWidth(const QWidget &control, double w)
{
    const Surface *s = frameOf(control);
    const double px = s ? std::fabs(w * s->pixelsPerUnitX()) : twipsToPixels(w);
    return std::max(0, int(std::lround(std::min(px, 1.0e6))));
}

int pixelHeight(const QWidget &control, double h)
{
    const Surface *s = frameOf(control);
    const double px = s ? std::fabs(h * s->pixelsPerUnitY()) : twipsToPixels(h);
    return std::max(0, int(std::lround(std::min(px, 1.0e6))));
}

double unitX(const QWidget &control, int px)
{
    const Surface *s = frameOf(control);
    if (!s)
        return pixelsToTwips(px);
    return s->frame().left + (s->pixelsPerUnitX() != 0 ? px / s->pixelsPerUnitX() : 0);
}

double unitY(const QWidget &control, int px)
{
    const Surface *s = frameOf(control);
    if (!s)
        return pixelsToTwips(px);
    return s->frame().top + (s->pixelsPerUnitY() != 0 ? px / s->pixelsPerUnitY() : 0);
}

} // namespace

void fitCaption(QWidget &control)
{
    // A caption wider than its control's design width would be cut off: the control grows to
    // the right to show it whole. Labels that wrap their text keep their width.
    if (const auto *label = qobject_cast<const QLabel *>(&control); label && label->wordWrap())
        return;
    const int wanted = control.sizeHint().width();
    if (wanted > control.width())
        control.resize(wanted, control.height());
}

void place(QWidget &control, double left, double top, double width, double height)
{
    control.setGeometry(pixelX(control, left), pixelY(control, top), pixelWidth(control, width),
                        pixelHeight(control, height));
    if (!qobject_cast<QAbstractSlider *>(&control))
        fitCaption(control);
}

double controlLeft(const QWidget &control)
{
    return unitX(control, control.x());
}

double controlTop(const QWidget &control)
{
    return unitY(control, control.y());
}

void setControlLeft(QWidget &control, double left)
{
    control.move(pixelX(control, left), control.y());
}

void setControlTop(QWidget &control, double top)
{
    control.move(control.x(), pixelY(control, top));
}

void setControlWidth(QWidget &control, double width)
{
    control.resize(pixelWidth(control, width), control.height());
}

void setControlHeight(QWidget &control, double height)
{
    control.resize(control.width(), pixelHeight(control, height));
}

ScrollBar::ScrollBar(Qt::Orientation orientation, QWidget *parent)
    : QScrollBar(orientation, parent)
{
    setTracking(false);
    setSingleStep(1);
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QAbstractSlider::valueChanged, this, &ScrollBar::change);
    connect(this, &QAbstractSlider::actionTriggered, this, &ScrollBar::mirrorStep);
}

void ScrollBar::setMinMax(int min, int max)
{
    const QSignalBlocker quiet(this);
    m_min = std::clamp(min, int(std::numeric_limits<short>::min()),
                       int(std::numeric_limits<short>::max()));
    m_max = std::clamp(max, int(std::numeric_limits<short>::min()),
                       int(std::numeric_limits<short>::max()));
    setRange(std::min(m_min, m_max), std::max(m_min, m_max));
    // The end that reads Min is always the left (top) one; with Min above Max that is Qt's maximum.
    setInvertedAppearance(m_min > m_max);
    setInvertedControls(m_min > m_max);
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
    if (m_min <= m_max)
        return;
    int step = 0;
    switch (action) {
    case SliderSingleStepAdd:
        step = -singleStep();
        break;
    case SliderSingleStepSub:
        step = singleStep();
        break;
    case SliderPageStepAdd:
        step = -pageStep();
        break;
    case SliderPageStepSub:
        step = pageStep();
        break;
    default:
        return;
    }
    setSliderPosition(std::clamp(value() + step, minimum(), maximum()));
}

void ScrollBar::keyPressEvent(QKeyEvent *event)
{
    const int v = value();
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        setValue(v + towardsMin());
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        setValue(v - towardsMin());
        break;
    case Qt::Key_PageUp:
        setValue(v + towardsMin() * pageStep());
        break;
    case Qt::Key_PageDown:
        setValue(v - towardsMin() * pageStep());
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

CheckBox::CheckBox(const QString &caption, QWidget *parent)
    : QCheckBox(caption, parent)
{
    connect(this, &QCheckBox::toggled, this, &CheckBox::clickEvent);
}

OptionButton::OptionButton(const QString &caption, QWidget *parent)
    : QRadioButton(caption, parent)
{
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
