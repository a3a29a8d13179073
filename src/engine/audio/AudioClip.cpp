/*
 * Stores interleaved float samples and converts WAV and Ogg Vorbis bytes into them. LoadAudioClip
 * reads a whole file, picks the decoder from its first four bytes and puts the path in front of
 * any decoder error. The decoders scale integer samples to the range -1 to 1 and keep the file's
 * own channel count and rate, as nothing is resampled here. SetData and GetData treat a clip as a
 * ring, which lets a reader or writer run past its end. EncodeWav16 goes the other way and writes
 * a layout DecodeWav accepts.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <cmath>
#include <fstream>
#include <limits>

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace bamboo {

// Samples that do not fill a last frame are cut: 7 samples in 2 channels become 3 frames, 6
// samples. frames_ must stay declared before data_, because it reads the vector's size before
// data_ takes the contents.
AudioClip::AudioClip(std::string name, int channels, int frequency, std::vector<float> interleaved)
    : name_(std::move(name)),
      channels_(std::max(1, channels)),
      frequency_(frequency),
      frames_(int(interleaved.size() / size_t(std::max(1, channels)))),
      data_(std::move(interleaved)) {
  data_.resize(size_t(frames_) * channels_);
}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int frames, int channels, int frequency) {
  frames = std::max(0, frames);
  channels = std::max(1, channels);
  return std::make_shared<AudioClip>(std::move(name), channels, frequency,
                                     std::vector<float>(size_t(frames) * channels, 0.0f));
}

// `count` is in samples but `frameOffset` in frames, and a negative offset counts as 0. In a
// stereo clip of 4 frames, 8 samples at offset 5 start at index 10 % 8 = 2: six go there, two at
// index 0.
void AudioClip::SetData(const float* in, size_t count, int frameOffset) {
  // An empty clip would make the remainder below divide by zero.
  if (data_.empty()) return;
  size_t total = data_.size();
  size_t at = (size_t(std::max(0, frameOffset)) * channels_) % total;
  while (count > 0) {
    size_t n = std::min(count, total - at);
    std::memcpy(&data_[at], in, n * sizeof(float));
    in += n;
    count -= n;
    at = (at + n) % total;
  }
}

void AudioClip::GetData(float* out, size_t count, int frameOffset) const {
  // An empty clip reads as silence, so the caller's buffer is filled in either case.
  if (data_.empty()) {
    std::fill(out, out + count, 0.0f);
    return;
  }
  size_t total = data_.size();
  size_t at = (size_t(std::max(0, frameOffset)) * channels_) % total;
  while (count > 0) {
    size_t n = std::min(count, total - at);
    std::memcpy(out, &data_[at], n * sizeof(float));
    out += n;
    count -= n;
    at = (at + n) % total;
  }
}

namespace {

// Reads little-endian on any host. The cast keeps a top byte of 128 or more from being shifted
// into the sign bit of an int.
uint32_t U32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }
uint16_t U16(const uint8_t* p) { return uint16_t(p[0] | (p[1] << 8)); }

}  // namespace

// The walk stops at the data chunk, so the format chunk has to come before it; a file with them
// swapped fails with "no format chunk".
std::shared_ptr<AudioClip> DecodeWav(const std::vector<uint8_t>& b, const std::string& name, std::string& error) {
  if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0) {
    error = "not a RIFF WAVE file";
    return nullptr;
  }
  int format = 0, channels = 0, bits = 0;
  uint32_t rate = 0;
  const uint8_t* data = nullptr;
  size_t dataSize = 0;
  size_t at = 12;
  // Chunks are walked with every length checked against what is left of the file.
  while (at + 8 <= b.size()) {
    const uint8_t* chunk = b.data() + at;
    size_t size = U32(chunk + 4);
    size_t body = at + 8;
    // Cannot wrap below zero, because the loop condition leaves room for the 8-byte chunk header.
    size_t avail = b.size() - body;
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      if (size < 16 || size > avail) {
        error = "bad format chunk";
        return nullptr;
      }
      format = U16(chunk + 8);
      channels = U16(chunk + 10);
      rate = U32(chunk + 12);
      bits = U16(chunk + 22);
      if (format == 0xFFFE && size >= 40) format = U16(chunk + 32);  // extensible: the sub-format
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      data = b.data() + body;
      dataSize = std::min(size, avail);  // a truncated file keeps what it has
      break;
    }
    if (size > avail) break;
    // Chunks start on even offsets: one of 5 bytes at offset 12 is followed by a pad byte, and the
    // next starts at 26.
    at = body + size + (size & 1);
  }
  if (!format) {
    error = "no format chunk";
    return nullptr;
  }
  if (!data) {
    error = "no data chunk";
    return nullptr;
  }
  // Also keeps the divisor of the frame count below from being zero.
  if (channels < 1 || channels > 8 || rate < 1000 || rate > 384000) {
    error = "unsupported channel count or sample rate";
    return nullptr;
  }
  bool pcm = format == 1 && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
  bool flt = format == 3 && bits == 32;
  if (!pcm && !flt) {
    error = "unsupported sample format " + std::to_string(format) + "/" + std::to_string(bits) + " bits";
    return nullptr;
  }
  size_t bytes = size_t(bits) / 8;
  // Rounds down to whole frames: 10 bytes of 16-bit stereo make 2 frames, and the last 2 bytes are
  // ignored.
  size_t frames = dataSize / (bytes * channels);
  std::vector<float> out(frames * channels);
  for (size_t i = 0; i < out.size(); ++i) {
    const uint8_t* p = data + i * bytes;
    float v = 0;
    if (flt) {
      uint32_t u = U32(p);
      std::memcpy(&v, &u, 4);
    } else if (bits == 8) {
      // 8-bit WAV samples are unsigned with silence at 128, so 0 becomes -1 and 255 about 0.992.
      v = (int(p[0]) - 128) / 128.0f;
    } else if (bits == 16) {
      v = int16_t(U16(p)) / 32768.0f;
    } else if (bits == 24) {
      // The three bytes go into the top of the word so that the shift back carries the sign: FF FF
      // FF becomes -1, not 16777215.
      int32_t s = int32_t((uint32_t(p[0]) << 8) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 24)) >> 8;
      v = s / 8388608.0f;
    } else {
      // Divided as a double, because a float cannot hold all 32 bits; it is rounded once, by the
      // cast.
      v = float(int32_t(U32(p)) / 2147483648.0);
    }
    out[i] = v;
  }
  return std::make_shared<AudioClip>(name, channels, int(rate), std::move(out));
}

std::shared_ptr<AudioClip> DecodeOgg(const std::vector<uint8_t>& b, const std::string& name, std::string& error) {
  // The decoder takes the length as an int.
  if (b.size() > size_t(std::numeric_limits<int>::max())) {
    error = "file too large";
    return nullptr;
  }
  int channels = 0, rate = 0;
  short* pcm = nullptr;
  // The decoder allocates pcm and this function owns it, so both the failure path and the normal
  // one free it.
  int frames = stb_vorbis_decode_memory(b.data(), int(b.size()), &channels, &rate, &pcm);
  if (frames < 0 || !pcm || channels < 1) {
    std::free(pcm);
    error = "not a readable Ogg Vorbis stream";
    return nullptr;
  }
  std::vector<float> out(size_t(frames) * channels);
  for (size_t i = 0; i < out.size(); ++i) out[i] = pcm[i] / 32768.0f;
  std::free(pcm);
  return std::make_shared<AudioClip>(name, channels, rate, std::move(out));
}

std::shared_ptr<AudioClip> LoadAudioClip(const std::filesystem::path& file, std::string& error) {
  // A folder opens as a stream on this platform and fails only when read: it is no sound file.
  std::error_code ec;
  std::ifstream in;
  if (std::filesystem::is_regular_file(file, ec)) in.open(file, std::ios::binary);
  if (!in.is_open() || !in) {
    error = "cannot read " + file.string();
    return nullptr;
  }
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string name = file.stem().string();
  std::shared_ptr<AudioClip> clip;
  // Whatever lacks the Ogg mark goes to DecodeWav, so an empty or unknown file is reported as not
  // being a RIFF WAVE file.
  if (bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0)
    clip = DecodeOgg(bytes, name, error);
  else
    clip = DecodeWav(bytes, name, error);
  if (!clip) error = file.string() + ": " + error;
  return clip;
}

std::vector<uint8_t> EncodeWav16(const std::vector<float>& mono, int frequency) {
  std::vector<uint8_t> out;
  auto u32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (8 * i)));
  };
  auto u16 = [&](uint16_t v) {
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
  };
  uint32_t dataBytes = uint32_t(mono.size() * 2);
  out.insert(out.end(), {'R', 'I', 'F', 'F'});
  // The size counts all that follows this field: 4 bytes of "WAVE", 24 of format chunk, 8 of data
  // header, then the samples. Ten samples give 56, in a file of 64 bytes.
  u32(36 + dataBytes);
  out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  u32(16);
  u16(1);
  u16(1);
  u32(uint32_t(frequency));
  u32(uint32_t(frequency) * 2);
  u16(2);
  u16(16);
  out.insert(out.end(), {'d', 'a', 't', 'a'});
  u32(dataBytes);
  for (float s : mono) {
    float c = std::clamp(s, -1.0f, 1.0f);
    // Scaling by 32767 keeps +1 inside int16_t. Decoding divides by 32768, so a full-scale sample
    // comes back just under 1.
    u16(uint16_t(int16_t(std::lround(c * 32767.0f))));
  }
  return out;
}

}  // namespace bamboo
