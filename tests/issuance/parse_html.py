#!/usr/bin/python3
"""Reads an HTML document as a browser does (html5lib follows the HTML standard's parsing
rules, character references included) and prints what the print form carries, as JSON."""

import json
import sys

import html5lib

NS = "{http://www.w3.org/1999/xhtml}"


def main():
    with open(sys.argv[1], "rb") as source:
        root = html5lib.parse(source.read(), transport_encoding="utf-8")
    meta = next((m for m in root.iter(NS + "meta") if m.get("charset")), None)
    form = root.find(f".//{NS}form")
    title = root.find(f".//{NS}title")
    script = root.find(f".//{NS}script")
    json.dump({
        "lang": root.get("lang", ""),
        "charset": meta.get("charset") if meta is not None else "",
        "title": title.text or "" if title is not None else "",
        "method": form.get("method", "") if form is not None else "",
        "action": form.get("action", "") if form is not None else "",
        "script": script.text or "" if script is not None else "",
        "hiddenInputs": [[i.get("name", ""), i.get("value", "")]
                         for i in root.iter(NS + "input") if i.get("type") == "hidden"],
        "scripts": sum(1 for _ in root.iter(NS + "script")),
    }, sys.stdout, ensure_ascii=True)


if __name__ == "__main__":
    main()
