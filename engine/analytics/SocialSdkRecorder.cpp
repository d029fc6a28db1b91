/*
 * Keeps the initialised flag and the call log of one world, and forwards the static SocialSdk
 * calls to that world's recorder. A recorder constructed as initialised starts with an empty log.
 */
#include "engine/analytics/SocialSdkRecorder.h"

#include "engine/core/World.h"
#include "platform/Analytics.h"

namespace engine {
SocialSdkRecorder::SocialSdkRecorder(bool initialised) : _initialised(initialised) {}

void SocialSdkRecorder::Initialise() {
    _initialised = true;
    _calls.emplace_back("Initialise");
}

}  // namespace engine

bool SocialSdk::IsInitialised() {
    return engine::CurrentService<engine::SocialSdkRecorder>().IsInitialised();
}
void SocialSdk::ActivateApp() {
    engine::CurrentService<engine::SocialSdkRecorder>().ActivateApp();
}
void SocialSdk::Initialise() {
    engine::CurrentService<engine::SocialSdkRecorder>().Initialise();
}
