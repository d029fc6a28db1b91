/*
 * Listens for the win only while enabled; the fanfare comes before the confetti check, so it
 * sounds even without an effect.
 */
#include "game/feedback/WinCelebration.h"

#include "game/framework/EventBus.h"
#include "platform/Audio.h"
#include "platform/Fields.h"

void WinCelebration::Fields(FieldVisitor& visitor) {
    visitor.Field("confetti", confetti);
}

void WinCelebration::Enabled() {
    _connections = {EventBus::OnLevelWin.Connect(this, &WinCelebration::OnLevelWin)};
}

void WinCelebration::Disabled() {
    _connections.Reset();
}

void WinCelebration::OnLevelWin() {
    Audio::Play(SoundId::LevelWon);
    ParticleEffect* effect = confetti.Get();
    if (!effect) return;
    // Clears particles left from an earlier burst so this one starts from empty.
    effect->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
    effect->Play();
}
