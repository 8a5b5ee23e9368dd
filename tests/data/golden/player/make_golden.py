#!/usr/bin/env python3
"""Writes the player golden files from the byte layout of the player and crew member records.

Q7Player.q7b  a player "Zavize" of rank 2 with statistics and a last round's result (996 bytes)
default.q7b   the player record Default makes with the German player rank names
Kurt.q7o      a crew member of rank 3 with physical values (468 bytes)
new.q7o       the crew member New makes for "BRXO" from the Brixo definition of the defs golden
              files, named "Carl" from the names file

Offsets are written out here by hand, independently of the C++ records, so that the tests check
the format itself. Run from this folder: python3 make_golden.py
"""
import struct

PLAYER_SIZE = 996
CREW_SIZE = 468
PHYSICAL = 296


def put_int(b, off, *values):
    for i, v in enumerate(values):
        struct.pack_into("<i", b, off + 4 * i, v)


def put_text(b, off, capacity, s):
    data = s.encode("latin-1")
    assert len(data) <= capacity
    b[off:off + capacity + 1] = data + bytes(capacity + 1 - len(data))


def player():
    b = bytearray(PLAYER_SIZE)
    put_int(b, 0, 0, 9)
    put_text(b, 8, 30, "Zavize")
    put_text(b, 39, 100, "Gewinnt gern")
    put_int(b, 140, 2)
    put_text(b, 144, 30, "Tunichtgut")
    put_int(b, 176, 1039, 5, 3, 2, 3725)  # Points, RoundsPlayed, RoundsWon, RoundsLost, time
    put_text(b, 396, 512, "Lava")
    put_int(b, 916, 600)                  # LastRoundDuration
    put_int(b, 924, 120, 80)              # LastRoundValue, LastRoundPoints
    put_int(b, 936, 15, 75)               # LastRoundBonus, LastRoundLevel
    put_int(b, 984, 3, 1, 2)              # Color, Control, Side
    return b


def default_player():
    b = bytearray(PLAYER_SIZE)
    put_int(b, 0, 0, 9)
    put_text(b, 8, 30, "Neuling")
    put_text(b, 144, 30, "Neuling")
    return b


def crew(name, rank, rank_name, experience, rounds, deaths, physical):
    b = bytearray(CREW_SIZE)
    put_int(b, 0, 0, 7)
    b[8:12] = b"BRXO"
    put_text(b, 12, 30, name)
    put_int(b, 44, 1, rank)
    put_text(b, 52, 30, rank_name)
    put_int(b, 84, experience, rounds, deaths)
    put_int(b, PHYSICAL, *physical)
    return b


def write(name, data):
    with open(name, "wb") as f:
        f.write(data)


def main():
    write("Q7Player.q7b", player())
    write("default.q7b", default_player())
    # Energy .. Magic, CanScale .. BreatheWater, Float
    write("Kurt.q7o", crew("Kurt", 3, "Hauptmann", 5200, 7, 1,
                           [60000, 30000, 50000, 45000, 10, 20, 30, 40, 50, 60, 70, 0,
                            0, 0, 1, 1, 1, 0, 0, 0, 0]))
    # The Brixo definition's values, trained for rank 0: can dig, construct, chop; Energy 50000.
    write("new.q7o", crew("Carl", 0, "Brixo", 0, 0, 0,
                          [50000, 30000, 50000, 45000, 10, 20, 30, 40, 50, 60, 70, 0,
                           0, 0, 1, 1, 1, 1, 1, 0, 7]))


if __name__ == "__main__":
    main()
