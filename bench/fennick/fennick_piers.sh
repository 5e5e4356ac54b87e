#!/usr/bin/env bash
# bench/fennick/fennick_piers.sh <build folder> <folder>
#
# Keeps in <folder> one program folder as fennick finds it (fennick_folder.sh)
# for every pier the fennick benches are quoted on, from the smallest search
# to the largest: the template NEWFILE.QDM as a new project, each shipped
# example, generated piers of 5 × 5 (a small pier), 10 × 10 and 20 × 20 pile
# rows with 20 vehicles (the last the largest the input allows), and the
# shared largest pier beside the repository where there is one. Only the
# files fennick reads are kept, so that a round's copies cost little. Then,
# for two builds of fennick A and B:
#
#   bench/fennick/fennick_cells.sh A B <folder>/*
#
# A change to how fennick starts or allocates is quoted on all of them: a
# restart or a setting that pays on the largest pier may cost a search of
# 40 ms more than it saves. Exit code 0 when every folder was kept.
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
if [ $# -ne 2 ]; then
  sed -n '2p' "$0" | sed 's/^# /usage: /' >&2
  exit 2
fi
build="$(cd "$1" && pwd)" || exit 1
keep="$(mkdir -p "$2" && cd "$2" && pwd)" || exit 1
generator="$build/tools/project_files/project_files"
[ -x "$generator" ] || { echo "fennick_piers: no $generator: build project_files" >&2; exit 1; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

piers=("template=$build/program/NEWFILE.QDM")
for example in "$here"/../../examples/*.qdm; do
  piers+=("$(basename "$example" .qdm)=$example")
done
for rows in 5 10 20; do
  "$generator" --large-pier "$here/../../support" "$work/pier-$rows.qdm" "$rows" >/dev/null || exit 1
  piers+=("${rows}x${rows}=$work/pier-$rows.qdm")
done
shared="$here/../../../shared/cases/performance/largest-pier.qdm"
[ -f "$shared" ] && piers+=("largest=$shared")

for entry in "${piers[@]}"; do
  name="${entry%%=*}"
  pier="${entry#*=}"
  "$here/fennick_folder.sh" "$build" "$pier" "$work/folder" >/dev/null || exit 1
  rm -rf "${keep:?}/$name"
  mkdir -p "$keep/$name"
  for file in CAL_FLG TK_data.csv cj_mmm.csv cj_sss.csv fb_mmm.csv fb_sss.csv; do
    cp -a "$work/folder/$file" "$keep/$name/" || exit 1
  done
  rm -rf "$work/folder"
  echo "$keep/$name: $pier"
done
