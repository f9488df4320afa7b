#!/usr/bin/env python3
"""The reference for `vellgard-records show --json`: what a modder might
write in an evening with struct and json to list a folder of record files.
It reads each file whole, decodes the fields by their offsets and prints
one JSON array. (No range checks, no short files, no links.)

Usage: show_json.py FILE..."""

import json
import struct
import sys
from pathlib import Path


def text(data, offset, width):
    return data[offset:offset + width].split(b"\0", 1)[0].decode("cp1252", "replace")


def byte(data, offset):
    return data[offset] if offset < len(data) else None


def word(data, offset):
    return struct.unpack_from("<H", data, offset)[0] if offset + 2 <= len(data) else None


def army(d):
    return {"name": text(d, 0, 16), "description": text(d, 16, 128), "medalChance": byte(d, 153),
            "strength": byte(d, 154), "move": byte(d, 155), "hits": byte(d, 156), "turns": byte(d, 157),
            "upkeep": byte(d, 158), "view": byte(d, 159), "race": text(d, 160, 9),
            "moveBonuses": [text(d, 178 + 9 * i, 9) for i in range(4)], "combatTerrain": text(d, 214, 9),
            "combatBonus": byte(d, 223), "cost": word(d, 226), "setup": word(d, 228), "power": byte(d, 230),
            "powerValue": byte(d, 232), "sound": byte(d, 246), "facing": byte(d, 247)}


def hero(d):
    levels = [{"maleLevelName": text(d, 271 + 32 * i, 32), "femaleLevelName": text(d, 623 + 32 * i, 32),
               "xp": word(d, 976 + 2 * i), "ap": word(d, 998 + 2 * i), "power": byte(d, 1020 + 16 * i),
               "powerValue": byte(d, 1022 + 16 * i), "powerText": text(d, 1026 + 16 * i, 10),
               "powerCost": byte(d, 1180 + 2 * i), "defaultName": text(d, 1200 + 16 * i, 16),
               "gender": "Male" if byte(d, 1360 + i) == 0 else "Female"} for i in range(10)]
    return {"maleName": text(d, 0, 32), "femaleName": text(d, 32, 32), "description": text(d, 64, 128),
            "medalChance": (byte(d, 219) or 0) - 50, "strength": byte(d, 220), "move": byte(d, 221),
            "hits": byte(d, 222), "view": byte(d, 223), "moveBonuses": [text(d, 224 + 9 * i, 9) for i in range(4)],
            "combatTerrain": text(d, 260, 9), "combatBonus": byte(d, 269), "levels": levels,
            "sound": byte(d, 1370), "facing": byte(d, 1371)}


def spell(d):
    slots = [{"power": byte(d, b), "value": byte(d, b + 2), "summonValue": byte(d, b + 4),
              "summonArmy": text(d, b + 6, 10)} for b in range(146, 210, 16)]
    return {"name": text(d, 0, 16), "description": text(d, 16, 128), "manaCost": byte(d, 144), "powerSlots": slots}


def item(d):
    slots = [{"power": byte(d, b), "value": byte(d, b + 2)} for b in (184, 200)]
    return {"name": text(d, 0, 32), "description": text(d, 32, 128), "picture": (byte(d, 176) or 0) // 4,
            "relativePower": byte(d, 178), "cost": word(d, 180), "powerSlots": slots}


def site(d):
    return {"name": text(d, 0, 16), "power": byte(d, 26), "value": byte(d, 28), "canBeRazed": byte(d, 42) != 0,
            "operationalAnimation": byte(d, 43) != 0, "razedAnimation": byte(d, 44) != 0}


KINDS = {".ARM": ("army", army), ".HER": ("hero", hero), ".SPL": ("spell", spell), ".ITM": ("item", item),
         ".SIT": ("site", site)}

records = []
for name in sys.argv[1:]:
    path = Path(name)
    kind, decode = KINDS[path.suffix.upper()]
    records.append({"kind": kind, "file": name, "fields": decode(path.read_bytes())})
json.dump(records, sys.stdout, indent=4, ensure_ascii=False)
print()
