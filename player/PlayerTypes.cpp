/*
 * Hands each listed component type and its name to the type registry, in one function that the
 * program calls once its types are needed. The shared base Stackable is left out: its constructors
 * are protected, so just its kinds Box and Item can be created.
 */
#include "player/PlayerTypes.h"

#include "platform/TypeRegistry.h"
#include "player/Box.h"
#include "player/CameraHandler.h"
#include "player/CameraTurner.h"
#include "player/GameManager.h"
#include "player/Item.h"
#include "player/MoneyPresenter.h"
#include "player/PlayerAnimator.h"
#include "player/PlayerMoney.h"
#include "player/PlayerMover.h"
#include "player/PlayerStackOrderer.h"

void RegisterPlayerTypes() {
    // Each string equals the class name, so renaming a class here without its string keeps the
    // registered name unchanged.
    TypeRegistry::Component<Box>("Box");
    TypeRegistry::Component<Item>("Item");
    TypeRegistry::Component<PlayerAnimator>("PlayerAnimator");
    TypeRegistry::Component<PlayerMover>("PlayerMover");
    TypeRegistry::Component<PlayerStackOrderer>("PlayerStackOrderer");
    TypeRegistry::Component<GameManager>("GameManager");
    TypeRegistry::Component<PlayerMoney>("PlayerMoney");
    TypeRegistry::Component<MoneyPresenter>("MoneyPresenter");
    TypeRegistry::Component<CameraHandler>("CameraHandler");
    TypeRegistry::Component<CameraTurner>("CameraTurner");
}
