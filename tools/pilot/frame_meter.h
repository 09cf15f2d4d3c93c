#pragma once

#include <chrono>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "platform/core/first_use.h"

/// Times each frame of a run and sums them up by scene: wall and main-thread time, draw calls, resident memory, and
/// how long each scene took to load, and what the slowest frames after a scene has settled did for the first time. It
/// measures; it decides nothing.
class FrameMeter {
public:
    struct Picture {
        int drawCalls = 0;
        int triangles = 0;
    };
    /// Waits until the frame's picture is finished and tells what it took. Null when nothing is drawn.
    using FinishPicture = std::function<Picture()>;

    explicit FrameMeter(FinishPicture finish);
    FrameMeter(const FrameMeter&) = delete;
    FrameMeter& operator=(const FrameMeter&) = delete;
    ~FrameMeter();

    void BeginFrame();
    /// `isDrawn` is false for a frame whose picture was skipped.
    void EndFrame(bool isDrawn);

    /// One line for the launch, one or two for each visit to a scene, and one for the whole run.
    void Report(std::ostream& out) const;

private:
    struct Frame {
        /// Milliseconds.
        float wall;
        float mainThread;
        /// The CPU time of all the process's threads.
        float process;
        Picture picture;
        bool isDrawn;
        /// Game seconds since the scene loaded, at the frame's end.
        float sinceLoad;
        /// What the frame did for the first time.
        FirstUse::Tally firstUses;
    };

    /// The frames from one change of scene to the next. The first frame is the one that loaded the scene.
    struct Visit {
        std::string scene;
        std::vector<Frame> frames;
        /// Bytes, when the visit ended.
        long resident = 0;
        /// The most that was resident at any moment of the visit, in bytes.
        long peak = 0;
    };

    void ReportVisit(std::ostream& out, const Visit& visit) const;
    /// The slowest settled frames of a visit, and what was new in each.
    static void ReportHitches(std::ostream& out, const Visit& visit);

    FinishPicture finishPicture;
    std::chrono::steady_clock::time_point wallStart;
    double threadStart = 0;
    double processStart = 0;
    std::vector<Visit> visits;
    /// A scene was loaded during the frame, perhaps the one that was open.
    bool isLoadSeen = false;
    /// The most that was resident before the visits that began since, in bytes.
    long earlierPeak = 0;
    /// Seconds from the start of the process to the end of its first frame.
    double firstFrameSeconds = -1;
};
