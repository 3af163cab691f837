#!/usr/bin/env bash
# Plays one session script of tests/play (README.md there says how a script is written): NAME.txt through
# `tessily run --script` on a fresh data folder, then NAME.2.txt, when there is one, on the same folder.
# Each launch gets the embedded local game server on a free loopback port, the seed 7, no input and no
# setting of the caller's environment; a first line "#! OPTIONS" adds options of `tessily run`.
# What tessily prints goes straight out; on a failure the launch's log follows.
# usage: run.sh TESSILY NAME.txt
set -uo pipefail

readonly tessily=$1 script=$2
readonly seed=7
# Seconds one launch may take; then it is stopped as a signal stops it (it quits, saving its records).
readonly limit=${TESSILY_PLAY_LIMIT:-55}
readonly logLines=80

folder=$(mktemp -d "${TMPDIR:-/tmp}/tessily-play-XXXXXX") || exit 1
trap 'rm -rf "$folder"' EXIT

# The caller's settings of the game (an endpoint, a clock offset, an asset root) never reach a launch.
for name in $(compgen -e); do
  [[ $name == TESSILY_* ]] && unset "$name"
done
export TESSILY_LOBBYURL_USA='http://127.0.0.1:0/data/handleMsg.do?'
export TESSILY_LOBBYURL_CHINA=$TESSILY_LOBBYURL_USA

# The options a script's first line states after "#!".
stated_options() {
  local first
  IFS= read -r first <"$1" || true
  first=${first%$'\r'}
  [[ $first == '#!'* ]] && printf '%s\n' "${first#'#!'}"
}

# launch FILE: plays it; false when it failed.
launch() {
  local file=$1 log="$folder/$(basename "$1").log" word code
  local -a options=()
  read -r -a options <<<"$(stated_options "$file")"
  for word in "${options[@]}"; do
    case $word in
      --script | --data-dir | --server)
        echo "$(basename "$file"): $word is the runner's own; a script states only the other options of run"
        return 1
        ;;
    esac
  done
  echo "== $(basename "$file"): tessily run --seed $seed ${options[*]}"
  timeout --signal=TERM --kill-after=10 "$limit" \
    "$tessily" run --script "$file" --data-dir "$folder/data" --seed "$seed" "${options[@]}" \
    </dev/null 2>"$log"
  code=$?
  ((code == 0)) && return 0
  echo "== $(basename "$file") failed (exit $code$( ((code == 124 || code == 143)) && echo ", over $limit s")); the last $logLines lines of its log:"
  tail -n "$logLines" "$log"
  return 1
}

launch "$script" || exit 1
second=${script%.txt}.2.txt
if [[ -f $second ]]; then
  launch "$second" || exit 1
fi
exit 0
