# shellcheck shell=bash
# The menu tune: 48 bars of 1.5 seconds.

score 0 0 scores/menu.abc
loop menu 72 reverb 45 55 80 100 15 -3
