# A speech-dispatcher of the test's own (sourced, not run), so that a test of
# the program's voice, or of a screen reader, never talks to the desktop's
# server nor starts one:
#
#     speech_off WORK           the program finds no server and may start none
#     start_speechd WORK [AUDIO] a private server; AUDIO is "file" (default:
#                               the sound goes to $speechd_sound) or "null"
#     stop_speechd              stops it, by its process id
#
# The server has a runtime folder, configuration and home of its own under
# WORK, auto-spawning is off, and its sound goes to ALSA's file or null
# device, as test machines have no sound card. Its protocol log
# ($speechd_protocol) records every command and text it is given.
# start_speechd exports SPEECHD_ADDRESS, XDG_RUNTIME_DIR, XDG_CONFIG_HOME and
# HOME for what runs after it, and returns 1 with the reason in
# $speechd_failure when the server cannot start here.

speechd_pid=""

# The environment of a client of the private server (or of none): its address,
# and a user configuration that forbids starting the desktop's own server,
# which the client library would otherwise do when it finds none.
speechd_environment()
{
    speechd_work=$1
    mkdir -p "$speechd_work/run" "$speechd_work/config/speech-dispatcher/modules" \
        "$speechd_work/home"
    chmod 700 "$speechd_work/run"
    export XDG_RUNTIME_DIR="$speechd_work/run"
    export XDG_CONFIG_HOME="$speechd_work/config"
    export HOME="$speechd_work/home"
    export SPEECHD_ADDRESS="unix_socket:$speechd_work/run/speechd.sock"
    printf 'DisableAutoSpawn\n' >"$speechd_work/config/speech-dispatcher/speechd.conf"
}

speech_off()
{
    speechd_environment "$1"
}

start_speechd()
{
    speechd_environment "$1"
    speechd_audio=${2:-file}
    speechd_protocol="$speechd_work/protocol.log"
    speechd_sound="$speechd_work/sound.raw"
    rm -f "$speechd_protocol" "$speechd_sound"
    mkdir -p "$speechd_work/log"

    speechd_device=null
    if [ "$speechd_audio" = file ]; then
        speechd_device=zimbo_file
        cat >"$HOME/.asoundrc" <<EOF
pcm.zimbo_file {
    type file
    slave.pcm "null"
    file "$speechd_sound"
    format "raw"
}
EOF
    fi
    if [ -e /etc/speech-dispatcher/modules/espeak-ng.conf ]; then
        cp /etc/speech-dispatcher/modules/espeak-ng.conf "$XDG_CONFIG_HOME/speech-dispatcher/modules/"
    fi
    cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<EOF
CommunicationMethod "unix_socket"
SocketPath "$speechd_work/run/speechd.sock"
Timeout 0
DisableAutoSpawn
LogLevel 3
LogDir "$speechd_work/log"
CustomLogFile "protocol" "$speechd_protocol"
AudioOutputMethod "alsa"
AudioALSADevice "$speechd_device"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
EOF

    speechd_failure=""
    if ! command -v speech-dispatcher >/dev/null 2>&1; then
        speechd_failure="speech-dispatcher is not installed (scripts/install-deps installs it)"
        return 1
    fi
    speech-dispatcher --run-single --timeout 0 --config-dir "$XDG_CONFIG_HOME/speech-dispatcher" \
        --pid-file "$speechd_work/speechd.pid" >"$speechd_work/log/server.out" 2>&1 &
    speechd_pid=$!
    for _ in $(seq 100); do
        [ -S "$speechd_work/run/speechd.sock" ] && return 0
        kill -0 "$speechd_pid" 2>/dev/null || break
        sleep 0.05
    done
    speechd_failure="speech-dispatcher did not start: $(tail -n 3 "$speechd_work/log/server.out" 2>/dev/null)"
    stop_speechd
    return 1
}

stop_speechd()
{
    [ -n "$speechd_pid" ] || return 0
    kill "$speechd_pid" 2>/dev/null || true
    # A server stuck on its sound device may not end on TERM.
    for _ in $(seq 40); do
        case $(ps -o stat= -p "$speechd_pid" 2>/dev/null) in
        "" | Z*) break ;;
        esac
        sleep 0.05
    done
    kill -KILL "$speechd_pid" 2>/dev/null || true
    wait "$speechd_pid" 2>/dev/null || true
    speechd_pid=""
}
