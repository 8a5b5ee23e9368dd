#!/usr/bin/env python3
"""Writes the seed corpus of the group fuzz targets from the byte layout of a group.

fuzz/corpus/group_stream/ gets uncompressed streams (header, entry table, contents);
fuzz/corpus/group_open/ gets the same groups as gzip files, a few plain ones (which open
unchanged), damaged gzip files and tables shaped to cost much (many names after a `*` name, a
long run of one repeated record); fuzz/corpus/records/ gets a long action map text, a texture
map of 30,000 lines "=" and a binary scenario of a 4096 x 4096 map with ten ore layers of the
largest count. Run it again after changing the cases; the output is deterministic and checked
in.

With `--costly FOLDER` it writes the full-size costly inputs instead, for timing the tools on
them (see bench/README.md).
"""

import gzip
import pathlib
import struct
import sys

HEADER_SIZE = 204
ENTRY_SIZE = 316
GROUP_ID = b"Tarnhill Works GrpFolder"
NAME_FIELD = 260


def scramble(data):
    """XOR with 0xED, then swap bytes k and k + 2 for k = 0, 3, 6, ...; its own inverse."""
    out = bytearray(b ^ 0xED for b in data)
    for k in range(0, len(out), 3):
        if k + 2 >= len(out):
            break
        out[k], out[k + 2] = out[k + 2], out[k]
    return bytes(out)


def header(entries, ver1=1, ver2=2, maker=b"Unknown", password=b""):
    plain = bytearray(HEADER_SIZE)
    plain[0:len(GROUP_ID)] = GROUP_ID
    struct.pack_into("<iii", plain, 28, ver1, ver2, entries)
    plain[40:40 + len(maker)] = maker
    plain[71:71 + len(password)] = password
    plain[102:HEADER_SIZE] = bytes(range(102))  # reserved bytes, carried through unchanged
    return scramble(plain)


def record(name, size, offset, packed=False, time=946684800):
    raw = bytearray(ENTRY_SIZE)
    raw[0:len(name)] = name[:NAME_FIELD]
    struct.pack_into("<iii", raw, 264, 1 if packed else 0, size, 0)
    struct.pack_into("<ii", raw, 276, offset, time)
    return bytes(raw)


def group(entries, count=None, sizes=None, **header_fields):
    """entries: (name, content, packed) triples. count and sizes override the table's values."""
    table = b""
    offset = 0
    for index, (name, content, packed) in enumerate(entries):
        size = len(content) if sizes is None or sizes[index] is None else sizes[index]
        table += record(name, size, offset, packed)
        offset += len(content)
    total = len(entries) if count is None else count
    return header(total, **header_fields) + table + b"".join(c for _, c, _ in entries)


def cases():
    player = struct.pack("<10i", *range(10))
    few = group([
        (b"Title.txt", b"A small round\r\n", False),
        (b"Q7Player.q7b", player, False),
        (b"README", b"", False),
        ("J\u00fcrgen.q7o".encode("latin-1"), b"crew", False),
    ], maker=b"Tarnhill", password=b"secret")
    crew = group([(b"Alf.q7o", b"alf", False), (b"Bea.q7o", b"bea!", False)])
    inner = group([(b"Leaf.txt", b"leaf", False)])
    middle = group([(b"Note.txt", b"x", False), (b"Inner.q7g", inner, True)])
    yield "empty", group([])
    yield "few_entries", few
    yield "duplicate_names", group([
        (b"a.txt", b"first", False),
        (b"A.TXT", b"second", False),
        (b"b.txt", b"b", False),
    ])
    yield "nested_child", group([
        (b"Text.txt", b"before", False),
        (b"Crew.q7g", crew, True),
        (b"Tail.txt", b"after", False),
    ])
    yield "two_levels", group([(b"Outer.q7g", middle, True)])
    yield "separator_in_name", group([(b"Sub\\Leaf.txt", b"", False), (b"Sub", crew, True)])
    yield "wildcard_name", group([(b"*.*", b"star", False), (b"Crew*.q7g", crew, True)])
    for ver2 in range(4):
        yield f"ver2_{ver2}", group([(b"v.txt", b"v", False)], ver2=ver2)
    yield "ver1_2", group([(b"v.txt", b"v", False)], ver1=2)
    yield "truncated_header", few[:100]
    yield "truncated_table", few[:HEADER_SIZE + ENTRY_SIZE + 50]
    yield "truncated_content", few[:-3]
    yield "negative_entries", group([(b"a.txt", b"a", False)], count=-1)
    yield "huge_entries", group([(b"a.txt", b"a", False)], count=0x7FFFFFFF)
    yield "negative_size", group([(b"a.txt", b"abc", False), (b"b.txt", b"b", False)],
                                 sizes=[-5, None])
    yield "huge_size", group([(b"a.txt", b"abc", False), (b"b.txt", b"b", False)],
                             sizes=[0x7FFFFFFF, None])
    yield "huge_packed_size", group([(b"Crew.q7g", crew, True)], sizes=[0x7FFFFFFF])
    yield "packed_garbage", group([(b"Junk.q7g", b"not a group at all", True)])
    yield "name_without_nul", group([(b"N" * NAME_FIELD, b"nameless", False)])
    yield "name_257", group([(b"N" * 257, b"long", False)])
    yield "star_first_600", star_first(600)
    yield "star_names_300", star_names(300)
    yield "zeroed_records_600", zeroed_records(600)


def star_first(count):
    """A `*` name first, then `count` plain names that it does not match."""
    return group([(b"*", b"", False)] +
                 [(b"E%05d.txt" % i, b"", False) for i in range(count)])


