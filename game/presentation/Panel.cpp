/*
 * Looks the node up at each call, so a destroyed one is skipped.
 */
#include "game/presentation/Panel.h"

void Panel::Show() const {
    if (SceneNode* node = panelObject.Get()) node->SetActive(true);
}

void Panel::Hide() const {
    if (SceneNode* node = panelObject.Get()) node->SetActive(false);
}
