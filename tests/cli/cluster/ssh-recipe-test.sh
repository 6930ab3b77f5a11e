#!/usr/bin/env bash
# The "Many machines" recipe for GNU parallel over ssh, run on a cluster of
# this machine: an sshd of its own on 127.0.0.1 (its own port, host key and
# config in a temporary folder, key login only, stopped at the end) and two
# "hosts" that are two logins to it. The outputs must equal the one-machine
# runs byte for byte: rate --se on a file cut into blocks, and search split by
# seed. Exits 77 (skipped) only when a program the recipe needs is missing.
#   ssh-recipe-test.sh KAVLET_CLI PUZZLE_FILE
set -euo pipefail
cli=$1
puzzles=$2

for program in /usr/sbin/sshd ssh ssh-keygen parallel; do
    if ! command -v "$program" >/dev/null 2>&1; then
        echo "skipped: $program is not installed (Debian packages openssh-server, openssh-client, parallel)"
        exit 77
    fi
done

work=$(mktemp -d /tmp/kavlet-ssh-XXXXXX)
sshd_pid=
finish() {
    if [ -n "$sshd_pid" ]; then
        kill "$sshd_pid" 2>/dev/null || true
        wait "$sshd_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap finish EXIT

user=$(id -un)
ssh-keygen -q -t ed25519 -N '' -f "$work/host_key"
ssh-keygen -q -t ed25519 -N '' -f "$work/user_key"
cp "$work/user_key.pub" "$work/authorized_keys"
chmod 600 "$work/authorized_keys"
# sshd keeps its privilege separation in /run/sshd.
[ "$(id -u)" -eq 0 ] && mkdir -p /run/sshd && chmod 755 /run/sshd

start_sshd() {
    cat >"$work/sshd_config" <<CONFIG
ListenAddress 127.0.0.1
Port $1
HostKey $work/host_key
PidFile $work/sshd.pid
AuthorizedKeysFile $work/authorized_keys
AuthenticationMethods publickey
PubkeyAuthentication yes
PasswordAuthentication no
KbdInteractiveAuthentication no
PermitRootLogin prohibit-password
AllowUsers $user
UsePAM no
StrictModes no
X11Forwarding no
AllowTcpForwarding no
PermitTTY no
LogLevel INFO
CONFIG
    /usr/sbin/sshd -D -e -f "$work/sshd_config" 2>"$work/sshd.log" &
    sshd_pid=$!
    for _ in $(seq 50); do
        grep -q "Server listening" "$work/sshd.log" 2>/dev/null && return 0
        kill -0 "$sshd_pid" 2>/dev/null || break
        sleep 0.1
    done
    kill "$sshd_pid" 2>/dev/null || true
    wait "$sshd_pid" 2>/dev/null || true
    sshd_pid=
    return 1
}

port=
for _ in $(seq 20); do
    candidate=$((20000 + RANDOM % 40000))
    if start_sshd "$candidate"; then
        port=$candidate
        break
    fi
done
if [ -z "$port" ]; then
    echo "FAILED: sshd did not start on 127.0.0.1" >&2
    cat "$work/sshd.log" >&2
    exit 1
fi

echo "[127.0.0.1]:$port $(cut -d' ' -f1,2 "$work/host_key.pub")" >"$work/known_hosts"
cat >"$work/ssh_config" <<CONFIG
Host alpha beta
    HostName 127.0.0.1
    Port $port
    User $user
    IdentityFile $work/user_key
    IdentitiesOnly yes
    UserKnownHostsFile $work/known_hosts
    StrictHostKeyChecking yes
    BatchMode yes
    LogLevel ERROR
CONFIG
ssh_command="ssh -F $work/ssh_config"
# Both logins work before the recipes run, so that a failure says where it is.
for host in alpha beta; do
    $ssh_command "$host" true
done

fail=0
compare() {
    if cmp -s "$2" "$3"; then
        echo "ok: $1 ($(wc -l <"$2") lines)"
    else
        echo "FAILED: $1: the two-host output differs from the one-machine run" >&2
        diff "$2" "$3" | head -20 >&2
        fail=1
    fi
}
# Each of the two hosts ran at least one job.
hosts_used() {
    for host in alpha beta; do
        if ! awk -F'\t' -v host="$host" 'NR > 1 && $2 == host { found = 1 } END { exit !found }' "$1"; then
            echo "FAILED: no job of $2 ran on $host" >&2
            fail=1
        fi
    done
}

# (a) rate --se over a file: blocks of whole lines to both hosts, output in
# order. 400 puzzles make a few blocks each.
head -n 400 "$puzzles" >"$work/puzzles"
"$cli" rate --se -q -j 2 <"$work/puzzles" >"$work/rate-one"
parallel --will-cite --ssh "$ssh_command" -S 1/alpha,1/beta --joblog "$work/rate-jobs" \
    --pipe -k --block 6k "$cli" rate --se -q -j 2 <"$work/puzzles" >"$work/rate-two"
compare "rate --se over two hosts" "$work/rate-one" "$work/rate-two"
hosts_used "$work/rate-jobs" "rate --se"

# (a) search split by seed: one seed a job, the outputs in seed order.
search=(search -q -j 2 --steps 600 --min-er 6.0 --starts 1)
for seed in 1 2 3 4; do
    "$cli" "${search[@]}" --seed "$seed"
done >"$work/search-one"
parallel --will-cite --ssh "$ssh_command" -S 1/alpha,1/beta --joblog "$work/search-jobs" -k \
    "$cli" "${search[@]}" --seed {} ::: 1 2 3 4 >"$work/search-two"
compare "search over two hosts" "$work/search-one" "$work/search-two"
hosts_used "$work/search-jobs" search
if [ ! -s "$work/search-one" ]; then
    echo "FAILED: the search found nothing to compare" >&2
    fail=1
fi

logins=$(grep -c "Accepted publickey for $user" "$work/sshd.log" || true)
echo "logins to the test's sshd: $logins"
[ "$logins" -ge 4 ] || { echo "FAILED: too few logins to the test's sshd" >&2; fail=1; }
exit "$fail"
