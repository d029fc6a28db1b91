#pragma once
// The social SDK of one world. There is no SDK on our platforms: this layer only keeps what it
// was asked, in order, so tests and the headless summary can see that start-up talked to it.

#include <string>
#include <vector>

#include "engine/core/WorldSystem.h"

namespace engine {

class SocialSdkRecorder final : public WorldSystem {
public:
    // An SDK that a launcher brought up before the game started reads as initialised.
    explicit SocialSdkRecorder(bool initialised = false);
    ~SocialSdkRecorder() override = default;
    SocialSdkRecorder(const SocialSdkRecorder&) = delete;
    SocialSdkRecorder& operator=(const SocialSdkRecorder&) = delete;

    bool IsInitialised() const { return _initialised; }
    void ActivateApp() { _calls.emplace_back("ActivateApp"); }
    void Initialise();
    // "Initialise" and "ActivateApp", one entry per call.
    const std::vector<std::string>& Calls() const { return _calls; }

private:
    bool _initialised;
    std::vector<std::string> _calls;
};

}  // namespace engine
