/*
 * Ties component classes to the string names that content uses for them. The names are plain
 * literals, independent of the C++ identifiers, so renaming a class leaves content working, while
 * changing a string here breaks content that refers to the old one.
 */
#include "game/player/PlayerTypes.h"

#include "game/player/Box.h"
#include "game/player/CameraHandler.h"
#include "game/player/CameraTurner.h"
#include "game/player/GameManager.h"
#include "game/player/Item.h"
#include "game/player/MoneyPresenter.h"
#include "game/player/PlayerAnimator.h"
#include "game/player/PlayerMoney.h"
#include "game/player/PlayerMover.h"
#include "game/player/PlayerStackOrderer.h"
#include "game/player/StackCountPresenter.h"
#include "platform/TypeRegistry.h"

// Has to run before content that uses these names is loaded. A new player component needs its own
// line here.
void RegisterPlayerTypes() {
    TypeRegistry::Component<Box>("Box");
    TypeRegistry::Component<Item>("Item");
    TypeRegistry::Component<PlayerAnimator>("PlayerAnimator");
    TypeRegistry::Component<PlayerMover>("PlayerMover");
    TypeRegistry::Component<PlayerStackOrderer>("PlayerStackOrderer");
    TypeRegistry::Component<GameManager>("GameManager");
    TypeRegistry::Component<PlayerMoney>("PlayerMoney");
    TypeRegistry::Component<MoneyPresenter>("MoneyPresenter");
    TypeRegistry::Component<StackCountPresenter>("StackCountPresenter");
    TypeRegistry::Component<CameraHandler>("CameraHandler");
    TypeRegistry::Component<CameraTurner>("CameraTurner");
}
