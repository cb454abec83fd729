#pragma once
// Whether a sound file is a whole WAV sound the game can play: a RIFF file of the WAVE kind whose
// format chunk names channels, a sample rate and a sample size, and whose chunks, the sound's
// data among them, all lie within the file. A file cut short, or with a format that names no
// sound, is not played.
#include <string>
#include <string_view>

bool WaveSoundWhole(std::string_view bytes);
// The same of a file, from the heads of its chunks alone: a long sound costs no more to check
// than a short one.
bool WaveFileWhole(const std::string& path);
