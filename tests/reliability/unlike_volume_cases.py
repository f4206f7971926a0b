"""Volumes unlike the source, as backups meet them: exFAT through FUSE, which holds names
that differ only in case as one and keeps times from 1980 to 2107 only, and FAT through
FUSE, which refuses permission bits. Nothing may be lost there in silence."""

import contextlib
import os
import shutil
import subprocess

from support import SKIPPED, check, check_clean_run, tree_files, write_file
from volume_cases import VolumeUnavailable, exfat_volume, on_volume


@contextlib.contextmanager
def fat_volume(ws):
    needs = [tool for tool in ("mkfs.vfat", "fusefat", "fusermount") if not shutil.which(tool)]
    if os.geteuid() != 0 or needs or not os.path.exists("/dev/fuse"):
        raise VolumeUnavailable("needs root, /dev/fuse, dosfstools and fusefat (missing: %s)"
                                % (", ".join(needs) or "nothing"))
    image, mount = ws.path("fat.img"), ws.path("fat")
    os.mkdir(mount)
    subprocess.run(["truncate", "-s", "32M", image], check=True)
    subprocess.run(["mkfs.vfat", image], check=True, capture_output=True)
    subprocess.run(["fusefat", "-o", "rw+", image, mount], check=True, capture_output=True)
    try:
        yield mount
    finally:
        subprocess.run(["fusermount", "-u", mount], capture_output=True)


def exfat(ws):
    return exfat_volume(ws, "64M")


def failed_lines(result):
    return [line for line in result.err_lines() if "FAILED" in line]


def make_clashing_tree(root, reverse):
    """Names that are one without case, made in either order, so the folder lists them in
    either order too."""
    files = [("Report.txt", "report", 1600000000), ("report.txt", "report, the newer", 1600000100),
             ("A.txt", "same", 1600000000), ("a.txt", "SAME", 1600000000),
             ("Docs/x.txt", "one", 1600000000), ("docs/x.txt", "two", 1600000000),
             ("docs/y.txt", "three", 1600000000), ("alone.txt", "alone", 1600000000)]
    for name, text, when in (reversed(files) if reverse else files):
        path = os.path.join(root, name)
        write_file(path, text.encode())
        os.utime(path, (when, when))


def case_clash(ws, root):
    """Two names that are one on the volume: the same one is copied at every run, whichever
    order the folder lists them in, and the other fails naming it."""
    chosen = {}
    for reverse in (False, True):
        src, dst = ws.path("src%d" % reverse), os.path.join(root, "dst%d" % reverse)
        make_clashing_tree(src, reverse)
        for run in range(3):
            result = ws.run("--list", src, dst)
            failed = failed_lines(result)
            check(result.returncode == 1 and len(failed) == 3,
                  "run %d: three names that meet elsewhere fail\n%s" % (run, result.describe()))
            for loser, winner in (("report.txt", "Report.txt"), ("a.txt", "A.txt"),
                                  ("docs", "Docs")):
                check(any(os.path.join(dst, loser) + "   " in line and
                          "differs only in case from %s, which this volume cannot hold beside it"
                          % winner in line for line in failed),
                      "run %d: %s fails naming %s\n%s" % (run, loser, winner, result.describe()))
            copied = tree_files(dst)
            check(sorted(copied) == ["A.txt", "Docs/x.txt", "Report.txt", "alone.txt"],
                  "run %d: the destination holds %s" % (run, sorted(copied)))
            check(run == 0 or len(result.out_lines()) == 1,
                  "run %d copied again\n%s" % (run, result.describe()))
        with open(os.path.join(dst, "Report.txt"), "rb") as f:
            chosen[reverse] = f.read()
        # The driver went on serving, and no temporary file was left behind.
        left = [name for _, _, names in os.walk(root) for name in names if "zarvik3-part" in name]
        check(not left, "temporary files left: %s" % left)
    check(chosen[False] == chosen[True] == b"report", "the choice followed the listing order")


def early_and_late_times(ws, root):
    """A source dated before 1980 or after 2107 is stored at the volume's end; when it changes
    and keeps its date, the next run still copies it, and nothing wraps 2150 into 2021."""
    src, dst = ws.path("src"), os.path.join(root, "dst")
    early, late = os.path.join(src, "early.txt"), os.path.join(src, "late.txt")
    write_file(early, b"first")
    write_file(late, b"later")
    os.utime(early, (86400, 86400))  # 2 January 1970
    os.utime(late, (5680281600, 5680281600))  # 2150
    result = ws.run(src, dst)
    check(result.returncode == 0 and result.err.count("note:") == 1 and "outside" in result.err,
          "one note for the times the volume cannot hold\n%s" % result.describe())
    stored = os.stat(os.path.join(dst, "late.txt")).st_mtime
    check(4102444800 < stored < 4354732800, "2150 stored as %d, not near 2107" % stored)
    check(len(ws.run("--list", src, dst).out_lines()) == 1, "a second run copied again")
    write_file(early, b"first, then changed")
    os.utime(early, (3 * 86400, 3 * 86400))
    result = ws.run("--list", src, dst)
    check(result.returncode == 0 and len(result.out_lines()) == 2,
          "the changed early source is copied again\n%s" % result.describe())
    check(tree_files(dst)["early.txt"] == tree_files(src)["early.txt"], "the old copy stayed")


def bits_refused(ws, root):
    """A volume that refuses permission bits still holds the backup, and says so once."""
    src, dst = ws.path("src"), os.path.join(root, "dst")
    for number in range(30):
        write_file(os.path.join(src, "d%d" % (number % 3), "f%02d.txt" % number), b"x" * number)
        os.chmod(os.path.join(src, "d%d" % (number % 3), "f%02d.txt" % number), 0o640)
    result = ws.run(src, dst)
    check(result.returncode == 0 and not failed_lines(result) and
          result.err.count("note:") == 1 and "permission bits" in result.err,
          "every copy made, the bits noted once\n%s" % result.describe())
    check(tree_files(dst) == tree_files(src), "the backup differs from its source")
    check_clean_run(ws.run("--quiet", src, dst), "a quiet second run")


CASES = {
    "case_clash_on_exfat": on_volume(exfat, case_clash),
    "early_and_late_times_on_exfat": on_volume(exfat, early_and_late_times),
    "bits_refused_on_fat": on_volume(fat_volume, bits_refused),
}
