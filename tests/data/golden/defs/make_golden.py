#!/usr/bin/env python3
"""Writes the definition golden files from the byte layout of the definition records.

Objects/ is a folder group with four definition folders (read as they stand, or packed into a
group by the tests):

Brixo.q7d   binary core (Q7DefCore.q7b, 1908 bytes), binary action map of two actions
            (ActMap.q7b, 728 bytes), a 64 x 32 Graphics.bmp, both Q7Script.c and Script.c,
            Names.txt, DescDE.txt
Flint.q7d   text core, Script.c, Names.txt (DE line, a 35-character XX line), DescDE.txt,
            a 40 x 20 Graphics.bmp taken whole (Picture not set)
Hut.q7d     both DefCore.txt and Q7DefCore.q7b (the text wins), ActMap.txt of four actions,
            a 40 x 20 Graphics.bmp of which Picture takes 16 x 8 at (8, 4)
Broken.q7d  text core and an ActMap.q7b of 700 bytes (no multiple of 364)

default/Q7DefCore.q7b   the core with its defaults
allkeys/DefCore.txt     every key of the "DefCore" table, each value derived from its offset
allkeys/Q7DefCore.q7b   the core that text compiles to
allkeys/ActMap.txt      one action with every key of the "Action" table
allkeys/ActMap.q7b      that action, with its derived indices resolved

Offsets are written out here by hand, independently of the C++ records, so that the tests check
the format itself. Run from this folder: python3 make_golden.py
"""
import os
import struct

CORE_SIZE = 1908
ACTION_SIZE = 364


def put_int(b, off, *values):
    for i, v in enumerate(values):
        struct.pack_into("<i", b, off + 4 * i, v)


def put_text(b, off, capacity, s):
    data = s.encode("latin-1")
    assert len(data) <= capacity
    b[off:off + capacity + 1] = data + bytes(capacity + 1 - len(data))


