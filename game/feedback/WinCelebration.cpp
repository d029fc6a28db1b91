#include "game/feedback/WinCelebration.h"

#include "game/framework/EventBus.h"
#include "platform/Audio.h"
#include "platform/Fields.h"
#include "platform/Scene.h"
#include "platform/SceneNode.h"

void WinCelebration::Fields(FieldVisitor& visitor) {
    visitor.Field("confetti", confetti);
    visitor.Field("height", height);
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
    if (const SceneNode* player = Scene::FindNodeWithTag("Player"))
        effect->Node().SetPosition(player->Position() + Vec3::Up() * height);
    effect->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
    effect->Play();
}
