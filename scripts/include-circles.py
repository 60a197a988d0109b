#!/usr/bin/env python3
"""The circles of includes among the game's classes.

A class is a header and its source (X.h, X.cpp); it depends on every class
whose header either of them includes. Prints the circles (classes that
reach each other through includes), the largest first, and the includes
from the model (match/, motion/, rules/) into the view, the input or the
window (its clock aside). Run from the repository root, or give the root as the argument.
"""
import os
import re
import sys

FOLDERS = ["app", "match", "motion", "rules", "input", "hud", "sound", "ai", "net", "platform"]
MODEL = ("match/", "motion/", "rules/")
OUTSIDE_THE_MODEL = ("app/", "hud/", "sound/", "input/", "ai/", "net/", "platform/")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)\.h"', re.M)


def classes(root):
    deps = {}
    for folder in FOLDERS:
        path = os.path.join(root, folder)
        if not os.path.isdir(path):
            continue
        for name in sorted(os.listdir(path)):
            stem, ext = os.path.splitext(name)
            if ext not in (".h", ".cpp"):
                continue
            unit = folder + "/" + stem
            with open(os.path.join(path, name), encoding="utf-8") as f:
                found = INCLUDE.findall(f.read())
            deps.setdefault(unit, set()).update(d for d in found if d != unit)
    return {u: {d for d in ds if d in deps} for u, ds in deps.items()}


def circles(deps):
    """Tarjan's strongly connected components with more than one class."""
    index, low, stack, on, found = {}, {}, [], set(), []

    def visit(v):
        index[v] = low[v] = len(index)
        stack.append(v)
        on.add(v)
        for w in deps[v]:
            if w not in index:
                visit(w)
                low[v] = min(low[v], low[w])
            elif w in on:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            part = []
            while True:
                w = stack.pop()
                on.discard(w)
                part.append(w)
                if w == v:
                    break
            if len(part) > 1:
                found.append(sorted(part))

    sys.setrecursionlimit(10000)
    for v in sorted(deps):
        if v not in index:
            visit(v)
    return sorted(found, key=len, reverse=True)


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else "."
    deps = classes(root)
    found = circles(deps)
    print(f"{len(deps)} classes, {len(found)} circles")
    for part in found:
        print(f"  a circle of {len(part)}: {' '.join(part)}")
    # The simulation's clock is the one piece of the platform the model
    # keeps (the ticks are paced by it).
    upward = sorted((u, d) for u, ds in deps.items() for d in ds
                    if u.startswith(MODEL) and d.startswith(OUTSIDE_THE_MODEL)
                    and d != "platform/Clock")
    print(f"{len(upward)} includes from the model into the view, the input or the window"
          f" ({len({u for u, _ in upward})} classes)")
    for u, d in upward:
        print(f"  {u} -> {d}")


if __name__ == "__main__":
    main()
