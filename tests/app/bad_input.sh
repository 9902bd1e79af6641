#!/bin/bash
# Whatever is wrong, the program says so in one line and exits with 1.
set -u
thirteen=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME=$work SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=offscreen
failed=0

# refuses PATTERN COMMAND...
refuses() {
    local pattern=$1 said status
    shift
    said=$(timeout 120 "$@" 2>&1)
    status=$?
    if [[ $status != 1 || $said == *$'\n'* || ! $said =~ $pattern ]]; then
        echo "'$*' should exit with 1 and say '$pattern'; it exited with $status and said: $said"
        failed=1
    fi
}

mkdir -p "$work"/data/{games,scenes}
for name in sound faulty; do
    echo "{first: only, scenes: {only: scenes/$name}}" > "$work/data/games/$name.yaml"
done
echo '- name: thing' > "$work/data/scenes/sound.yaml"
printf -- '- name: thing\n  Text: {font: gothic}\n' > "$work/data/scenes/faulty.yaml"
mkdir "$work/data/labels"
echo '0: {en: One, ru: Один, kk: Бір}' > "$work/data/labels/few.yaml"
echo '{first: only, scenes: {only: scenes/sound}, resources: {LabelsData: labels}}' > "$work/data/games/terse.yaml"
game=("$thirteen" --data "$work/data")

"${game[@]}" sound --check || failed=1
refuses 'faulty.yaml:2: .*gothic' env -u SDL_VIDEODRIVER -u DISPLAY "${game[@]}" faulty --check
refuses 'faulty.yaml:2: .*gothic' "${game[@]}" faulty
refuses 'no label [0-9]+, which the code sets' "${game[@]}" terse --check
refuses 'chess' "${game[@]}" chess
refuses 'nowhere' "$thirteen" --data "$work/nowhere"
refuses '--colour' "${game[@]}" sound --colour
for size in 1280 0x720 1280x720x3 99999x720; do
    refuses "--size.*$size" "${game[@]}" sound --size "$size"
done
refuses 'no display' env -u DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER "${game[@]}" sound
refuses 'OpenGL ES 3' env SDL_VIDEODRIVER=dummy "${game[@]}" sound
exit $failed
