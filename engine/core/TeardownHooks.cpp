#include "engine/core/TeardownHooks.h"

#include "platform/TeardownHook.h"

namespace {
// Zero-initialised before any dynamic initialiser runs, so hooks in other libraries can
// register from their own static initialisers.
constinit TeardownHook* first = nullptr;
constinit TeardownHook** last = &first;
}  // namespace

namespace detail {

void TeardownHooks::Add(TeardownHook& hook) {
    *last = &hook;
    last = &hook._next;
}

void TeardownHooks::RunAll() {
    for (TeardownHook* h = first; h; h = h->_next) h->_reset();
}

}  // namespace detail
