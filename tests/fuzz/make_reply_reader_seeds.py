#!/usr/bin/env python3
"""Writes the seeds of the reply reader fuzz target into corpus/reply_reader/.

Each seed: byte 0 what runs (0 reply reader, 1 status reader, 2 download, 3 fax-country check),
byte 1 the most bytes one read hands out (0: no limit), then the bytes the device sends.
"""
import os
import struct

here = os.path.dirname(os.path.abspath(__file__))
out = os.path.join(here, "corpus", "reply_reader")


def rec(record_id, data):
    return struct.pack("<II", record_id, len(data)) + bytes(data)


def reply(body, command=0x202):
    return struct.pack("<II", command, len(body)) + bytes(body)


def status(value, length=4):
    body = bytearray(length)
    if length:
        body[-1] = value
    return reply(body, 0x302)


device_info = bytearray(65)
device_info[1] = 2
device_info[4] = 1
switch = bytearray(64)
switch[10] = 0x20

first = rec(0x13000, [1, 5]) + rec(0x10005, [3]) + rec(0x21000, switch) + rec(0x10012, [4] + list(b"Name") + [0] * 123)
second = rec(0x2050E, [0x10, 0x27, 0, 0]) + rec(0x1024E, [0, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E]) + rec(0x20014, [1]) \
    + rec(0x21002, device_info)

seeds = {
    "reply_whole.bin": bytes([0, 0]) + reply(first) + reply(second),
    "reply_in_pieces.bin": bytes([0, 3]) + reply(first),
    "reply_cut_short.bin": bytes([0, 0]) + reply(first)[:40],
    "reply_oversized.bin": bytes([0, 0]) + struct.pack("<II", 0x202, 0xFFFFFFF0) + b"\1\2\3",
    "status_each.bin": bytes([1, 0]) + b"".join(status(v) for v in range(6)) + status(3, 0) + status(1, 100),
    "status_in_pieces.bin": bytes([1, 1]) + status(4) + status(2),
    "download.bin": bytes([2, 0]) + status(0) + status(0) + reply(first) + reply(second),
    "download_bad_second.bin": bytes([2, 7]) + status(0) + status(0) + reply(first) + reply(second)[:30],
    "fax_country.bin": bytes([3, 0]) + status(0) + status(0) + reply(rec(0x10600, [39]) + rec(0x21002, device_info)),
    "fax_country_wide.bin": bytes([3, 0]) + status(0) + status(0) + reply(rec(0x10600, [39, 0, 0, 0, 0])),
}

os.makedirs(out, exist_ok=True)
for name, content in seeds.items():
    with open(os.path.join(out, name), "wb") as f:
        f.write(content)
