#!/usr/bin/python3
"""build_manual.py --out DIR --qhelpgenerator PATH --part DIR [--part NAME=DIR ...]

Builds the manual from its parts. A part is a folder holding:
  contents.txt  the table of contents: one page file per line (.md or .html), indented by two spaces per level;
                '#' starts a comment
  keywords.txt  the index: 'name | ref' or 'name | ref | id' per line; ref is a page of the part, with an
                optional #anchor; an id is what the program asks for (a Help button, a chord's page)
  the pages     Markdown (.md, turned into HTML; the title is the first '# ' heading) or HTML, and any .css or
                pictures they use
The first part is the manual's root; a part given as NAME=DIR goes into the folder NAME/ of the manual.

Writes DIR/html/ (the pages, readable in a browser as they stand), DIR/html/triadix.qhp, DIR/triadix.qch and
DIR/triadix.qhc. Fails on a broken link, anchor, contents entry or keyword, on an id given twice, and on any
line qhelpgenerator prints: the manual builds with no warnings."""
import argparse, html, os, shutil, subprocess, sys, tempfile
import xml.etree.ElementTree as ET
from html.parser import HTMLParser
from urllib.parse import urldefrag, unquote

import markdown

NAMESPACE = "io.github.triadix.manual"
PAGE_SUFFIXES = (".md", ".html")
ASSET_SUFFIXES = (".css", ".png", ".svg", ".jpg")


class Fail(Exception):
    pass


def read_lines(path):
    if not os.path.exists(path):
        return []
    out = []
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            if line.strip() and not line.lstrip().startswith("#"):
                out.append((number, line.rstrip("\n")))
    return out


def html_name(page):
    return page[:-3] + ".html" if page.endswith(".md") else page


def markdown_page(text, prefix):
    title = next((l[2:].strip() for l in text.splitlines() if l.startswith("# ")), "Triadix")
    body = markdown.markdown(text, extensions=["tables", "attr_list", "def_list"], output_format="html")
    up = "../" * prefix.count("/")
    return title, f"""<!DOCTYPE html>
<html lang="en"><head><meta charset="utf-8"><title>{html.escape(title)}</title>
<link rel="stylesheet" href="{up}style.css"></head>
<body>
<p class="nav"><a href="{up}index.html">Triadix Help</a></p>
{body}
</body></html>
"""


class Page(HTMLParser):
    def __init__(self):
        super().__init__()
        self.refs, self.ids, self.title, self._in_title = [], set(), "", False

    def handle_starttag(self, tag, attrs):
        self._in_title = tag == "title"
        for k, v in attrs:
            if k in ("id", "name") and v:
                self.ids.add(v)
            if k in ("href", "src") and v is not None:
                self.refs.append(v)

    def handle_endtag(self, tag):
        if tag == "title":
            self._in_title = False

    def handle_data(self, data):
        if self._in_title:
            self.title += data


