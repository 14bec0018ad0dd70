#pragma once

#include "Core/Effects/DailyRewardSuccessPanel.h"
#include "Core/Effects/ParticleAnimation.h"
#include "Core/Effects/RewardAnimation.h"
#include "Core/Effects/RewardAnimationAnother.h"
#include "Scenes/Kit/Widgets.h"

// What makes a reward feel like one. Flights and bursts lie on a canvas of their own: they are drawn above every
// pop-up, and play on when the panel that paid has closed. `from` is measured from the centre of the screen.

namespace Boltrix3D::Kit {

// Reward icons that fly onto `coin`, which is usually a CoinBar's.
RewardAnimation& RewardFlightTo(Object& coin, Vec2 from = Vec2(0));
RewardAnimationAnother& CurvedRewardFlightTo(Object& coin, Vec2 from = Vec2(0));
// A fountain of coins and sparks out of `source`, drawn onto `coin`.
ParticleAnimation& CoinBurst(Object& source, Object& coin);

// Confetti over the whole screen each time `panel` opens, above what the panel holds so far.
void ConfettiShower(Object& panel);
// Two pops of confetti, left and right, a moment after `panel` opens.
DailyRewardSuccessPanel& ConfettiPops(Object& panel);

// Turning rays and a glow. Add them before the prize that they shine behind.
Object& Rays(Object& parent, const Layout& layout, Color tint = Color::Hex(0xffd24a));

}  // namespace Boltrix3D::Kit
