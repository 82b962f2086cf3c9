# Sourced by ./dev and the test scripts that need a virtual screen (POSIX sh).
#
# start_xvfb WIDTHxHEIGHT [Xvfb options]: starts Xvfb on a display number it picks itself, so that
# runs side by side, of this user or another, never share or fight over one; exports DISPLAY and
# sets xvfb_pid. Returns 1 with a message when no display came up. A loaded machine may take
# seconds to start it: the wait is for the number Xvfb writes once it accepts clients.
start_xvfb() {
    _xvfb_size=$1
    shift
    _xvfb_number_file=$(mktemp)
    # Ended with the script that started it, should that script be killed before it can stop it.
    setpriv --pdeathsig KILL Xvfb -displayfd 5 -screen 0 "${_xvfb_size}x24" -nolisten tcp "$@" \
        5>"$_xvfb_number_file" >/dev/null 2>&1 &
    xvfb_pid=$!
    _xvfb_tries=0
    while [ ! -s "$_xvfb_number_file" ] && [ "$_xvfb_tries" -lt 600 ]; do
        if ! kill -0 "$xvfb_pid" 2>/dev/null; then
            break
        fi
        sleep 0.1
        _xvfb_tries=$((_xvfb_tries + 1))
    done
    if [ ! -s "$_xvfb_number_file" ]; then
        echo "Xvfb gave no display number" >&2
        kill "$xvfb_pid" 2>/dev/null || true
        rm -f "$_xvfb_number_file"
        return 1
    fi
    DISPLAY=":$(cat "$_xvfb_number_file")"
    export DISPLAY
    rm -f "$_xvfb_number_file"
}
