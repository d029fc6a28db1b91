#include "platform/TeardownHook.h"

namespace {
// Zero-initialised before any dynamic initialiser runs, so hooks in other libraries can
// register from their own static initialisers.
constinit TeardownHook* first = nullptr;
constinit TeardownHook** last = &first;
}  // namespace

TeardownHook::TeardownHook(Reset reset) : _reset(reset), _next(nullptr) {
    *last = this;
    last = &_next;
}

void TeardownHook::RunAll() {
    for (TeardownHook* h = first; h; h = h->_next) h->_reset();
}
