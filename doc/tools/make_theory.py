#!/usr/bin/python3
"""make_theory.py --facts PROGRAM --prose FILE --out DIR

Writes the manual's part theory/: a page per function and mode (major-V.md) with a section per figure
(## V6/5 {#f65}) whose keyword id is the chord's topic id, an index of all chords by mode, a page of the
chapters with their chords, contents.txt and keywords.txt.

The facts (topic ids, names, tones, spelled notes, the chapters) come from PROGRAM, the program's own code
printing JSON; the prose comes from FILE, written by hand in blocks:

  == major V          a function in a mode (major, minor, or both); fields title what function build listen
                      confused, and for I-VII seventh (the seventh chord on it: its kind, how it resolves)
  == figure 65        what every chord of a figure shares; fields sound use listen
  == major V 65       what one chord adds; fields use listen, and confused in place of the function's

A field starts 'name: text' and runs on over the following lines up to the next field or block. [[V7]] in a
text links to the chord of that name in the page's mode, [[minor:V7]] to one of the other mode."""
import argparse, json, os, re, shutil, subprocess, sys

MODES = ("major", "minor")
TONIC = ("C major", "A minor")
FIGURES = ("53", "6", "64", "7", "65", "43", "42")
FUNCTIONS = ("I", "II", "III", "IV", "V", "VI", "VII", "N", "It", "Ger", "Fr")
FUNCTION_FIELDS = {"title", "what", "function", "build", "listen", "confused", "seventh"}
FIGURE_FIELDS = {"sound", "use", "listen"}
CHORD_FIELDS = {"use", "listen", "confused"}
# The chord member in the bass, by inversion.
BASS_MEMBER = ("root", "third", "fifth", "seventh")
INVERSION = ("root position", "first inversion", "second inversion", "third inversion")


class Fail(Exception):
    pass


def read_prose(path):
    """{key tuple: {field: text}} from the hand-written file."""
    blocks, block, field, where = {}, None, None, {}
    with open(path, encoding="utf-8") as f:
        for number, raw in enumerate(f, 1):
            line = raw.rstrip("\n")
            if line.startswith("#") or not line.strip():
                continue
            if line.startswith("== "):
                key = tuple(line[3:].split())
                if key in blocks:
                    raise Fail(f"{path}:{number}: block {' '.join(key)!r} given twice")
                block, field = blocks.setdefault(key, {}), None
                where[key] = f"{path}:{number}"
                continue
            m = re.match(r"([a-z]+):\s*(.*)$", line)
            if m and not line.startswith(" "):
                if block is None:
                    raise Fail(f"{path}:{number}: a field before the first block")
                field = m.group(1)
                block[field] = m.group(2).strip()
            elif field is None:
                raise Fail(f"{path}:{number}: text outside a field")
            else:
                block[field] = (block[field] + " " + line.strip()).strip()
    for key, fields in blocks.items():
        allowed = (FIGURE_FIELDS if key[0] == "figure" else FUNCTION_FIELDS if len(key) == 2 else CHORD_FIELDS)
        if key[0] not in MODES + ("both", "figure") or any(f not in allowed for f in fields):
            raise Fail(f"{where[key]}: block {' '.join(key)!r} or one of its fields {sorted(fields)} is unknown")
    return blocks


def function_prose(blocks, mode, function):
    prose = dict(blocks.get(("both", function), {}))
    for k, v in blocks.get((MODES[mode], function), {}).items():
        prose[k] = (prose[k] + " " + v) if k in prose else v
    missing = FUNCTION_FIELDS - prose.keys() - ({"seventh"} if function in ("N", "It", "Ger", "Fr") else set())
    if missing:
        raise Fail(f"the prose of {MODES[mode]} {function} lacks {', '.join(sorted(missing))}")
    return prose


def page_of(topic):
    _, mode, function, figure = topic.split(".")
    return f"{mode}-{function}", f"f{figure}"


def join(*texts):
    return " ".join(t for t in texts if t)


