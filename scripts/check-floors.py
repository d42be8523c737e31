#!/usr/bin/env python3
"""Fails when a source file includes from a higher floor than its own folder's, or
when folders that share a floor include one another in a circle.

Usage: check-floors.py [REPOSITORY_ROOT]

Floors, low to high: platform < core < model < combat < screens < online < legacy
< {scenes, tools} < app. A file may include from its own floor or below; of two
folders on one floor (scenes and tools), at most one may include the other (tools
include scenes, for the start-up wiring). Tests and benchmarks link what they use,
above their folder too, and are not checked.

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
    "screens": 4,
    "online": 5,
    "legacy": 6,
    "scenes": 7, "tools": 7,
    "app": 8,
}

# (including file, included path): reason.
ALLOWED = {
}

INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^">]+)[">]')
SOURCES = (".h", ".hpp", ".cpp", ".cc", ".inl")


def includes(root):
    """Every include of one top-level folder from another: (file, line, included, folder, target)."""
    for folder in FLOORS:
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
                        if "/" in included and target in FLOORS and target != folder:
                            yield relative, number, included, folder, target


def same_floor_circles(edges):
    """The circles among folders that share a floor, each as its sorted folder names.

    `edges` maps (folder, target) to the first include that makes the edge."""
    graph = {}
    for folder, target in edges:
        if FLOORS[folder] == FLOORS[target]:
            graph.setdefault(folder, set()).add(target)

    def reaches(start, goal):
        seen, stack = set(), [start]
        while stack:
            node = stack.pop()
            if node == goal:
                return True
            if node in seen:
                continue
            seen.add(node)
            stack.extend(graph.get(node, ()))
        return False

    circles = set()
    for folder in graph:
        members = tuple(sorted(other for other in graph if reaches(folder, other) and reaches(other, folder)))
        if len(members) > 1:
            circles.add(members)
    return sorted(circles)


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    root = os.path.abspath(root)
    if not os.path.isdir(os.path.join(root, "core")):
        print(f"check-floors: {root} is not the repository root", file=sys.stderr)
        return 2
    found = set()
    bad = []
    edges = {}
    for relative, number, included, folder, target in includes(root):
        edges.setdefault((folder, target), f"{relative}:{number}: includes {included}")
        if FLOORS[target] <= FLOORS[folder]:
            continue
        found.add((relative, included))
        if (relative, included) not in ALLOWED:
            bad.append(f"{relative}:{number}: includes {included} from a higher floor")
    stale = [f"allow-list entry matches no include: {file} -> {included}"
             for file, included in sorted(ALLOWED) if (file, included) not in found]
    circles = []
    for members in same_floor_circles(edges):
        circles.append(f"same-floor circle among {', '.join(members)}:")
        for (folder, target), example in sorted(edges.items()):
            if folder in members and target in members:
                circles.append(f"  {folder} -> {target}, first at {example}")
    for line in bad + stale + circles:
        print(line, file=sys.stderr)
    if bad or stale or circles:
        count = sum(1 for line in circles if not line.startswith(" "))
        print(f"check-floors: {len(bad)} upward include(s), {len(stale)} stale allow-list entr(y/ies), "
              f"{count} same-floor circle(s)", file=sys.stderr)
        return 1
    print("check-floors: no upward includes, no same-floor circles")
    return 0


if __name__ == "__main__":
    sys.exit(main())
