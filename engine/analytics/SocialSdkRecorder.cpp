#include "engine/analytics/SocialSdkRecorder.h"

#include "engine/core/Assert.h"
#include "platform/Analytics.h"

namespace engine {
namespace {
SocialSdkRecorder* current = nullptr;
}  // namespace

SocialSdkRecorder::SocialSdkRecorder(bool initialised) : _initialised(initialised) {
    PY_ASSERT(current == nullptr, "a world has one social SDK");
    current = this;
}

SocialSdkRecorder::~SocialSdkRecorder() {
    current = nullptr;
}

SocialSdkRecorder& SocialSdkRecorder::Current() {
    PY_ASSERT(current != nullptr, "the world was made without a social SDK");
    return *current;
}

void SocialSdkRecorder::Initialise() {
    _initialised = true;
    _calls.emplace_back("Initialise");
}

}  // namespace engine

bool SocialSdk::IsInitialised() {
    return engine::SocialSdkRecorder::Current().IsInitialised();
}
void SocialSdk::ActivateApp() {
    engine::SocialSdkRecorder::Current().ActivateApp();
}
void SocialSdk::Initialise() {
    engine::SocialSdkRecorder::Current().Initialise();
}
