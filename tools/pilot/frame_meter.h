#pragma once

#include <chrono>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

/// Times each frame of a run and sums them up by scene: wall and main-thread time, draw calls, resident memory, and
/// how long each scene took to load. It measures; it decides nothing.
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

    /// One line for the launch, one for each visit to a scene, and one for the whole run.
    void Report(std::ostream& out) const;

private:
    struct Frame {
        /// Milliseconds.
        float wall;
        float mainThread;
        Picture picture;
        bool isDrawn;
    };

    /// The frames from one change of scene to the next. The first frame is the one that loaded the scene.
    struct Visit {
        std::string scene;
        std::vector<Frame> frames;
        /// Bytes, when the visit ended.
        long resident = 0;
    };

    void ReportVisit(std::ostream& out, const Visit& visit) const;

    FinishPicture finishPicture;
    std::chrono::steady_clock::time_point wallStart;
    double threadStart = 0;
    std::vector<Visit> visits;
    /// A scene was loaded during the frame, perhaps the one that was open.
    bool isLoadSeen = false;
    /// Seconds from the start of the process to the end of its first frame.
    double firstFrameSeconds = -1;
};
