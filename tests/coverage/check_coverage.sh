#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the libvelk developers
# SPDX-License-Identifier: BSD-2-Clause
# Whether a run of a program under qemu user emulation executes every
# instruction of one routine and takes each of its conditional branches
# both ways.  qemu logs each translation block of the routine's address
# range as it translates it (in_asm) and each time it runs one (exec, with
# chaining off so that none is left out); a branch ends its block, so it
# was taken whenever the next block to run does not start right after it.
# Anything missed is named by its address, its place in the routine and,
# from a second object of the same unit built with -g -Wa,-L (which keeps
# the asm's local labels), its source label and line.
#
#   check_coverage.sh --program P --symbol S --objdump O --nm N --readelf R
#                     [--range LO+SIZE] [--map OBJECT] [--arg ARG]...
#                     -- EMULATOR [EMULATOR ARGS...]
#
# --range is the routine's link-time start and size (hex), for code that
# is not a symbol of its own; by default the symbol's, from nm.  Each
# --arg is passed to the program.  Exit status: 0 when everything is
# covered, 1 when something is missed or the program fails, 2 on misuse.
set -euo pipefail

usage() {
  sed -n '/^#   check_coverage/,/^#  *-- EMULATOR/p' "$0" | sed 's/^#//' >&2
  exit 2
}

program= symbol= range= map= objdump= nm= readelf=
args=()
while [ $# -gt 0 ]; do
  case $1 in
    --program) program=$2; shift 2 ;;
    --symbol) symbol=$2; shift 2 ;;
    --range) range=$2; shift 2 ;;
    --map) map=$2; shift 2 ;;
    --objdump) objdump=$2; shift 2 ;;
    --nm) nm=$2; shift 2 ;;
    --readelf) readelf=$2; shift 2 ;;
    --arg) args+=("$2"); shift 2 ;;
    --) shift; break ;;
    *) usage ;;
  esac
