/*
 * Holds the lock that all AdEvents share. It is recursive because Emit keeps it while handlers
 * run, and a handler may connect or disconnect in turn.
 */
#include "platform/ads/ad_event.h"

#include <mutex>

namespace {

std::recursive_mutex handlersLock;

}  // namespace

AdEventLock::AdEventLock() { handlersLock.lock(); }
AdEventLock::~AdEventLock() { handlersLock.unlock(); }
