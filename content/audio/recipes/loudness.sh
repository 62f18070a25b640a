# shellcheck shell=bash
# The meters that both mastering and measure.sh go by.

calc() { awk "BEGIN { printf \"%.5f\", $1 }"; }

# meter FILE ROW [EFFECT...]: one row of SoX's statistics, over all channels.
meter() {
  sox "$1" -n "${@:3}" stats -w 0.1 2>&1 |
    awk -v row="$2" 'index($0, row) == 1 { $0 = substr($0, length(row) + 1); print $1 }'
}

# loudness FILE GROUP: dB, weighted roughly as the ear hears. A one-shot is judged by its loudest tenth of a second,
# a loop by its average.
loudness() {
  local row='RMS lev dB' pad=0
  if ! is_loop "$2"; then row='RMS Pk dB' pad=0.5; fi
  calc "$(meter "$1" "$row" gain -6 highpass 60 treble 4 1500 pad "$pad" "$pad") + 6"
}

is_loop() { [[ $1 == ambience || $1 == music ]]; }
