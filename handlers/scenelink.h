// SPDX-License-Identifier: GPL-3.0-or-later
// A scene carried in a link: its scene file's text, made short (copies of earlier text, which
// starts with the lessons and a scene file's frame, and a range coder of our own, so that the
// same scene gives the same link on every front end and a lesson's note costs a few characters),
// with a check sum, in base64url. Read back strictly: a link cut short, changed, from a newer
// program or decoding to more than a scene is refused with one line, before the scene file's own
// reader sees it. Links of the first version still open.
//
// Names in this file: none transliterated.
#pragma once

#include "scenes.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace handlers {

/// The version of the links this program makes, and the newest it reads (it reads every older one).
constexpr int kSceneLinkVersion = 2;
/// The most text a link may decode to; a link that would give more is refused on the way.
constexpr std::size_t kSceneLinkLargestText = 64 * 1024;
/// The longest link text read (its base64url, after `scene=`).
constexpr std::size_t kSceneLinkLongest = 64 * 1024;

/// A scene file's text as a link's text (base64url, no padding).
std::string sceneLinkOf(std::string_view text);

struct LinkReading
{
    bool ok = false;
    /// The scene file's text the link carries.
    std::string text;
    /// Why the link was refused: one line for the user, in the program's language.
    std::string error;
};

/// A link's text back to the scene file's text it carries.
LinkReading readSceneLink(std::string_view link);

/// The link's fragment for the scene as it stands: `lesson=N` for a built-in lesson as it was
/// opened (N from 1), else `scene=` and the scene file's text as a link's text. Empty while the
/// scenes are not shown.
std::string sceneFragment();
/// Opens a link's fragment (`scene=…` or `lesson=N`, a leading `#` passed over) as one step, as
/// a scene file is opened; a fragment refused changes nothing and says why in one line.
Opening openFragment(std::string_view fragment);
/// Why a link's fragment would be refused, read without opening it (the page then starts as
/// usual); empty for one that opens.
std::string fragmentRefusal(std::string_view fragment);

/// The bytes a link text carries, before their decoding; false for one that is not base64url.
bool fromBase64Url(std::string_view text, std::string &bytes);
/// Bytes as base64url, without padding.
std::string toBase64Url(std::string_view bytes);

} // namespace handlers
