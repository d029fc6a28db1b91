/*
 * Brings up the analytics client and then the social SDK when the component is created, and later
 * turns a level start into one fixed event.
 */
#include "game/level/Analytics.h"

#include "platform/Analytics.h"

void Analytics::Created() {
    AnalyticsService::Initialise();
    if (SocialSdk::IsInitialised())
        SocialSdk::ActivateApp();
    else
        SocialSdk::Initialise();
}

void Analytics::SendLevelStart(std::string_view level) {
    (void)level;
    AnalyticsService::CustomEvent("Start", 1.0f);
}

void Analytics::SendLevelComplete(std::string_view level, int score, bool levelComplete) {
    (void)level;
    (void)score;
    (void)levelComplete;
}
