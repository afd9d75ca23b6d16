# Sourced by the scripts that need a private X server.
#
# start_xvfb [XVFB_ARGS...] starts Xvfb on a display number it picks itself
# (-displayfd), with XVFB_ARGS after the defaults (so a later -screen 0 wins),
# and sets DISPLAY and xvfb_pid; the caller stops it with kill "$xvfb_pid".
# When no display number comes back (no Xvfb, or it died or hung at start)
# it says so on standard error, with the server's own words, and exits the
# calling script with status 1: nothing may go on with an empty DISPLAY.

start_xvfb() {
  local fifo log display=
  fifo=$(mktemp -u "${TMPDIR:-/tmp}/dirnaut-xvfb-fd-XXXXXX")
  log=$(mktemp "${TMPDIR:-/tmp}/dirnaut-xvfb-log-XXXXXX")
  mkfifo "$fifo"
  # The redirection opens the fifo before Xvfb runs, so a missing or failing
  # Xvfb closes it and the read below sees the end at once.
  Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 "$@" 3>"$fifo" 2>"$log" &
  xvfb_pid=$!
  read -r -t 60 display <"$fifo" || true
  rm -f "$fifo"
  if [[ ! $display =~ ^[0-9]+$ ]]; then
    echo "${0##*/}: Xvfb gave no display number; it said:" >&2
    sed 's/^/  /' "$log" >&2
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
    rm -f "$log"
    xvfb_pid=
    exit 1
  fi
  rm -f "$log"
  export DISPLAY=":$display"
}
