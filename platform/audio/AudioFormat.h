#pragma once
// The one format the mixer works in: 32-bit float samples at 48 kHz, two channels interleaved
// (left, right). Sounds are mono at the same rate; the SDL device converts when the hardware
// wants another format.
namespace swish {

inline constexpr int kAudioSampleRate = 48000;
inline constexpr int kAudioChannels = 2;

}  // namespace swish
