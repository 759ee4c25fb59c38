#!/usr/bin/env python3
"""Writes the seeds of the dial CSV fuzz target into corpus/dial_csv/.

Files in both layouts written by hand: the named layout with a header, every kind of line and
its quoting; the generic layout with its U+0007 quotes and a raised password; and short
shapes the readers refuse or accept early.
"""
import os

here = os.path.dirname(os.path.abspath(__file__))
out = os.path.join(here, "corpus", "dial_csv")
os.makedirs(out, exist_ok=True)

EMPTY10 = ",".join(['""'] * 10)


def named(lines_by_key, address_book=()):
    lines = ["No,Name,Type,Address,Speed"]
    for n in range(1, 251):
        key = "SD%03d" % n
        lines.append(lines_by_key.get(key, key + ","))
    for n in range(1, 21):
        key = "GRP%02d" % n
        lines.append(lines_by_key.get(key, key + ","))
    lines.extend(address_book)
    return ("\n".join(lines) + "\n").encode("utf-8")


def generic(lines_by_key):
    keys = ["OTD%02d" % n for n in range(1, 21)] + ["SPD%03d" % n for n in range(1, 251)] + \
           ["DHD%02d" % n for n in range(1, 21)]
    body = b""
    for key in keys:
        body += lines_by_key.get(key, (key + ",NA,").encode("utf-8")) + b"\r\n"
    return body


named_lines = {
    "SD001": 'SD001,"Harbour Desk",Fax,"TEL0451234567",33.6K,,',
    "SD002": 'SD002,"Night, ""Line""",Fax,"TEL0459876543",9.6K,23:05',
    "SD004": 'SD004,"Ärger €",Mail,"acc@example.com"',
    "SD006": 'SD006,"x,"""",y",E-mail,"a@b.c"',
    "SD221": 'SD221,"Scan Share",SMB,"SERVER01","SCANS",0,0,0,0,' + EMPTY10 + ',0,"","",1,1,2,1,0,4',
    "SD222": 'SD222,"Upload Host",FTP,"ftp.example.com","IN",1,2121,1,1,' + EMPTY10 +
             ',1,"user","p,w",0,2,2,1,0,4',
    "GRP01": 'GRP01,"Branches",Fax,1,2,2,300',
    "GRP02": 'GRP02,"Mail",Mail,4,6',
}
seeds = {
    "named_full_kinds.csv": named(named_lines, ["AB01,SD001", "AB02,GRP01", "AB03,SD222", "AB04,GRP02"]),
    "named_short.csv": b"No,Name,Type,Address,Speed\r\nSD001,\"a\",Fax,\"TEL1\",,7\r\nSD002,\r\n",
    "named_header_only.csv": b"No,Name,Type,Address,Speed\n",
    # Cut inside the quoted fax number of its last line.
    "named_truncated.csv": named(named_lines)[:named(named_lines).index(b"SD005,")] +
                           b'SD005,"Fax desk",Fax,"TEL9P045-1',
    # The address book where the group lines should be.
    "named_no_groups.csv": named(named_lines)[:named(named_lines).index(b"GRP01,")] + b"AB01,SD001\n",
    "generic_full_kinds.csv": generic({
        "OTD01": "OTD01,Group,Branches,\a001-SP,002-SP\a,".encode("utf-8"),
        "SPD001": "SPD001,Fax,Harbour Desk,0451234567,33.6K,,,".encode("utf-8"),
        "SPD002": "SPD002,Fax,\aNight, Line\a,0459876543,9.6K,23,5,".encode("utf-8"),
        "SPD003": "SPD003,E-mail,Ärger €,acc@example.com,".encode("utf-8"),
        "SPD221": "SPD221,SMB,Scan Share,SERVER01,SCANS,0,1,1,2,1,0,4,off,,,,,,,,,,,0,,,".encode("utf-8"),
        "SPD222": "SPD222,FTP,Upload Host,ftp.example.com,IN,on,2121,0,0,1,2,1,0,4,on,a@b,,,,,,,,,,1,\au,1\a,"
                  .encode("utf-8") + bytes(b + 0x80 for b in b"Ab1") + b",",
        "DHD01": b"DHD01,SPEED,1,",
        "DHD02": b"DHD02,GROUP,1,",
        "DHD03": b"DHD03,SPEED,222,",
    }),
}
for name, data in seeds.items():
    with open(os.path.join(out, name), "wb") as f:
        f.write(data)