done
[ -n "$program" ] && [ -n "$symbol" ] && [ -n "$objdump" ] && [ -n "$nm" ] &&
  [ -n "$readelf" ] && [ $# -gt 0 ] || usage
emulator=("$@")
export LC_ALL=C

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The routine's link-time range.
if [ -z "$range" ]; then
  range=$("$nm" -S "$program" | awk -v s="$symbol" '$4 == s && NF == 4 { print "0x" $1 "+0x" $2; exit }')
  [ -n "$range" ] || { echo "coverage: no symbol $symbol in $program" >&2; exit 2; }
fi
start=$((${range%+*}))
size=$((${range#*+}))
stop=$((start + size))

# Every instruction of the range: address, word, text.
"$objdump" -d --start-address=$start --stop-address=$stop "$program" |
  awk -F'\t' '$1 ~ /^ *[0-9a-f]+:$/ && NF >= 3 {
    a = $1; sub(/^ */, "", a); sub(/:$/, "", a)
    w = $2; gsub(/ /, "", w)
    t = $3; for (i = 4; i <= NF; i++) t = t " " $i
    print a, w, t
  }' > "$work/listing"
[ -s "$work/listing" ] || { echo "coverage: nothing to disassemble at $range in $program" >&2; exit 2; }

# Where qemu loads the program: a position-independent one is moved by
# the difference between its first segment and qemu's start of code.
"${emulator[@]}" -d page -D "$work/page" "$program" "${args[@]}" > /dev/null 2>&1 || true
code=$(awk '$1 == "start_code" { print $2; exit }' "$work/page")
first=$("$readelf" -lW "$program" | awk '$1 == "LOAD" { print $3; exit }')
[ -n "$code" ] && [ -n "$first" ] || { echo "coverage: cannot tell where qemu loads $program" >&2; exit 2; }
base=$(( code - (first & ~0xfff) ))

# The traced run.  Its log is read as it is written: per translation
# block, its instructions; per pair of blocks run one after the other,
# how often.
mkfifo "$work/log"
awk '
  $1 == "IN:" { inblock = 1; tb = ""; next }
  inblock && $1 ~ /^0x[0-9a-f]+:$/ {
    a = substr($1, 3, length($1) - 3)
    if (tb == "") tb = a
    insns[tb] = insns[tb] " " a
    next
  }
  inblock && NF == 0 { inblock = 0; next }
  $1 == "Trace" { pc = substr($4, 11, 8); pairs[prev " " pc]++; prev = pc; next }
  END {
    for (t in insns) print "block", t, insns[t]
    for (p in pairs) print "pair", p, pairs[p]
  }' "$work/log" > "$work/runs" &
reader=$!
status=0
"${emulator[@]}" -d in_asm,exec,nochain -dfilter "$(printf '0x%x+0x%x' $((start + base)) $size)" \
  -D "$work/log" "$program" "${args[@]}" > "$work/output" 2>&1 || status=$?
wait "$reader"
if [ "$status" -ne 0 ]; then
  cat "$work/output"
  echo "coverage: $program ${args[*]} failed (status $status)" >&2
  exit 1
fi

# Labels and lines from the map object: for each instruction of the
# routine there, its address, word, the label it follows and its source
# line, if the object says.
: > "$work/places"
if [ -n "$map" ]; then
  "$objdump" -dl "$map" | awk -v sym="$symbol" '
    /^[0-9a-f]+ <[^>]+>:$/ {
      name = $2; sub(/^</, "", name); sub(/>:$/, "", name)
      if (name == sym) inside = 1
      else if (name !~ /^\.L/) inside = 0
      # The compilers own labels for debug information are not places.
      if (name !~ /^\.L(tmp|func_|text|etext|debug|[A-Z])/) label = name
      next
    }
    inside && /^[^ \t].*:[0-9]+( \(discriminator [0-9]+\))?$/ { line = $1; sub(/.*\//, "", line); next }
    inside && /^ *[0-9a-f]+:\t/ {
      split($0, f, "\t")
      a = f[1]; sub(/^ */, "", a); sub(/:$/, "", a)
      w = f[2]; gsub(/ /, "", w)
      print a, w, label, (line == "" ? "-" : line)
    }' > "$work/places"
  [ -s "$work/places" ] || { echo "coverage: no symbol $symbol in $map" >&2; exit 2; }
fi

# What ran, and what each conditional branch did.
awk -v base="$base" -v start="$start" -v sym="$symbol" -v prog="$(basename "$program")" '
  function hex(s,   i, v) { v = 0; for (i = 1; i <= length(s); i++) v = v * 16 + index("0123456789abcdef", substr(s, i, 1)) - 1; return v }
  # bc, or bclr and bcctr, with BO not "always".
  function conditional(w,   op, bo, xo) {
    op = int(w / 67108864); bo = int(w / 2097152) % 32; xo = int(w / 2) % 1024
    if (op != 16 && !(op == 19 && (xo == 16 || xo == 528))) return 0
    return !(int(bo / 16) % 2 && int(bo / 4) % 2)
  }
  FILENAME == ARGV[1] { at = hex($1); order[++n] = at; word[at] = hex($2)
                        t = $3; for (i = 4; i <= NF; i++) t = t " " $i; text[at] = t; next }
  # The map: offsets from the routine and from the label.  Its code must
  # be the same as the program has, but for the targets of b and bl,
  # which the linker resolved.
  FILENAME == ARGV[2] {
    at = hex($1); if (FNR == 1) origin = at
    if ($3 != label) { label = $3; from = at }
    off = at - origin; k = order[FNR]
    mine = hex($2); theirs = word[k]
    if (int(mine / 67108864) == 18 && int(theirs / 67108864) == 18) { mine %= 4; theirs %= 4 }
    if (FNR > n || mine != theirs) mismatch = 1
    place[off] = sprintf("%s+0x%x %s", label, at - from, $4); mapped = FNR
    next
  }
  $1 == "block" { b = hex($2) - base; last[b] = hex($NF) - base
                  for (i = 3; i <= NF; i++) ran[hex($i) - base] = 1; next }
  $1 == "pair" && NF == 4 { from = hex($2) - base; to = hex($3) - base
                             if (to == last[from] + 4) fell[last[from]] = 1; else taken[last[from]] = 1 }
  END {
    if (mapped && (mismatch || mapped != n)) {
      print "coverage: the code of " sym " in the map object is not the same as in the program" > "/dev/stderr"
      exit 2
    }
    # A nop that nothing runs is padding that aligns a loop, not code.
    for (i = 1; i <= n; i++) {
      a = order[i]
      if (word[a] == 1610612736 && !(a in ran)) { padding[a] = 1; continue }
      counted++; executed += (a in ran)
      if (conditional(word[a])) { branches++; both += (a in taken) && (a in fell) }
    }
    printf "%s in %s: %d of %d instructions executed, %d of %d conditional branches taken both ways\n", sym, prog, executed, counted, both, branches
    for (i = 1; i <= n; i++) {
      a = order[i]; why = ""
      if (a in padding) continue
      if (!(a in ran)) why = "never executed"
      else if (conditional(word[a]) && !(a in taken)) why = "never taken"
      else if (conditional(word[a]) && !(a in fell)) why = "always taken"
      if (why == "") continue
      off = a - start
      where = (off in place) ? " " place[off] : ""
      printf "  0x%x %s+0x%x%s: %s (%s)\n", a, sym, off, where, text[a], why
      missed++
    }
    exit missed > 0
  }' "$work/listing" "$work/places" "$work/runs"
