#!/bin/bash
# A new player's first minute, with a real window and a real mouse: privacy page, menu, first room. It is
# played in a window with bars above and below, and in one larger than the logical screen.
# It waits on the debug log, never on the clock, so a slow machine only makes it longer.
set -u
thirteen=$1
readonly patience=300
started=()
trap 'kill "${started[@]}" 2>/dev/null; rm -rf "${work:-}"' EXIT

fail() {
    echo "$1, at $size; the log was:"
    cat "$log"
    exit 1
}

# await LINE [COMMAND...] repeats the command until the game logs the line.
await() {
    local line=$1 deadline=$((SECONDS + patience))
    shift
    until grep -q "$line" "$log"; do
        kill -0 "$game" 2>/dev/null || fail "the game ended before '$line'"
        ((SECONDS < deadline)) || fail "'$line' never came"
        "$@"
        sleep 0.3
    done
}

# click X Y, in logical pixels with y upwards. The logical screen is scaled to fit the window, and centred.
click() {
    local scale=$((1000 * width / 1280 < 1000 * height / 720 ? 1000 * width / 1280 : 1000 * height / 720))
    xdotool mousemove $(((width * 1000 - 1280 * scale) / 2000 + $1 * scale / 1000)) \
        $(((height * 1000 - 720 * scale) / 2000 + (720 - $2) * scale / 1000)) click 1
}

for size in 1024x768 1920x1080; do
    width=${size%x*} height=${size#*x}
    work=$(mktemp -d)
    log=$work/log
    mkfifo "$work/display"
    Xvfb -displayfd 3 -screen 0 "${size}x24" -fbdir "$work" -nolisten tcp -terminate 3>"$work/display" 2>"$log" &
    started+=("$!")
    read -r number <"$work/display" || fail "Xvfb did not start"

    export DISPLAY=:$number XDG_DATA_HOME=$work SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
    : >"$log"
    "$thirteen" --size "$size" --verbose >>"$log" 2>&1 &
    game=$!
    started+=("$game")

    await "First frame shown"
    xdotool search --name '^Thirteen Rooms$' >/dev/null || fail "no window has the game's title"
    # Both points lie where a click that comes too early or too late does no harm.
    await "AdInit" click 1160 158  # Accept
    await "NewGame" click 940 320
    await "Level STARTS"

    # A blank or plain screen would pack into far less.
    (($(gzip -c "$work"/Xvfb_screen0 | wc -c) > 100000)) || fail "the window shows no room"
    grep -q '^Privacy: 1' "$work/thirteen/rooms.yaml" || fail "the consent was not saved"
    kill "$game"
    wait "$game" || fail "the game closed with status $?"
    ! grep -q '^error' "$log" || fail "the game logged an error"
    rm -rf "$work"
done
