#!/usr/bin/env python3
"""The build's compile commands, one for each source, as a tool that compiles
a source on its own (clang-tidy, a compile with other flags) can use them.

    scripts/compile-commands.py <build dir> <out dir>

Writes <out dir>/compile_commands.json from <build dir>/compile_commands.json
(CMake writes it at configure time):
- a command that includes a precompiled header (cmake_pch.hxx) includes a
  copy of the plain header instead, under <out dir>/pch/: the compiler takes
  a .gch that lies beside a header, and one made with other flags, or by
  another compiler, cannot be used;
- in a unity build (CMAKE_UNITY_BUILD) a target's sources are compiled only
  through its unity files, which include them: each source included by a
  unity file gets that file's command, with the source in its place.
Prints nothing; fails when the build has no compile commands.
"""
import json
import os
import re
import shutil
import sys

PCH_INCLUDE = re.compile(r"-include (\S*)/CMakeFiles/([^/ ]*)/cmake_pch\.hxx")
UNITY_INCLUDE = re.compile(r'^#include "([^"]+)"\s*$')


def plain_headers(commands, build, out):
    """Copies every precompiled header's plain text under out/pch and points
    the commands at the copies."""
    folder = os.path.join(out, "pch")
    for entry in commands:
        def copy(match):
            target = match.group(2)
            source = os.path.join(build, "CMakeFiles", target, "cmake_pch.hxx")
            copied = os.path.join(folder, target, "cmake_pch.hxx")
            if not os.path.exists(copied) and os.path.exists(source):
                os.makedirs(os.path.dirname(copied), exist_ok=True)
                shutil.copyfile(source, copied)
            return "-include " + copied

        entry["command"] = PCH_INCLUDE.sub(copy, entry["command"])


def unity_members(path):
    """The sources a unity file includes; none for any other file."""
    if "/Unity/unity_" not in path:
        return []
    members = []
    with open(path, encoding="utf-8") as text:
        for line in text:
            match = UNITY_INCLUDE.match(line)
            if match:
                members.append(match.group(1))
    return members


def expand_unity(commands):
    """Each source of a unity file with that file's command."""
    expanded = []
    for entry in commands:
        members = unity_members(entry["file"])
        if not members:
            expanded.append(entry)
            continue
        for member in members:
            command = entry["command"].replace(entry["file"], member)
            expanded.append({"directory": entry["directory"], "command": command, "file": member})
    return expanded


def source_commands(build, out):
    """The commands of every source the build compiles, as written to out."""
    with open(os.path.join(build, "compile_commands.json"), encoding="utf-8") as text:
        commands = json.load(text)
    if not commands:
        sys.exit("compile-commands: the build in %s has no compile commands" % build)
    commands = expand_unity(commands)
    plain_headers(commands, build, out)
    os.makedirs(out, exist_ok=True)
    with open(os.path.join(out, "compile_commands.json"), "w", encoding="utf-8") as text:
        json.dump(commands, text, indent=1)
    return commands


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit("usage: compile-commands.py <build dir> <out dir>")
    source_commands(os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2]))
