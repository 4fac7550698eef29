#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the Greek catalogue (translations/skiafoto_el.ts) as a C++ table for the browser's
# translator: every finished translation, by context and source text, in UTF-8.
#   catalogue.py <skiafoto_el.ts> <out.cpp>
import sys
import xml.etree.ElementTree as ET


def cpp_string(text):
    # A C++ string literal of UTF-8 bytes: printable ASCII as it is, every other byte in octal,
    # so that no following character can be taken into the escape.
    out = []
    for b in text.encode("utf-8"):
        c = chr(b)
        if c in '"\\':
            out.append("\\" + c)
        elif 32 <= b < 127 and c != "?":
            out.append(c)
        else:
            out.append("\\%03o" % b)
    return '"' + "".join(out) + '"'


def main():
    ts, out = sys.argv[1], sys.argv[2]
    rows = []
    for context in ET.parse(ts).getroot().iter("context"):
        name = context.findtext("name", "")
        for message in context.iter("message"):
            # Texts with a disambiguation are Qt's alone; the core asks by context and text.
            if message.find("comment") is not None:
                continue
            translation = message.find("translation")
            if translation is None or translation.get("type") in ("unfinished", "vanished", "obsolete"):
                continue
            source = message.findtext("source", "")
            text = translation.text or ""
            if text:
                rows.append((name, source, text))
    rows.sort()
    with open(out, "w", encoding="utf-8") as f:
        f.write("// Generated from translations/skiafoto_el.ts by web/site/catalogue.py: do not edit.\n")
        f.write('#include "catalogue.h"\n\nnamespace web {\n\n')
        f.write("const CatalogueEntry kGreekCatalogue[] = {\n")
        for name, source, text in rows:
            f.write("    {%s, %s, %s},\n" % (cpp_string(name), cpp_string(source), cpp_string(text)))
        f.write("};\n\nconst unsigned kGreekCatalogueSize = %d;\n\n} // namespace web\n" % len(rows))


if __name__ == "__main__":
    main()
