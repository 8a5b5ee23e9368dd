#!/usr/bin/env python3
"""Writes the seed corpus of fuzz_dib from the byte layout of a BMP file.

fuzz/corpus/dib/ gets small valid pictures of 4, 8 and 24 bits per pixel (bottom-up and
top-down, short and full colour tables, larger information headers, a gap before the pixels)
and broken ones (cut short, bad offsets, other bit counts, compression, bad sizes). Run it
again after changing the cases; the output is deterministic and checked in.
"""

import struct
import sys

sys.dont_write_bytecode = True  # no cache folder beside the checked-in scripts
from make_corpus import corpus_folder, write_corpus  # noqa: E402

FILE_HEADER_SIZE = 14
INFO_HEADER_SIZE = 40


def palette(count):
    """`count` distinct colours as blue, green, red, 0 entries."""
    return b"".join(bytes([(i * 17) % 256, (i * 53) % 256, (i * 101) % 256, 0])
                    for i in range(count))


def pixel_rows(width, height, bits):
    """Rows of a simple pattern, each padded to a multiple of 4 bytes."""
    stride = (width * bits + 31) // 32 * 4
    rows = b""
    for y in range(height):
        if bits == 24:
            row = b"".join(bytes([x * 40 % 256, y * 60 % 256, (x + y) * 30 % 256])
                           for x in range(width))
        elif bits == 8:
            row = bytes((x + y * width) % 256 for x in range(width))
        else:
            nibbles = [(x + y) % 16 for x in range(width)] + [0]
            row = bytes(nibbles[i] << 4 | nibbles[i + 1] for i in range(0, width, 2))
        rows += row.ljust(stride, b"\0")
    return rows


def bmp(width, height, bits, colours_used=0, table=None, pixels=None, info_size=INFO_HEADER_SIZE,
        gap=0, pixel_offset=None, compression=0, planes=1, magic=b"BM"):
    """A BMP file; `height` < 0 means top-down rows. Any field can be set to a wrong value."""
    if table is None:
        entries = colours_used or {4: 16, 8: 256}.get(bits, 0)
        table = palette(entries)
    if pixels is None:
        pixels = pixel_rows(width, abs(height), bits)
    info = struct.pack("<IiiHHIIiiII", info_size, width, height, planes, bits, compression,
                       len(pixels), 2835, 2835, colours_used, 0)
    info = info[:info_size].ljust(info_size, b"\0")
    offset = FILE_HEADER_SIZE + len(info) + len(table) + gap
    if pixel_offset is None:
        pixel_offset = offset
    size = offset + len(pixels)
    header = magic + struct.pack("<IHHI", size, 0, 0, pixel_offset)
    return header + info + table + b"\xAA" * gap + pixels


def patched(data, offset, value):
    """`data` with the 32-bit field at `offset` set to `value`."""
    return data[:offset] + struct.pack("<I", value) + data[offset + 4:]


def cases():
    yield "4bit_5x3.bmp", bmp(5, 3, 4)
    yield "4bit_short_table.bmp", bmp(6, 2, 4, colours_used=3)
    yield "8bit_8x4.bmp", bmp(8, 4, 8)
    yield "8bit_top_down.bmp", bmp(3, -2, 8)
    yield "8bit_short_table.bmp", bmp(7, 5, 8, colours_used=4)
    yield "8bit_wide_64x2.bmp", bmp(64, 2, 8)
    yield "24bit_3x3.bmp", bmp(3, 3, 24)
    yield "24bit_top_down.bmp", bmp(2, -3, 24)
    yield "24bit_with_table.bmp", bmp(4, 2, 24, colours_used=2)
    yield "8bit_v4_header.bmp", bmp(4, 4, 8, info_size=108)
    yield "24bit_v5_header.bmp", bmp(3, 2, 24, info_size=124)
    yield "gap_before_pixels.bmp", bmp(4, 3, 8, gap=10)
    yield "1x1.bmp", bmp(1, 1, 24)

    valid = bmp(8, 4, 8)
    yield "truncated_pixels.bmp", valid[:-5]
    yield "truncated_table.bmp", valid[:FILE_HEADER_SIZE + INFO_HEADER_SIZE + 100]
    yield "truncated_header.bmp", valid[:FILE_HEADER_SIZE + 20]
    yield "offset_into_table.bmp", bmp(8, 4, 8, pixel_offset=FILE_HEADER_SIZE + 60)
    yield "offset_beyond_file.bmp", bmp(8, 4, 8, pixel_offset=0xFFFFFFF0)
    yield "offset_into_header.bmp", bmp(3, 3, 24, pixel_offset=4)
    yield "1bit.bmp", bmp(8, 2, 1, table=palette(2))
    yield "16bit.bmp", bmp(4, 2, 16, pixels=b"\x1f\x7c" * 8)
    yield "32bit.bmp", bmp(4, 2, 32, pixels=b"\x10\x20\x30\x00" * 8)
    yield "rle8.bmp", bmp(8, 4, 8, compression=1, pixels=b"\x08\x05\x00\x00" * 4 + b"\x00\x01")
    yield "rle4.bmp", bmp(5, 3, 4, compression=2, pixels=b"\x05\x12\x00\x00" * 3 + b"\x00\x01")
    yield "bitfields.bmp", bmp(4, 2, 24, compression=3)
    yield "two_planes.bmp", bmp(4, 2, 8, planes=2)
    yield "zero_width.bmp", bmp(0, 2, 8, pixels=b"")
    yield "zero_height.bmp", bmp(4, 0, 8, pixels=b"")
    yield "huge_width.bmp", bmp(0x7FFFFFFF, 1, 8, pixels=b"\0" * 64)
    yield "huge_top_down.bmp", bmp(1, -0x7FFFFFFF, 24, pixels=b"\0" * 64)
    yield "too_many_colours.bmp", bmp(2, 2, 8, colours_used=257)
    yield "core_header.bmp", bmp(2, 2, 24, info_size=12)
    yield "huge_info_size.bmp", patched(bmp(2, 2, 24), FILE_HEADER_SIZE, 0xFFFFFFFF)
    yield "wrong_magic.bmp", bmp(2, 2, 8, magic=b"MB")


def main():
    write_corpus(corpus_folder() / "dib", cases())


if __name__ == "__main__":
    main()
