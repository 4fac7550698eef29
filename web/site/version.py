#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the site's service worker: the template with the site's version (a hash of all its
# files, the same hash sw.js works out from what it fetched) and the list of the files.
#   version.py <template sw.js> <output sw.js> <site folder> <file>…
import hashlib
import sys


def main():
    template, output, site = sys.argv[1:4]
    files = sys.argv[4:]
    digest = hashlib.sha256()
    for name in files:
        with open(f"{site}/{name}", "rb") as f:
            data = f.read()
        digest.update(f"{name}\0{len(data)}\0".encode())
        digest.update(data)
    with open(template, encoding="utf-8") as f:
        text = f.read()
    text = text.replace("@SITE_VERSION@", digest.hexdigest()[:16])
    text = text.replace("@SITE_FILES@", ", ".join(f"'{name}'" for name in files))
    with open(output, "w", encoding="utf-8") as f:
        f.write(text)


if __name__ == "__main__":
    main()
