#!/usr/bin/env python3
"""Writes the scenario golden files from the byte layout of the scenario record.

default/Q7Scenario.q7b  the record with every default value
full/Q7Scenario.q7b     the record that full/Scenario.txt describes
full/Scenario.txt       every section, only values that differ from the defaults, in key order

Offsets and defaults are written out here by hand, independently of the C++ record, so that the
tests check the format itself. Run from this folder: python3 make_golden.py
"""
import os
import struct

SIZE = 13568
PLAYERS = [2248, 4128, 6008, 7888]


class Record:
    def __init__(self):
        self.b = bytearray(SIZE)

    def int(self, off, *values):
        for i, v in enumerate(values):
            struct.pack_into("<i", self.b, off + 4 * i, v)

    def value(self, off, std, rnd, lo, hi):
        self.int(off, std, rnd, lo, hi)

    def text(self, off, capacity, s):
        data = s.encode("latin-1")
        assert len(data) <= capacity
        self.b[off:off + capacity + 1] = data + bytes(capacity + 1 - len(data))

    def ids(self, off, items):
        for i, (ident, count) in enumerate(items):
            self.b[off + 4 * i:off + 4 * i + 4] = ident.encode("ascii")
            self.int(off + 120 + 4 * i, count)

    def materials(self, off, items):
        for i, (name, count) in enumerate(items):
            self.text(off + 31 * i, 30, name)
            self.int(off + 312 + 4 * i, count)


def defaults():
    r = Record()
    r.int(0, 1, 6)
    r.int(592, 18)                     # Icon
    r.text(8, 512, "Default Title")    # Title
    r.int(584, 1)                      # RoundOptions
    r.int(588, 0)
    r.int(604, 4)                      # MaxPlayer
    r.int(800, 1)                      # Elimination
    r.int(808, 1)                      # EnableSurrender
    r.int(812, 1)
    r.int(13156, 1)
    r.int(13160, 1)                    # StructNeedEnergy
    for p in PLAYERS:
        r.value(p + 0, 1, 0, 1, 10)    # Brixos
        r.value(p + 16, 0, 0, 0, 250)  # Wealth
        r.int(p + 32, -1, -1)          # Position
    r.value(9768, 50, 30, 0, 100)      # VegetationLevel
    r.value(10024, 50, 0, 0, 100)      # InEarthLevel
    r.int(10284, 1)                    # TopOpen
    r.int(10296, 1)                    # AutoScanSideOpen
    r.value(10428, 100, 0, 64, 250)    # MapWidth
    r.value(10444, 50, 0, 40, 250)     # MapHeight
    r.value(10460, 10, 0, 5, 15)       # MapZoom
    r.value(10476, 0, 0, 0, 100)       # Amplitude
    r.value(10492, 50, 0, 0, 100)      # Phase
    r.value(10508, 15, 0, 0, 100)      # Period
    r.value(10524, 0, 0, 0, 100)       # Random
    r.text(10912, 31, "Water")         # Liquid
    r.value(10540, 0, 0, 0, 100)       # LiquidLevel
    r.value(12192, 50, 10, 0, 100)     # Climate
    r.value(12208, 50, 50, 0, 100)     # StartSeason
    r.value(12224, 50, 0, 0, 100)      # YearSpeed
    r.value(12240, 0, 0, 0, 100)       # Rain
    r.value(12272, 0, 70, -100, 100)   # Wind
    r.value(12256, 0, 0, 0, 100)       # Lightning
    r.text(12288, 15, "Water")         # Precipitation
    r.value(12736, 0, 0, 0, 100)       # Meteorite
    r.value(12704, 0, 0, 0, 100)       # Volcano
    r.value(12720, 0, 0, 0, 100)       # Earthquake
    return r


