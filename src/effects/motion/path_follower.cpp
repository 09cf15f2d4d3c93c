/*
 * Running time advances only while playing, and the curve and the path turn it into a position.
 * Reaching the end time goes through Stop(), so a later Play() starts from 0 again.
 */
#include "effects/motion/path_follower.h"

#include "effects/meshes/path_strip.h"

VELTRANE_COMPONENT(PathFollower);

void PathFollower::Describe(Schema& schema) {
    schema.Field("path", path);
    schema.Field("speed", speed);
    schema.Field("timeCurve", timeCurve);
    schema.Field("playOnStart", playOnStart);
    schema.Field("faceMotion", faceMotion);
    schema.Field("endTime", endTime);
    schema.Method("Play", &PathFollower::Play);
    schema.Method("Pause", &PathFollower::Pause);
    schema.Method("Stop", &PathFollower::Stop);
}

void PathFollower::Start() {
    cachedTransform = GetTransform();
    lastPosition = cachedTransform->GetPosition();
    if (playOnStart) state = State::Playing;
    if (!path) Debug::LogError("{0} has no path to follow", GetGameObject().GetPath());
}

void PathFollower::Play() {
    // A paused follower keeps its time.
    if (state == State::Stopped) time = 0;
    state = State::Playing;
}

void PathFollower::Stop() {
    state = State::Stopped;
    SetEnabled(false);
}

void PathFollower::Update() {
    if (state == State::Playing) {
        time += speed * Time::GetDeltaTime();
        // The sign of endTime picks the side that is tested. With speed 0.5 and endTime 2 it runs
        // for 4 seconds.
        if ((endTime > 0 && time > endTime) || (endTime < 0 && time < endTime)) {
            // Set back before the position is worked out below, so an overshooting frame still
            // ends exactly at endTime.
            time = endTime;
            Stop();
        }
        cachedTransform->SetPosition(path->PointAt(timeCurve.Evaluate(time)));
    }
    if (faceMotion) {
        const Vector3 position = cachedTransform->GetPosition();
        // Looks ahead by the step made since the last frame.
        cachedTransform->LookAt(position + (position - lastPosition));
        lastPosition = position;
    }
}
