/*
 * Floats a marker with the count and limit above the topmost carried object. Started hides it, and
 * LateFrame then decides each frame from the tower's state whether it shows, where it sits and
 * whether its text needs rebuilding.
 */
#include "game/player/StackCountPresenter.h"

#include <string>
#include <vector>

#include "game/player/Stackable.h"

void StackCountPresenter::Fields(FieldVisitor& visitor) {
    visitor.Field("stack", stack);
    visitor.Field("marker", marker);
    visitor.Field("height", height);
}

void StackCountPresenter::Started() {
    if (SceneNode* node = marker.Get()) {
        const std::vector<TextLabel*> labels = node->GetComponentsInChildren<TextLabel>(true);
        if (!labels.empty()) _text = labels.front();
        node->SetActive(false);
    }
}

void StackCountPresenter::LateFrame() {
    SceneNode* node = marker.Get();
    const PlayerStackOrderer* tower = stack.Get();
    if (!node || !tower) return;
    const int count = tower->StackableCount();
    // For an empty tower this asks for index -1 and gets null, which hides the marker below.
    const Stackable* top = tower->StackableAt(count - 1);
    const SPlayerStackSettings* record = tower->PlayerStackSettingsInstance();
    if (!top || !record) {
        if (node->ActiveSelf()) node->SetActive(false);
        return;
    }
    if (!node->ActiveSelf()) node->SetActive(true);
    node->SetPosition(top->Node().Position() + Vec3::Up() * (top->verticalOffset + height));
    const int limit = record->StackLimit();
    // The position is updated each frame, but the text only when a number changes. The pair is
    // kept while the marker is hidden, so a tower returning to 3 of 5 still has the right text.
    if (count == _shownCount && limit == _shownLimit) return;
    _shownCount = count;
    _shownLimit = limit;
    if (TextLabel* text = _text.Get()) text->SetText(std::to_string(count) + "/" + std::to_string(limit));
}
