#!/bin/sh
# Records the bot's whole run, hub to hub, as tests/runs/bot-full-run.txt with the run report it
# ends on (tests/runs/bot-full-run.json); BotFullRunTest replays the one and expects the other.
#   tools/bot/record-full-run.sh [build/orbitknight] [frames] [seed]
# The frames default to the last recording's; pick a number a little after the log says
# "bot: hub at ..." for the second time, before the bot taps Start again (90 frames later).
set -eu
game=${1:-build/orbitknight}
runs=$(dirname "$0")/../../tests/runs
frames=${2:-$(sed -n 's/.*--frames \([0-9]*\).*/\1/p' "$runs/bot-full-run.txt" | head -n 1)}
seed=${3:-$(sed -n 's/.*--seed \([0-9]*\).*/\1/p' "$runs/bot-full-run.txt" | head -n 1)}
dt=0.016666
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
"$game" --headless --bot --seed "$seed" --fixed-dt "$dt" --frames "$frames" --data-dir "$data" \
  --record "$data/run.txt" --report "$runs/bot-full-run.json" 2>&1 | grep 'bot:' || true
{
  echo "# The bot's whole run from an empty store, hub to hub: --seed $seed --fixed-dt $dt --frames $frames"
  echo "# written by tools/bot/record-full-run.sh"
  grep -v '^#' "$data/run.txt"
} > "$runs/bot-full-run.txt"
