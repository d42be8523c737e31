/*
 * OneShot frees the source after the clip; Looping keeps it taken.
 */
#pragma once

enum class SoundPlayingMode { OneShot = 0, Looping = 1 };
