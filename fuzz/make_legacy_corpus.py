#!/usr/bin/env python3
"""Writes the seed corpus of the Brixo 3 import fuzz target from the layout in
docs/legacy-format.md: data files of every version, damaged ones, hostile names, and a faces
file. Run it again after changing the cases; the output is deterministic and checked in.
"""

import pathlib
import struct


def text(value, size):
    return value[:size].ljust(size, b"\0")


def data_file(version, players, rank_names, player_count=None, rank_count=None):
    v = int(chr(version)) if chr(version).isdigit() else 0
    out = bytearray(b"BRIXO 3.x DAT-File")
    out[8] = version
    header = struct.pack("<HH",
                         len(players) if player_count is None else player_count,
                         len(rank_names) if rank_count is None else rank_count)
    if v >= 2:
        header += struct.pack("<HH", 0, 0)
    if v >= 4:
        header += bytes(32)
    out += header
    for p in players:
        crew = p.get("crew", [])
        out += text(p["name"], 32) + text(p.get("comment", b""), 128)
        out += struct.pack("<8i", p.get("rank", 0), p.get("points", 0), p.get("played", 0),
                           p.get("won", 0), p.get("time", 0), p.get("colour", 0),
                           p.get("face", 0), p.get("crew_count", len(crew)))
        if v >= 2:
            out += struct.pack("<2i", p.get("control", 0), p.get("side", 0))
        if v >= 4:
            out += bytes(24)
        for name, rank, experience, rounds in crew:
            out += text(name, 24) + struct.pack("<3i", rank, experience, rounds)
            if v >= 3:
                out += struct.pack("<2i", 0, 0)
    for name in rank_names:
        out += text(name, 21)
    return bytes(out)


def faces_file():
    out = bytearray(b"AGC") + struct.pack("<3H", 320, 100, 0)
    for i in range(256):
        out += bytes([i % 64, 63 - i % 64, (i * 7) % 64])
    out += bytes((x + 3 * y) & 0xFF for y in range(100) for x in range(320))
    return bytes(out)


KUNIBERT = {"name": b"kunibert", "comment": b"Sch\x94n gr\x81n", "rank": 2, "points": 640,
            "played": 12, "won": 5, "time": 3725, "colour": 6, "face": 9, "control": 1,
            "side": 2, "crew": [(b"h\x84nschen", 7, 26000, 21), (b"grete", 0, 10, 1)]}
RANKS = [b"Neuling", b"Anf\x84nger", b"Tunichtgut"]


def cases():
    for version in b"012345":
        yield "version_%c.dat" % version, data_file(version, [KUNIBERT], RANKS)
    yield "version_6.dat", data_file(ord("6"), [KUNIBERT], RANKS)
    yield "empty_v5.dat", data_file(ord("5"), [], [])
    yield "signature_only.dat", b"BRIXO 3.5 DAT-File"
    whole = data_file(ord("5"), [KUNIBERT, {"name": b"m\x81ller-hans"}], RANKS)
    yield "truncated.dat", whole[:300]
    yield "players_beyond_file.dat", data_file(ord("5"), [KUNIBERT], RANKS, player_count=999)
    yield "ranks_beyond_file.dat", data_file(ord("5"), [KUNIBERT], RANKS, rank_count=999)
    yield "crew_negative.dat", data_file(ord("3"), [dict(KUNIBERT, crew_count=-1)], RANKS)
    yield "crew_beyond_file.dat", data_file(ord("3"), [dict(KUNIBERT, crew_count=0x7FFFFFFF)],
                                            RANKS)
    yield "hostile_names.dat", data_file(ord("4"), [
        {"name": b"../../escape", "crew": [(b"../crew", 0, 0, 0), (b"a\\b/c", 0, 0, 0)]},
        {"name": b"\\/:*?\"<>|"},
        {"name": b"x" * 32, "rank": -5, "colour": -7, "side": 99, "face": 1000},
        {"name": b"dup", "crew": [(b"hans", 0, 0, 0), (b"HANS", 0, 0, 0), (b"", 0, 0, 0)]},
        {"name": b"DUP", "rank": 0x7FFFFFFF, "played": -2147483648, "won": 2147483647},
    ], RANKS)
    yield "faces.dat", faces_file()


def main():
    folder = pathlib.Path(__file__).resolve().parent / "corpus" / "legacy"
    folder.mkdir(parents=True, exist_ok=True)
    for old in folder.iterdir():
        old.unlink()
    for name, data in cases():
        (folder / name).write_bytes(data)


if __name__ == "__main__":
    main()
