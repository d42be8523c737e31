#pragma once
// Writes small PCM WAV files for the audio tests.
#include <cstdint>
#include <fstream>
#include <string>

namespace wavfixture {

inline void PutU32(std::ofstream& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xFF));
}
inline void PutU16(std::ofstream& out, std::uint16_t v) {
    out.put(static_cast<char>(v & 0xFF));
    out.put(static_cast<char>(v >> 8));
}

// Mono 16-bit PCM of `seconds` of silence at `rate` samples per second.
inline void WriteWav(const std::string& path, float seconds, std::uint32_t rate = 8000) {
    std::uint32_t samples = static_cast<std::uint32_t>(seconds * rate);
    std::uint32_t dataSize = samples * 2;
    std::ofstream out(path, std::ios::binary);
    out.write("RIFF", 4);
    PutU32(out, 36 + dataSize);
    out.write("WAVE", 4);
    out.write("fmt ", 4);
    PutU32(out, 16);
    PutU16(out, 1);  // PCM
    PutU16(out, 1);  // mono
    PutU32(out, rate);
    PutU32(out, rate * 2);  // byte rate
    PutU16(out, 2);         // block align
    PutU16(out, 16);
    out.write("data", 4);
    PutU32(out, dataSize);
    for (std::uint32_t i = 0; i < dataSize; ++i) out.put(0);
}

}  // namespace wavfixture
