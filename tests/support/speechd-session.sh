# shellcheck shell=bash
# A speech server of the test's own (sourced, not run): speech-dispatcher with
# its configuration, runtime folder and logs under WORK, its protocol log on
# (every text a client sends to be spoken) and its audio going to ALSA's null
# device, so that nothing is heard and nothing of the desktop's is used.
#
#     start_speech_server WORK    sets speech_server_pid and speech_log and
#                                 exports SPEECHD_ADDRESS for the clients
#     stop_speech_server          stops it by its process id
#
# The configuration goes to XDG_CONFIG_HOME (WORK if unset), where a client
# that found no server would start one from: set it to a folder of the run.

speech_server_pid=""
speech_log=""

start_speech_server() {
    local work=$1 config=${XDG_CONFIG_HOME:-$1}/speech-dispatcher socket
    mkdir -p "$config" "$work/speech-logs"
    cp -r /etc/speech-dispatcher/modules /etc/speech-dispatcher/clients "$config/"
    cat >"$config/speechd.conf" <<EOF
LogLevel 3
LogDir "$work/speech-logs"
CustomLogFile "protocol" "$work/speech-protocol.log"
AudioOutputMethod "alsa"
AudioALSADevice "null"
DefaultModule espeak-ng
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
Include "clients/*.conf"
EOF
    socket="$work/speechd.sock"
    speech_log="$work/speech-protocol.log"
    # In the foreground (no daemon), so that its process id is the one kept;
    # -t 0: it stays when its last client leaves.
    speech-dispatcher --run-single --timeout 0 --config-dir "$config" \
        --communication-method unix_socket --socket-path "$socket" \
        >"$work/speech-server.log" 2>&1 &
    speech_server_pid=$!
    for _ in $(seq 100); do
        [ -S "$socket" ] && break
        kill -0 "$speech_server_pid" 2>/dev/null || break
        sleep 0.1
    done
    if [ ! -S "$socket" ]; then
        cat "$work/speech-server.log" >&2
        stop_speech_server
        return 1
    fi
    export SPEECHD_ADDRESS="unix_socket:$socket"
}

stop_speech_server() {
    [ -n "$speech_server_pid" ] || return 0
    kill "$speech_server_pid" 2>/dev/null || true
    wait "$speech_server_pid" 2>/dev/null || true
    speech_server_pid=""
}
