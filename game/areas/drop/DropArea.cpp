#include "game/areas/drop/DropArea.h"

#include "game/framework/Helpers.h"
#include "game/player/PlayerStackOrderer.h"

Routine DropArea::HandleTriggerEnter(Collider& other) {
    (void)other;
    for (;;) {
        co_await NextFrame{};
        PlayerStackOrderer* stack = PlayerStackOrdererInstance();
        if (!stack || stack->StackableCount() == 0) co_return;
        const SPlayerStackSettings* settings = PlayerStackSettings();
        if (!settings) continue;  // no record before the first level reset: hold still
        const int i = GetLastStackIndex();
        if (i == -1) co_return;
        // Drops overlap: the next may leave before this one has landed.
        StartRoutine(ProcessDrop(i));
        co_await Helpers::GetWait(settings->StackDropInterval());
    }
}
