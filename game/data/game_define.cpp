/*
 * Tells whether the device can reach the internet over any network.
 */
#include "game/data/game_define.h"

#include "engine/host/application.h"

bool GameDefine::isNetAvail() {
    return engine::Application::InternetReachability() != engine::Reachability::NotReachable;
}
