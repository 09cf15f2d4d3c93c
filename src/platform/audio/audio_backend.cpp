/*
 * Keeps the one back end in use; Get lends it without sharing ownership.
 */
#include "platform/audio/audio_backend.h"

namespace {

Shared<AudioBackend> installed;

}  // namespace

void AudioBackend::Install(Shared<AudioBackend> backend) { installed = std::move(backend); }

AudioBackend* AudioBackend::Get() { return installed.get(); }
