#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the Greek catalogue (translations/skiafoto_el.ts) as a C++ table for the browser's
# translator: every finished translation, by context and source text, in UTF-8. With the page's
# own texts (web/pagetexts.h) it also writes them and their Greek as the page's texts.js, and
# fails when one of them has no finished Greek.
#   catalogue.py <skiafoto_el.ts> <out.cpp> [<pagetexts.h> <texts.js> [<page scripts>…]]
# Each page script's T('…') (pieces joined by +) must be one of the page's texts.
import json
import re
import sys
import xml.etree.ElementTree as ET

PAGE_TEXT = re.compile(r'SKIAFOTO_TRANSLATE_NOOP\(\s*"([^"]*)"\s*,\s*((?:"(?:[^"\\]|\\.)*"\s*)+)\)')
PIECE = re.compile(r'"((?:[^"\\]|\\.)*)"')


def page_texts(header):
    # The texts of a header's SKIAFOTO_TRANSLATE_NOOP(context, "…" "…"), pieces joined.
    with open(header, encoding="utf-8") as f:
        source = f.read()
    texts = []
    for m in PAGE_TEXT.finditer(source):
        text = "".join(PIECE.findall(m.group(2)))
        texts.append((m.group(1), text.encode("utf-8").decode("unicode_escape").encode("latin-1").decode("utf-8")))
    return texts


def texts_asked(script):
    # The texts a page script shows through T('…' + '…').
    with open(script, encoding="utf-8") as f:
        source = f.read()
    asked = []
    for m in re.finditer(r"\bT\(\s*((?:'(?:[^'\\]|\\.)*'\s*\+?\s*)+)\)", source):
        asked.append("".join(re.findall(r"'((?:[^'\\]|\\.)*)'", m.group(1))))
    return asked


def write_page_texts(rows, header, out):
    greek = {(name, source): text for name, source, text in rows}
    missing = []
    table = {}
    for context, text in page_texts(header):
        if (context, text) not in greek:
            missing.append(text)
        else:
            table[text] = greek[(context, text)]
    if missing:
        sys.exit("%s: no finished Greek for: %s" % (header, "; ".join(missing)))
    with open(out, "w", encoding="utf-8") as f:
        f.write("// Generated from web/pagetexts.h and translations/skiafoto_el.ts by web/site/catalogue.py: do not edit.\n")
        f.write("export const GREEK = %s;\n" % json.dumps(table, ensure_ascii=False, indent=2, sort_keys=True))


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
    if len(sys.argv) >= 5:
        write_page_texts(rows, sys.argv[3], sys.argv[4])
        known = {text for _, text in page_texts(sys.argv[3])}
        for script in sys.argv[5:]:
            for text in texts_asked(script):
                if text not in known:
                    sys.exit("%s asks for a text that web/pagetexts.h does not list: %s" % (script, text))


if __name__ == "__main__":
    main()
