#pragma once
// Reports the start of each level to the analytics client, and brings up the social SDK.

#include <string_view>

#include "platform/NodeSingleton.h"

class Analytics : public NodeSingleton<Analytics> {
public:
    void Created() override;

    // Sends the custom event "Start" with the value 1; the level itself is not sent.
    void SendLevelStart(std::string_view level);
    // Sends nothing: completed levels are not reported.
    void SendLevelComplete(std::string_view level, int score, bool levelComplete);
};
