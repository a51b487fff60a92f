/*
 * Puts a common heading above a finished dump, writes it and reports the result.
 */
#include "files/dump_file.h"

#include "console/top_line.h"
#include "core/format.h"
#include "core/version.h"
#include "model/server.h"
#include "platform/files.h"
#include "platform/library.h"

#include <string>

bool write_dump(std::string_view name, std::string_view kind, std::string_view body) {
    const std::string heading = format("  [Quellor %s @ %s %s Dump]\n\n", release_number(), server_name, kind);
    // The body is joined on rather than passed through format, which would cut a long text short.
    const bool written = write_file(user_file(name), heading + std::string(body));
    c_msg_format(written ? "%s dump successful." : "%s dump failed!", kind);
    clear_topline_forced();
    return written;
}
