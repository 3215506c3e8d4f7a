#!/usr/bin/env python3
"""Compiles sources as an optimised build does, warnings failing: the
warnings only the optimiser's analyses find (a value that may be used
uninitialised, a null argument, a delete that does not match its new) fail
here, in the change that brings them, without an optimised build of all.

    scripts/check-optimised-warnings.py <build dir> [--all] [flag...]

The flags (the release build's, -O3 -DNDEBUG, when none are given) go after
each source's own compile command from <build dir>, with -Werror, and
without debug information. Checked are the sources changed since this
branch left main, and the source beside each changed header; on main itself
(or wherever that leaves nothing), those the last commit changed, which for
a merge are all it brought in. --all checks every source of the build (an
hour's work: by hand, before a release). JOBS compiles run at once (2).

Prints each failing compile's output and fails; prints the count of files
checked and succeeds when none warns; exits 77 (skipped) when it found
nothing to check.
"""
import importlib.util
import os
import re
import shlex
import shutil
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SOURCE_SUFFIXES = (".cpp", ".cc", ".cxx")
# Debug information and optimisation levels of the build's own command.
BUILD_FLAG = re.compile(r"^(-O\S*|-g\S*)$")
# The exit code ctest counts as a skipped test (SKIP_RETURN_CODE).
SKIPPED = 77


def load_compile_commands():
    spec = importlib.util.spec_from_file_location("compile_commands", os.path.join(ROOT, "scripts", "compile-commands.py"))
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


def git(*args):
    result = subprocess.run(["git", "-C", ROOT, *args], capture_output=True, text=True)
    return result.stdout.strip() if result.returncode == 0 else ""


def changed_files():
    """Files changed since the branch left main; on main, by the last commit."""
    head = git("rev-parse", "HEAD")
    base = git("merge-base", "HEAD", "main") or git("merge-base", "HEAD", "origin/main")
    names = git("diff", "--name-only", base, "--") if base and base != head else ""
    if not names:
        names = git("diff", "--name-only", "HEAD^", "HEAD", "--")
    return [name for name in names.splitlines() if name]


def selected_sources(commands, every):
    compiled = {entry["file"] for entry in commands}
    if every:
        return sorted(compiled)
    chosen = set()
    for name in changed_files():
        stem, suffix = os.path.splitext(name)
        candidates = [name] if suffix in SOURCE_SUFFIXES else [stem + s for s in SOURCE_SUFFIXES] if suffix == ".h" else []
        for candidate in candidates:
            path = os.path.join(ROOT, candidate)
            if path in compiled:
                chosen.add(path)
    return sorted(chosen)


def optimised_command(entry, flags, output):
    words = shlex.split(entry["command"])
    kept = []
    skip = False
    for word in words:
        if skip:
            skip = False
            continue
        if word == "-o":
            skip = True
            continue
        if not BUILD_FLAG.match(word):
            kept.append(word)
    # Through ccache where there is one, as the build compiles.
    launcher = [shutil.which("ccache")] if shutil.which("ccache") else []
    return launcher + kept + flags + ["-Werror", "-g0", "-o", output]


def main(argv):
    if len(argv) < 2:
        sys.exit("usage: check-optimised-warnings.py <build dir> [--all] [flag...]")
    build = os.path.abspath(argv[1])
    rest = argv[2:]
    every = "--all" in rest
    flags = [flag for flag in rest if flag != "--all"] or ["-O3", "-DNDEBUG"]
    with tempfile.TemporaryDirectory(prefix="optimised-warnings-") as out:
        commands = load_compile_commands().source_commands(build, out)
        by_file = {entry["file"]: entry for entry in commands}
        sources = selected_sources(commands, every)
        if not sources:
            # Skipped, not passed: nothing was compiled (no source changed, or
            # no history to tell what changed, as in a shallow clone).
            print("check-optimised-warnings: no source changed since main or in the last commit, or no history "
                  "to tell: nothing checked")
            return SKIPPED

        def compile_one(numbered):
            number, source = numbered
            entry = by_file[source]
            command = optimised_command(entry, flags, os.path.join(out, "%d.o" % number))
            result = subprocess.run(command, cwd=entry["directory"], capture_output=True, text=True)
            return source, result.returncode, result.stdout + result.stderr

        failed = 0
        jobs = int(os.environ.get("JOBS", "2"))
        with ThreadPoolExecutor(max_workers=max(1, jobs)) as pool:
            for source, code, said in pool.map(compile_one, enumerate(sources)):
                if code != 0:
                    failed += 1
                    print("%s:\n%s" % (os.path.relpath(source, ROOT), said))
        if failed:
            print("check-optimised-warnings: %d of %d files warn when compiled with %s" %
                  (failed, len(sources), " ".join(flags)))
            return 1
        print("check-optimised-warnings: %d files compile without a warning with %s" % (len(sources), " ".join(flags)))
        return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
