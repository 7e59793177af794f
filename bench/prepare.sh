# Sourced by the bench commands before they read their arguments. Without a display the command runs again on an X
# server of its own; the programs are built when they are missing; `work` is a folder that goes at the end.
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
if [[ -z ${DISPLAY:-} ]]; then exec "$root/scripts/with-xvfb" "$0" "$@"; fi
[[ -x $root/build/vek ]] || "$root/scripts/setup" build -- vek vekpack

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export VEK_NO_DIALOGS=1 SDL_AUDIODRIVER=dummy

# The median of the numbers on standard input, one a line.
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
