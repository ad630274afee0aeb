// How the sample player module runs: the third argument of its RunPlayer
// export, which the sample host passes.
#pragma once

enum PlayerRunMode : int {
  // The scripted session: pictures of each state and the commands received.
  kPlayerScripted = 0,
  // A person uses the player until its window goes.
  kPlayerInteractive = 1,
  // As interactive, and the player applies its skin again whenever a file of
  // the skin folder changes, printing the skin linter's messages.
  kPlayerLiveSkin = 2,
};