def build_part(src, prefix, html_out):
    """Turns a part's pages into HTML under html_out/prefix; returns its toc entries and keywords."""
    target = os.path.join(html_out, prefix)
    os.makedirs(target, exist_ok=True)
    for name in sorted(os.listdir(src)):
        path = os.path.join(src, name)
        if name.endswith(".md"):
            with open(path, encoding="utf-8") as f:
                _, page = markdown_page(f.read(), prefix)
            with open(os.path.join(target, html_name(name)), "w", encoding="utf-8") as f:
                f.write(page)
        elif name.endswith(PAGE_SUFFIXES + ASSET_SUFFIXES):
            shutil.copyfile(path, os.path.join(target, name))
    toc = []   # (level, file) with file relative to html_out
    for number, line in read_lines(os.path.join(src, "contents.txt")):
        stripped = line.lstrip(" ")
        indent = len(line) - len(stripped)
        if indent % 2:
            raise Fail(f"{src}/contents.txt:{number}: indent by two spaces per level")
        if not stripped.endswith(PAGE_SUFFIXES) or not os.path.exists(os.path.join(src, stripped)):
            raise Fail(f"{src}/contents.txt:{number}: {stripped!r} is not a page of the part")
        toc.append((indent // 2, prefix + html_name(stripped)))
    keywords = []
    for number, line in read_lines(os.path.join(src, "keywords.txt")):
        fields = [f.strip() for f in line.split("|")]
        if len(fields) not in (2, 3) or not all(fields):
            raise Fail(f"{src}/keywords.txt:{number}: write 'name | ref' or 'name | ref | id'")
        page, frag = urldefrag(fields[1])
        ref = prefix + html_name(page) + (f"#{frag}" if frag else "")
        keywords.append((fields[0], ref, fields[2] if len(fields) == 3 else None, f"{src}/keywords.txt:{number}"))
    return toc, keywords


def nest(entries, titles):
    """The toc entries as <section> elements nested by level."""
    root = ET.Element("section", title="Triadix Help", ref="index.html")
    stack = [(-1, root)]
    for level, ref in entries:
        while stack[-1][0] >= level:
            stack.pop()
        if level > stack[-1][0] + 1:
            raise Fail(f"contents: {ref} is indented more than one level under its parent")
        element = ET.SubElement(stack[-1][1], "section", title=titles[ref], ref=ref)
        stack.append((level, element))
    return root


def check(html_out, files, pages, toc, keywords):
    errors = []

    def resolve(where, frm, ref):
        if ref.startswith(("http:", "https:", "mailto:")):
            return
        target, frag = urldefrag(ref)
        target = os.path.normpath(os.path.join(os.path.dirname(frm), unquote(target))) if target else frm
        if target not in files:
            errors.append(f"{where}: link {ref!r} names {target}, which is not a page of the manual")
        elif frag and target in pages and frag not in pages[target].ids:
            errors.append(f"{where}: link {ref!r}: {target} has no id or name {frag!r}")

    for _, ref in toc:
        resolve(f"contents {ref}", "", ref)
    seen = {}
    for name, ref, ident, where in keywords:
        resolve(where, "", ref)
        if ident:
            if ident in seen:
                errors.append(f"{where}: id {ident!r} is given twice (also {seen[ident]})")
            seen[ident] = where
    for f, p in pages.items():
        if not p.title.strip():
            errors.append(f"{f}: the page has no title")
        for r in p.refs:
            resolve(f, f, r)
    if errors:
        raise Fail("\n".join(errors))


def run_qhelpgenerator(qhg, args, out, allowed=frozenset()):
    with tempfile.TemporaryDirectory() as xdg:   # else "XDG_RUNTIME_DIR not set" on stderr
        r = subprocess.run([qhg, "-s", *args, "-o", out], capture_output=True, text=True,
                           env=dict(os.environ, XDG_RUNTIME_DIR=xdg))
    said = [l for l in (r.stdout + r.stderr).splitlines() if l.strip() and l.strip() not in allowed]
    if r.returncode != 0 or said:
        if os.path.exists(out):
            os.remove(out)
        raise Fail("\n".join([f"qhelpgenerator {' '.join(args)} exited {r.returncode}:"] + said))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--out", required=True)
    parser.add_argument("--qhelpgenerator", required=True)
    parser.add_argument("--part", action="append", required=True)
    a = parser.parse_args()
    html_out = os.path.join(a.out, "html")
    if os.path.isdir(html_out):
        shutil.rmtree(html_out)   # a page removed from the sources leaves the manual
    toc, keywords = [], []
    for i, part in enumerate(a.part):
        name, _, src = part.rpartition("=") if "=" in part else ("", "", part)
        if i == 0 and name:
            raise Fail("the first part is the manual's root and takes no folder name")
        t, k = build_part(src, name + "/" if name else "", html_out)
        toc += t
        keywords += k
    files, pages = set(), {}
    for folder, _, names in os.walk(html_out):
        for n in names:
            rel = os.path.relpath(os.path.join(folder, n), html_out)
            files.add(rel)
            if n.endswith(".html"):
                p = Page()
                with open(os.path.join(folder, n), encoding="utf-8") as f:
                    p.feed(f.read())
                pages[rel] = p
    if "index.html" not in pages:
        raise Fail("the manual's root part has no index page")
    check(html_out, files, pages, toc, keywords)
    titles = {f: p.title.strip() for f, p in pages.items()}

    project = ET.Element("QtHelpProject", version="1.0")
    ET.SubElement(project, "namespace").text = NAMESPACE
    ET.SubElement(project, "virtualFolder").text = "doc"
    section = ET.SubElement(project, "filterSection")
    ET.SubElement(section, "toc").append(nest(toc, titles))
    kw = ET.SubElement(section, "keywords")
    for name, ref, ident, _ in keywords:
        attrs = {"name": name, "ref": ref}
        if ident:
            attrs["id"] = ident
        ET.SubElement(kw, "keyword", attrs)
    fs = ET.SubElement(section, "files")
    for f in sorted(files):
        ET.SubElement(fs, "file").text = f
    ET.indent(project)
    qhp = os.path.join(html_out, "triadix.qhp")
    ET.ElementTree(project).write(qhp, encoding="utf-8", xml_declaration=True)

    qch, qhc = os.path.join(a.out, "triadix.qch"), os.path.join(a.out, "triadix.qhc")
    qhcp = os.path.join(a.out, "triadix.qhcp")
    with open(qhcp, "w", encoding="utf-8") as f:
        f.write('<?xml version="1.0" encoding="UTF-8"?>\n<QHelpCollectionProject version="1.0">\n'
                '  <docFiles>\n    <register>\n      <file>triadix.qch</file>\n    </register>\n'
                '  </docFiles>\n</QHelpCollectionProject>\n')
    run_qhelpgenerator(a.qhelpgenerator, [qhp], qch)
    if os.path.exists(qhc):
        os.remove(qhc)   # qhelpgenerator adds to an existing collection
    run_qhelpgenerator(a.qhelpgenerator, [qhcp], qhc,
                       {"Reading collection config file...", "Creating collection file..."})


if __name__ == "__main__":
    try:
        main()
    except Fail as e:
        print("\n".join("error: " + l for l in str(e).splitlines()), file=sys.stderr)
        sys.exit(1)
