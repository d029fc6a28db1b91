#pragma once
// The rising "+$N" where money is made: a note picked up, a truck paying out. A few labels made
// once from `label` and used in turn, so a shower of notes makes nothing new; the oldest one
// showing is taken when all are out.
//
//   FloatingTexts::Instance().Show(note.Position(), 5);   // "+$5" rises and fades

#include <vector>

#include "game/framework/SceneSingleton.h"
#include "platform/EaseCurve.h"
#include "platform/Fields.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/SceneNode.h"
#include "platform/Template.h"
#include "platform/TextLabel.h"

class FloatingTexts final : public SceneSingleton<FloatingTexts> {
public:
    // A node with a TextLabel on it or on a child (one that faces the camera).
    AssetRef<Template> label;
    int count = 12;         // [Limit: >= 1] labels out at once at most
    float rise = 1.6f;      // world units
    float duration = 0.9f;  // seconds; the label fades over the second half
    EaseCurve ease = EaseCurve::OutCubic;

    void Fields(FieldVisitor& visitor) override;
    void Started() override;

    void Show(Vec3 at, int amount);

protected:
    void OnLevelWin() override {}

private:
    struct Entry {
        Ref<SceneNode> node;
        Ref<TextLabel> text;
    };
    void MakeLabels();

    std::vector<Entry> _entries;
    std::size_t _next = 0;
};
