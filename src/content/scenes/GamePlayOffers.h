#pragma once
#include "platform/core/GameObject.h"

class GameController;
struct GamePlayLayout;

// The game scene's ad-driven extras: the pause dialog's loading cover, ad and rewarded video, the
// rating dialog's way in and out, the failure dialog, and the links from data/gameplay/Links.json.
void buildOffers(GameController& controller, const GamePlayLayout& layout, engine::GameObject* canvas);
