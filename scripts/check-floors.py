#!/usr/bin/env python3
"""Fails when a source file includes from a higher floor than its own folder's.

Usage: check-floors.py [REPOSITORY_ROOT]

Floors, low to high: platform < core < model < combat < {online, screens, legacy}
< {scenes, tools, app}. A file may include from its own floor or below. Tests and
benchmarks link what they use, above their folder too, and are not checked.

ALLOWED lists the upward includes that stay, each with its reason; an entry that no
longer matches an include is reported too, so the list cannot go stale.
"""
import os
import re
import sys

FLOORS = {
    "platform": 0,
    "core": 1,
    "model": 2,
    "combat": 3,
    "online": 4, "screens": 4, "legacy": 4,
    "scenes": 5, "tools": 5, "app": 5,
}

# (including file, included path): reason.
ALLOWED = {
}

INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^">]+)[">]')
SOURCES = (".h", ".hpp", ".cpp", ".cc", ".inl")


def upward_includes(root):
    for folder, floor in FLOORS.items():
        top = os.path.join(root, folder)
        for directory, _, files in os.walk(top):
            for name in sorted(files):
                if not name.endswith(SOURCES):
                    continue
                path = os.path.join(directory, name)
                relative = os.path.relpath(path, root).replace(os.sep, "/")
                with open(path, encoding="utf-8", errors="replace") as source:
                    for number, line in enumerate(source, 1):
                        match = INCLUDE.match(line)
                        if not match:
                            continue
                        included = match.group(1)
                        target = included.split("/")[0]
                        if "/" in included and FLOORS.get(target, -1) > floor:
                            yield relative, number, included


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    root = os.path.abspath(root)
    if not os.path.isdir(os.path.join(root, "core")):
        print(f"check-floors: {root} is not the repository root", file=sys.stderr)
        return 2
    found = set()
    bad = []
    for relative, number, included in upward_includes(root):
        found.add((relative, included))
        if (relative, included) not in ALLOWED:
            bad.append(f"{relative}:{number}: includes {included} from a higher floor")
    stale = [f"allow-list entry matches no include: {file} -> {included}"
             for file, included in sorted(ALLOWED) if (file, included) not in found]
    for line in bad + stale:
        print(line, file=sys.stderr)
    if bad or stale:
        print(f"check-floors: {len(bad)} upward include(s), {len(stale)} stale allow-list entr(y/ies)",
              file=sys.stderr)
        return 1
    print("check-floors: no upward includes")
    return 0


if __name__ == "__main__":
    sys.exit(main())
