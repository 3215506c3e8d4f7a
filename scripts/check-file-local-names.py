#!/usr/bin/env python3
"""Checks that no file-local name repeats within a library or a program.

    scripts/check-file-local-names.py <sources file> [<source root>]

The sources file (written at configure time, one line per target:
"target|source;source;...") names the .cpp files of each target (shown relative to the source root). A name is
file-local when it is declared at namespace scope in an unnamed namespace,
or with `static`, `const` or `constexpr` at namespace scope outside one. A
unity build (`cmake --preset unity`) compiles a target's files as one
translation unit, where two files' file-local names of one namespace clash:
a redefinition, or an overload that makes a call ambiguous. This check finds
the same repeats from the text alone, without a second build.

Names are told apart by the named namespaces around them. An inline
namespace (a catalogue family's) keeps its names apart from another family's,
but not from those of the namespace that holds it, which see into it.
Macro calls (TEST, TEST_F), operators and qualified names (members defined
out of their class) are no file-local names.

A `using namespace N;` at namespace scope lets every name of N be found as if
it were declared in the namespace that holds both the directive and N (for a
directive at file scope, the global one), and in a unity build it does so for
every file that follows it. So each name a target's files declare in N,
file-local or not, also counts there: a name of N and a name of another
namespace seen in the same place repeat (two files that each put a helper in
a namespace of their own and then open it with `using namespace` at file
scope). Two names of N itself do not repeat through the directive.

Prints each repeat with the files that declare it and fails; prints one line
and succeeds when there is none.
"""
import re
import sys

TOKEN = re.compile(
    r"""(?P<ws>\s+)
      | (?P<comment>//[^\n]*|/\*.*?\*/)
      | (?P<pre>^[ \t]*\#(?:[^\n\\]|\\.)*)
      | (?P<raw>R"(?P<delim>[^(\s]{0,16})\((?:.|\n)*?\)(?P=delim)")
      | (?P<string>(?:u8|u|U|L)?"(?:\\.|[^"\\\n])*")
      | (?P<char>(?:u8|u|U|L)?'(?:\\.|[^'\\\n])*')
      | (?P<word>[A-Za-z_]\w*)
      | (?P<number>\.?\d(?:[\w.']|[eEpP][+-])*)
      | (?P<punct>::|->|.)""",
    re.VERBOSE | re.DOTALL | re.MULTILINE,
)


def tokens(text):
    out = []
    for m in TOKEN.finditer(text):
        kind = m.lastgroup
        if kind in ("ws", "comment", "pre"):
            continue
        if kind in ("raw", "delim", "string", "char"):
            out.append('""')
        else:
            out.append(m.group())
    return out


CLASS_KEYS = {"struct", "class", "union", "enum"}
# Declarations that name nothing.
NOT_NAMES = {"static_assert"}
MACRO = re.compile(r"^[A-Z][A-Z0-9_]*$")


def skip_balanced(toks, i, opening, closing):
    """From toks[i] == opening, the index after its match."""
    depth = 0
    while i < len(toks):
        if toks[i] == opening:
            depth += 1
        elif toks[i] == closing:
            depth -= 1
            if depth == 0:
                return i + 1
        i += 1
    return i


def top_level(head):
    """The tokens of a head outside its parentheses and brackets."""
    out = []
    depth = 0
    for t in head:
        if t in ("(", "["):
            depth += 1
        elif t in (")", "]"):
            depth -= 1
        elif depth == 0:
            out.append(t)
    return out


def strip_templates(head):
    """The head without template<...> prefixes and other <...> arguments."""
    out = []
    depth = 0
    for t in head:
        if t == "<" and (out and (re.match(r"\w", out[-1]) or out[-1] == "template") or depth):
            depth += 1
            continue
        if depth:
            if t == ">":
                depth -= 1
            elif t == ">>":
                depth -= 2
            continue
        out.append(t)
    return [t for t in out if t != "template"]


