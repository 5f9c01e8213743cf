#!/bin/sh
# Records or compares the autoplay's reports for seeds 1-5 on courses 0-4, course rounds and
# matches against computer golfers (for a match also its printed lines and exit status, which
# carry the computers' play).
#   scripts/autoplay-compare.sh record  GOLF DIR   write the reports of binary GOLF into DIR
#   scripts/autoplay-compare.sh compare GOLF DIR   run GOLF again and diff against DIR
# The wall-clock line and the throw-away directory are the only things that may differ between
# runs; they are dropped before the diff.
set -eu
mode=${1:?record or compare}
golf=${2:?path to the golf binary}
dir=${3:?folder of saved reports}
mkdir -p "$dir"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
check() {
  if [ "$mode" = record ]; then
    cp "$work/$1" "$dir/$1"
  elif ! diff -u "$dir/$1" "$work/$1" >"$work/diff"; then
    echo "DIFFERS: $1"; head -20 "$work/diff"; status=1
  fi
}
runs=0
for course in 0 1 2 3 4; do
  for seed in 1 2 3 4 5; do
    name="course${course}-seed${seed}.json"
    "$golf" --autoplay --headless --seed "$seed" --course "$course" --report "$work/raw.json" \
      >/dev/null 2>&1 || { echo "run failed: course $course seed $seed"; status=1; continue; }
    grep -v '"wallSeconds"' "$work/raw.json" >"$work/$name"
    check "$name"
    runs=$((runs + 1))
    # A match stops where its tickets or its hole result stop it: the status is compared, not
    # required to be 0.
    name="match${course}-seed${seed}"
    rc=0
    "$golf" --autoplay --headless --start match --seed "$seed" --course "$course" \
      --report "$work/raw.json" >"$work/raw.out" 2>&1 || rc=$?
    { grep -v '"wallSeconds"' "$work/raw.json" 2>/dev/null || true; } >"$work/$name.json"
    { grep -v 'writable directory\|^golf: wrote' "$work/raw.out" | sed 's/  wall time .*//' || true; echo "exit $rc"; } >"$work/$name.txt"
    check "$name.json"
    check "$name.txt"
    runs=$((runs + 1))
  done
done
[ "$mode" = compare ] && [ $status -eq 0 ] && echo "all $runs runs identical"
exit $status
