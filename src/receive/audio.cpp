/*
 * Turns sound packets into calls on the mixer and the alerts. Each handler first reads its whole
 * packet from rbuf, and hands the codec's status back without a sound if that fails; otherwise it
 * acts and returns 1. Which fields a sound or music packet holds depends on the server's features,
 * so the reads must follow the same conditions as the server's writes.
 */
#include "receive/audio.h"

#include "audio/mixer_settings.h"
#include "audio/sound.h"
#include "console/alerts.h"
#include "core/features.h"
#include "model/launch.h"
#include "model/options.h"
#include "net/codec.h"
#include "net/connection.h"

#include <cstdint>

int Receive_sound() {
    uint8_t code;
    int8_t short_event = 0;
    // The values given here stand when the server does not send the field; event and alternative
    // have none and must be read first.
    int32_t event, alternative, type = -1, volume = FULL_VOLUME, player_id = 0;
    const bool has_alternative = server_has(feature::alternative_sound);
    PacketReader packet(rbuf);
    if (has_alternative) {
        packet.read("%c%d%d", code, event, alternative);
    } else {
        packet.read("%c%c", code, short_event);
        // Without the feature, the event travels as a single signed byte and is widened here,
        // while alternative stays unset.
        event = short_event;
    }
    if (server_has(feature::sound_types)) packet.read("%d", type);
    if (server_has(feature::sound_volume)) packet.read("%d%d", volume, player_id);
    if (!packet.ok()) return packet.status();
    // Weather is dropped only after the whole packet has been read, so the next read starts at the
    // next packet.
    if (type == SOUND_TYPE_WEATHER && (noweather_mode || c_cfg.no_weather)) return 1;

    // The test of has_alternative also keeps the unset alternative from being used.
    if (!sound(event, type, volume, player_id) && has_alternative) sound(alternative, type, volume, player_id);
    return 1;
}

int Receive_music() {
    uint8_t code;
    int8_t song, alternative = -1;
    PacketReader packet(rbuf);
    packet.read("%c%c", code, song);
    if (server_has(feature::alternative_music)) packet.read("%c", alternative);
    if (!packet.ok()) return packet.status();

    // If the server sent no alternative, the second try is made with -1.
    if (!music(song)) music(alternative);
    return 1;
}

int Receive_sfx_ambient() {
    uint8_t code;
    int32_t event;
    if (int status = Packet_scanf(rbuf, "%c%d", code, event); status <= 0) return status;

    sound_ambient(event);
    return 1;
}

int Receive_sfx_volume() {
    uint8_t code, ambient, weather;
    if (int status = Packet_scanf(rbuf, "%c%c%c", code, ambient, weather); status <= 0) return status;

    set_grid_volume_goals(ambient, weather);
    return 1;
}

int Receive_beep() {
    uint8_t code;
    if (int status = Packet_scanf(rbuf, "%c", code); status <= 0) return status;

    // The option governs this beep only; Receive_warning_beep does not look at it.
    if (c_cfg.allow_paging) page();
    return 1;
}

int Receive_warning_beep() {
    uint8_t code;
    if (int status = Packet_scanf(rbuf, "%c", code); status <= 0) return status;

    warning_page();
    return 1;
}
