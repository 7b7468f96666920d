#!/usr/bin/python3
"""The manual's builder refuses a manual with a broken link, anchor, contents entry, keyword or id, and builds a
sound one into a help collection whose keyword ids are there.

check_build_manual.py BUILD_MANUAL QHELPGENERATOR"""
import os, sqlite3, subprocess, sys, tempfile

BUILDER, QHG = sys.argv[1], sys.argv[2]

SOUND = {
    "index.md": "# Help\n\nSee [the keys](keys.html#f-keys) and [more](sub/more.html).\n",
    "keys.md": "# The keys\n\n## F-keys {#f-keys}\n\nF1 answers.\n",
    "contents.txt": "index.md\nkeys.md\n",
    "keywords.txt": "F-keys | keys.md#f-keys | page.keys\n",
    "style.css": "body {}\n",
}
SUB = {
    "more.md": "# More\n\nBack to [the keys](../keys.html#f-keys).\n",
    "contents.txt": "more.md\n",
    "keywords.txt": "More | more.md | page.more\n",
}

# (what is wrong, changes to the root part, changes to the sub part, what the error must say)
BROKEN = [
    ("a link to a missing page", {"index.md": "# Help\n\n[x](nothere.html)\n"}, {}, "names nothere.html"),
    ("a link to a source name", {"index.md": "# Help\n\n[x](keys.md)\n"}, {}, "names keys.md"),
    ("a missing anchor", {"index.md": "# Help\n\n[x](keys.html#f-key)\n"}, {}, "no id or name 'f-key'"),
    ("a missing anchor across parts", {}, {"more.md": "# More\n\n[x](../keys.html#nope)\n"}, "no id or name 'nope'"),
    ("a contents entry that is no page", {"contents.txt": "index.md\nkeyz.md\n"}, {}, "'keyz.md' is not a page"),
    ("a contents entry indented by one", {"contents.txt": "index.md\n keys.md\n"}, {}, "two spaces"),
    ("a keyword to a missing anchor", {"keywords.txt": "F-keys | keys.md#fkeys | page.keys\n"}, {}, "'fkeys'"),
    ("a keyword without a ref", {"keywords.txt": "F-keys\n"}, {}, "write 'name | ref'"),
    ("an id given twice", {}, {"keywords.txt": "More | more.md | page.keys\n"}, "id 'page.keys' is given twice"),
    ("an image that is not there", {"index.md": "# Help\n\n![shot](shot.png)\n"}, {}, "names shot.png"),
]


def write(folder, files):
    os.makedirs(folder, exist_ok=True)
    for name, text in files.items():
        with open(os.path.join(folder, name), "w", encoding="utf-8") as f:
            f.write(text)


def build(root_changes, sub_changes):
    work = tempfile.mkdtemp()
    write(os.path.join(work, "root"), {**SOUND, **root_changes})
    write(os.path.join(work, "sub"), {**SUB, **sub_changes})
    out = os.path.join(work, "out")
    r = subprocess.run(["/usr/bin/python3", BUILDER, "--out", out, "--qhelpgenerator", QHG,
                        "--part", os.path.join(work, "root"), "--part", "sub=" + os.path.join(work, "sub")],
                       capture_output=True, text=True)
    return r, out


failures = []
r, out = build({}, {})
if r.returncode != 0 or r.stdout.strip() or r.stderr.strip():
    failures.append(f"the sound manual: exit {r.returncode}, said {r.stdout + r.stderr!r}")
else:
    db = sqlite3.connect(os.path.join(out, "triadix.qch"))
    ids = dict(db.execute("select Identifier, f.Name from IndexTable i join FileNameTable f on i.FileId = f.FileId"))
    if ids != {"page.keys": "keys.html", "page.more": "sub/more.html"}:
        failures.append(f"the sound manual's ids: {ids}")
    for page in ("index.html", "keys.html", "sub/more.html", "style.css"):
        if not os.path.exists(os.path.join(out, "html", page)):
            failures.append(f"the sound manual has no html/{page}")

for what, root_changes, sub_changes, said in BROKEN:
    r, out = build(root_changes, sub_changes)
    if r.returncode == 0 or said not in r.stderr or os.path.exists(os.path.join(out, "triadix.qch")):
        failures.append(f"{what}: exit {r.returncode}, said {r.stderr.strip()!r}, expected {said!r}")

print("\n".join(failures) or f"ok: a sound manual and {len(BROKEN)} broken ones")
sys.exit(1 if failures else 0)
