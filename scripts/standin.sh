# Starts and stops the release build's stand-in server for the scripts that source this after common.sh.

# start_standin [argument...]: returns once it listens. It is stopped when the script ends.
start_standin() {
    coproc STANDIN { exec build/release/bin/zarno-devserver "$@"; }
    standin=$STANDIN_PID
    trap stop_standin EXIT
    exec {standin_output}<&"${STANDIN[0]}"
    local greeting
    read -r greeting <&"$standin_output" || fail "the stand-in server did not start"
    echo "$greeting"
    cat <&"$standin_output" &
}

stop_standin() {
    kill "$standin" 2>/dev/null && wait "$standin" || true
}
