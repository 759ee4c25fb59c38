#!/usr/bin/env python3
"""Writes the seed streams of the record stream fuzz target into corpus/record_stream/.

The records are spelled out here by hand, so the seeds do not depend on the program's encoder.
"""
import os
import struct

here = os.path.dirname(os.path.abspath(__file__))
out = os.path.join(here, "corpus", "record_stream")


def rec(record_id, data):
    return struct.pack("<II", record_id, len(data)) + bytes(data)


def data(size, **at):
    b = bytearray(size)
    for key, value in at.items():
        b[int(key[1:])] = value
    return b


def text(b, offset, s):
    b[offset:offset + len(s)] = s.encode("latin-1")
    return b


fax = text(data(120, o0=1, o1=0x80, o2=0x16, o3=7, o4=3, o28=4, o31=0x21, o32=0xBA, o33=0xDC, o34=0x0F,
                o118=0xA0, o119=0x6D), 5, "Fax")
mail = text(text(data(120, o0=2, o1=0x80, o2=5, o3=3, o4=2, o29=12, o30=1), 5, "Ml"), 32, "a@b")
group = data(152, o0=1, o2=0x80, o3=2, o30=4, o31=1, o32=4, o33=2)
dest = text(text(data(946, o0=221, o2=1, o3=1, o4=2, o25=3, o220=21), 5, "Sv"), 26, "srv")
admin = text(data(128, o0=5), 1, "Admin")
memory_rx = text(data(12, o3=0xB0, o8=0xC0, o9=0x33, o10=0xC0, o11=4), 4, "0042")
forward = data(72, o0=2, o1=3, o5=0x21, o6=0x03)
switch = bytearray(64)
switch[10] = 0x20

seeds = {
    "dial_records": rec(0x13000, [1, 1]) + rec(0x12050, fax) + rec(0x12051, mail) + rec(0x12000, group)
    + rec(0x1212C, dest) + rec(0x13001, []),
    "settings": rec(0x10005, [3]) + rec(0x10200, [0x39, 0x30, 0, 0]) + rec(0x10012, admin)
    + rec(0x10605, [3]) + rec(0x10604, b"Fax") + rec(0x10606, [2]) + rec(0x10607, [0x41, 0x0A])
    + rec(0x10608, [0xE8, 0x07, 5, 17, 9, 30, 0]) + rec(0x10901, memory_rx) + rec(0x10906, forward),
    "blocks": rec(0x21000, switch) + rec(0x21002, data(65, o1=3, o4=1, o5=0, o6=1)) + rec(0x20014, [1])
    + rec(0x21001, [1, 0]),
    "information": rec(0x2050E, [0x10, 0x27, 0, 0]) + rec(0x20907, [0, 2]) + rec(0x20909, [1])
    + rec(0x1024E, [0, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E]) + rec(0x20700, [0x55]) + rec(0x20710, [2])
    + rec(0x20915, b"1.00 V 2") + rec(0x20916, [1, 2, 3, 4]),
    "truncated": (rec(0x10005, [3]) + rec(0x12050, fax))[:-7],
}

os.makedirs(out, exist_ok=True)
for name, stream in seeds.items():
    with open(os.path.join(out, name + ".bin"), "wb") as f:
        f.write(stream)
