// SPDX-License-Identifier: GPL-3.0-or-later
// The Greek catalogue as the browser's build carries it: a table generated from
// translations/skiafoto_el.ts, sorted by context and source text.
//
// Names in this file: none transliterated.
#pragma once

namespace web {

struct CatalogueEntry
{
    const char *context;
    const char *source;
    const char *translation;
};

extern const CatalogueEntry kGreekCatalogue[];
extern const unsigned kGreekCatalogueSize;

} // namespace web
