/*
 * Keeps a fixed ring of labels and replays them, so showing an amount allocates no nodes. Show
 * builds the ring itself if it is called before Started, and does nothing when no template is set.
 */
#include "game/feedback/FloatingTexts.h"

#include <string>

#include "platform/GraphicTweens.h"
#include "platform/Scene.h"
#include "platform/Tween.h"

void FloatingTexts::Fields(FieldVisitor& visitor) {
    visitor.Field("label", label);
    visitor.Field("count", count);
    visitor.Field("rise", rise);
    visitor.Field("duration", duration);
    visitor.Field("ease", ease);
}

void FloatingTexts::Started() {
    MakeLabels();
}

void FloatingTexts::MakeLabels() {
    const Template* blueprint = label.Get();
    // The ring is built once; a later call keeps the existing labels.
    if (!blueprint || !_entries.empty()) return;
    _entries.reserve(static_cast<std::size_t>(std::max(count, 1)));
    // A count of zero or less still makes one label.
    for (int i = 0; i < std::max(count, 1); ++i) {
        SceneNode& node = Scene::Instantiate(*blueprint, &Node());
        TextLabel* text = node.GetComponent<TextLabel>();
        if (!text) {
            const std::vector<TextLabel*> inside = node.GetComponentsInChildren<TextLabel>(true);
            text = inside.empty() ? nullptr : inside.front();
        }
        node.SetActive(false);
        _entries.push_back({&node, text});
    }
}

void FloatingTexts::Show(Vec3 at, int amount) {
    MakeLabels();
    if (_entries.empty()) return;
    Entry& entry = _entries[_next];
    // With 12 labels the index runs 0 to 11 and wraps, so the 13th call reuses the first.
    _next = (_next + 1) % _entries.size();
    SceneNode* node = entry.node.Get();
    TextLabel* text = entry.text.Get();
    if (!node || !text) return;
    // A move left from the last showing would hide the node partway through this one. The text may
    // sit on a child, so its fade is killed separately.
    Tweens::Kill(*node);
    Tweens::Kill(text->Node());
    node->SetActive(true);
    node->SetPosition(at);
    text->SetText("+$" + std::to_string(amount));
    text->SetAlpha(1);
    const Ref<SceneNode> shown = node;
    Tweens::Move(*node, at + Vec3::Up() * rise, duration).SetEase(ease).OnComplete([shown] {
        if (SceneNode* done = shown.Get()) done->SetActive(false);
    });
    // At 0.9 seconds the label stays opaque for 0.45 and fades over the other 0.45, ending with
    // the rise.
    Tweens::Fade(*text, 0, 0.5f * duration).SetDelay(0.5f * duration);
}
