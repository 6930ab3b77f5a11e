#!/usr/bin/env bash
# A Slurm array job of kavlet-cli search: each task of the array searches a
# range of seeds, one after another, and writes what it finds to its own
# output file; the tasks' files merged by sort -u give every puzzle found.
#
#   sbatch --array=0-99 scripts/search-array.sbatch
#   sort -u kavlet-search-<job>_*.out > found.txt
#
# Task T searches the seeds FIRST + T * PER to FIRST + T * PER + PER - 1,
# with these set in the environment (sbatch passes it on):
#   KAVLET_SEARCH_FIRST  the first seed (default 0)
#   KAVLET_SEARCH_PER    seeds a task (default 1)
#   KAVLET_SEARCH_ARGS   the options of each search (default "--steps 100000 --min-er 9.0")
#   KAVLET_CLI           the program (default kavlet-cli on the PATH)
# Each search uses the task's CPUs. A search that fails fails the task.
#SBATCH --job-name=kavlet-search
#SBATCH --cpus-per-task=4
#SBATCH --output=kavlet-search-%A_%a.out
set -euo pipefail

cli=${KAVLET_CLI:-kavlet-cli}
first=${KAVLET_SEARCH_FIRST:-0}
per=${KAVLET_SEARCH_PER:-1}
read -r -a options <<<"${KAVLET_SEARCH_ARGS:---steps 100000 --min-er 9.0}"
task=${SLURM_ARRAY_TASK_ID:?run this script with sbatch --array}
threads=${SLURM_CPUS_PER_TASK:-1}

for ((seed = first + task * per; seed < first + (task + 1) * per; ++seed)); do
    "$cli" search -q -j "$threads" "${options[@]}" --seed "$seed"
done
