// Unpacks downloaded sound and music packs into the library.
#pragma once

void do_cmd_options_install_audio_packs();
