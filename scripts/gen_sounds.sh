#!/usr/bin/env bash
# Regenerates the game's placeholder clips under data/Sounds with sox: short synthesised
# tones and noise, mono 16-bit at 11025 Hz to keep the repository small.
set -euo pipefail
out="$(cd "$(dirname "$0")/.." && pwd)/data/Sounds"
mkdir -p "$out"
fmt=(-r 11025 -c 1 -b 16)
s() { local name=$1; shift; sox -n "${fmt[@]}" "$out/$name.wav" "$@"; }

# Music: slow chord loops.
s bg_intro  synth 8 sine 220 sine 277.2 sine 329.6 tremolo 0.5 40 fade 0.5 8 0.5 vol 0.3
s bg_main   synth 8 sine 196 sine 246.9 sine 293.7 tremolo 0.25 30 fade 0.5 8 0.5 vol 0.3
s bg_fight  synth 8 square 110 sine 164.8 tremolo 4 60 fade 0.2 8 0.2 vol 0.25

# Screen and economy effects.
s fx_click         synth 0.05 sine 1200 fade 0 0.05 0.03 vol 0.5
s fx_win           synth 0.9 sine 523.3:1046.5 fade 0 0.9 0.3 vol 0.6
s fx_lose          synth 0.9 sine 392:196 fade 0 0.9 0.3 vol 0.6
s fx_levelup       synth 0.6 sine 440:1760 fade 0 0.6 0.2 vol 0.6
s fx_coin          synth 0.15 square 1568 fade 0 0.15 0.1 vol 0.4
s fx_chest         synth 0.5 pinknoise fade 0 0.5 0.4 vol 0.5
s fx_forge_success synth 0.4 sine 880 sine 1320 fade 0 0.4 0.3 vol 0.5
s fx_forge_fail    synth 0.4 sawtooth 150 fade 0 0.4 0.3 vol 0.5

# Fighters (the data's sound tables name these).
s hit_slash_1      synth 0.18 whitenoise highpass 2000 fade 0 0.18 0.15 vol 0.5
s hit_slash_2      synth 0.2 whitenoise highpass 1500 fade 0 0.2 0.17 vol 0.5
s hit_blunt_1      synth 0.2 brownnoise lowpass 600 fade 0 0.2 0.15 vol 0.7
s hit_critical_1   synth 0.3 whitenoise sine 90 fade 0 0.3 0.25 vol 0.7
s miss_1           synth 0.25 pinknoise bandpass 800 200 fade 0.05 0.25 0.2 vol 0.4
s buff_1           synth 0.5 sine 330:660 fade 0 0.5 0.3 vol 0.5
s debuff_1         synth 0.5 sine 660:330 fade 0 0.5 0.3 vol 0.5
s heal_1           synth 0.6 sine 523.3 sine 659.3 tremolo 8 50 fade 0 0.6 0.4 vol 0.5
s cast_1           synth 0.4 sawtooth 220:880 fade 0 0.4 0.3 vol 0.4
s monster_attack_1 synth 0.3 brownnoise sine 70 fade 0 0.3 0.25 vol 0.7
s monster_attack_2 synth 0.3 square 80:50 fade 0 0.3 0.25 vol 0.5

# The first-generation duel and its result.
s bg_combat         synth 8 square 98 sine 146.8 tremolo 3 60 fade 0.2 8 0.2 vol 0.25
s bg_win            synth 2 sine 523.3 sine 659.3 sine 784 fade 0 2 0.8 vol 0.4
s bg_lose           synth 2 sine 220 sine 261.6 sine 311.1 fade 0 2 0.8 vol 0.4
s sfx_duel_hit_1    synth 0.18 whitenoise highpass 1800 fade 0 0.18 0.15 vol 0.5
s sfx_duel_hit_2    synth 0.2 brownnoise lowpass 700 fade 0 0.2 0.15 vol 0.7
s sfx_duel_claw     synth 0.25 whitenoise bandpass 2500 600 fade 0 0.25 0.2 vol 0.5
s sfx_duel_miss     synth 0.25 pinknoise bandpass 900 200 fade 0.05 0.25 0.2 vol 0.4
s sfx_duel_critical synth 0.3 whitenoise sine 80 fade 0 0.3 0.25 vol 0.7
echo "clips written to $out"
