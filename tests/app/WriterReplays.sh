#!/bin/sh
# The writer's replay of a played row, on a copy of the table: Brondel's two rows written with a short replay, then a
# fingerprint gone stale where the play is as it was (a label moved) and a replay digest of other play (a value that
# changed what the rounds pay). The first comes back as it was written, figure and digest kept and the fingerprint
# of the code now; the second is measured anew.
# Usage: WriterReplays.sh TABLE WORKDIR TOOL
set -eu
table=$1
work=$2
tool=$3
mkdir -p "$work"
cd "$work"
cp "$table" table.cpp
write() {
  "$tool" --jobs 2 --write-table table.cpp --replay-rounds 300 --rare-prize-rounds 2 --rounds 300 --max-rounds 300 "$@" Brondel_ROOT
}
# Each Brondel row's fingerprint, or its fingerprint and digest both, set to 1.
stale() {
  sed -i "/{G::Brondel, /s/, [0-9]*ull, \([0-9]*ull}\)/, 1ull, \1/" table.cpp
}
otherPlay() {
  sed -i "/{G::Brondel, /s/, [0-9]*ull, [0-9]*ull}/, 1ull, 1ull}/" table.cpp
}

write --measure > /dev/null 2>&1
cp table.cpp written.cpp
grep -q "{G::Brondel, F::F0SF0, [0-9.]*, K::Measured, 300, " written.cpp

stale
cmp -s table.cpp written.cpp && { echo "the fingerprints were not made stale"; exit 1; }
write > replayed.out 2> replayed.err
grep -q "^replayed	Brondel_ROOT	F0SF0	" replayed.out || { echo "a stale row whose play is the same was not replayed:"; cat replayed.out; exit 1; }
cmp table.cpp written.cpp || { echo "the replayed rows are not as they were written"; exit 1; }

otherPlay
write > measured.out 2> measured.err
grep -q "Brondel_ROOT F0SF0 plays otherwise than its row's replay, or its values changed: measured anew" measured.err ||
  { echo "a row whose play changed was not measured anew:"; cat measured.out measured.err; exit 1; }
grep -q "^Brondel_ROOT	max@F0SF0	" measured.out || { echo "no measurement:"; cat measured.out; exit 1; }
cmp table.cpp written.cpp || { echo "the measured rows are not those the same rounds give"; exit 1; }
echo "replayed where the play was the same, measured where it was not"
