# The desktop window opens again where it was left, on a display of its own with a window manager that frames it. A
# build without the game, or a machine without the display's tools, skips this.
source "$(dirname "$0")/../support/processes.sh"
[[ -x $bin/kestova ]] || { echo "skipped: the game is not built here"; exit 77; }
for tool in Xvfb openbox xdotool xwininfo xprop; do
    command -v "$tool" >/dev/null || { echo "skipped: there is no $tool"; exit 77; }
done

exec {shown}< <(exec Xvfb -displayfd 1 -nolisten tcp -screen 0 1366x768x24 2>>"$work/display.log")
process[display]=$!
read -r -t 30 number <&"$shown" || fail "the display did not start"
export DISPLAY=:$number
openbox >>"$work/desktop.log" 2>&1 &
process[desktop]=$!

# eventually WHAT COMMAND...: waits at most 30 seconds for the command to succeed.
eventually() {
    local what=$1
    shift
    for _ in {1..300}; do
        "$@" 2>/dev/null && return
        sleep 0.1
    done
    fail "$what"
}

has_manager() {
    xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'
}

count_desktops() {
    count=$(xdotool get_num_desktops) && ((count > 0))
}

# A window manager that has just started may leave what it has been sent until something more comes, so it is asked
# again until it answers.
takes_desktops() {
    xdotool set_num_desktops "$1" && [[ $(xdotool get_num_desktops) == "$1" ]]
}

# desktops COUNT: has the window manager keep that many desktops, and waits until it does. It answers requests in turn,
# so by then it has dealt with all that came before.
desktops() {
    eventually "the window manager did not take $1 desktops" takes_desktops "$1"
}

# The first key that xdotool presses after the window manager has started changes the keyboard's map, and the window
# manager then gives up its keys and takes them again. An alt+F4 that came meanwhile went past it to the game, as keys
# that the game does not use, and nobody asked the game to quit. So a key that nobody uses is pressed first, between an
# answer that shows that the window manager is running and one that shows that it has its keys again.
settle_keys() {
    local count
    eventually "the window manager has no desktops" count_desktops
    desktops $((count + 1))
    xdotool key shift
    desktops "$count"
}

has_window() {
    window=$(xdotool search --name '^Kestova$' | head -n 1)
    [[ -n $window ]] && xprop -id "$window" _NET_FRAME_EXTENTS | grep -q = &&
        xwininfo -id "$window" | grep -q 'Map State: IsViewable'
}

# The window manager may pass over a request to bring a window forward, so it is asked again.
bring_forward() {
    for _ in {1..6}; do
        timeout 5 xdotool windowactivate --sync "$window" 2>/dev/null && return
    done
    fail "the window could not be brought forward"
}

# Under the leak check, what the desktop's message bus keeps when a real window closes is the system's, not ours.
echo 'leak:libdbus-1.so' >"$work/leaks"
# This desktop has no message bus. Without an address, the bus library would start one by forking the game while its
# other threads run, and under the sanitizers the forked copy can hang on a lock that one of them held.
start_window() {
    DBUS_SESSION_BUS_ADDRESS=unix:path=$work/no-bus LSAN_OPTIONS=${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$work/leaks \
        "$bin/kestova" --data-dir "$work/game" --offline >>"$work/game.log" 2>&1 &
    process[game]=$!
    eventually "the window did not open in a frame" has_window
}

# The window's inner corner on the screen.
corner() {
    xwininfo -id "$window" | awk '/Absolute upper-left/ { printf "%s%s", $NF, (/X:/ ? " " : "\n") }'
}

has_quit() {
    ! kill -0 "${process[game]}" 2>/dev/null
}

# What each of the game's threads is doing, for a game that does not end: first as the kernel sees them, which takes
# no time, then the main thread's stack whole, as it is the one that ends the game, and then all the others.
show_threads() {
    local game=${process[game]} task
    for task in /proc/"$game"/task/*; do
        printf 'thread %s: %s in %s\n' "$(cat "$task/comm")" "$(sed 's/.*) //; s/ .*//' "$task/stat")" "$(cat "$task/wchan")"
    done >&2 2>/dev/null
    command -v gdb >/dev/null || return 0
    timeout 60 gdb -batch -p "$game" -ex 'echo The main thread:\n' -ex bt -ex 'thread apply all bt 15' 2>/dev/null |
        grep -E '^(The main thread|Thread|#)' >&2 || true
}

# As a player closes it: the window manager asks the game to quit, after all that it has told it before.
close_window() {
    bring_forward
    xdotool key --clearmodifiers alt+F4
    for _ in {1..600}; do
        has_quit && break
        sleep 0.1
    done
    has_quit || { show_threads; fail "the game did not quit within a minute of being closed"; }
    wait "${process[game]}" || fail "the game did not quit cleanly"
    unset "process[game]"
}

eventually "the window manager did not start" has_manager
settle_keys
start_window
first=$(corner)
moved() {
    xdotool windowmove "$window" 40 30
    left=$(corner)
    [[ $left != "$first" ]]
}
eventually "the window could not be moved" moved
close_window

for start in second third; do
    start_window
    same "the inner corner at the $start start" "$left" "$(corner)"
    close_window
done