def declared_name(head):
    """The name a namespace-scope declaration head declares, or None."""
    if "operator" in head:
        return None, None
    if head and head[0] == "using":
        # An alias may stand in several files for the same type: its name
        # carries what it stands for.
        if len(head) > 2 and head[2] == "=":
            return head[1] + " = " + " ".join(head[3:]), "alias"
        return None, None
    head = strip_templates(head)
    if not head:
        return None, None
    if head[0] in ("typedef",):
        words = [t for t in head if re.match(r"[A-Za-z_]\w*$", t)]
        return (words[-1], "type") if words else (None, None)
    if head[0] in CLASS_KEYS or (head[0] in ("static", "constexpr") and len(head) > 1 and head[1] in CLASS_KEYS):
        words = [t for t in head[1:] if t not in CLASS_KEYS and re.match(r"[A-Za-z_]\w*$", t)]
        # "enum class Name : type" or "struct Name final : Base"
        return (words[0], "type") if words else (None, None)
    for i, t in enumerate(head):
        if t in ("=", "(", "[", "{", ":"):
            if i == 0:
                return None, None
            name = head[i - 1]
            if i >= 2 and head[i - 2] in ("::", "operator", "~"):
                return None, None
            if not re.match(r"[A-Za-z_]\w*$", name) or name == "operator":
                return None, None
            kind = "function" if t == "(" else "variable"
            if kind == "function" and MACRO.match(name):
                return None, None
            return name, kind
    name = head[-1]
    if len(head) >= 2 and head[-2] == "::":
        return None, None
    return (name, "variable") if re.match(r"[A-Za-z_]\w*$", name) else (None, None)


def file_locals(path):
    """What a source file declares at namespace scope: the (namespace path,
    name, definition) of each file-local name; the (namespace path, name) of
    each name, file-local or not; and the (namespace path, nominated names)
    of each using-directive."""
    with open(path, encoding="utf-8", errors="replace") as f:
        toks = tokens(f.read())
    found = set()
    declared = set()
    directives = set()
    # Each scope: (kind, name, inline); kind is "named", "unnamed" or "extern".
    scopes = []
    head = []
    i = 0

    def key(name, definition=None):
        named = tuple((n, inline) for kind, n, inline in scopes if kind == "named")
        return named, name, definition

    def local(head_tokens):
        if any(kind == "unnamed" for kind, _, _ in scopes):
            return True
        words = set(strip_templates(head_tokens))
        if "extern" in words or "inline" in words:
            return False
        return "static" in words or "const" in words or "constexpr" in words

    def note(head_tokens):
        if head_tokens[:2] == ["using", "namespace"]:
            nominated = [t for t in head_tokens[2:] if re.match(r"[A-Za-z_]\w*$", t)]
            if nominated:
                directives.add((key(None)[0], tuple(nominated)))
            return
        name, kind = declared_name(head_tokens)
        if not name or name in NOT_NAMES:
            return
        declared.add(key(name.partition(" = ")[0])[:2])
        if not local(head_tokens):
            return
        if kind == "function" and not any(k == "unnamed" for k, _, _ in scopes) and "static" not in head_tokens:
            return
        if kind == "alias":
            name, _, definition = name.partition(" = ")
            found.add(key(name, definition))
        else:
            found.add(key(name))

    while i < len(toks):
        t = toks[i]
        if t == "namespace" and not head:
            j = i + 1
            names = []
            while j < len(toks) and toks[j] not in ("{", ";", "="):
                if re.match(r"[A-Za-z_]\w*$", toks[j]) and toks[j] != "inline":
                    names.append(toks[j])
                j += 1
            if j < len(toks) and toks[j] == "{":
                inline = i > 0 and toks[i - 1] == "inline"
                if not names:
                    scopes.append(("unnamed", None, False))
                else:
                    for n in names:
                        scopes.append(("named", n, inline))
                    if len(names) > 1:
                        scopes.append(("joined", len(names), False))
                i = j + 1
                continue
            # a namespace alias
            while j < len(toks) and toks[j] != ";":
                j += 1
            i = j + 1
            continue
        if t == "inline" and i + 1 < len(toks) and toks[i + 1] == "namespace" and not head:
            i += 1
            continue
        if t == "extern" and not head and i + 2 < len(toks) and toks[i + 1] == '""' and toks[i + 2] == "{":
            scopes.append(("extern", None, False))
            i += 3
            continue
        if t == "}":
            if scopes:
                kind = scopes.pop()
                if kind[0] == "joined":
                    for _ in range(kind[1]):
                        scopes.pop()
            head = []
            i += 1
            continue
        if t == ";":
            if head:
                note(head)
            head = []
            i += 1
            continue
        if t == "{":
            note(head)
            words = strip_templates(head)
            end = skip_balanced(toks, i, "{", "}")
            # The enumerators of an unscoped enumeration lie in the namespace
            # that holds it.
            if words and words[0] == "enum" and (len(words) < 2 or words[1] not in ("class", "struct")) \
                    and local(head):
                expect = True
                for t2 in toks[i + 1:end - 1]:
                    if expect and re.match(r"[A-Za-z_]\w*$", t2):
                        found.add(key(t2))
                    expect = t2 == ","
            i = end
            if words and (words[0] in CLASS_KEYS or "=" in top_level(head) or (words[0] in ("static", "constexpr", "const") and any(w in CLASS_KEYS for w in words[:3]))):
                # A type's body or an initialiser: the declaration goes on to its ';'.
                head = head + ["{}"]
                while i < len(toks) and toks[i] not in (";",):
                    if toks[i] == "{":
                        i = skip_balanced(toks, i, "{", "}")
                        continue
                    i += 1
                i += 1
                head = []
                continue
            # A function body (or a braced initialiser without '=').
            if i < len(toks) and toks[i] in (";", ","):
                while i < len(toks) and toks[i] != ";":
                    i += 1
                i += 1
            head = []
            continue
        if t == "(" :
            j = skip_balanced(toks, i, "(", ")")
            head.extend(toks[i:j])
            i = j
            continue
        head.append(t)
        i += 1
    return found, declared, directives


