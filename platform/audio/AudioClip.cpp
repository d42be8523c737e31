/*
 * Measures WAV files by walking their RIFF chunks, and wraps each one in a shared clip that
 * remembers its path. Loading reads the bytes just to compute the length and then drops them. The
 * mixer's chunk is decoded from the path on the first request for it, and the clip owns it until
 * destruction.
 */
#include "platform/audio/AudioClip.h"

#include <SDL_mixer.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>

#include "platform/log/Log.h"
#include "platform/resources/Resources.h"

namespace {

// Assembles little-endian bytes by shifts, so host byte order and alignment do not matter: 44 AC
// 00 00 gives 44100.
std::uint32_t ReadU32(const unsigned char* p) {
    return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[3]) << 24);
}
std::uint16_t ReadU16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

// Length in seconds from a RIFF/WAVE file; negative when the file is not one.
double WavLength(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return -1;
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The size test comes first because the two comparisons read the first 12 bytes.
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        return -1;
    std::uint32_t byteRate = 0;
    std::size_t pos = 12;
    while (pos + 8 <= bytes.size()) {
        const unsigned char* chunk = bytes.data() + pos;
        std::uint32_t size = ReadU32(chunk + 4);
        std::size_t body = pos + 8;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (size < 16 || body + 16 > bytes.size()) return -1;
            std::uint16_t format = ReadU16(bytes.data() + body);
            if (format != 1 && format != 3 && format != 0xFFFE) return -1;  // PCM, float, extensible
            byteRate = ReadU32(bytes.data() + body + 8);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // The format chunk has to come before the data; this also keeps the division below
            // from dividing by zero.
            if (byteRate == 0) return -1;
            // A truncated file counts what is really there.
            std::size_t available = bytes.size() - body;
            std::size_t dataSize = size < available ? size : available;
            // For example, 88200 data bytes at 176400 bytes per second last 0.5 seconds.
            return static_cast<double>(dataSize) / byteRate;
        }
        // RIFF pads chunks to an even length, and the pad byte is not in the size: a size of 5
        // moves on by 6.
        pos = body + size + (size & 1u);
    }
    return -1;
}

}  // namespace

AudioClip::AudioClip(std::string name, float length, std::string path)
    : name_(std::move(name)), length_(length), path_(std::move(path)) {}

AudioClip::~AudioClip() {
    if (chunk_) Mix_FreeChunk(static_cast<Mix_Chunk*>(chunk_));
}

std::shared_ptr<AudioClip> AudioClip::Make(std::string name, float length) {
    // Written as a negation so that NaN becomes 0 along with negative lengths.
    if (!(length >= 0)) length = 0;
    return std::make_shared<AudioClip>(std::move(name), length, std::string());
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path, std::string name) {
    double length = WavLength(path);
    if (length < 0) {
        Log::Warning("Audio clip is not a readable WAV file: " + path);
        return nullptr;
    }
    return std::make_shared<AudioClip>(std::move(name), static_cast<float>(length), path);
}

std::vector<std::shared_ptr<AudioClip>> AudioClip::LoadAll(const std::string& folder) {
    std::vector<std::shared_ptr<AudioClip>> clips;
    for (const ResourceEntry& entry : Resources::LoadAll(folder, {".wav"})) {
        if (auto clip = Load(entry.path, entry.name)) clips.push_back(std::move(clip));
    }
    return clips;
}

void* AudioClip::MixerChunk() {
    if (!chunkTried_) {
        // Set before the attempt, so a file that fails to decode is warned about once and not
        // tried again on every play.
        chunkTried_ = true;
        if (!path_.empty()) {
            chunk_ = Mix_LoadWAV(path_.c_str());
            if (!chunk_) Log::Warning("Audio clip could not be decoded: " + path_ + " (" + Mix_GetError() + ")");
        }
    }
    return chunk_;
}
