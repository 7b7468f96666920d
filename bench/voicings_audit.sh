#!/usr/bin/env bash
# Runs bench/voicings for every chapter, part, mode and key and prints the totals: exercise chords that could
# not be voiced in eleven attempts, answer chords that could not be voiced, and the speed.
#   bench/voicings_audit.sh [build-dir] [chords-per-run] [seed]
# A seed makes the runs repeatable; the seed "clock" uses the program's own clock-seeded random source instead.
set -euo pipefail

build=${1:-build}
count=${2:-1000}
seed=${3:-1}
voicings="$build/bench/voicings"
[ -x "$voicings" ] || { echo "no $voicings; build the voicings target first" >&2; exit 2; }

runs=0 chords=0 failed=0 attempts=0 answers=0 answer_failures=0 failed_lines=0 answer_failed_lines=0
us_sum=0
out=$(mktemp)
trap 'rm -f "$out"' EXIT

for chapter in $(seq 0 15); do
    parts=$("$voicings" --parts "$chapter")
    for part in $(seq 0 $((parts - 1))); do
        for mode in 0 1; do
            for key in $(seq 0 11); do
                seeding=()
                [ "$seed" = clock ] || seeding=(--seed "$((seed * 1000003 + runs))")
                "$voicings" --chapter "$chapter" --part "$part" --mode "$mode" --key "$key" --count "$count" \
                    "${seeding[@]}" >"$out"
                runs=$((runs + 1))
                answers=$((answers + $(grep -c '^answer ' "$out")))
                n=$(grep -c '^failed$' "$out" || true)
                a=$(grep -c '^answer .* failed$' "$out" || true)
                failed_lines=$((failed_lines + n))
                answer_failed_lines=$((answer_failed_lines + a))
                if [ "$n" -gt 0 ] || [ "$a" -gt 0 ]; then
                    echo "chapter $chapter part $part mode $mode key $key: $n failed chords, $a failed answer chords"
                fi
                read -r c f at af us < <(sed -n 's/^summary chords=\([0-9]*\) failed=\([0-9]*\) attempts=\([0-9]*\) answer_failures=\([0-9]*\) us_per_chord=\([0-9.]*\)$/\1 \2 \3 \4 \5/p' "$out")
                chords=$((chords + c))
                failed=$((failed + f))
                attempts=$((attempts + at))
                answer_failures=$((answer_failures + af))
                us_sum=$(awk -v a="$us_sum" -v b="$us" -v n="$c" 'BEGIN { printf "%.6f", a + b * n }')
            done
        done
    done
done

echo "runs=$runs chords=$chords failed=$failed failed_lines=$failed_lines attempts=$attempts" \
     "attempts_per_chord=$(awk -v a="$attempts" -v c="$chords" 'BEGIN { printf "%.4f", c ? a / c : 0 }')"
echo "answer_chords=$answers answer_failures=$answer_failures answer_failed_lines=$answer_failed_lines"
echo "us_per_chord=$(awk -v s="$us_sum" -v c="$chords" 'BEGIN { printf "%.3f", c ? s / c : 0 }')" \
     "chords_per_second=$(awk -v s="$us_sum" -v c="$chords" 'BEGIN { printf "%.0f", s ? c / s * 1e6 : 0 }')"
