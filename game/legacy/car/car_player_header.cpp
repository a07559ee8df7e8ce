/*
 * Keeps a marker and the rank above the player's car. Each late update looks for the car until
 * there is one, hides the marker once the game leaves ReadGo, then follows the car and rewrites
 * the rank when it changes.
 */
#include "game/legacy/car/car_player_header.h"

#include "engine/base/describe.h"
#include "engine/base/time.h"

using namespace GameElement;

ENGINE_TYPE(CarPlayerHeader, engine::Component, modelPart, OrderText, deltaPos, WaitTime);

void CarPlayerHeader::OnStart() {
    modelPart->SetActive(true);
    OrderText->text.clear();
}

void CarPlayerHeader::OnLateUpdate() {
    if (!carPlayer) FindPlayer();
    if (!carPlayer || !gameManager) return;

    if (!ifBegin && gameManager->CurrentState != BaseGameManager::GameState::ReadGo) {
        // Hides the marker just once, so that a later ShowArrow is not undone in the next frame.
        ifBegin = true;
        modelPart->SetActive(false);
    }
    Follow();
    if (const int order = gameManager->GetPlayerOrder(); order != CurrentOrder) {
        CurrentOrder = order;
        OrderText->text = order > 0 ? std::to_string(order) : "";
    }
}

void CarPlayerHeader::FindPlayer() {
    // The cast gives null for any other kind of manager, and the header then stays idle.
    gameManager = dynamic_cast<SingleGameManager*>(BaseGameManager::Instance.Get());
    if (gameManager) carPlayer = gameManager->CarPlayer;
    // Without rivals there is nobody to tell the player's car from.
    if (carPlayer && gameManager->AICars.empty()) modelPart->SetActive(false);
}

void CarPlayerHeader::Follow() {
    if (carPlayer) GetTransform().SetPosition(carPlayer->GetTransform().Position() + deltaPos);
}

engine::Routine CarPlayerHeader::ShowArrow() {
    modelPart->SetActive(true);
    // WaitTime is used up and not refilled, so a call after that shows the marker for a single
    // pass.
    do {
        co_await engine::EndOfFrame();
        Follow();
        WaitTime -= engine::Time::Delta();
    } while (WaitTime > 0);
    modelPart->SetActive(false);
}