def seen_through(directives, path):
    """Where the using-directives of a target let a name of the namespace
    path be found besides its own: each such path, as namespace paths go."""
    plain = [n for n, inline in path if not inline]
    places = set()
    for enclosing, nominated in directives:
        outer = [n for n, inline in enclosing if not inline]
        # N named from where the directive stands, or from the global namespace.
        for full in (outer + list(nominated), list(nominated)):
            if plain != full:
                continue
            common = 0
            while common < min(len(outer), len(full) - 1) and outer[common] == full[common]:
                common += 1
            # The namespaces inline in N stay apart, as they do in N.
            place = tuple((n, False) for n in full[:common]) + tuple(
                (n, inline) for n, inline in path if inline)
            if place != path:
                places.add(place)
    return places


def clashes(a, b):
    """Whether two namespace paths put a name where one lookup sees both."""
    plain_a = [n for n, inline in a if not inline]
    plain_b = [n for n, inline in b if not inline]
    if plain_a != plain_b:
        return False
    inline_a = [n for n, inline in a if inline]
    inline_b = [n for n, inline in b if inline]
    return inline_a == inline_b or not inline_a or not inline_b


def main():
    if len(sys.argv) not in (2, 3):
        print(__doc__.strip().splitlines()[2], file=sys.stderr)
        return 2
    root = sys.argv[2] if len(sys.argv) == 3 else ""

    def relative(path):
        return path[len(root) + 1:] if root and path.startswith(root + "/") else path

    repeats = []
    with open(sys.argv[1], encoding="utf-8") as f:
        lines = [line.rstrip("\n") for line in f if line.strip()]
    for line in lines:
        target, _, sources = line.partition("|")
        by_name = {}
        read = {}
        for source in sorted(set(s for s in sources.split(";") if s.endswith(".cpp"))):
            read[source] = file_locals(source)
        directives = set().union(*(d for _, _, d in read.values())) if read else set()
        for source, (found, declared, _) in read.items():
            # Each place a name is found, with the namespace it is declared in.
            for path, name, definition in found:
                by_name.setdefault(name, []).append((path, source, definition, path))
            for path, name in declared:
                for place in seen_through(directives, path):
                    by_name.setdefault(name, []).append((place, source, None, path))
        for name, places in sorted(by_name.items()):
            for i, (path_a, source_a, definition_a, origin_a) in enumerate(places):
                # The same alias of the same type in two files is no clash,
                # nor two names of one namespace seen through a directive.
                others = [s for p, s, d, o in places[i + 1:]
                          if s != source_a and clashes(path_a, p) and (d is None or d != definition_a)
                          and (o != origin_a or (p == o and path_a == origin_a))]
                others = list(dict.fromkeys(others))
                if others:
                    shown = "::".join(n for n, _ in path_a)
                    files = [relative(s) for s in [source_a] + others]
                    repeats.append(f"{target}: {shown + '::' if shown else ''}{name} in "
                                   f"{files[0]} and {', '.join(files[1:])}")
                    break
    if repeats:
        print("\n".join(repeats))
        print("check-file-local-names: a file-local name repeats within a target; rename one, or put the test "
              "file whole in a namespace named after it, which no `using namespace` opens (docs/architecture.md, "
              "\"Writing a catalogue family\")")
        return 1
    print(f"check-file-local-names: no file-local name repeats in {len(lines)} targets")
    return 0


if __name__ == "__main__":
    sys.exit(main())
