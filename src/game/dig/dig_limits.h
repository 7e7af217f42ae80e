#pragma once

namespace velorn {

/// Columns of the dig grid.
constexpr int kGridColumns = 7;
/// Slots of the party; the last holds the partner's unit.
constexpr int kPartySize = 5;
/// Entries of every table that goes by mission index. Missions count from 1.
constexpr int kMissionSlots = 30;

/// The dig runs in steps of one length, whatever the frame rate.
constexpr int kStepsPerSecond = 60;
constexpr float kStepSeconds = 1.0f / kStepsPerSecond;

constexpr int stepsOf(int milliseconds)
{
    return milliseconds * kStepsPerSecond / 1000;
}

constexpr bool isMissionIndex(int index)
{
    return index >= 0 && index < kMissionSlots;
}

} // namespace velorn
