#pragma once

#include <cstdint>

namespace Velmora {

/// The time of the frame loop, in seconds. For the date and the time of day there is Clock.
namespace Time {

/// The length of the fixed step, which goes on whatever the time scale.
inline constexpr float kFixedDelta = 0.02f;
/// A longer frame counts as this long, so that a stall does not make everything jump.
inline constexpr float kLongestDelta = 1.0f / 3;

float Delta();
float UnscaledDelta();
/// The frame's unscaled time counted in full, for waits that go by the wall clock.
float RealDelta();
/// The scaled frame time averaged over the last few frames.
float SmoothDelta();
/// Scaled time since the start.
double Now();
/// Unscaled time since the start, long frames counted in full.
double RealSinceStart();
std::int64_t FrameCount();

float Scale();
void SetScale(float scale);

/// Called by the engine as a frame begins.
void Advance(float realSeconds);

} // namespace Time

} // namespace Velmora
