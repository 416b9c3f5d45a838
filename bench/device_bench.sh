#!/usr/bin/env bash
# Putting a data file on a FAT32 device, as tollmere-cli install does it
# (backup kept and read back, new file written beside, synced, renamed over,
# read back past the page cache), against what a careful user does by hand:
# cp of the device's file to the computer, cp of the new one to the device
# (beside the old one, then moved over it: fusefat cannot grow a file that
# cp has just truncated), sync, and cmp of what the device holds with the
# new file.
#
#   bench/device_bench.sh TOLLMERE_CLI [--quick] [--folder FOLDER] [--pairs N] [--mb N]
#
# The device is an image made with mkfs.vfat and mounted with fusefat, the
# same FAT32 file system the tests use. Each run starts from the same state:
# the device holds the old file and no backup is kept yet (a backup kept
# already would spare the program its copy). The two take turns, pair by
# pair, after one unmeasured run of each; the table gives medians.
set -euo pipefail

cli="$1"
shift
quick=0
folder=/var/tmp
pairs=5
megabytes=30
while [ $# -gt 0 ]; do
    case "$1" in
    --quick) quick=1 pairs=1 megabytes=2 ;;
    --folder) folder="$2"; shift ;;
    --pairs) pairs="$2"; shift ;;
    --mb) megabytes="$2"; shift ;;
    *) echo "device_bench.sh: unknown option $1" >&2; exit 2 ;;
    esac
    shift
done

work="$(mktemp -d "$folder/tollmere-device-bench.XXXXXXXX")"
card="$work/TOMTOM"
fusefat_pid=""
cleanup() {
    if [ -n "$fusefat_pid" ]; then
        fusermount -u "$card" 2>/dev/null || true
        wait "$fusefat_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

# A data file of 140 modules, its sound block (the last 31) holding 30
# wrapped sounds, of about the size asked for; seed makes two of them differ.
make_data_file() {
    python3 - "$1" "$2" "$megabytes" <<'EOF'
import os, random, struct, sys
path, seed, megabytes = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
rng = random.Random(seed)
size = megabytes * 1000 * 1000 // 110
modules = [rng.randbytes(size) for _ in range(109)]
for j in range(30):
    sound = b"OggS" + rng.randbytes(1000)
    padded = (len(sound) + 3) // 4 * 4
    modules.append(struct.pack(">HHIII", 0x0100, (padded + 12) // 4, 1, 8, len(sound))
                   + sound + bytes(padded - len(sound)))
modules.append(rng.randbytes(size))
offset = 4 * (len(modules) + 2)
header = [struct.pack(">I", len(modules))]
for module in modules:
    header.append(struct.pack(">I", offset))
    offset += len(module)
header.append(struct.pack(">I", offset))
with open(path, "wb") as f:
    f.write(b"".join(header) + b"".join(modules))
EOF
}

mkdir -p "$card" "$work/home" "$work/by-hand"
make_data_file "$work/old.chk" 1
make_data_file "$work/new.chk" 2
truncate -s $((megabytes * 3 + 40))M "$work/card.img"
mkfs.vfat -F 32 -n TOMTOM "$work/card.img" >/dev/null
fusefat -f -o "rw+,subtype=fusefat,fsname=$work/card.img" "$work/card.img" "$card" >/dev/null 2>&1 &
fusefat_pid=$!
for _ in $(seq 200); do
    grep -q " $card " /proc/self/mountinfo && break
    sleep 0.05
done
grep -q " $card " /proc/self/mountinfo || { echo "device_bench.sh: the card did not mount" >&2; exit 1; }

# Both start from the device holding the old file, written and synced
# beforehand, and nothing of it in the page cache.
reset_device() {
    rm -f "$card/data.chk"
    cp "$work/old.chk" "$card/data.chk"
    sync
    rm -rf "$work/home/tollmere" "$work/by-hand/data.chk"
}

now_ms() { date +%s%3N; }

run_tollmere() {
    XDG_DATA_HOME="$work/home" "$cli" install "$work/new.chk" --to "$card/data.chk" >/dev/null 2>&1
}
run_by_hand() {
    cp "$card/data.chk" "$work/by-hand/data.chk" && cp "$work/new.chk" "$card/new_data.chk" \
        && mv -f "$card/new_data.chk" "$card/data.chk" && sync && cmp -s "$work/new.chk" "$card/data.chk"
}

times_a=()
times_b=()
ratios=()
for pair in $(seq 0 "$pairs"); do
    reset_device
    start=$(now_ms)
    run_tollmere || { echo "device_bench.sh: tollmere-cli install failed" >&2; exit 1; }
    a=$(($(now_ms) - start))
    cmp -s "$work/new.chk" "$card/data.chk" || { echo "device_bench.sh: the device does not hold the new file" >&2; exit 1; }
    reset_device
    start=$(now_ms)
    run_by_hand || { echo "device_bench.sh: the copy by hand failed" >&2; exit 1; }
    b=$(($(now_ms) - start))
    # The first pair is not measured.
    [ "$pair" -eq 0 ] && continue
    times_a+=("$a")
    times_b+=("$b")
    ratios+=("$(awk -v a="$a" -v b="$b" 'BEGIN { printf "%.2f", a / b }')")
done

median() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
size=$(stat -c %s "$work/new.chk")
echo "| Job | Peer | Tollmere | Peer time | Ratio | Goal |"
echo "| :-- | :-- | --: | --: | --: | --: |"
ratio=$(median "${ratios[@]}")
verdict=$(awk -v r="$ratio" 'BEGIN { print (r <= 2.5) ? "≤ 2.5 met" : "≤ 2.5 missed" }')
echo "| a $((size / 1000000)) MB data file put on a FAT32 device (fusefat), backup and read-back included | \`cp\` old to the computer + \`cp\` new to the device + \`sync\` + \`cmp\` | $(median "${times_a[@]}") ms | $(median "${times_b[@]}") ms | $ratio | $verdict |"
[ "$quick" -eq 1 ] && echo "(--quick: small inputs, one pair; a check that the benchmark runs, not a measurement)"
exit 0
