#!/usr/bin/env bash
# The Slurm recipe of "Many machines" on a cluster of this machine: a munged,
# a slurmctld and a slurmd of the test's own (config, sockets, ports, spool
# and state in a temporary folder; stopped at the end), the array job of
# scripts/search-array.sbatch submitted to it, and the tasks' outputs merged
# by sort -u held against the same seeds searched on one machine. Exits 77
# (skipped) only when a program it needs is not installed; where the daemons
# cannot run here it checks the script with sbatch --test-only instead and
# says why.
#   slurm-recipe-test.sh KAVLET_CLI SBATCH_SCRIPT
set -euo pipefail
cli=$1
script=$2

for program in munged slurmctld slurmd sbatch squeue scontrol; do
    if ! command -v "$program" >/dev/null 2>&1 && [ ! -x "/usr/sbin/$program" ]; then
        echo "skipped: $program is not installed (Debian packages slurm-wlm, munge)"
        exit 77
    fi
done
PATH=$PATH:/usr/sbin

work=$(mktemp -d /tmp/kavlet-slurm-XXXXXX)
chmod 755 "$work"
pids=()
finish() {
    local pid
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    for pid in "${pids[@]}"; do
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap finish EXIT

user=$(id -un)
host=$(hostname -s)
cpus=$(nproc)
[ "$cpus" -gt 8 ] && cpus=8
mkdir -p "$work/munge" "$work/spool" "$work/state" "$work/out"
chmod 700 "$work/munge"
dd if=/dev/urandom of="$work/munge/munge.key" bs=1024 count=1 status=none
chmod 400 "$work/munge/munge.key"
socket=$work/munge/munge.socket

munged --foreground --force --socket="$socket" --key-file="$work/munge/munge.key" \
    --log-file="$work/munge/munged.log" --pid-file="$work/munge/munged.pid" \
    --seed-file="$work/munge/munged.seed" 2>>"$work/munge/munged.err" &
pids+=($!)

port=$((20000 + RANDOM % 40000))
cat >"$work/slurm.conf" <<CONFIG
ClusterName=kavlet-test
SlurmctldHost=$host(127.0.0.1)
SlurmctldPort=$port
SlurmdPort=$((port + 1))
SlurmUser=$user
SlurmdUser=$user
AuthType=auth/munge
CredType=cred/munge
AuthInfo=socket=$socket
StateSaveLocation=$work/state
SlurmdSpoolDir=$work/spool/%n
SlurmctldPidFile=$work/slurmctld.pid
SlurmdPidFile=$work/slurmd.pid
SlurmctldLogFile=$work/slurmctld.log
SlurmdLogFile=$work/slurmd.log
ProctrackType=proctrack/linuxproc
TaskPlugin=task/none
JobAcctGatherType=jobacct_gather/none
AccountingStorageType=accounting_storage/none
SelectType=select/cons_tres
SelectTypeParameters=CR_CPU
SchedulerType=sched/builtin
MpiDefault=none
SwitchType=switch/none
ReturnToService=2
NodeName=$host NodeAddr=127.0.0.1 CPUs=$cpus State=UNKNOWN
PartitionName=test Nodes=$host Default=YES MaxTime=INFINITE State=UP
CONFIG
export SLURM_CONF=$work/slurm.conf

# The seeds split over the array, then merged: the same lines as one run.
export KAVLET_CLI=$cli KAVLET_SEARCH_FIRST=1 KAVLET_SEARCH_PER=2
export KAVLET_SEARCH_ARGS="--steps 600 --min-er 6.0 --starts 1"
for seed in 1 2 3 4 5 6; do
    "$cli" search -q -j 2 $KAVLET_SEARCH_ARGS --seed "$seed"
done | sort -u >"$work/one"
[ -s "$work/one" ] || { echo "FAILED: the search found nothing to compare" >&2; exit 1; }

check_script_only() {
    echo "slurm daemons not usable here ($1); checking the script with sbatch --test-only"
    if sbatch --test-only --array=0-2 --chdir="$work/out" "$script" 2>&1 | tee "$work/test-only" \
        | grep -q "to start at"; then
        echo "ok: sbatch --test-only accepts $script"
        exit 0
    fi
    cat "$work/test-only" >&2
    exit 1
}

slurmctld -D -i -f "$work/slurm.conf" 2>>"$work/slurmctld.err" &
pids+=($!)
slurmd -D -f "$work/slurm.conf" -N "$host" 2>>"$work/slurmd.err" &
pids+=($!)

ready=
for _ in $(seq 100); do
    if sinfo -h -o '%T' 2>/dev/null | grep -qE '^(idle|mixed|allocated)'; then
        ready=1
        break
    fi
    sleep 0.2
done
if [ -z "$ready" ]; then
    tail -5 "$work/slurmctld.log" "$work/slurmd.log" "$work/slurmctld.err" "$work/slurmd.err" 2>/dev/null >&2 || true
    check_script_only "the node did not come up"
fi

job=$(sbatch --parsable --array=0-2 --cpus-per-task=2 --chdir="$work/out" "$script")
echo "submitted array job $job"
for _ in $(seq 600); do
    [ -z "$(squeue -h -j "$job" 2>/dev/null)" ] && break
    sleep 0.5
done
states=$(scontrol show job "$job" 2>/dev/null | grep -o 'JobState=[A-Z]*' | sort | uniq -c || true)
echo "task states: $(echo $states)"
if echo "$states" | grep -qv 'JobState=COMPLETED'; then
    echo "FAILED: not every task completed" >&2
    cat "$work"/out/*.out >&2 || true
    exit 1
fi
sort -u "$work"/out/kavlet-search-"$job"_*.out >"$work/array"
if cmp -s "$work/one" "$work/array"; then
    echo "ok: the array job's merged output equals the one-machine run ($(wc -l <"$work/one") lines)"
else
    echo "FAILED: the array job's merged output differs from the one-machine run" >&2
    diff "$work/one" "$work/array" | head -20 >&2
    exit 1
fi
