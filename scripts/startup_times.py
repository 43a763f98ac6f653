#!/usr/bin/env python3
"""Start-up times of the suite's programs against a bare window.

Starts each program offscreen from a fresh copy of build/bin, and beside it,
run for run, the bare Qt window with one Japanese label
(build/tests/startup_bare_window). For each it takes the time to the first
paint of a window (the first flush Qt logs), wall clock from the start of the
process and CPU time of all its threads at that moment, and the memory it
holds once it has been idle for a while. Prints the medians and each
program's ratio to the bare window.

    python3 scripts/startup_times.py                 # every program, 7 runs each
    python3 scripts/startup_times.py -n 11 Zel8_Link Zel8_Menu
"""

import argparse
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import threading
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BUILD = os.path.join(ROOT, "build")
PROGRAMS = [
    "Zel8_Menu", "Zel8_Jiku", "Zel8_Zevo2", "Zel8_Bane1", "Zel8_Bane3", "Zel8_Cam06", "Zel8_Cam01",
    "Zel8_Cam02", "Zel8_Cam03", "Zel8_Cam04", "Zel8_Cam05", "Zel8_Link", "Zel8_Gear", "Zel8_Chain",
    "Zel8_Belt", "Zel8_GD2", "Zel8_Power", "Zel8_CamCurve", "Zel8_Hameai", "Zel8_Bolt", "Zel8_Bearing",
]
TIMEOUT = 20.0


def fresh_program_folder(parent):
    """build/bin as a fresh program folder: the programs linked, the shipped files copied."""
    source = os.path.join(BUILD, "bin")
    target = os.path.join(parent, "bin")
    os.mkdir(target)
    for name in os.listdir(source):
        path = os.path.join(source, name)
        if os.path.isdir(path):
            shutil.copytree(path, os.path.join(target, name))
        elif os.access(path, os.X_OK):
            try:
                os.link(path, os.path.join(target, name))
            except OSError:
                shutil.copy2(path, os.path.join(target, name))
        else:
            shutil.copy2(path, os.path.join(target, name))
    return target


def cpu_ms(pid):
    """CPU time of every thread of the process so far, in ms."""
    total = 0
    try:
        for tid in os.listdir(f"/proc/{pid}/task"):
            with open(f"/proc/{pid}/task/{tid}/schedstat") as f:
                total += int(f.read().split()[0])
    except OSError:
        pass
    return total / 1e6


def rss_mb(pid):
    try:
        with open(f"/proc/{pid}/status") as f:
            for line in f:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1]) / 1024
    except OSError:
        pass
    return float("nan")


def one_run(exe, cwd, idle):
    """(wall ms, CPU ms) to the first paint and the memory (MB) after `idle` seconds."""
    env = dict(os.environ)
    env.update(QT_QPA_PLATFORM="offscreen", QT_LOGGING_RULES="qt.widgets.painting=true",
               QT_MESSAGE_PATTERN="%{category} %{message}")
    env.setdefault("XDG_RUNTIME_DIR", tempfile.gettempdir())
    start = time.monotonic()
    proc = subprocess.Popen([exe], cwd=cwd, env=env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                            stderr=subprocess.PIPE, start_new_session=True)
    def kill():
        try:
            os.killpg(proc.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass

    watchdog = threading.Timer(TIMEOUT, kill)
    watchdog.start()
    wall = cpu = None
    memory = float("nan")
    try:
        for raw in proc.stderr:
            if raw.startswith(b"qt.widgets.painting Flushing "):
                cpu = cpu_ms(proc.pid)
                wall = (time.monotonic() - start) * 1000
                break
        if wall is not None:
            # Keep reading so that the program never blocks on a full pipe.
            drain = threading.Thread(target=lambda: [None for _ in proc.stderr], daemon=True)
            drain.start()
            time.sleep(idle)
            memory = rss_mb(proc.pid)
    finally:
        watchdog.cancel()
        kill()
        proc.wait()
    return wall, cpu, memory


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("-n", "--runs", type=int, default=7, help="runs of each program (and of the bare window)")
    parser.add_argument("--idle", type=float, default=1.5, help="seconds of idling before the memory is read")
    parser.add_argument("programs", nargs="*", help="programs to time (all when none)")
    args = parser.parse_args()
    bare = os.path.join(BUILD, "tests", "startup_bare_window")
    if not os.access(bare, os.X_OK):
        sys.exit("build/tests/startup_bare_window is missing: cmake --build build --target startup_bare_window")
    programs = args.programs or PROGRAMS
    with tempfile.TemporaryDirectory() as parent:
        folder = fresh_program_folder(parent)
        print(f"{'program':<14} {'first paint ms':>14} {'bare':>6} {'ratio':>6}   {'CPU ms':>7} {'bare':>6} {'ratio':>6}"
              f"   {'idle MB':>7} {'bare':>6}")
        for name in programs:
            exe = os.path.join(folder, name)
            ours, floor = [], []
            for _ in range(args.runs):
                floor.append(one_run(bare, folder, args.idle))
                ours.append(one_run(exe, folder, args.idle))
            if any(r[0] is None for r in ours):
                print(f"{name:<14} no window painted within {TIMEOUT:.0f} s")
                continue
            med = [statistics.median(r[i] for r in ours) for i in range(3)]
            base = [statistics.median(r[i] for r in floor) for i in range(3)]
            print(f"{name:<14} {med[0]:14.0f} {base[0]:6.0f} {med[0] / base[0]:6.2f}   {med[1]:7.0f} {base[1]:6.0f}"
                  f" {med[1] / base[1]:6.2f}   {med[2]:7.1f} {base[2]:6.1f}", flush=True)


if __name__ == "__main__":
    main()
