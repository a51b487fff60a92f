// Buying, selling and managing the house next to the player.
#pragma once

void cmd_purchase_house();