def bmp(width, height, pixel):
    """An uncompressed 8-bit BMP; pixel(x, y) with y from the top. Rows are stored bottom-up,
    padded to 4 bytes. Palette entry i is (red i, green 255 - i, blue i // 2)."""
    stride = (width + 3) // 4 * 4
    rows = bytearray()
    for y in reversed(range(height)):
        row = bytes(pixel(x, y) for x in range(width))
        rows += row + bytes(stride - width)
    palette = bytearray()
    for i in range(256):
        palette += bytes([i // 2, 255 - i, i, 0])  # blue, green, red, reserved
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 8, 0, len(rows), 2835, 2835, 0, 0)
    offset = 14 + 40 + 1024
    head = b"BM" + struct.pack("<IHHI", offset + len(rows), 0, 0, offset)
    return head + info + bytes(palette) + bytes(rows)


def brixo_core():
    b = bytearray(CORE_SIZE)
    put_int(b, 0, 1, 6)
    b[8:12] = b"BRXO"
    put_text(b, 12, 30, "Brixo")
    # Physical, 76..159: Energy .. Float
    put_int(b, 76, 40000, 30000, 50000, 45000, 10, 20, 30, 40, 50, 60, 70, 0)
    put_int(b, 124, 0, 0, 0, 0, 0, 1, 1, 0, 7)  # CanScale .. BreatheWater, Float
    put_int(b, 256, 64, 32)                      # Width, Height
    put_int(b, 760, -1)
    put_int(b, 1360, 1)                          # CrewMember
    put_int(b, 1368, 25)                         # Value
    put_int(b, 1376, 8)                          # Category
    put_int(b, 1536, 4, 1, 0)                    # Version
    return b


def action(name, procedure, next_action, start_call, delay, stored_indices):
    b = bytearray(ACTION_SIZE)
    put_text(b, 0, 30, name)
    put_text(b, 31, 30, procedure)
    put_int(b, 64, stored_indices[0])            # ProcedureIndex as stored (recomputed)
    put_int(b, 68, 1, 8, delay)                  # Directions, Length, Delay
    put_text(b, 80, 30, next_action)
    put_int(b, 112, stored_indices[1])           # NextActionIndex as stored (recomputed)
    put_int(b, 152, 0, 0, 16, 20, 0, 0)          # Facet
    put_text(b, 180, 30, start_call)
    put_text(b, 228, 30, "Step")                 # Sound
    put_int(b, 260, 3)                           # EnergyUsage
    return b


def hut_binary_core():
    b = bytearray(CORE_SIZE)
    put_int(b, 0, 1, 6)
    b[8:12] = b"HUT2"
    put_text(b, 12, 30, "Binary")
    put_int(b, 760, -1)
    return b


def default_core():
    b = bytearray(CORE_SIZE)
    put_int(b, 0, 1, 6)
    put_text(b, 12, 30, "Undefined")
    put_int(b, 760, -1)
    return b


# (key, offset, count) of every Integers key of the "DefCore" section.
CORE_INTS = [
    ("Version", 1536, 3), ("Category", 1376, 1), ("MaxUserSelect", 1456, 1),
    ("ContactCalls", 1452, 1), ("Width", 256, 1), ("Height", 260, 1), ("Offset", 248, 2),
    ("Value", 1368, 1), ("Mass", 1364, 1), ("SolidMask", 1052, 6), ("TopFace", 1076, 6),
    ("Picture", 1036, 4), ("Vertices", 268, 1), ("VertexX", 272, 30), ("VertexY", 392, 30),
    ("VertexCNAT", 512, 30), ("VertexFriction", 632, 30), ("Entrance", 1004, 4),
    ("Collection", 1020, 4), ("CollectionLimit", 1436, 1), ("FireTop", 264, 1),
    ("Placement", 1524, 1), ("Exclusive", 1372, 1), ("ContactIncinerate", 1388, 1),
    ("BlastIncinerate", 1392, 1), ("Base", 1356, 1), ("Line", 1508, 1),
    ("LineConnect", 1512, 1), ("Prey", 1528, 1), ("Edible", 1532, 1), ("CrewMember", 1360, 1),
    ("Growth", 1380, 1), ("Rebuy", 1384, 1), ("Construction", 1396, 1), ("Grab", 1400, 1),
    ("GrabPutGet", 1440, 1), ("Collectible", 1404, 1), ("Rotate", 1408, 1), ("Chop", 1412, 1),
    ("Float", 1416, 1), ("ContainBlast", 1444, 1), ("ColorByOwner", 1420, 1),
    ("HorizontalFix", 1424, 1), ("BorderBound", 1428, 1), ("LiftTop", 1432, 1),
    ("UprightAttach", 1448, 1), ("StretchGrowth", 1348, 1), ("Basement", 1352, 1),
    ("NoBurnDecay", 1516, 1), ("IncompleteActivity", 1520, 1), ("AttractLightning", 1552, 1),
]
PHYSICAL_INTS = [
    ("Energy", 76), ("Breath", 80), ("Walk", 84), ("Jump", 88), ("Scale", 92), ("Hangle", 96),
    ("Dig", 100), ("Swim", 104), ("Throw", 108), ("Push", 112), ("Fight", 116), ("Magic", 120),
    ("Float", 156), ("CanScale", 124), ("CanHangle", 128), ("CanDig", 132),
    ("CanConstruct", 136), ("CanChop", 140), ("CanSwimDig", 144), ("CorrosionResist", 148),
    ("BreatheWater", 152),
]


def all_keys_core():
    b = default_core()
    lines = ["[DefCore]", "id=ALLK", "Name=Everything", "TimerCall=" + "T" * 29,
             "ColorByMaterial=Granite", "BurnTo=BURN", "ConstructTo=CNST",
             "Components=ABCD=3;EFGH=5;"]
    b[8:12] = b"ALLK"
    put_text(b, 12, 30, "Everything")
    put_text(b, 1460, 29, "T" * 29)
    put_text(b, 1490, 15, "Granite")
    b[1340:1344] = b"BURN"
    b[1344:1348] = b"CNST"
    b[1100:1104] = b"ABCD"
    b[1104:1108] = b"EFGH"
    put_int(b, 1100 + 120, 3, 5)
    for key, off, count in CORE_INTS:
        values = [off * 10 + i for i in range(count)]
        lines.append(key + "=" + ",".join(str(v) for v in values))
        put_int(b, off, *values)
    lines.append("")
    lines.append("[Physical]")
    for key, off in PHYSICAL_INTS:
        lines.append("%s=%d" % (key, off * 10))
        put_int(b, off, off * 10)
    return "\r\n".join(lines) + "\r\n", b


def all_keys_action():
    b = bytearray(ACTION_SIZE)
    text = ("[Action]\r\nName=Swing\r\nProcedure=HANGLE\r\nDirections=2\r\nLength=12\r\n"
            "Delay=300\r\nFacet=1,2,3,4,5,6\r\nFacetBase=7\r\nFacetTopFace=8\r\n"
            "FacetTargetStretch=9\r\nNextAction=Swing\r\nNoOtherAction=10\r\n"
            "StartCall=Begin\r\nSound=Whoosh\r\nObjectDisabled=11\r\nDigFree=12\r\n"
            "EnergyUsage=13\r\nInLiquidAction=Paddle\r\n")
    put_text(b, 0, 30, "Swing")
    put_text(b, 31, 30, "HANGLE")
    put_int(b, 64, 4, 2, 12, 300)                # ProcedureIndex (resolved), Directions, ...
    put_text(b, 80, 30, "Swing")
    put_int(b, 112, 0)                           # NextActionIndex (resolved)
    put_text(b, 116, 30, "Paddle")
    put_int(b, 148, 7, 1, 2, 3, 4, 5, 6, 8)      # FacetBase, Facet, FacetTopFace
    put_text(b, 180, 30, "Begin")
    put_int(b, 212, 10, 11, 12, 9)               # NoOtherAction, ObjectDisabled, DigFree, ...
    put_text(b, 228, 30, "Whoosh")
    put_int(b, 260, 13)
    return text, b


def write(folder, name, data):
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data if isinstance(data, (bytes, bytearray)) else data.encode("latin-1"))


