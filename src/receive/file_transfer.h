// The packets by which files travel.
#pragma once

int Receive_file();
