#!/usr/bin/env python3
"""Fails when a source file includes from a higher floor than its own folder's, or
when folders that share a floor include one another in a circle.

Usage: check-floors.py [REPOSITORY_ROOT]

Floors, low to high: platform < core < model < combat < screens < online < legacy
< {scenes, tools} < {app, server}. A file may include from its own floor or below; of
two folders on one floor, at most one may include the other (tools include scenes, for
the start-up wiring). The local game server (server/) stands beside the executable: it
shares the route table with the game's clients (online/) and fights posted matches with
the game's own code. Tests and benchmarks link what they use,
above their folder too, and are not checked.

ALLOWED lists the upward includes that stay, each with its reason; an entry that no
longer matches an include is reported too, so the list cannot go stale.

Within the screens' floor, the hub's screens (screens/hub) come before the adventure
and economy screens (screens/adventure), which use the hub's item cells: the hub may
open them and they may use its parts, but no circle of includes among classes (a
header with its source) may run through both folders. Every screen goes back to the
hub through its route instead of including it.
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
    "app": 8, "server": 8,
}

# (including file, included path): reason.
ALLOWED = {
}

# Folders of one floor whose classes may not include one another in a circle.
SUBSYSTEM_FOLDERS = ("screens/hub", "screens/adventure")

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


def class_circles(root):
    """The include circles among classes (a header and its source are one class) that run
    through more than one of SUBSYSTEM_FOLDERS, each as its sorted classes."""
    def folder_of(path):
        return next((f for f in SUBSYSTEM_FOLDERS if path.startswith(f + "/")), None)

    graph = {}
    for folder in SUBSYSTEM_FOLDERS:
        for directory, _, files in os.walk(os.path.join(root, folder)):
            for name in sorted(files):
                if not name.endswith(SOURCES):
                    continue
                path = os.path.join(directory, name)
                unit = os.path.splitext(os.path.relpath(path, root).replace(os.sep, "/"))[0]
                with open(path, encoding="utf-8", errors="replace") as source:
                    for line in source:
                        match = INCLUDE.match(line)
                        if match and folder_of(match.group(1)):
                            target = os.path.splitext(match.group(1))[0]
                            if target != unit:
                                graph.setdefault(unit, set()).add(target)

    # Tarjan's strongly connected components, without recursion.
    index, low, on_stack, stack, circles = {}, {}, set(), [], []
    for start in sorted(graph):
        if start in index:
            continue
        work = [(start, iter(sorted(graph.get(start, ()))))]
        index[start] = low[start] = len(index)
        stack.append(start)
        on_stack.add(start)
        while work:
            node, edges = work[-1]
            step = next(edges, None)
            if step is not None:
                if step not in index:
                    index[step] = low[step] = len(index)
                    stack.append(step)
                    on_stack.add(step)
                    work.append((step, iter(sorted(graph.get(step, ())))))
                elif step in on_stack:
                    low[node] = min(low[node], index[step])
                continue
            work.pop()
            if work:
                low[work[-1][0]] = min(low[work[-1][0]], low[node])
            if low[node] == index[node]:
                members = []
                while True:
                    member = stack.pop()
                    on_stack.discard(member)
                    members.append(member)
                    if member == node:
                        break
                if len({folder_of(m) for m in members}) > 1:
                    circles.append(sorted(members))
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
    classes = class_circles(root)
    for members in classes:
        circles.append(f"class circle through {' and '.join(SUBSYSTEM_FOLDERS)}: {', '.join(members)}")
    for line in bad + stale + circles:
        print(line, file=sys.stderr)
    if bad or stale or circles:
        count = sum(1 for line in circles if not line.startswith(" ")) - len(classes)
        print(f"check-floors: {len(bad)} upward include(s), {len(stale)} stale allow-list entr(y/ies), "
              f"{count} same-floor circle(s), {len(classes)} class circle(s)", file=sys.stderr)
        return 1
    print("check-floors: no upward includes, no same-floor circles, no class circles")
    return 0


if __name__ == "__main__":
    sys.exit(main())