def names_list(notes):
    return ", ".join(notes)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--facts", required=True, help="the program printing the chords' facts as JSON")
    parser.add_argument("--prose", required=True)
    parser.add_argument("--out", required=True)
    a = parser.parse_args()
    facts = json.loads(subprocess.run([a.facts], check=True, capture_output=True, text=True).stdout)
    blocks = read_prose(a.prose)

    chords = facts["chords"]
    by_topic = {c["topic"]: c for c in chords}
    by_name = [{c["name"]: c for c in chords if c["mode"] == m} for m in range(2)]
    used_blocks = set()

    def link(chord, text=None):
        page, frag = page_of(chord["topic"])
        return f"[{text or chord['name']}]({page}.html#{frag})"

    def expand(text, mode):
        def one(m):
            other, _, name = m.group(1).rpartition(":")
            target = MODES.index(other) if other else mode
            c = by_name[target].get(name)
            if c is None and not other and name in by_name[1 - mode]:
                # The same function and figure as the other mode names it: "I6/4" on a minor page is i6/4.
                c = by_topic[by_name[1 - mode][name]["topic"].replace(MODES[1 - mode], MODES[mode], 1)]
            if c is None:
                raise Fail(f"the prose names [[{m.group(1)}]], which is no chord of the {MODES[target]} mode")
            return link(c, f"{c['name']} ({MODES[target]})" if target != mode else None)
        return re.sub(r"\[\[([^\]]+)\]\]", one, text)

    # Where each chord is drilled: chapter -> parts, per topic.
    drilled = {}
    for chapter in facts["chapters"]:
        for part in chapter["parts"]:
            for mode in range(2):
                for topic in part["chords"][mode]:
                    drilled.setdefault(topic, {}).setdefault(chapter["number"], []).append(part["number"])

    def where_drilled(chord):
        places = drilled.get(chord["topic"], {})
        texts = []
        for number, parts in places.items():
            chapter = facts["chapters"][number - 1]
            n = len(chapter["parts"])
            which = ("" if n == 1 else " (every part)" if len(parts) == n else
                     " (part " + ", ".join(map(str, parts)) + ")" if len(parts) == 1 else
                     " (parts " + ", ".join(map(str, parts)) + ")")
            texts.append(f"[Chapter {chapter['word']}](chapters.html#ch{number}){which}")
        text = ("Drilled in " + ", ".join(texts) + ".") if texts else "It is in none of the chapters."
        return text + (" The custom exercise editor offers it." if chord["custom"] else "")

    if os.path.isdir(a.out):
        shutil.rmtree(a.out)   # a page no longer made leaves the manual
    os.makedirs(a.out)

    pages = {}   # page -> (mode, function code, [chords])
    for c in chords:
        page, _ = page_of(c["topic"])
        pages.setdefault(page, (c["mode"], page.split("-", 1)[1], []))[2].append(c)

    keywords, sections = [], 0
    for page, (mode, function, members) in pages.items():
        prose = function_prose(blocks, mode, function)
        used_blocks.update({("both", function), (MODES[mode], function)})
        out = [f"# {prose['title']} ({MODES[mode]})", "",
               f"[All chords](index.html) · [The chapters](chapters.html) · [The manual](../index.html)", "",
               expand(prose["what"], mode), "",
               f"**Its function in the key.** {expand(prose['function'], mode)}", ""]
        for c in members:
            _, frag = page_of(c["topic"])
            figure = frag[1:]
            seventh = len(c["tones"]) == 4
            inversion = FIGURES.index(figure) - (3 if seventh else 0)
            fig = blocks.get(("figure", figure), {}) if function not in ("It", "Ger", "Fr") else {}
            own = blocks.get((MODES[mode], function, figure), {})
            used_blocks.update({("figure", figure), (MODES[mode], function, figure)})
            notes = names_list(c["notes"])
            if function in ("It", "Ger", "Fr"):
                degree = "the lowered sixth degree" if mode == 0 else "the sixth degree"
                shape = f"The bass is {c['notes'][0]}, {degree}."
            else:
                shape = (f"In {INVERSION[inversion]}: the {BASS_MEMBER[inversion]}, {c['notes'][0]}, "
                         f"is in the bass.")
            diatonic_seventh = seventh and function not in ("Ger", "Fr")
            build = expand(join("Root, third, fifth and seventh, stacked in thirds.", prose["seventh"])
                           if diatonic_seventh else prose["build"], mode)
            if c["doubles"]:
                doubling = (f"In the program's four-voice chords the fourth voice doubles one of "
                            f"{names_list(c['doubleNotes'])}.")
            else:
                doubling = "All four tones sound, so none is doubled."
            out += [f"## {c['name']} {{#{frag}}}", "",
                    f"Notes in {TONIC[mode]}, from the bass up: **{notes}**. Said as “{c['spoken']}”.", "",
                    f"**What it is.** {join(shape, expand(fig.get('sound', ''), mode))}", "",
                    f"**How it is built and doubled.** {join(build, doubling)}", "",
                    f"**What to listen for.** "
                    f"{join(expand(prose['listen'], mode), expand(fig.get('listen', ''), mode), expand(own.get('listen', ''), mode))}",
                    "",
                    f"**Often confused with.** {expand(own.get('confused', prose['confused']), mode)}",
                    ""]
            use = join(expand(fig.get("use", ""), mode), expand(own.get("use", ""), mode))
            if use:
                out += [f"**Usual use.** {use}", ""]
            out += [f"**In the program.** {where_drilled(c)}", ""]
            keywords.append(f"{c['name']} ({MODES[mode]}) | {page}.md#{frag} | {c['topic']}")
            sections += 1
        with open(os.path.join(a.out, page + ".md"), "w", encoding="utf-8") as f:
            f.write("\n".join(out))

    unused = [" ".join(k) for k in blocks if k not in used_blocks]
    if unused:
        raise Fail("prose for no chord the program knows: " + "; ".join(unused))

    index = ["# The chords", "",
             "[The manual](../index.html) · [The chapters and their chords](chapters.html)", "",
             "A page for every chord the program drills: what it is, what it does in the key, how it is built and "
             "doubled in four voices, what to listen for, what it is mistaken for, and its notes in C major or "
             "A minor.", ""]
    for mode in range(2):
        index += [f"## {MODES[mode].capitalize()} mode {{#{MODES[mode]}}}", ""]
        for page, (m, function, members) in pages.items():
            if m == mode:
                title = function_prose(blocks, m, function)["title"]
                index.append(f"- [{title}]({page}.html): " + ", ".join(link(c) for c in members))
        index.append("")
    with open(os.path.join(a.out, "index.md"), "w", encoding="utf-8") as f:
        f.write("\n".join(index))

    chapters = ["# The chapters and their chords", "",
                "[All chords](index.html) · [The manual](../index.html)", "",
                "Each part of a chapter drills the chords below; the part's title names the chords it adds.", ""]
    for chapter in facts["chapters"]:
        chapters += [f"## Chapter {chapter['word']}: {chapter['title']} {{#ch{chapter['number']}}}", ""]
        for part in chapter["parts"]:
            for mode in range(2):
                chapters.append(f"- Part {part['number']}, {MODES[mode]}: {part['title'][mode]}. Chords: " +
                                ", ".join(link(by_topic[t]) for t in part["chords"][mode]))
        chapters.append("")
    with open(os.path.join(a.out, "chapters.md"), "w", encoding="utf-8") as f:
        f.write("\n".join(chapters))

    with open(os.path.join(a.out, "contents.txt"), "w", encoding="utf-8") as f:
        f.write("index.md\n  chapters.md\n" + "".join(f"  {p}.md\n" for p in pages))
    with open(os.path.join(a.out, "keywords.txt"), "w", encoding="utf-8") as f:
        f.write("\n".join(keywords) + "\n")


if __name__ == "__main__":
    try:
        main()
    except (Fail, subprocess.CalledProcessError) as e:
        print(f"error: {e}", file=sys.stderr)
        sys.exit(1)
