#include "game/feedback/WinCelebration.h"

#include "game/framework/EventBus.h"
#include "platform/Audio.h"
#include "platform/Fields.h"

void WinCelebration::Fields(FieldVisitor& visitor) {
    visitor.Field("confetti", confetti);
}

void WinCelebration::Enabled() {
    EventBus::OnLevelWin.Add(this, &WinCelebration::OnLevelWin);
}

void WinCelebration::Disabled() {
    EventBus::OnLevelWin.Remove(this, &WinCelebration::OnLevelWin);
}

void WinCelebration::OnLevelWin() {
    Audio::Play(SoundId::LevelWon);
    ParticleEffect* effect = confetti.Get();
    if (!effect) return;
    effect->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
    effect->Play();
}