def main():
    root = "Objects"
    d = os.path.join(root, "Brixo.q7d")
    write(d, "Q7DefCore.q7b", brixo_core())
    write(d, "ActMap.q7b", action("Walk", "WALK", "Walk", "", 15, (99, 55)) +
          action("Jump", "FLIGHT", "Walk", "none", 10000, (0, 0)))
    # Rows are numbered from the top; odd columns are marked with 64 so that column stepping
    # shows as well.
    write(d, "Graphics.bmp", bmp(64, 32, lambda x, y: y + 1 + (x % 2) * 64))
    write(d, "Q7Script.c", "#strict\r\nfunc Initialize() { return(1); }\r\n")
    write(d, "Script.c", "old script")
    write(d, "Names.txt", "DE:Brixo\r\nUS:Brick\r\n")
    write(d, "DescDE.txt", "Ein kleiner\tHeld.\r\n")

    d = os.path.join(root, "Flint.q7d")
    write(d, "DefCore.txt", "[DefCore]\r\nid=FLNT\r\nName=Flintstone\r\nCategory=16\r\n"
          "Value=4\r\nWidth=40\r\nHeight=20\r\nTimerCall=Tick\r\nColorByMaterial=Rock\r\n"
          "\r\n[Physical]\r\nEnergy=1234\r\nFloat=3\r\n")
    write(d, "Script.c", "func Hit() {}\r\n")
    write(d, "Names.txt", "DE:Feuerstein\r\nXX:" + "N" * 35 + "\r\n")
    write(d, "DescDE.txt", "Ein\tharter\r\nStein.\n")
    write(d, "Graphics.bmp", bmp(40, 20, lambda x, y: (y * 40 + x) % 250 + 1))

    d = os.path.join(root, "Hut.q7d")
    write(d, "DefCore.txt", "[DefCore]\r\nid=HUT1\r\nName=H\xfctte\r\nCategory=1\r\n"
          "Width=40\r\nHeight=20\r\nPicture=8,4,16,8\r\n")
    write(d, "Q7DefCore.q7b", hut_binary_core())
    write(d, "ActMap.txt", "[Action]\r\nName=Idle\r\nProcedure=KNEEL\r\nLength=4\r\n"
          "NextAction=HOLD\r\nStartCall=NONE\r\n\r\n"
          "[Action]\r\nName=Open\r\nProcedure=Walk\r\nNextAction=Idle\r\nStartCall=OnOpen\r\n\r\n"
          "[Action]\r\nName=Close\r\nProcedure=BUILD\r\nNextAction=Missing\r\nDelay=5\r\n\r\n"
          "[Action]\r\nName=Idle\r\nProcedure=CONNECT\r\n")
    write(d, "Graphics.bmp", bmp(40, 20, lambda x, y: (y * 40 + x) % 250 + 1))
    write(d, "Names.txt", "US:Hut\r\n")

    d = os.path.join(root, "Broken.q7d")
    write(d, "DefCore.txt", "[DefCore]\r\nid=BRKN\r\nName=Broken\r\nCategory=1\r\n")
    write(d, "ActMap.q7b", bytes(700))

    write("default", "Q7DefCore.q7b", default_core())
    text, core = all_keys_core()
    write("allkeys", "DefCore.txt", text)
    write("allkeys", "Q7DefCore.q7b", core)
    text, act = all_keys_action()
    write("allkeys", "ActMap.txt", text)
    write("allkeys", "ActMap.q7b", act)


if __name__ == "__main__":
    main()
