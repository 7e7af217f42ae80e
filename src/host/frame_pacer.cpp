#include "host/frame_pacer.h"

namespace host {

FramePacer::Frame FramePacer::next(Clock::time_point now, float interval)
{
    using Seconds = std::chrono::duration<float>;
    if (!lastStart_) {
        lastStart_ = now;
        return {now, interval};
    }
    const auto length = std::chrono::round<Clock::duration>(Seconds(interval));
    const Clock::time_point due = *lastStart_ + length;
    // A frame that is a little late is made up for by the next ones.
    const Frame frame = now < due + length ? Frame{due, interval} : Frame{now, Seconds(now - *lastStart_).count()};
    lastStart_ = frame.start;
    return frame;
}

} // namespace host