def star_names(count):
    """`count` names with a `*` that do not match each other, and one plain name for each."""
    entries = []
    for i in range(count):
        entries.append((b"S%04d*.txt" % i, b"", False))
        entries.append((b"P%04d.q7o" % i, b"", False))
    return group(entries)


def zeroed_records(count):
    """A table of `count` all-zero records: one empty name, replaced again and again."""
    return header(count) + bytes(ENTRY_SIZE * count)


def object_id(number):
    letters = b"ABCDEFGHIJKLMNOPQRSTUVWXYZ"
    text = b""
    for _ in range(4):
        text += letters[number % 26:number % 26 + 1]
        number //= 26
    return text


def definition(number, extra=()):
    core = b"[DefCore]\r\nid=%s\r\nName=Def %d\r\n" % (object_id(number), number)
    return group([(b"DefCore.txt", core, False)] + list(extra))


def definitions(count):
    """A library of `count` definitions with different ids."""
    return group([(b"D%05d.q7d" % i, definition(i), True) for i in range(count)])


def action_text(count):
    """An action map text of `count` actions, each naming the next one as its follower."""
    return b"".join(b"[Action]\r\nName=A%05d\r\nNextAction=A%05d\r\n" % (i, (i + 1) % count)
                    for i in range(count))


def action_record(number, count):
    record = bytearray(364)
    record[0:6] = b"A%05d" % number
    record[80:86] = b"A%05d" % ((number + 1) % count)
    return bytes(record)


def action_records(count):
    return b"".join(action_record(i, count) for i in range(count))


def action_library(entry, data):
    return group([(b"Acts.q7d", definition(0, [(entry, data, False)]), True)])


SCENARIO_SIZE = 13568
SCENARIO_VERSION = (1, 6)
SCENARIO_MAP_SIZE = 10428  # MapWidth, then MapHeight: Std, Rnd, Min, Max each
SCENARIO_LAYERS = 10560  # ten names of 31 bytes, two reserved bytes, ten counts
LAYER_SLOTS = 10
LAYER_NAME = 31


def scenario_with_huge_layers(side):
    """A binary scenario of a side x side map whose ten ore layers have the largest count."""
    raw = bytearray(SCENARIO_SIZE)
    struct.pack_into("<ii", raw, 0, *SCENARIO_VERSION)
    struct.pack_into("<8i", raw, SCENARIO_MAP_SIZE, side, 0, 1, side, side, 0, 1, side)
    names = [b"Gold", b"Coal", b"Rock", b"Sulphur", b"Crystal", b"Ore", b"Ashes", b"Sand",
             b"Granite", b"Water"]
    counts = SCENARIO_LAYERS + LAYER_SLOTS * LAYER_NAME + 2
    for slot, name in enumerate(names):
        start = SCENARIO_LAYERS + slot * LAYER_NAME
        raw[start:start + len(name)] = name
        struct.pack_into("<i", raw, counts + 4 * slot, 0x7FFFFFFF)
    return bytes(raw)


def texture_map_of_equals(count):
    """A texture map of `count` lines "=": each one an entry of index 0 and an empty name."""
    return b"=\n" * count


def costly_cases():
    """Full-size inputs that cost much to open or load."""
    yield "star_first_20000", star_first(20000)
    yield "zeroed_records_1000000", zeroed_records(1000000)
    yield "definitions_40000", definitions(40000)
    yield "actions_text_3000", action_library(b"ActMap.txt", action_text(3000))
    yield "actions_text_10000", action_library(b"ActMap.txt", action_text(10000))
    yield "actions_binary_10000", action_library(b"ActMap.q7b", action_records(10000))
    yield "actions_binary_12000", action_library(b"ActMap.q7b", action_records(12000))


def corpus_folder():
    return pathlib.Path(__file__).resolve().parent / "corpus"


def write_corpus(folder, files):
    folder.mkdir(parents=True, exist_ok=True)
    for old in folder.iterdir():
        old.unlink()
    for name, data in files:
        (folder / name).write_bytes(data)


def pack(data):
    return gzip.compress(data, compresslevel=1, mtime=0)


def main():
    if len(sys.argv) == 3 and sys.argv[1] == "--costly":
        folder = pathlib.Path(sys.argv[2])
        folder.mkdir(parents=True, exist_ok=True)
        for name, data in costly_cases():
            (folder / (name + ".q7g")).write_bytes(pack(data))
        return
    corpus = corpus_folder()
    streams = list(cases())
    packed = {name: pack(data) for name, data in streams}
    broken_crc = bytearray(packed["few_entries"])
    broken_crc[-8] ^= 0xFF
    open_files = [(name + ".q7g", data) for name, data in packed.items()]
    open_files += [(name + ".plain", data) for name, data in streams
                   if name in ("empty", "nested_child", "two_levels")]
    open_files += [
        ("gzip_truncated.q7g", packed["few_entries"][:-20]),
        ("gzip_bad_crc.q7g", bytes(broken_crc)),
        ("gzip_trailing_garbage.q7g", packed["empty"] + b"garbage"),
        ("star_first_20000.q7g", pack(star_first(20000))),
        ("zeroed_records_100000.q7g", pack(zeroed_records(100000))),
        ("definitions_300.q7g", pack(definitions(300))),
    ]
    write_corpus(corpus / "group_stream", [(name, data) for name, data in streams])
    write_corpus(corpus / "group_open", open_files)
    (corpus / "records" / "actmap_3000.txt").write_bytes(action_text(3000))
    (corpus / "records" / "texmap_equals_30000.txt").write_bytes(texture_map_of_equals(30000))
    (corpus / "records" / "scenario_huge_layers.q7b").write_bytes(scenario_with_huge_layers(4096))


if __name__ == "__main__":
    main()
