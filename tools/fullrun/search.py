#!/usr/bin/env python3
"""Writes a recorded input file that plays a run from the hub's Start button: by default every
play stage to its exit sign and back to the hub.

It searches: the run is cut into segments of a few frames, each holding one set of keys; for each
next segment it replays the run so far headless with every candidate pair of segments, and keeps
the first of the pair that got furthest (signs used, then enemies killed, then how far right and
up the knight stands; after a while without gain, for a few segments how far right alone, so that
it may go down to pass under a wall). Every third segment the developer chord is held for a few
frames and X hurts the nearest enemy, so the signs that wait for their targets open sooner.
Headless runs take a fraction of a second, so a whole run is found in a few minutes.

    python3 tools/fullrun/search.py build/orbitknight /tmp/full-run.txt

(Its time grows with the square of the run's length: the whole game's run is the bot's, written by
tools/bot/record-full-run.sh.)

With --weapons-only the chord is never held: the weapons alone clear the way, and the search
stops at the first exit sign used.

    python3 tools/fullrun/search.py --weapons-only build/orbitknight tests/game/flow/runs/first-stage-by-weapons.txt

With --equip A,B as well, the run starts from a save whose equipment list holds those weapons;
--seed N replays with another seed (the test that plays the file must use the same).
"""
import json
import os
import sqlite3
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

SEED = 3
FRAME_TIME = "0.016666"
SEGMENT = 20          # frames a set of keys is held
FIRST = 240           # the first segment's frame, after the hub has faded in
KILL_EVERY = 3        # segments between two uses of the development key
START = ["# the hub's Start button", "60 mouse move 640 540", "60 mouse down left", "62 mouse up left"]
ACTIONS = {"R": ("D",), "RJ": ("D", "Space"), "J": ("Space",), "L": ("A",), "LJ": ("A", "Space"),
           "RD": ("D", "S"), "W": ()}
MOST_SEGMENTS = 700
CLIMB = 0.8           # how much height counts beside distance to the right
STUCK = 15            # segments without gain before height stops counting ...
DIVE = 12             # ... for this many segments


def kill_lines(frame):
    return [f"{frame + 2} key down M", f"{frame + 2} key down K", f"{frame + 3} key down X",
            f"{frame + 4} key up X", f"{frame + 5} key up M", f"{frame + 5} key up K"]


def lines_for(plan, kill):
    out = list(START)
    held = set()
    for i, action in enumerate(plan):
        frame = FIRST + i * SEGMENT
        want = set(ACTIONS[action])
        out += [f"{frame} key up {k}" for k in sorted(held - want)]
        out += [f"{frame} key down {k}" for k in sorted(want - held)]
        held = want
        if kill and i % KILL_EVERY == 0:
            out += kill_lines(frame)
    return out


def write_save(folder, equipment):
    """A save holding only the equipment list, as the game's store writes one."""
    os.makedirs(folder)
    with sqlite3.connect(os.path.join(folder, "save.db")) as db:
        db.execute("CREATE TABLE entries(file TEXT NOT NULL, key TEXT NOT NULL, type TEXT NOT NULL, value,"
                   " PRIMARY KEY(file, key)) WITHOUT ROWID")
        db.execute("PRAGMA application_id = %d" % 0x4F524B53)
        packed = "".join("%d:%s" % (len(name.encode()), name) for name in equipment).encode()
        db.execute("INSERT INTO entries VALUES('', 'Equipments', 'list', ?)", (packed,))


def play(game, plan, frames, kill, equipment):
    with tempfile.TemporaryDirectory() as folder:
        if equipment:
            write_save(os.path.join(folder, "data"), equipment)
        recording = os.path.join(folder, "input.txt")
        report = os.path.join(folder, "report.json")
        with open(recording, "w") as f:
            f.write("\n".join(lines_for(plan, kill)) + "\n")
        subprocess.run([game, "--headless", "--seed", str(SEED), "--fixed-dt", FRAME_TIME, "--frames",
                        str(frames), "--input", recording, "--data-dir", os.path.join(folder, "data"),
                        "--report", report], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
        with open(report) as f:
            return json.load(f)


def progress(report, climb=CLIMB):
    used = report.get("signs", {}).get("used", 0)
    player = report.get("player") or {}
    home = report.get("scene") == "Start" and used > 0
    return (used, home, report.get("killed", 0), player.get("x", -1e9) + climb * player.get("y", 0))


def stuck(history):
    """No gain over the last STUCK segments: the way on may lead down first (under a wall, through water)."""
    return len(history) > STUCK and max(history[-STUCK:]) <= max(history[:-STUCK])


def main():
    args = sys.argv[1:]
    kill = "--weapons-only" not in args
    equipment = args[args.index("--equip") + 1].split(",") if "--equip" in args else []
    global SEED
    SEED = int(args[args.index("--seed") + 1]) if "--seed" in args else SEED
    game, output = [a for i, a in enumerate(args)
                    if a not in ("--weapons-only", "--equip", "--seed") and (i == 0 or args[i - 1] not in ("--equip", "--seed"))]
    plan = []
    history = []  # the progress after each segment, height counted
    dive = -STUCK  # segments left in which height does not count; below 0, segments since
    with ThreadPoolExecutor(os.cpu_count() or 2) as pool:
        while len(plan) < MOST_SEGMENTS:
            frames = FIRST + (len(plan) + 2) * SEGMENT
            pairs = [plan + [a, b] for a in ACTIONS for b in ("R", "RJ", "L")]
            if dive <= -STUCK and stuck(history):
                dive = DIVE
            dive -= 1
            climb = 0 if dive >= 0 else CLIMB
            scored = list(pool.map(lambda p: (progress(play(game, p, frames, kill, equipment), climb), p), pairs))
            best, pair = max(scored, key=lambda t: t[0])
            plan.append(pair[len(plan)])
            history.append(best if climb else progress(play(game, plan, frames, kill, equipment)))
            print(len(plan), best, flush=True)
            if best[1] or (not kill and best[0] > 0):
                plan = pair  # the goal may have been reached in the pair's second segment
                break
    with open(output, "w") as f:
        what = "The first stage cleared by weapons alone" if not kill else "A whole run"
        if equipment:
            what += ", starting with " + " and ".join(equipment)
        f.write("# %s, found by tools/fullrun/search.py: --seed %d --fixed-dt %s\n" % (what, SEED, FRAME_TIME))
        f.write("\n".join(lines_for(plan, kill)) + "\n")


if __name__ == "__main__":
    main()
