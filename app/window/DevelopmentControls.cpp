/*
 * Gathers the scene's active editor buttons and a label for each into two lists that share an
 * index, then clicks one by that index on request. Both lists are rebuilt together, so an index is
 * good only until the next Adopt.
 */
#include "app/window/DevelopmentControls.h"

#include <cstdlib>

#include "game/level/RuntimeEditorButton.h"
#include "platform/Scene.h"
#include "platform/SceneNode.h"

namespace {

std::string NameOf(const RuntimeEditorButton& button) {
    if (button.control == RuntimeEditorControl::DeleteSaveFile) return "Delete the save file";
    const long long amount = button.amount;
    // The sign stands before the dollar: an amount of -500 reads "Wallet -$500".
    return std::string("Wallet ") + (amount < 0 ? "-$" : "+$") + std::to_string(std::llabs(amount));
}

}  // namespace

void DevelopmentControls::Adopt() {
    _buttons.clear();
    _names.clear();
    Scene::ForEachActive<RuntimeEditorButton>([this](RuntimeEditorButton& button) {
        _buttons.emplace_back(button);
        _names.push_back(NameOf(button));
    });
    if (_onHud) return;
    // Hidden only after the walk over active buttons has ended, so the walk never changes what it
    // is visiting.
    for (const Ref<RuntimeEditorButton>& button : _buttons) button->Node().SetActive(false);
}

std::string DevelopmentControls::Use(std::size_t index) {
    if (index >= _buttons.size()) return "no such development control";
    RuntimeEditorButton* button = _buttons[index].Get();
    if (!button) return _names[index] + ": its button is gone from the scene";
    button->OnClick();
    if (button->control == RuntimeEditorControl::DeleteSaveFile)
        return "Save file deleted; the running level saves again at the next pause or quit";
    return _names[index];
}
