#!/bin/sh
# Records or compares the autoplay's reports for seeds 1-5 on courses 0-4.
#   scripts/autoplay-compare.sh record  GOLF DIR   write the reports of binary GOLF into DIR
#   scripts/autoplay-compare.sh compare GOLF DIR   run GOLF again and diff against DIR
# The wall-clock line is the only field that may differ between runs; it is dropped before the diff.
set -eu
mode=${1:?record or compare}
golf=${2:?path to the golf binary}
dir=${3:?folder of saved reports}
mkdir -p "$dir"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for course in 0 1 2 3 4; do
  for seed in 1 2 3 4 5; do
    name="course${course}-seed${seed}.json"
    "$golf" --autoplay --headless --seed "$seed" --course "$course" --report "$work/raw.json" \
      >/dev/null 2>&1 || { echo "run failed: course $course seed $seed"; status=1; continue; }
    grep -v '"wallSeconds"' "$work/raw.json" >"$work/$name"
    if [ "$mode" = record ]; then
      cp "$work/$name" "$dir/$name"
    elif ! diff -u "$dir/$name" "$work/$name" >"$work/diff"; then
      echo "DIFFERS: $name"; head -20 "$work/diff"; status=1
    fi
  done
done
[ "$mode" = compare ] && [ $status -eq 0 ] && echo "all 25 reports identical"
exit $status
