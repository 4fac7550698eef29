// SPDX-License-Identifier: GPL-3.0-or-later
// The captions of the windows' controls, for tests: reaching a control by name in a table, reading
// its caption, and the rule its caption must keep: a control may grow to the right to show its
// caption, but the part it grew by covers no other control, and the caption then shows whole.
//
// Names in this file: none transliterated.
#pragma once

#include "app/shown.h"
#include "forms/forms.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <algorithm>

/// A table's way to reach a control or window, created at its first use.
#define SKIAFOTO_OF_APOTELESMA(member)                                                             \
    [] {                                                                                           \
        return static_cast<QWidget *>(app::shown(forms::apotelesma().member));                                 \
    }
#define SKIAFOTO_OF_LINEARSOURCE(member)                                                           \
    [] {                                                                                           \
        return static_cast<QWidget *>(app::shown(forms::linearsource().member));                               \
    }

namespace testsupport {

/// A window's title, a button's or label's text.
inline QString captionOf(const QWidget *w)
{
    if (w->isWindow())
        return w->windowTitle();
    if (const auto *b = qobject_cast<const QAbstractButton *>(w))
        return b->text();
    if (const auto *l = qobject_cast<const QLabel *>(w))
        return l->text();
    return {};
}

/// Expects the control's caption to fit as laid out or widened from `designWidth` pixels. The
/// design lets some controls touch by one pixel row, which the grown part may keep; controls
/// hidden now count too, as they may be shown later.
inline void expectCaptionFits(const QWidget *w, int designWidth)
{
    const QRect grown(w->x() + designWidth, w->y() + 1,
                      std::max(0, w->geometry().right() + 1 - (w->x() + designWidth)),
                      w->height() - 2);
    if (!grown.isEmpty()) {
        for (const QWidget *other :
             w->parentWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (other != w) {
                EXPECT_FALSE(grown.intersects(other->geometry()))
                    << "covers " << other->metaObject()->className() << " at " << other->x() << ","
                    << other->y();
            }
        }
    }
    const QString caption = captionOf(w);
    const auto *box = qobject_cast<const platform::CheckBox *>(w);
    const auto *label = qobject_cast<const QLabel *>(w);
    if (box && box->wrapsCaption()) {
        const QRect room = box->captionRect();
        const QRect text
            = QFontMetrics(box->captionFont())
                  .boundingRect(QRect(0, 0, room.width(), 1000), Qt::TextWordWrap, caption);
        EXPECT_LE(text.height(), room.height());
        EXPECT_LE(text.width(), room.width());
        EXPECT_GE(box->captionFont().pointSizeF(), 6.5);
    } else if (label && label->wordWrap()) {
        EXPECT_LE(label->heightForWidth(label->width()), label->height());
        for (const QString &word : caption.split(QLatin1Char(' ')))
            EXPECT_LE(label->fontMetrics().horizontalAdvance(word), label->width())
                << word.toStdString();
    } else if (qobject_cast<const QAbstractButton *>(w) && !qobject_cast<const QRadioButton *>(w)
               && !box) {
        EXPECT_LE(w->fontMetrics().horizontalAdvance(caption) + 8, w->width());
    } else {
        EXPECT_LE(w->sizeHint().width(), w->width());
    }
}

} // namespace testsupport
