// The screen of the audio switches and volumes.
#pragma once

void interact_audio();
