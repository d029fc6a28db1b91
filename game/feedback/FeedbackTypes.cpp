/*
 * Binds the names that content uses to the feedback components. Content refers to the string, so
 * changing one breaks whatever was authored with it.
 */
#include "game/feedback/FeedbackTypes.h"

#include "game/feedback/FloatingTexts.h"
#include "game/feedback/ScalePunch.h"
#include "game/feedback/TextPunch.h"
#include "game/feedback/WinCelebration.h"
#include "platform/TypeRegistry.h"

void RegisterFeedbackTypes() {
    TypeRegistry::Component<ScalePunch>("ScalePunch");
    TypeRegistry::Component<TextPunch>("TextPunch");
    TypeRegistry::Component<FloatingTexts>("FloatingTexts");
    TypeRegistry::Component<WinCelebration>("WinCelebration");
}
