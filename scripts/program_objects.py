"""What the checks over the programs' objects read: the objects file that
names the static libraries and object files making up the programs (written
at configure time), and the names each object uses from elsewhere, read
from its symbol table (nm)."""
import os
import subprocess


def listed_files(objects_file):
    """The libraries and objects the file names, one a line."""
    with open(objects_file) as listed:
        return sorted({line.strip() for line in listed if line.strip()})


def undefined_symbols(path):
    """Each member object of the archive (or the object itself), as
    (path, member), with the names it uses and does not define (without a
    symbol version)."""
    listing = subprocess.run(["nm", "-u", "-A", "-P", path], capture_output=True, text=True, check=True).stdout
    symbols = {}
    for line in listing.splitlines():
        # "archive.a[member.o]: name U" or "object.o: name U"
        where, _, rest = line.rpartition(": ")
        name = rest.split()[0] if rest.split() else ""
        member = where[where.find("[") + 1:-1] if where.endswith("]") else os.path.basename(where)
        symbols.setdefault((path, member), set()).add(name.split("@")[0])
    return symbols


def listed_objects(paths):
    """Every object of the files, in order, as (where, member, names): where
    names it for a reader ("libx.a(member.o)", or the object's own name)."""
    for path in paths:
        for (archive, member), names in sorted(undefined_symbols(path).items()):
            name = os.path.basename(archive)
            yield (member if name == member else f"{name}({member})"), member, names


def run_check(argv, usage, look, failed, passed, empty=None):
    """Runs a check over every object of the objects file argv[1] names.

    look(where, member, names) gives None for an object the check does not
    count, "" for one it counts that keeps the rule, or the line that says
    how the object breaks it. Prints each such line, then failed (with
    {count}, how many) and fails; fails with empty where it is given and no
    object counted; else prints passed (with {counted} and {files}) and
    succeeds. Without one objects file, prints usage and returns 2."""
    if len(argv) != 2:
        print(usage)
        return 2
    paths = listed_files(argv[1])
    found = []
    counted = 0
    for where, member, names in listed_objects(paths):
        line = look(where, member, names)
        if line is None:
            continue
        counted += 1
        if line:
            found.append(line)
    for line in found:
        print(line)
    if found:
        print(failed.format(count=len(found)))
        return 1
    if counted == 0 and empty:
        print(empty)
        return 1
    print(passed.format(counted=counted, files=len(paths)))
    return 0
