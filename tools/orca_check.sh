#!/bin/sh
# A check by hand of what a blind learner hears: runs a program under Xvfb, openbox, a
# private D-Bus session, the accessibility bus and Orca, which writes each phrase it would
# speak to its debug file (no sound card needed). Needs xvfb, openbox, dbus-x11, at-spi2-core, orca.
#   tools/orca_check.sh start :NN PROGRAM [ARGS]  prints a file to source (DISPLAY and the bus)
#   . /tmp/orca_check/env; xdotool key ...        drive the program
#   tools/orca_check.sh said                      the phrases so far (Orca flushes its file late)
#   tools/orca_check.sh stop
set -eu
dir=${ORCA_CHECK_DIR:-/tmp/orca_check}
case ${1:-} in
start)
    disp=$2; shift 2
    mkdir -p "$dir/home"
    : >"$dir/pids"
    Xvfb "$disp" -screen 0 1366x768x24 >/dev/null 2>&1 & echo $! >>"$dir/pids"
    sleep 1
    export DISPLAY="$disp" HOME="$dir/home" XDG_RUNTIME_DIR="$dir/home" \
           QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    eval "$(dbus-launch --sh-syntax)"
    echo "$DBUS_SESSION_BUS_PID" >>"$dir/pids"
    printf 'export DISPLAY=%s HOME=%s XDG_RUNTIME_DIR=%s DBUS_SESSION_BUS_ADDRESS=%s QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1\n' \
        "$DISPLAY" "$HOME" "$XDG_RUNTIME_DIR" "'$DBUS_SESSION_BUS_ADDRESS'" >"$dir/env"
    gsettings set org.gnome.desktop.interface toolkit-accessibility true 2>/dev/null || true
    /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 & echo $! >>"$dir/pids"
    openbox >/dev/null 2>&1 & echo $! >>"$dir/pids"
    sleep 2
    : >"$dir/orca.log"
    orca --debug-file="$dir/orca.log" --replace >/dev/null 2>&1 & echo $! >>"$dir/pids"
    sleep 6
    "$@" >"$dir/program.out" 2>&1 & echo $! >>"$dir/pids"
    sleep 3
    echo "$dir/env" ;;
said)
    grep -a "SPEECH OUTPUT" "$dir/orca.log" | sed "s/^.*SPEECH OUTPUT: //" ;;
stop)
    [ -f "$dir/pids" ] && tac "$dir/pids" | while read -r p; do kill "$p" 2>/dev/null || true; done
    rm -f "$dir/pids" ;;
*)  echo "usage: $0 start :NN PROGRAM [ARGS] | said | stop" >&2; exit 2 ;;
esac
