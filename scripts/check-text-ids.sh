#!/usr/bin/env bash
# Checks that no text id is typed as a literal on both sides of the host
# boundary: a text id that the command builders and readers (photoshop/) or
# the nodes (catalogue/) name and that the in-memory host (platform/memhost/)
# names too stands once in platform/photoshop/DescriptorCodes.h, so that a
# typo cannot pass on both sides at once.
#
#   scripts/check-text-ids.sh
#
# Prints every lower-case quoted id ("frameDelay") found as a literal on both
# sides and fails; prints nothing and succeeds when there is none. Comments
# are left out, and so are the names that are no text ids even where they are
# spelt like one. On the host's side these are its fixture JSON member names:
# the whole of the document fixture reader (HostFixture.cpp), and elsewhere
# the names handed to FindMember, HasMember or a subscript, and the name
# argument of a fixture reader, a function whose parameters begin
# (const Json&, const char*) or a lambda (const char* key) that hands its key
# on to one of these. On the nodes' side, where the keys of a node's inputs,
# outputs and files are single lower-case words ("name", "left"), only the
# ids of more than one word ("deleteFrame") are compared; so it is for the
# single-word keys of the inputs and outputs that the tables of option fields
# in photoshop/ declare, and for the single-word items of their lists.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"

ids() {
  perl -e '
    # 0: the builders, 1: the host, 2: the nodes.
    my $side = shift @ARGV;
    my $host = $side == 1;
    my @sources;
    for my $f (@ARGV) {
      open my $h, "<", $f or die "$f: $!";
      local $/;
      my $s = <$h>;
      close $h;
      # Comments become blanks; strings and raw strings stay as they are.
      $s =~ s{("(?:\\.|[^"\\\n])*")|(\x27(?:\\.|[^\x27\\\n])*\x27)|(//[^\n]*)|(/\*.*?\*/)}
             {defined $3 || defined $4 ? " " : $&}gse;
      push @sources, $s;
    }
    # The fixture readers, by their parameters, then the lambdas that hand
    # their key to one of them.
    my %readers;
    if ($host) {
      for my $s (@sources) {
        $readers{$1} = 1
          while $s =~ /\b(\w+)\(\s*const\s+(?:Json|rapidjson::Value)\s*&\s*\w*\s*,\s*const\s+char\s*\*/g;
      }
      my $known = 0;
      while ($known != scalar keys %readers) {
        $known = scalar keys %readers;
        for my $s (@sources) {
          while ($s =~ /\bauto\s+(\w+)\s*=\s*\[[^\]]*\]\s*\(\s*const\s+char\s*\*\s*(\w+)\s*\)[^{]*\{(.*?)\n\s*\};/gs) {
            my ($name, $key, $body) = ($1, $2, $3);
            for my $r (keys %readers) {
              $readers{$name} = 1 if $body =~ /\b\Q$r\E\(\s*[^,()]+,\s*\Q$key\E\b/;
            }
            $readers{$name} = 1
              if $body =~ /(?:FindMember|HasMember)\(\s*\Q$key\E\s*\)|\[\s*\Q$key\E\s*\]/;
          }
        }
      }
    }
    my $readerNames = join "|", map { quotemeta } sort keys %readers;
    for my $s (@sources) {
      while ($s =~ /"([a-z][A-Za-z0-9]*)"/g) {
        my ($id, $at) = ($1, $-[0]);
        my $before = substr($s, $at > 200 ? $at - 200 : 0, $at > 200 ? 200 : $at);
        if ($host) {
          next if $before =~ /(?:FindMember|HasMember)\(\s*$/ || $before =~ /\[\s*$/;
          next if $readerNames ne "" && $before =~ /\b(?:$readerNames)\(\s*[^,()"]+,\s*$/;
        }
        # The keys of the inputs, outputs and files of a node are single
        # lower-case words ("name", "left"); the text ids the nodes share
        # with the host are the longer names.
        next if $side == 2 && $id !~ /[A-Z]/;
        # So are the keys of the node inputs and outputs that a table of
        # option fields in photoshop/ declares beside the options they fill:
        # the key argument of a named input builder (integerInput(Field,
        # "Caption:", "key")), that of a record output("key") and the items
        # of a list input (.options({"Gray", ..., "a", "b"})).
        next if $side == 0 && $id !~ /[A-Z]/
          && ($before =~ /\b[a-z]\w*Input\(\s*[^,()]+,\s*"[^"]*",\s*$/ || $before =~ /\.output\(\s*$/
              || $before =~ /\.options\(\{[^{}()]*$/);
        print "$id\n";
      }
    }
  ' "$@" | sort -u
}

# shellcheck disable=SC2046 # file lists
comm -12 <({ ids 0 $(find photoshop -name '*.cpp' -o -name '*.h' | sort)
             ids 2 $(find catalogue -name '*.cpp' -o -name '*.h' | sort); } | sort -u) \
         <(ids 1 $(find platform/memhost \( -name '*.cpp' -o -name '*.h' \) ! -name HostFixture.cpp | sort)) >"${TMPDIR:-/tmp}/text-ids.$$"
trap 'rm -f "${TMPDIR:-/tmp}/text-ids.$$"' EXIT
if [ -s "${TMPDIR:-/tmp}/text-ids.$$" ]; then
  cat "${TMPDIR:-/tmp}/text-ids.$$"
  echo "check-text-ids: the ids above are literals in photoshop/ or catalogue/ and in platform/memhost/;" \
       "declare each once in platform/photoshop/DescriptorCodes.h" >&2
  exit 1
fi