FULL_TEXT = (
    "[Head]\r\n"
    "Icon=5\r\n"
    "Title=Lava H\xf6hle\r\n"
    "VersionType=2\r\n"
    "Version=4,1,14\r\n"
    "RoundOptions=0\r\n"
    "Replay=1\r\n"
    "Access=3\r\n"
    "MaxPlayer=2\r\n"
    "\r\n[Game]\r\n"
    "Mode=1\r\n"
    "Elimination=0\r\n"
    "CooperativeGoal=1\r\n"
    "CreateObjects=FLAG=2;CAST=1;\r\n"
    "ClearObjects=ROCK=0;\r\n"
    "ClearMaterials=Gold=5; Water=0; \r\n"
    "ValueGain=25\r\n"
    "EnableRemoveFlag=1\r\n"
    "EnableSurrender=0\r\n"
    "StructNeedMaterial=1\r\n"
    "StructNeedEnergy=0\r\n"
    "StructSnowIn=1\r\n"
    "\r\n[Player1]\r\n"
    "Brixos=3\r\n"
    "Wealth=100,20\r\n"
    "Position=10,20\r\n"
    "Buildings=HUT1=1;\r\n"
    "Vehicles=CATA=2;\r\n"
    "Material=WOOD=10;ROCK=5;\r\n"
    "Knowledge=HUT2=0;\r\n"
    "HomeBaseMaterial=FLAG=1;\r\n"
    "HomeBaseProduction=BRIX=3;\r\n"
    "\r\n[Player3]\r\n"
    "Brixos=1,2\r\n"
    "\r\n[Player4]\r\n"
    "Position=-1,7\r\n"
    "\r\n[Landscape]\r\n"
    "Vegetation=TREE=50;CACT=10;\r\n"
    "VegetationLevel=70\r\n"
    "InEarth=GOLD=1;\r\n"
    "InEarthLevel=50,10\r\n"
    "Sky=Clouds\r\n"
    "SkyFade=0,0,0,90,120,250\r\n"
    "BottomOpen=1\r\n"
    "TopOpen=0\r\n"
    "LeftOpen=1\r\n"
    "RightOpen=1\r\n"
    "AutoScanSideOpen=0\r\n"
    "MapWidth=300\r\n"
    "MapHeight=80,5\r\n"
    "MapZoom=12\r\n"
    "Amplitude=40,10\r\n"
    "Phase=25\r\n"
    "Period=30\r\n"
    "Random=60\r\n"
    "Liquid=Lava\r\n"
    "LiquidLevel=35\r\n"
    "MapPlayerExtend=1\r\n"
    "Layers=Gold=5; Coal=3; \r\n"
    "\r\n[Animals]\r\n"
    "Animal=BIRD=4;\r\n"
    "Nest=NEST=1;\r\n"
    "\r\n[Weather]\r\n"
    "Climate=30\r\n"
    "StartSeason=10,0\r\n"
    "YearSpeed=75\r\n"
    "Rain=20,5\r\n"
    "Wind=-30\r\n"
    "Lightning=10\r\n"
    "Precipitation=Snow\r\n"
    "\r\n[Disasters]\r\n"
    "Meteorite=5\r\n"
    "Volcano=3,1\r\n"
    "Earthquake=7\r\n"
    " "
)


def full():
    r = defaults()
    r.int(592, 5)
    r.text(8, 512, "Lava H\xf6hle")
    r.int(608, 2)
    r.int(612, 4, 1, 14)
    r.int(584, 0)
    r.int(596, 1)
    r.int(600, 3)
    r.int(604, 2)
    r.int(796, 1)
    r.int(800, 0)
    r.int(1848, 1)
    r.ids(1016, [("FLAG", 2), ("CAST", 1)])
    r.ids(1256, [("ROCK", 0)])
    r.materials(1496, [("Gold", 5), ("Water", 0)])
    r.int(1012, 25)
    r.int(804, 1)
    r.int(808, 0)
    r.int(13152, 1)
    r.int(13160, 0)
    r.int(13164, 1)
    p = PLAYERS[0]
    r.int(p + 0, 3)
    r.int(p + 16, 100, 20)
    r.int(p + 32, 10, 20)
    r.ids(p + 40, [("HUT1", 1)])
    r.ids(p + 280, [("CATA", 2)])
    r.ids(p + 520, [("WOOD", 10), ("ROCK", 5)])
    r.ids(p + 760, [("HUT2", 0)])
    r.ids(p + 1000, [("FLAG", 1)])
    r.ids(p + 1240, [("BRIX", 3)])
    r.int(PLAYERS[2] + 4, 2)
    r.int(PLAYERS[3] + 36, 7)
    r.ids(9784, [("TREE", 50), ("CACT", 10)])
    r.int(9768, 70)
    r.ids(10040, [("GOLD", 1)])
    r.int(10024, 50, 10)
    r.text(10300, 100, "Clouds")
    r.int(10404, 0, 0, 0, 90, 120, 250)
    r.int(10280, 1)
    r.int(10284, 0)
    r.int(10288, 1)
    r.int(10292, 1)
    r.int(10296, 0)
    r.int(10428, 300)
    r.int(10444, 80, 5)
    r.int(10460, 12)
    r.int(10476, 40, 10)
    r.int(10492, 25)
    r.int(10508, 30)
    r.int(10524, 60)
    r.text(10912, 31, "Lava")
    r.int(10540, 35)
    r.int(10556, 1)
    r.materials(10560, [("Gold", 5), ("Coal", 3)])
    r.ids(11312, [("BIRD", 4)])
    r.ids(11552, [("NEST", 1)])
    r.int(12192, 30)
    r.int(12208, 10, 0)
    r.int(12224, 75)
    r.int(12240, 20, 5)
    r.int(12272, -30)
    r.int(12256, 10)
    r.text(12288, 15, "Snow")
    r.int(12736, 5)
    r.int(12704, 3, 1)
    r.int(12720, 7)
    return r


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


write("default/Q7Scenario.q7b", defaults().b)
write("full/Q7Scenario.q7b", full().b)
write("full/Scenario.txt", FULL_TEXT.encode("latin-1"))
