#include "pilot/frame_meter.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iomanip>
#include <numeric>
#include <ostream>
#include <sstream>
#include <utility>

#include <time.h>
#include <unistd.h>

#include "platform/core/time.h"
#include "platform/scene/scene_manager.h"

namespace {

/// What a frame may take for sixty a second.
constexpr float frameBudgetMilliseconds = 1000.0f / Time::framesPerSecond;
constexpr double bytesPerMebibyte = 1024.0 * 1024.0;
/// The frames after a load that still show the scene for the first time, and so are not counted as its hitches.
constexpr std::size_t settlingFrames = Time::framesPerSecond;
/// How many of a visit's slowest settled frames are told apart.
constexpr std::size_t reportedHitches = 3;

double CpuSeconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double ThreadSeconds() { return CpuSeconds(CLOCK_THREAD_CPUTIME_ID); }

/// All threads' together, the graphics driver's among them.
double ProcessSeconds() { return CpuSeconds(CLOCK_PROCESS_CPUTIME_ID); }

/// Seconds since the process began, read against the same clock the kernel stamped its start with.
double SecondsSinceProcessStart() {
    std::ifstream file("/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(file)), {});
    // The program's name may hold blanks, so the fields are counted from the parenthesis that closes it.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    constexpr int fieldsBeforeStartTime = 19;
    for (int i = 0; i < fieldsBeforeStartTime; ++i) fields >> field;
    long long startTicks = 0;
    fields >> startTicks;
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double sinceBoot = static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
    return sinceBoot - static_cast<double>(startTicks) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

long ResidentBytes() {
    std::ifstream file("/proc/self/statm");
    long size = 0, resident = 0;
    file >> size >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

/// The most the process has held since it began, or since the mark was last reset, in bytes.
long PeakResidentBytes() {
    std::ifstream file("/proc/self/status");
    for (std::string line; std::getline(file, line);) {
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6)) * 1024;
    }
    return 0;
}

/// Lowers the mark to what is resident now, so that the next reading holds only what came since.
void ResetPeakResident() {
    // The kernel's code for resetting the high-water mark.
    constexpr const char* resetHighWaterMark = "5";
    std::ofstream("/proc/self/clear_refs") << resetHighWaterMark;
}

/// The nearest-rank percentile; `values` is sorted.
template <class T>
T Percentile(const std::vector<T>& values, double share) {
    if (values.empty()) return T{};
    const auto rank = static_cast<std::size_t>(std::ceil(share * static_cast<double>(values.size())));
    return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}

template <class T>
void PrintSpread(std::ostream& out, const char* name, std::vector<T> values) {
    std::ranges::sort(values);
    const double sum = std::accumulate(values.begin(), values.end(), 0.0);
    out << ' ' << name << " p50=" << Percentile(values, 0.5) << " p99=" << Percentile(values, 0.99)
        << " max=" << (values.empty() ? T{} : values.back())
        << " mean=" << sum / static_cast<double>(std::max<std::size_t>(values.size(), 1));
}

}  // namespace

FrameMeter::FrameMeter(FinishPicture finish) : finishPicture(std::move(finish)) {
    FirstUse::Enable();
    SceneManager::OnSceneLoaded.Add(this, [this] { isLoadSeen = true; });
}

FrameMeter::~FrameMeter() { SceneManager::OnSceneLoaded.RemoveAll(this); }

void FrameMeter::BeginFrame() {
    wallStart = std::chrono::steady_clock::now();
    threadStart = ThreadSeconds();
    processStart = ProcessSeconds();
}

void FrameMeter::EndFrame(bool isDrawn) {
    const Picture picture = isDrawn && finishPicture ? finishPicture() : Picture{};
    const std::chrono::duration<float, std::milli> wall = std::chrono::steady_clock::now() - wallStart;
    const auto mainThread = static_cast<float>((ThreadSeconds() - threadStart) * 1000);
    const auto process = static_cast<float>((ProcessSeconds() - processStart) * 1000);
    if (firstFrameSeconds < 0) firstFrameSeconds = SecondsSinceProcessStart();

    const std::string& scene = SceneManager::GetActiveSceneName();
    const bool isLoaded = std::exchange(isLoadSeen, false);
    // The frame that loads a scene counts in the new visit, and so does its peak.
    if (isLoaded || visits.empty() || visits.back().scene != scene) {
        if (!visits.empty()) earlierPeak = std::max(earlierPeak, visits.back().peak);
        visits.push_back({scene});
    }
    Visit& visit = visits.back();
    visit.frames.push_back({wall.count(), mainThread, process, picture, isDrawn && finishPicture,
                            Time::GetTimeSinceLevelLoad(), FirstUse::Take()});
    visit.resident = ResidentBytes();
    visit.peak = std::max(visit.peak, PeakResidentBytes());
    ResetPeakResident();
}

void FrameMeter::Report(std::ostream& out) const {
    if (visits.empty()) return;
    const auto flags = out.flags();
    out << std::fixed << std::setprecision(2);
    out << "measure launch: first frame " << firstFrameSeconds << " s after the process started\n";
    for (const Visit& visit : visits) {
        ReportVisit(out, visit);
        ReportHitches(out, visit);
    }

    double wall = 0;
    int frames = 0;
    for (const Visit& visit : visits) {
        frames += static_cast<int>(visit.frames.size());
        for (const Frame& frame : visit.frames) wall += frame.wall / 1000;
    }
    out << "measure run: frames=" << frames << " wall=" << wall
        << " s speed=" << frames / static_cast<double>(Time::framesPerSecond) / std::max(wall, 1e-9)
        << "x peak-resident=" << std::max(earlierPeak, visits.back().peak) / bytesPerMebibyte << " MiB\n";
    out.flags(flags);
}

// The loading frame is left out of the spreads: it is reported as the load.
void FrameMeter::ReportVisit(std::ostream& out, const Visit& visit) const {
    std::vector<float> wall, mainThread, process;
    std::vector<int> drawCalls, triangles;
    double wallSum = 0;
    int hitches = 0;
    float settledMax = 0;
    for (std::size_t i = 1; i < visit.frames.size(); ++i) {
        const Frame& frame = visit.frames[i];
        wall.push_back(frame.wall);
        wallSum += frame.wall / 1000;
        mainThread.push_back(frame.mainThread);
        process.push_back(frame.process);
        if (frame.isDrawn) {
            drawCalls.push_back(frame.picture.drawCalls);
            triangles.push_back(frame.picture.triangles);
        }
        if (i < settlingFrames) continue;
        if (frame.wall > frameBudgetMilliseconds) ++hitches;
        settledMax = std::max(settledMax, frame.wall);
    }
    const auto slowest = std::ranges::max_element(visit.frames.begin() + 1, visit.frames.end(), {}, &Frame::wall);
    out << "measure scene " << (visit.scene.empty() ? "(none)" : visit.scene) << ": frames=" << visit.frames.size()
        << " load=" << visit.frames.front().wall << " ms";
    PrintSpread(out, "frame-ms", wall);
    PrintSpread(out, "main-thread-ms", mainThread);
    PrintSpread(out, "cpu-ms", process);
    if (!drawCalls.empty()) {
        PrintSpread(out, "draw-calls", drawCalls);
        PrintSpread(out, "triangles", triangles);
    }
    out << " settled-max-ms=" << settledMax << " settled-over-budget=" << hitches;
    if (slowest != visit.frames.end()) out << " slowest-frame=" << (slowest - visit.frames.begin());
    out << " speed=" << static_cast<double>(wall.size()) / Time::framesPerSecond / std::max(wallSum, 1e-9)
        << "x resident=" << visit.resident / bytesPerMebibyte << " MiB peak=" << visit.peak / bytesPerMebibyte
        << " MiB\n";
}

// One entry per frame: its wall time, when it came, and each kind of first use with its count and the game's thread's
// milliseconds, then the longest single one.
void FrameMeter::ReportHitches(std::ostream& out, const Visit& visit) {
    if (visit.frames.size() <= settlingFrames) return;
    std::vector<const Frame*> slowest;
    for (std::size_t i = settlingFrames; i < visit.frames.size(); ++i) slowest.push_back(&visit.frames[i]);
    const std::size_t count = std::min(reportedHitches, slowest.size());
    std::ranges::partial_sort(slowest, slowest.begin() + static_cast<std::ptrdiff_t>(count), std::ranges::greater{},
                              &Frame::wall);
    out << "measure hitches " << (visit.scene.empty() ? "(none)" : visit.scene) << ':';
    for (std::size_t i = 0; i < count; ++i) {
        const Frame& frame = *slowest[i];
        out << (i ? ";" : "") << ' ' << frame.wall << " ms at " << frame.sinceLoad << " s";
        const FirstUse::Tally& uses = frame.firstUses;
        if (uses.IsEmpty()) {
            out << " nothing new";
            continue;
        }
        for (int kind = 0; kind < FirstUse::kindCount; ++kind) {
            if (!uses.counts[kind]) continue;
            out << ' ' << FirstUse::NameOf(static_cast<FirstUse::Kind>(kind)) << '=' << uses.counts[kind] << '/'
                << uses.milliseconds[kind] << "ms";
        }
        out << " longest=\"" << uses.longest << "\" " << uses.longestMilliseconds << "ms";
    }
    out << '\n';
}
